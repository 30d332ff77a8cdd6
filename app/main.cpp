#include <iostream>

#include "app/Runner.h"

extern "C" void blorins_register_linked_types();

int main(int argc, char** argv) {
  blorins_register_linked_types();
  std::vector<std::string> args(argv + 1, argv + argc);
  return blorins::RunnerMain(args, std::cout, std::cerr);
}
