// meter.h - the interface of PERMO, the meter checker: its limits, its fixed
// tables, and the three stages (reading poem and form, dividing words into
// syllables, marking lines). All storage is std::array of fixed size; every
// store into a table goes through storeCell, which refuses numbers outside it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace permo {

// ---------------------------------------------------------------------------
// Bounded cell access. Tables are numbered from 1, as the routines below
// describe them; cell k of a table lives at index k - 1 of its array.

// Stores value into cell `number`; a number outside the table stores nothing.
template <typename T, std::size_t N>
constexpr bool storeCell(std::array<T, N>& table, int number, const T& value) noexcept {
  if (number < 1 || static_cast<std::size_t>(number) > N) return false;
  table[static_cast<std::size_t>(number) - 1] = value;
  return true;
}

// Reads cell `number`; a number outside the table reads as `outside`.
template <typename T, std::size_t N>
constexpr T readCell(const std::array<T, N>& table, int number, const T& outside) noexcept {
  if (number < 1 || static_cast<std::size_t>(number) > N) return outside;
  return table[static_cast<std::size_t>(number) - 1];
}

constexpr char blank = ' ';

// ---------------------------------------------------------------------------
// Letters. Characters are 8-bit and kept as they are; only these 29 are letters.
// The three capitals are the marker letters of the syllable rules.

constexpr std::array<char, 29> LetterSet = {
    'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o',
    'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z', 'E', 'I', 'Y'};

bool isLetter(char c) noexcept;
char smallForm(char c) noexcept;    // a letter in small form; anything else unchanged
char capitalForm(char c) noexcept;  // a letter in capital form; anything else unchanged

// ---------------------------------------------------------------------------
// Poem and form input.

constexpr int maxLines = 20;   // lines kept of either file
constexpr int poemWidth = 80;  // characters kept of a poem line
constexpr int formWidth = 20;  // characters kept of a form line

// One stored line: `length` characters from cell 1; the cells after are NUL.
template <int Width>
struct TextLine {
  int length = 0;
  std::array<char, Width> cells{};
};
using PoemLine = TextLine<poemWidth>;
using FormLine = TextLine<formWidth>;
using PoemTable = std::array<PoemLine, maxLines>;
using FormTable = std::array<FormLine, maxLines>;

constexpr int maxWords = 20;     // word slots of a WordTable
constexpr int wordLetters = 30;  // letters kept of a word
using WordSlot = std::array<char, wordLetters>;
struct WordTable {
  std::array<WordSlot, maxWords> slots{};
  int wordCount = 0;
};

// A stream of bytes 0..255 with one byte of look-ahead; -1 marks the physical end.
class ByteSource {
 public:
  virtual int peek() = 0;
  virtual void advance() = 0;

 protected:
  ~ByteSource() = default;
};

// A ByteSource over bytes already in memory (the fuzz target and tests use it).
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::span<const unsigned char> bytes) noexcept : bytes_(bytes) {}
  int peek() override { return offset_ < bytes_.size() ? bytes_[offset_] : -1; }
  void advance() override {
    if (offset_ < bytes_.size()) ++offset_;
  }
  std::size_t offset() const noexcept { return offset_; }

 private:
  std::span<const unsigned char> bytes_;
  std::size_t offset_ = 0;
};

constexpr int endOfFileByte = 26;  // Ctrl-Z ends a text file like its physical end

// Reads PC text lines (CR LF or LF ends a line) into the table: at most
// maxLines lines, each cut at the table's width with the rest of it skipped.
// Returns the number of lines stored. Both readLineFile and the in-memory
// entry use these.
int readLines(ByteSource& source, PoemTable& table);
int readLines(ByteSource& source, FormTable& table);

// Opens the named file and reads it with readLines; nullopt when it cannot be opened.
std::optional<int> readLineFile(const char* name, PoemTable& table);
std::optional<int> readLineFile(const char* name, FormTable& table);

// The number of lines processed: the smaller of the two counts.
int lineCount(int poemLines, int formLines) noexcept;

// Fills the WordTable with the maximal letter runs of cells 1 to 79 of the
// line and returns wordCount. Words after the 20th are dropped; letters after
// the 30th of a word are dropped.
int splitWords(const PoemLine& line, WordTable& words);

// ---------------------------------------------------------------------------
// Syllable division.

constexpr std::array<char, 6> VowelSet = {'a', 'e', 'i', 'o', 'u', 'y'};

// Two-letter groups coded as one consonant; codes are '0' to '<'.
struct Digraph {
  char code;
  char first;
  char second;
};
constexpr int digraphCount = 13;
constexpr std::array<Digraph, digraphCount> DigraphTable = {{
    {'0', 'c', 'k'}, {'1', 'c', 'h'}, {'2', 'g', 'h'}, {'3', 'p', 'h'}, {'4', 'r', 'h'},
    {'5', 's', 'h'}, {'6', 't', 'h'}, {'7', 'w', 'h'}, {'8', 'q', 'u'}, {'9', 'g', 'u'},
    {':', 's', 'i'}, {';', 't', 'i'}, {'<', 'g', 'n'},
}};

