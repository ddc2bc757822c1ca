#include <csignal>
#include <cstdio>

#include "cli/command.hpp"

int main(int argc, char** argv) {
  // A file size limit (ulimit -f) then fails the write with a message instead of ending kal.
  std::signal(SIGXFSZ, SIG_IGN);
  const kal::cli::Args args(argv + 1, argv + argc);
  return kal::cli::WriteOutcome(kal::cli::RunKal(args), stdout, stderr);
}
