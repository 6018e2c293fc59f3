// poem_input_test.cpp - the letter classes, reading PC text into the poem
// and form tables (widths, line limit, line ends, Ctrl-Z), the line count and
// splitting a poem line into words.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "test_support.h"

namespace permo {
namespace {

using testing::bytesOf;
using testing::lineText;
using testing::poemLine;

// Checks the input side of the program, from single bytes to words: which characters count as
// letters, how bytes become the lines of a fixed table, how many lines are used, and how a line
// splits into word slots. The reading cases run twice from one table, at poem width 80 and at form
// width 20, and a fixture with a temporary folder repeats the reading on real files. Expected
// values spell out the limits: 20 lines, 20 words, 30 letters to a word, and letters taken from
// cells 1 to 79 only.
TEST(LetterSet, HoldsTheSmallLettersAndTheThreeMarkerCapitalsOnly) {
  int letters = 0;
  // The counter is an int because a char could never reach 256 and the loop would not end. Bytes
  // from 128 up turn negative where char is signed, and isLetter has to answer false for them too.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const bool expected = (b >= 'a' && b <= 'z') || b == 'E' || b == 'I' || b == 'Y';
    EXPECT_EQ(isLetter(c), expected) << "byte " << b;
    if (isLetter(c)) ++letters;
  }
  EXPECT_EQ(letters, 29);
  for (char c : LetterSet) EXPECT_TRUE(isLetter(c)) << c;
}

// A capital outside the set is left alone, so 'T' has no small form here, and a byte such as E9 is
// not raised by any locale rule.
TEST(LetterSet, SmallAndCapitalFormsTouchOnlyLetters) {
  EXPECT_EQ(smallForm('E'), 'e');
  EXPECT_EQ(smallForm('I'), 'i');
  EXPECT_EQ(smallForm('Y'), 'y');
  EXPECT_EQ(smallForm('a'), 'a');
  EXPECT_EQ(smallForm('T'), 'T');
  EXPECT_EQ(capitalForm('a'), 'A');
  EXPECT_EQ(capitalForm('z'), 'Z');
  EXPECT_EQ(capitalForm('E'), 'E');
  EXPECT_EQ(capitalForm('/'), '/');
  EXPECT_EQ(capitalForm(static_cast<char>(0xE9)), static_cast<char>(0xE9));
}

// One input carries two expectations because only the cut differs between the tables: 90 letters
// leave 80 in a poem line and 20 in a form line, and the line after them is the same in both.
struct ReadCase {
  const char* name;
  std::string input;
  std::vector<std::string> poemLines;  // expected lines with width 80
  std::vector<std::string> formLines;  // expected lines with width 20
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

std::string repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

std::string numberedLines(int n, const char* lineEnd) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + lineEnd;
  return text;
}

// Gives the texts numberedLines writes, without their line ends, so a case can ask for 25 lines of
// input and expect the first 20.
std::vector<std::string> numberedTexts(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// The two halves differ so that a cut at the wrong end would show: 80 cells hold 45 a's and 35
// b's, 20 cells hold a's alone. It has to stay above readCases, whose initialization copies it.
const std::string ninety = repeat('a', 45) + repeat('b', 45);

// Literals are split after "\x1a" because a hex escape takes in every hex digit that follows, and
// "cd" would become part of it. The row with a NUL passes its length, 7, since the string would
// otherwise end at the NUL. In the skipped tail row byte 26 comes after 85 characters, beyond
// either width, and must still end the input, so "next" never appears.
const ReadCase readCases[] = {
    {"empty file", "", {}, {}},
    {"ctrl z alone", "\x1a", {}, {}},
    {"lf ends", "one\ntwo\n", {"one", "two"}, {"one", "two"}},
    {"cr lf ends", "one\r\ntwo\r\n", {"one", "two"}, {"one", "two"}},
    {"no final line end", "one\ntwo", {"one", "two"}, {"one", "two"}},
    {"empty lines count", "\n\nx\n", {"", "", "x"}, {"", "", "x"}},
    {"single line end", "\r\n", {""}, {""}},
    {"lone cr is a character", "a\rb\n", {"a\rb"}, {"a\rb"}},
    {"cr before the end is a character", "ab\r", {"ab\r"}, {"ab\r"}},
    {"ctrl z ends mid line", "ab\x1a" "cd\nef\n", {"ab"}, {"ab"}},
    {"ctrl z at a line start", "ab\n\x1a" "cd\n", {"ab"}, {"ab"}},
    {"ctrl z in the skipped tail", repeat('x', 85) + "\x1a" "\nnext\n", {repeat('x', 80)},
     {repeat('x', 20)}},
    {"bytes kept as they are", std::string("a\tb\0c\xe9\xff", 7) + "\n",
     {std::string("a\tb\0c\xe9\xff", 7)}, {std::string("a\tb\0c\xe9\xff", 7)}},
    {"long line cut and rest skipped", ninety + "\r\nnext\r\n", {ninety.substr(0, 80), "next"},
     {ninety.substr(0, 20), "next"}},
    {"exactly the width", repeat('p', 80) + "\r\nq\n", {repeat('p', 80), "q"}, {repeat('p', 20), "q"}},
    {"width then cr lf at the end", repeat('p', 20) + "\r\n", {repeat('p', 20)}, {repeat('p', 20)}},
    {"twenty five lines", numberedLines(25, "\r\n"), numberedTexts(20), numberedTexts(20)},
    {"twenty lines exactly", numberedLines(20, "\n"), numberedTexts(20), numberedTexts(20)},
};

class ReadLinesTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadLinesTest, PoemTableWithWidth80) {
  const ReadCase& c = GetParam();
  PoemTable table{};
  MemorySource source(bytesOf(c.input));
  const int count = readLines(source, table);
  // The count is asserted before the loop because it is the bound for indexing the expected lines;
  // a larger count would read past the vector.
  ASSERT_EQ(count, static_cast<int>(c.poemLines.size()));
  for (int n = 1; n <= count; ++n) {
    EXPECT_EQ(lineText(table[n - 1]), c.poemLines[n - 1]) << "line " << n;
  }
  for (int n = count + 1; n <= maxLines; ++n) EXPECT_EQ(table[n - 1].length, 0);
}

TEST_P(ReadLinesTest, FormTableWithWidth20) {
  const ReadCase& c = GetParam();
  FormTable table{};
  MemorySource source(bytesOf(c.input));
  const int count = readLines(source, table);
  ASSERT_EQ(count, static_cast<int>(c.formLines.size()));
  for (int n = 1; n <= count; ++n) {
    const FormLine& line = table[n - 1];
    // The string is built from cells and length, not up to the first NUL, so a NUL byte inside a
    // line is compared as well.
    EXPECT_EQ(std::string(line.cells.data(), static_cast<std::size_t>(line.length)), c.formLines[n - 1])
        << "line " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadLinesTest, ::testing::ValuesIn(readCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

TEST(ReadLines, CellsPastTheTextStayNul) {
  PoemTable table{};
  const std::string input = "ab\n";
  MemorySource source(bytesOf(input));
  ASSERT_EQ(readLines(source, table), 1);
  for (int k = 3; k <= poemWidth; ++k) EXPECT_EQ(table[0].cells[k - 1], '\0') << k;
}

TEST(ReadLines, StopsReadingAfterTheTwentiethLine) {
  const std::string input = numberedLines(25, "\r\n");
  const std::string first20 = numberedLines(20, "\r\n");
  PoemTable table{};
  MemorySource source(bytesOf(input));
  EXPECT_EQ(readLines(source, table), 20);
  EXPECT_EQ(source.offset(), first20.size());
}

TEST(ReadLines, NothingAfterCtrlZIsRead) {
  const std::string input = "ab\n\x1a" "cd\n";
  PoemTable table{};
  MemorySource source(bytesOf(input));
  EXPECT_EQ(readLines(source, table), 1);
  // Only "ab" and its line end are consumed; the offset stays at byte 26 itself, which acts as the
  // end of the input.
  EXPECT_EQ(source.offset(), 3U);
}

// GoogleTest builds a new fixture object for each test and calls TearDown even after a fatal
// assertion, so the folder is removed when a test stops early.
class ReadLineFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("permo-read-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = dir_ / name;
    // Binary mode keeps CR, LF and byte 26 as given on every platform. The stream is a temporary
    // that closes at the end of this statement, so the bytes are written out before the path is
    // returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  std::filesystem::path dir_;
};

TEST_F(ReadLineFileTest, ReadsAFileLikeTheSameBytesInMemory) {
  // Four lines are expected: the CR LF line, the 90 letters cut to 80, an empty line, and "last",
  // which byte 26 ends without a line end.
  const std::string bytes = std::string("the curfew\r\n") + ninety + "\n\nlast\x1a" "junk\n";
  const std::string path = write("poem.poe", bytes);
  PoemTable fromFile{};
  const std::optional<int> fileCount = readLineFile(path.c_str(), fromFile);
  PoemTable fromMemory{};
  MemorySource source(bytesOf(bytes));
  const int memoryCount = readLines(source, fromMemory);
  ASSERT_TRUE(fileCount.has_value());
  EXPECT_EQ(*fileCount, 4);
  EXPECT_EQ(*fileCount, memoryCount);
  for (int n = 1; n <= memoryCount; ++n) {
    EXPECT_EQ(lineText(fromFile[n - 1]), lineText(fromMemory[n - 1]));
  }
  EXPECT_EQ(lineText(fromFile[3]), "last");
}

TEST_F(ReadLineFileTest, FormFileIsCutAtTwenty) {
  // The first line has 24 characters, so the cut at 20 drops its '*'. The next line's length of 3
  // shows that the dropped characters did not turn into a line of their own.
  const std::string path = write("form.frm", "x-/x-/x-/x-/x-/x-/x-/x-*\nx-*\n");
  FormTable table{};
  const std::optional<int> count = readLineFile(path.c_str(), table);
  ASSERT_TRUE(count.has_value());
  EXPECT_EQ(*count, 2);
  EXPECT_EQ(std::string(table[0].cells.data(), 20), "x-/x-/x-/x-/x-/x-/x-");
  EXPECT_EQ(table[1].length, 3);
}

TEST_F(ReadLineFileTest, MissingFileCannotBeOpened) {
  PoemTable table{};
  // A file that cannot be opened gives no value, which callers can tell apart from a count of 0.
  EXPECT_FALSE(readLineFile((dir_ / "absent.poe").string().c_str(), table).has_value());
}

TEST(LineCount, IsTheSmallerOfTheTwoCounts) {
  EXPECT_EQ(lineCount(20, 20), 20);
  EXPECT_EQ(lineCount(6, 4), 4);
  EXPECT_EQ(lineCount(4, 6), 4);
  EXPECT_EQ(lineCount(0, 5), 0);
  EXPECT_EQ(lineCount(5, 0), 0);
}

struct SplitCase {
  const char* name;
  std::string line;
  std::vector<std::string> words;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

const SplitCase splitCases[] = {
    {"capital T dropped, hyphen separates", "The quick-brown fox", {"he", "quick", "brown", "fox"}},
    {"apostrophe separates", "the fox's den", {"the", "fox", "s", "den"}},
    {"I is a word", "I wandered", {"I", "wandered"}},
    {"Every is a word", "Every day", {"Every", "day"}},
    {"marker capitals inside a word", "thEIYr", {"thEIYr"}},
    {"other capitals and digits separate", "abcXdef9ghi", {"abc", "def", "ghi"}},
    {"empty line", "", {}},
    {"no letters", "  -- 123, !?", {}},
    {"tab nul and high bytes separate", std::string("ab\tcd\0ef\xe9gh", 11), {"ab", "cd", "ef", "gh"}},
    {"word in cells 78 to 80 loses its last letter", repeat(' ', 77) + "abc", {"ab"}},
    {"line over 80 whose word runs through cell 80", repeat(' ', 76) + "wordy", {"wor"}},
    {"word of cells 79 and 80 keeps cell 79", repeat(' ', 78) + "ab", {"a"}},
    {"letter only in cell 80", repeat(' ', 79) + "z", {}},
    {"letter in cell 1 counts", "a" + repeat(' ', 79), {"a"}},
};

class SplitWordsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitWordsTest, FindsTheLettersRunsOfCells1To79) {
  const SplitCase& c = GetParam();
  WordTable words;
  const int count = splitWords(poemLine(c.line), words);
  ASSERT_EQ(count, static_cast<int>(c.words.size()));
  EXPECT_EQ(words.wordCount, count);
  for (int w = 1; w <= count; ++w) {
    const std::string& want = c.words[w - 1];
    const WordSlot& slot = words.slots[w - 1];
    EXPECT_EQ(std::string(slot.data(), want.size()), want) << "word " << w;
    // Cells behind the word must be blank, since the slot carries no length and a blank is what
    // ends the word.
    for (std::size_t k = want.size(); k < slot.size(); ++k) EXPECT_EQ(slot[k], blank) << "word " << w;
  }
  for (int w = count + 1; w <= maxWords; ++w) {
    for (char cell : words.slots[w - 1]) EXPECT_EQ(cell, blank);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitWordsTest, ::testing::ValuesIn(splitCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

TEST(SplitWords, WordsAfterTheTwentiethAreDropped) {
  std::string line;
  // The 25 words take 50 characters, well inside the line, so the word limit alone is at work.
  // Slot 19 holds 't', and the blank after it shows that 'u' was not added to the last word.
  for (char c = 'a'; c <= 'y'; ++c) line += std::string(1, c) + " ";  // 25 one-letter words
  WordTable words;
  EXPECT_EQ(splitWords(poemLine(line), words), maxWords);
  EXPECT_EQ(words.slots[19][0], 't');
  EXPECT_EQ(words.slots[19][1], blank);
}

TEST(SplitWords, LettersAfterTheThirtiethAreDroppedAndStartNoNewWord) {
  // The slot keeps 28 b's and "cd", 30 letters. The remaining "efgh" is skipped up to the blank,
  // so "next" is word 2 and not word 3.
  const std::string longWord = repeat('b', 28) + "cdefgh";  // 34 letters
  WordTable words;
  ASSERT_EQ(splitWords(poemLine(longWord + " next"), words), 2);
  EXPECT_EQ(std::string(words.slots[0].data(), wordLetters), repeat('b', 28) + "cd");
  EXPECT_EQ(std::string(words.slots[1].data(), 4), "next");
}

TEST(SplitWords, ClearsTheSlotsOfAnEarlierLine) {
  WordTable words;
  // The same table is filled twice on purpose: "long" sits in the second slot after this call and
  // has to be gone once the one-word line is split.
  splitWords(poemLine("several long words here"), words);
  ASSERT_EQ(splitWords(poemLine("a"), words), 1);
  EXPECT_EQ(std::string(words.slots[0].data(), 2), "a ");
  for (char cell : words.slots[1]) EXPECT_EQ(cell, blank);
}

}  // namespace
}  // namespace permo
