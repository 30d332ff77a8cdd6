#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Every type the test program links is registered before any test loads data.
extern "C" void blorins_register_linked_types();

int main(int argc, char** argv) {
  blorins_register_linked_types();
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
