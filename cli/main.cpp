#include <cstdio>

#include "cli/command.hpp"

int main(int argc, char** argv) {
  const kal::cli::Args args(argv + 1, argv + argc);
  return kal::cli::WriteOutcome(kal::cli::RunKal(args), stdout, stderr);
}
