// main.cpp - the permo command: picks the two input files (test.poe and
// test.frm unless both are named), writes to standard output, and turns the
// result of checkPoem into the exit status.
#include <cstdio>
#include <cstring>

#include "meter.h"

namespace {

constexpr int exitUsage = 2;

constexpr const char* usageText =
    "usage: permo [POEM FORM]\n"
    "       permo --help\n"
    "\n"
    "Divides each line of a short poem into syllables and prints it marked\n"
    "after the matching line of a metrical form: '-' stresses a syllable\n"
    "(printed in capitals), any other character but '/' leaves it unstressed,\n"
    "'/' separates feet and '*' ends the pattern.\n"
    "\n"
    "Without arguments the poem is read from test.poe and the form from\n"
    "test.frm in the current directory; at most 20 lines of each are used.\n";

class StandardOutput final : public permo::Console {
 public:
  void putChar(char c) override { std::putchar(static_cast<unsigned char>(c)); }
  void endLine() override { std::putchar('\n'); }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(usageText, stdout);
    return 0;
  }
  if (argc != 1 && argc != 3) {
    std::fputs(usageText, stderr);
    return exitUsage;
  }
  StandardOutput console;
  const int status = argc == 3 ? permo::checkPoem(console, argv[1], argv[2]) : permo::checkPoem(console);
  std::fflush(stdout);
  return status;
}
