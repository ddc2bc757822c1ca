#include <iostream>

#include "cli/command.hpp"

int main(int argc, char** argv) {
  const kal::cli::Args args(argv + 1, argv + argc);
  const kal::cli::Outcome outcome = kal::cli::RunKal(args);
  std::cout << outcome.out;
  std::cerr << outcome.err;
  return outcome.exitCode;
}
