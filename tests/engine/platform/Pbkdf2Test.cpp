/*
 * Checks Pbkdf2HmacSha1 against known keys written in hex, then its handling of an empty password
 * and of zero iterations. Passwords are passed both as bytes and as text.
 */
#include "engine/platform/Pbkdf2.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/platform/TestSupport.h"

namespace engine {
namespace {

using platform_test::Bytes;
using platform_test::FromHex;
using platform_test::ToHex;

struct Rfc6070Case {
  // A std::string rather than a char pointer, because one case has zero bytes inside its password
  // and salt; that case gives explicit lengths so the text is not cut at the zero.
  std::string password;
  std::string salt;
  int iterations;
  const char* key;
};

void PrintTo(const Rfc6070Case& c, std::ostream* os) { *os << c.iterations << " iterations, " << c.key; }

class Pbkdf2Rfc6070 : public testing::TestWithParam<Rfc6070Case> {};

TEST_P(Pbkdf2Rfc6070, DerivesThePublishedKey) {
  const auto& c = GetParam();
  // Two hex digits make one byte, so the 50-digit key asks for 25 bytes. That is more than the 20
  // bytes of one SHA-1 result, so a second block is needed.
  const std::size_t length = std::string_view(c.key).size() / 2;
  EXPECT_EQ(ToHex(Pbkdf2HmacSha1(Bytes(c.password), Bytes(c.salt), c.iterations, length)), c.key);
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, Pbkdf2Rfc6070,
    testing::Values(Rfc6070Case{"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
                    Rfc6070Case{"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
                    Rfc6070Case{"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
                    Rfc6070Case{"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
                                "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
                    Rfc6070Case{std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096,
                                "56fa6aa75548099dcc37d7f03425e0c3"}));

TEST(Pbkdf2, DerivesTheKeysOfTheStringCipherVectors) {
  // Kept in a local because the loop refers into it; a temporary here could end before the loop
  // runs.
  const auto vectors = platform_test::CipherVectors();
  for (const auto& v : vectors["string_cipher"]) {
    const std::string pass = v["pass"];
    EXPECT_EQ(ToHex(Pbkdf2HmacSha1(pass, FromHex(v["salt"].get<std::string>()), 1000, 32)), v["key"]) << pass;
  }
}

TEST(Pbkdf2, AcceptsAnEmptyPassword) {
  const auto key = Pbkdf2HmacSha1(std::string_view{}, Bytes("salt"), 1000, 32);
  EXPECT_EQ(key.size(), 32u);
  // Deriving again from the same input must give the same key.
  EXPECT_EQ(key, Pbkdf2HmacSha1(std::string_view{}, Bytes("salt"), 1000, 32));
}

TEST(Pbkdf2, RefusesZeroIterations) {
  EXPECT_THROW(Pbkdf2HmacSha1("pass", Bytes("salt"), 0, 32), std::runtime_error);
}

}  // namespace
}  // namespace engine