constexpr std::array<char, 8> SibilantSet = {'1', '5', 'c', 'g', 'j', 's', 'x', 'z'};

// Suffix patterns, tried in order: '*' matches any character, any other
// character only itself (capital 'E' only the silent-e marker).
constexpr int suffixRows = 11;
constexpr int suffixWidth = 4;
constexpr std::array<std::string_view, suffixRows> SuffixTable = {
    "**ly", "***y", "**er", "*agE", "*est", "*ing", "ness", "less", "*ful", "ment", "timE"};
static_assert([] {
  for (std::string_view row : SuffixTable) {
    if (row.size() != suffixWidth) return false;
  }
  return true;
}());

// Which consonant may follow a given one at the start of a syllable.
struct OnsetRow {
  char first;
  std::string_view followers;
};
constexpr std::array<OnsetRow, 17> OnsetTable = {{
    {'b', "lr"}, {'d', "lr"}, {'f', "lr"}, {'k', "lr"}, {'g', "lnr"}, {'p', "lnrs"},
    {'s', "lmn"}, {'t', "r"}, {'w', "r"}, {'l', ""}, {'m', ""}, {'n', ""},
    {'0', "lr"}, {'1', "lr"}, {'3', "lr"}, {'5', "lmnr"}, {'6', "r"},
}};

// The word being divided: cells 1 to `length` hold it; cells past the length
// may keep stale characters and are never consulted.
constexpr int workingCells = wordLetters;
struct WorkingWord {
  std::array<char, workingCells> cells{};
  int length = 0;
};

// Alternating consonant runs (odd numbers) and vowel runs (even numbers).
// Cells 1 to 5 hold the characters, cell 6 is the boundary cell ('/' or blank).
constexpr int maxRuns = 20;
constexpr int runCharacters = 5;
constexpr int boundaryCell = 6;
using Run = std::array<char, boundaryCell>;
using RunTable = std::array<Run, maxRuns>;
constexpr int runsDoNotFit = 0;  // splitRuns: the word needs a longer run or more runs

// The endings set aside by one call of syllabifyWord, and the suffix split off.
struct WordFlags {
  bool plural = false;     // a final 's' was set aside
  bool past = false;       // the 'd' of a final 'ed' was set aside
  bool exchanged = false;  // the last two letters were exchanged (le, re)
  int suffixRow = 0;       // the SuffixTable row split off, 0 for none
};

// A word divided into syllables: small letters and '/', a capital 'E' from a
// suffix row, at most wordFormText characters from cell 1, blanks after.
constexpr int wordFormCells = 30;
constexpr int wordFormText = wordFormCells - 1;
using WordForm = std::array<char, wordFormCells>;

// Marks a silent final e and fills the RunTable from the word. Returns the run
// count, or runsDoNotFit when a run would exceed five characters or the runs
// would exceed twenty.
int splitRuns(WorkingWord& word, const WordFlags& flags, RunTable& runs);

// The first SuffixTable row (1 to 11) that the four characters match, or 0.
int matchSuffix(const std::array<char, suffixWidth>& lastFour) noexcept;

// Divides one word slot into syllables.
WordForm syllabifyWord(const WordSlot& slot);

// The characters of a WordForm before its first blank.
std::string_view formText(const WordForm& form) noexcept;

// ---------------------------------------------------------------------------
// Line marking and report.

// Where the program writes: one character at a time, and line ends.
class Console {
 public:
  virtual void putChar(char c) = 0;
  virtual void endLine() = 0;

 protected:
  ~Console() = default;
};

// The word forms of one poem line, each followed by a blank, then the end marker.
constexpr int lineBufferCells = 100;
constexpr int lineTextLimit = lineBufferCells - 1;
constexpr char endMarker = '*';
using LineBuffer = std::array<char, lineBufferCells>;

constexpr int missingFileCode = 1004;  // shown in the report of a missing file
constexpr int exitMissingFile = 1;     // exit status after that report

// Writes one character: a letter as a capital when stressed, small otherwise.
void writeSlotChar(Console& console, char c, bool stressed);

// Splits the line into words, divides them and joins their forms.
LineBuffer buildLineBuffer(const PoemLine& line);

// Walks the form over the buffer, writing one console line.
void markLine(const LineBuffer& buffer, const FormLine& form, Console& console);

// The whole program on two files: the empty line, then one line per processed
// poem line. Returns the exit status (exitMissingFile after the report).
int checkPoem(Console& console, const char* poemName = "test.poe",
              const char* formName = "test.frm");

// The same with both files' contents given in memory.
int checkPoemBytes(Console& console, std::span<const unsigned char> poem,
                   std::span<const unsigned char> form);

}  // namespace permo
