// marking.cpp - the program's main sequence and all of its output: joining a
// poem line's word forms in the LineBuffer, walking the form line over its
// syllables (stressed ones in capitals), and the report of a missing file.
#include <string_view>

#include "meter.h"

namespace permo {

namespace {

constexpr char footSeparator = '/';
constexpr char stressMark = '-';
constexpr char syllableEnd = '/';

void writeText(Console& console, std::string_view text) {
  for (const char c : text) console.putChar(c);
}

void writeNumber(Console& console, int value) {
  std::array<char, 12> digits{};
  int count = 0;
  unsigned magnitude = value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    storeCell(digits, ++count, static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0 && count < static_cast<int>(digits.size()));
  if (value < 0) console.putChar('-');
  for (int k = count; k >= 1; --k) console.putChar(readCell(digits, k, '0'));
}

// The report of a file that cannot be opened; it starts on a fresh line.
void reportMissingFile(Console& console, const char* name) {
  console.endLine();
  writeText(console, "? Error: File not found error in file ");
  writeText(console, name);
  console.endLine();
  writeText(console, "  Error Code");
  writeNumber(console, missingFileCode);
  console.endLine();
}

// Writes the syllable unit after `position`: the cells up to and including the
// next blank or '/'. Returns false, writing nothing, when the line has no
// syllable left; the walk never passes the end marker.
bool writeUnit(const LineBuffer& buffer, int& position, bool stressed, Console& console) {
  if (readCell(buffer, position + 1, endMarker) == endMarker) return false;
  while (true) {
    const char c = readCell(buffer, position + 1, endMarker);
    if (c == endMarker) return true;
    ++position;
    writeSlotChar(console, c, stressed);
    if (c == blank || c == syllableEnd) return true;
  }
}

void markPoem(Console& console, const PoemTable& poem, const FormTable& form, int lines) {
  for (int n = 1; n <= lines; ++n) {
    const LineBuffer buffer = buildLineBuffer(readCell(poem, n, PoemLine{}));
    markLine(buffer, readCell(form, n, FormLine{}), console);
  }
}

}  // namespace

void writeSlotChar(Console& console, char c, bool stressed) {
  if (!isLetter(c)) {
    console.putChar(c);
    return;
  }
  console.putChar(stressed ? capitalForm(c) : smallForm(c));
}

LineBuffer buildLineBuffer(const PoemLine& line) {
  LineBuffer buffer{};
  buffer.fill(blank);
  WordTable words;
  splitWords(line, words);

  // Cells past the buffer are not stored; the position still counts them so
  // that the cut below lands on the buffer's last text cell.
  int position = 0;
  for (int w = 1; w <= words.wordCount; ++w) {
    const WordForm form = syllabifyWord(readCell(words.slots, w, WordSlot{}));
    for (int k = 1; k <= wordFormCells; ++k) {
      const char c = readCell(form, k, blank);
      storeCell(buffer, ++position, c);
      if (c == blank) break;
    }
  }
  if (position > lineTextLimit) position = lineTextLimit;
  if (position >= 1) storeCell(buffer, position, blank);
  storeCell(buffer, position + 1, endMarker);
  return buffer;
}

void markLine(const LineBuffer& buffer, const FormLine& form, Console& console) {
  int position = 0;
  // The walk reads at most the 20 cells of the form line: one without a '*'
  // ends after its last cell as if a '*' stood there.
  for (int k = 1; k <= formWidth; ++k) {
    const char f = readCell(form.cells, k, endMarker);
    if (f == endMarker) break;
    if (f == footSeparator) continue;
    if (!writeUnit(buffer, position, f == stressMark, console)) break;
  }
  for (char c = readCell(buffer, position + 1, endMarker); c != endMarker;
       c = readCell(buffer, position + 1, endMarker)) {
    console.putChar(c);
    ++position;
  }
  console.endLine();
}

int checkPoem(Console& console, const char* poemName, const char* formName) {
  console.endLine();
  PoemTable poem{};
  const std::optional<int> poemLines = readLineFile(poemName, poem);
  if (!poemLines) {
    reportMissingFile(console, poemName);
    return exitMissingFile;
  }
  FormTable form{};
  const std::optional<int> formLines = readLineFile(formName, form);
  if (!formLines) {
    reportMissingFile(console, formName);
    return exitMissingFile;
  }
  markPoem(console, poem, form, lineCount(*poemLines, *formLines));
  return 0;
}

int checkPoemBytes(Console& console, std::span<const unsigned char> poemBytes,
                   std::span<const unsigned char> formBytes) {
  console.endLine();
  PoemTable poem{};
  MemorySource poemSource(poemBytes);
  const int poemLines = readLines(poemSource, poem);
  FormTable form{};
  MemorySource formSource(formBytes);
  const int formLines = readLines(formSource, form);
  markPoem(console, poem, form, lineCount(poemLines, formLines));
  return 0;
}

}  // namespace permo
