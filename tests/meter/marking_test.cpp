// marking_test.cpp - the LineBuffer (joining, the cut at 99, the end marker),
// the form walk and its tail, writeSlotChar, and whole runs of the program on
// in-memory files, including a form that outruns the line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "test_support.h"

namespace permo {
namespace {

using testing::bufferText;
using testing::bytesOf;
using testing::marked;
using testing::poemLine;

// Checks how a poem line is marked after a metrical form, from the inside out: single characters,
// then the line buffer, then one marked line, then whole runs on bytes in memory. The cases share
// one model: '/' and blanks cut the syllabified words into units, a form character other than '/'
// and '*' takes the next unit, and '-' stresses it. Results are compared as exact text, final
// blanks included, and most examples are rows of case tables that feed parameterized tests.
const char* const elegy = "the curfew tolls the knell of parting day";

struct SlotCharCase {
  char in;
  bool stressed;
  char out;
};

class WriteSlotCharTest : public ::testing::TestWithParam<SlotCharCase> {};

TEST_P(WriteSlotCharTest, CapitalizesOnlyStressedLetters) {
  testing::RecordingConsole console;
  writeSlotChar(console, GetParam().in, GetParam().stressed);
  EXPECT_EQ(console.text, std::string(1, GetParam().out));
}

const SlotCharCase slotCharCases[] = {
    {'a', true, 'A'},  {'a', false, 'a'}, {'z', true, 'Z'},  {'E', true, 'E'},
    {'E', false, 'e'}, {'I', false, 'i'}, {'Y', false, 'y'}, {'Y', true, 'Y'},
    {'/', true, '/'},  {' ', true, ' '},  {'Q', false, 'Q'}, {'*', true, '*'},
    {'\xe9', true, '\xe9'},
};
INSTANTIATE_TEST_SUITE_P(Cases, WriteSlotCharTest, ::testing::ValuesIn(slotCharCases));

TEST(LineBuffer, JoinsTheWordFormsEachWithABlankThenTheMarker) {
  const LineBuffer buffer = buildLineBuffer(poemLine(elegy));
  const std::string text = "the cur/few tolls the knell of part/ing day ";
  EXPECT_EQ(bufferText(buffer), text);
  // The text has 44 characters, so its length is also the index of the cell right behind it, where
  // the marker has to stand.
  EXPECT_EQ(buffer[text.size()], endMarker);
  for (std::size_t k = text.size() + 1; k < buffer.size(); ++k) EXPECT_EQ(buffer[k], blank) << k;
}

TEST(LineBuffer, AnEmptyLineHoldsOnlyTheMarker) {
  const LineBuffer buffer = buildLineBuffer(poemLine(""));
  EXPECT_EQ(buffer[0], endMarker);
  for (std::size_t k = 1; k < buffer.size(); ++k) EXPECT_EQ(buffer[k], blank);
}

// Twenty words of "a/go " make exactly 100 characters: the text keeps 98,
// then a blank in cell 99 and the marker in cell 100.
TEST(LineBuffer, ALineOfExactlyOneHundredIsCutAt99) {
  std::string line;
  for (int i = 0; i < 20; ++i) line += "ago ";
  // Without the final blank the line has 79 characters, which puts the last letter in cell 79, the
  // last cell that splitWords takes letters from.
  line.pop_back();
  const LineBuffer buffer = buildLineBuffer(poemLine(line));
  std::string full;
  for (int i = 0; i < 20; ++i) full += "a/go ";
  // The cut falls inside the twentieth word: its "a/g" fills cells 96 to 98, and the blank in cell
  // 99 replaces the 'o'.
  EXPECT_EQ(bufferText(buffer), full.substr(0, 98) + " ");
  EXPECT_EQ(buffer[lineBufferCells - 1], endMarker);
}

// Words whose forms add up to more than the buffer holds: nothing is written
// outside it and the text is cut the same way.
TEST(LineBuffer, ALongerTextIsCutAt99) {
  std::string line;
  std::string full;
  for (int i = 0; i < 5; ++i) {
    // Thirteen letters gain six slashes and a blank, 20 characters in all, so five such words fill
    // 100 cells and "a/go " brings the text to 105. The poem line itself has only 73 characters,
    // so the cut seen here is the buffer's and not the reader's.
    line += "ababababababa ";
    full += "a/ba/ba/ba/ba/ba/ba ";
  }
  line += "ago";
  full += "a/go ";
  ASSERT_GT(full.size(), static_cast<std::size_t>(lineBufferCells));
  const LineBuffer buffer = buildLineBuffer(poemLine(line));
  EXPECT_EQ(bufferText(buffer), full.substr(0, 98) + " ");
  EXPECT_EQ(buffer[lineBufferCells - 1], endMarker);
}

TEST(LineBuffer, ALineOf99KeepsItsFinalBlank) {
  std::string line;
  for (int i = 0; i < 19; ++i) line += "ago ";
  line += "tax";
  std::string full;
  for (int i = 0; i < 19; ++i) full += "a/go ";
  full += "tax ";
  // Nineteen times 5 plus 4 gives 99, the longest text that fits whole, because cell 100 is needed
  // for the marker. One character more and a letter is lost.
  ASSERT_EQ(full.size(), 99U);
  const LineBuffer buffer = buildLineBuffer(poemLine(line));
  EXPECT_EQ(bufferText(buffer), full);
  EXPECT_EQ(buffer[lineBufferCells - 1], endMarker);
}

struct MarkCase {
  const char* name;
  std::string poem;
  std::string form;
  std::string expected;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// MarkCase. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class MarkLineTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkLineTest, PrintsTheLineMarkedAfterTheForm) {
  EXPECT_EQ(marked(GetParam().poem, GetParam().form), GetParam().expected);
}

// The "courage" rows show the three fates of the capital E in "cour/agE": a stressed unit gives
// "AGE", an unstressed one gives "age", and the tail after '*' prints "agE" as stored. In
// "///-//x*" the slashes use up no unit, so '-' still meets "hap" and 'x' meets "py".
const MarkCase markCases[] = {
    {"five iambs", elegy, "x-/x-/x-/x-/x-*", "the CUR/few TOLLS the KNELL of PART/ing DAY "},
    {"two iambs then the tail", elegy, "x-x-*", "the CUR/few TOLLS the knell of part/ing day "},
    {"star alone prints the buffer", elegy, "*", "the cur/few tolls the knell of part/ing day "},
    {"suffix capital E kept under star", "courage", "*", "cour/agE "},
    {"stressed unit capitalizes the marker", "courage", "x-*", "cour/AGE "},
    {"tail leaves the marker capital", "courage", "x*", "cour/agE "},
    {"unstressed unit lowers the marker", "courage", "xx*", "cour/age "},
    {"blank in a form is unstressed", elegy, "x- x-*", "the CUR/few tolls THE knell of part/ing day "},
    {"a word without slash is one unit", "tolls the knell", "-x-*", "TOLLS the KNELL "},
    {"foot separators take nothing", "happy", "///-//x*", "HAP/py "},
    {"characters after the star are not read", "happy", "*--", "hap/py "},
    {"empty line under star", "", "*", ""},
    {"other form characters are unstressed", "happy happy", "\x01\xe9-\t*", "hap/py HAP/py "},
    // The form outruns the line: the walk stops at the end of its syllables.
    {"empty line under a form", "", "x-x-*", ""},
    {"form longer than the line", "the curfew", "x-x-x-x-*", "the CUR/few "},
    // No '*' among the 20 cells: the NUL cells after the text are unstressed
    // positions, and after cell 20 the rest prints as the tail.
    {"form without star", "courage courage", "-", "COUR/age cour/age "},
    {"twenty cells without star",
     "a ba ba ba ba ba ba ba ba ba ba ba ba ba ba ba ba ba ba courage",
     "x-x-x-x-x-x-x-x-x-x-",
     "a BA ba BA ba BA ba BA ba BA ba BA ba BA ba BA ba BA ba COUR/agE "},
    {"empty form line", "taxi", "", "tax/i "},
};

INSTANTIATE_TEST_SUITE_P(Cases, MarkLineTest, ::testing::ValuesIn(markCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             // Test names may hold only letters, digits and underscores, so blanks
                             // become '_'. The cast matters because isalnum is undefined for
                             // negative values, which a signed char can have.
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

TEST(MarkLine, EveryMarkedLineWithWordsEndsWithABlank) {
  const char* forms[] = {"*", "-*", "x-x-x-x-x-x-x-x-x-*", "--------------------", "/", ""};
  const char* lines[] = {"a", elegy, "instrument tables", "I wandered lonely as a cloud"};
  for (const char* form : forms) {
    for (const char* line : lines) {
      const std::string out = marked(line, form);
      // This has to be fatal: back() on an empty string is undefined.
      ASSERT_FALSE(out.empty()) << line << " under " << form;
      EXPECT_EQ(out.back(), ' ') << line << " under " << form;
    }
  }
}

TEST(CheckPoemBytes, PrintsTheEmptyLineThenOneLinePerProcessedLine) {
  // The form has three lines, so the fourth poem line leaves no output. The second poem line is
  // empty and prints as a bare line end, although its form "x-*" still has characters to give.
  const std::string poem = "the curfew tolls the knell of parting day\r\n\r\ncourage\r\nnever read\r\n";
  const std::string form = "x-/x-/x-/x-/x-*\r\nx-*\r\nx-*\r\n";
  testing::RecordingConsole console;
  EXPECT_EQ(checkPoemBytes(console, bytesOf(poem), bytesOf(form)), 0);
  EXPECT_EQ(console.text, "\nthe CUR/few TOLLS the KNELL of PART/ing DAY \n\ncour/AGE \n");
}

TEST(CheckPoemBytes, EmptyFilesGiveTheSingleEmptyLine) {
  testing::RecordingConsole console;
  EXPECT_EQ(checkPoemBytes(console, bytesOf(""), bytesOf("*\n")), 0);
  EXPECT_EQ(console.text, "\n");
  testing::RecordingConsole other;
  EXPECT_EQ(checkPoemBytes(other, bytesOf("some words\n"), bytesOf("")), 0);
  EXPECT_EQ(other.text, "\n");
}

struct CountCase {
  int poemLines;
  int formLines;
  int printed;
};

class LineCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(LineCountTest, ProcessesTheSmallerCountAtMostTwenty) {
  std::string poem;
  std::string form;
  // Line i of the poem is the one-letter word of the i-th letter.
  for (int i = 0; i < GetParam().poemLines; ++i) poem += std::string(1, static_cast<char>('a' + i)) + "\r\n";
  // The '-' stresses the only unit of each line, so the small letter in the poem is expected back
  // as a capital followed by the word's blank.
  for (int i = 0; i < GetParam().formLines; ++i) form += "-*\r\n";
  testing::RecordingConsole console;
  checkPoemBytes(console, bytesOf(poem), bytesOf(form));
  std::string expected = "\n";
  for (int i = 0; i < GetParam().printed; ++i) expected += std::string(1, static_cast<char>('A' + i)) + " \n";
  EXPECT_EQ(console.text, expected);
}

// The first row passes the limit on both sides and ends at 'T', the twentieth letter. The last two
// rows leave one side empty, so just the opening line end is printed.
const CountCase countCases[] = {{25, 25, 20}, {6, 4, 4}, {4, 6, 4}, {0, 3, 0}, {3, 0, 0}};
INSTANTIATE_TEST_SUITE_P(Cases, LineCountTest, ::testing::ValuesIn(countCases));

}  // namespace
}  // namespace permo
