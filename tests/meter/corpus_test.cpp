// corpus_test.cpp - replays every input of the fuzz corpus (seeds and kept
// findings) through the same checks the fuzz target runs, so that they are
// exercised by every build, not only by fuzzing builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz_checks.h"

namespace permo {
namespace {

TEST(FuzzCorpus, EveryInputPassesTheChecks) {
  const std::filesystem::path dir = PERMO_FUZZ_CORPUS_DIR;
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const char* failure = fuzzing::checkInputs(fuzzing::splitInput(bytes.data(), bytes.size()));
    EXPECT_EQ(failure, nullptr) << entry.path() << ": " << (failure ? failure : "");
    ++inputs;
  }
  EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace permo
