/*
 * Builds short-lived TLS certificates and runs three loopback servers for web tests: one over
 * HTTPS that records and answers requests, one over plain HTTP that counts them, and a socket that
 * listens without accepting. The two HTTP servers bind in the constructor, so the port is known at
 * once, then accept on a thread of their own. Handlers run on the server's threads while a test
 * reads from its own, so the HTTPS server guards its record and responder with one mutex, and the
 * plain one counts in an atomic. Their destructors stop the loop first and then join.
 */
#include "tests/framework/web/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace webtest {

namespace {

// Throws on a failed step, so that a broken certificate shows up in the setup and not later as a
// puzzling handshake error.
void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

// The certificate is passed as issuer and as subject because it signs itself. X509_add_ext stores
// a copy, so the extension made here must still be freed; -1 appends it after the earlier ones.
void AddExtension(X509* certificate, int nid, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
  Check(extension != nullptr, "extension");
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

}  // namespace

// The name "stranger" gives stranger-cert.pem and stranger-key.pem. The folder must exist, and
// using a name twice overwrites the first pair.
TestCertificate TestCertificate::Make(const std::filesystem::path& folder, const std::string& name,
                                      const std::vector<std::string>& extraNames) {
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
  Check(key != nullptr, "key");
  X509* certificate = X509_new();
  // Versions are counted from zero: 2 means X.509 version 3, which extensions need.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
  X509_set_pubkey(certificate, key);
  X509_NAME* subject = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(certificate, subject);
  std::string names = "DNS:localhost,IP:127.0.0.1";
  for (const std::string& extra : extraNames) names += ",DNS:" + extra;
  AddExtension(certificate, NID_subject_alt_name, names);
  // Being its own authority lets a client load this same file as its list of authorities and
  // verify the server with it.
  AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(certificate, NID_key_usage, "critical,digitalSignature,keyCertSign");
  // Signing comes last because the signature covers the names, dates and extensions set above.
  Check(X509_sign(certificate, key, EVP_sha256()) > 0, "signature");

  TestCertificate made{folder / (name + "-cert.pem"), folder / (name + "-key.pem")};
  FILE* out = std::fopen(made.certificateFile.c_str(), "wb");
  Check(out && PEM_write_X509(out, certificate), "certificate file");
  std::fclose(out);
  out = std::fopen(made.keyFile.c_str(), "wb");
  // No cipher and no password are given, so the server can load the key without asking for one.
  Check(out && PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr), "key file");
  std::fclose(out);
  X509_free(certificate);
  EVP_PKEY_free(key);
  return made;
}

// A missing header gives an empty string, the same as an empty one. The name must match the sent
// spelling, including its case.
std::string ReceivedRequest::Header(const std::string& name) const {
  const auto found = headers.find(name);
  return found == headers.end() ? std::string() : found->second;
}

LoopbackServer::LoopbackServer(const TestCertificate& certificate, Responder responder)
    : server_(certificate.certificateFile.c_str(), certificate.keyFile.c_str()), responder_(std::move(responder)) {
  if (!server_.is_valid()) throw std::runtime_error("the loopback server cannot use its certificate");
  auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    ReceivedRequest kept{request.method, request.path, {}, request.body};
    for (const auto& [name, value] : request.headers) kept.headers.emplace(name, value);
    Answer answer;
    {
      // The responder runs under the lock, so it must not call Received, ReceivedCount or
      // SetResponder on this server: the mutex is not recursive. The request is recorded first, so
      // a client that has its answer finds it in the record.
      std::lock_guard lock(mutex_);
      received_.push_back(kept);
      if (responder_) answer = responder_(kept);
    }
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType.c_str());
  };
  // One request per connection and a read limit of one second keep an idle client from holding up
  // the join in the destructor.
  server_.set_keep_alive_max_count(1);
  server_.set_read_timeout(1, 0);
  server_.Get(".*", handle);
  server_.Post(".*", handle);
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // A stop before the accept loop runs would be missed.
  while (!server_.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  server_.stop();
  thread_.join();
}

std::vector<ReceivedRequest> LoopbackServer::Received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

size_t LoopbackServer::ReceivedCount() const {
  std::lock_guard lock(mutex_);
  return received_.size();
}

// Waits for a running responder to finish, so the old one is no longer in use once this returns.
void LoopbackServer::SetResponder(Responder responder) {
  std::lock_guard lock(mutex_);
  responder_ = std::move(responder);
}

PlainServer::PlainServer() {
  auto handle = [this](const httplib::Request&, httplib::Response& response) {
    ++received_;
    response.set_content("{}", "application/json");
  };
  server_.set_keep_alive_max_count(1);
  server_.set_read_timeout(1, 0);
  server_.Get(".*", handle);
  server_.Post(".*", handle);
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // A stop before the accept loop runs would be missed.
  while (!server_.is_running()) std::this_thread::yield();
}

PlainServer::~PlainServer() {
  server_.stop();
  thread_.join();
}

// The kernel completes connections for a listening socket by itself, up to the backlog, so a
// client connects and then waits for a reply that does not come.
SilentServer::SilentServer() {
  socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname reads the choice back below.
  address.sin_port = 0;
  if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(socket_, 8) != 0)
    throw std::runtime_error("the silent server cannot listen");
  socklen_t length = sizeof(address);
  ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
}

SilentServer::~SilentServer() { ::close(socket_); }

}  // namespace webtest
