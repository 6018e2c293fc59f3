// poem_input.cpp - reading the poem and form files into their tables (PC text
// rules: CR LF or LF ends a line, Ctrl-Z or the physical end ends the file),
// the letter classes, and splitting a poem line into words.
#include <cstdio>

#include "meter.h"

namespace permo {

namespace {

constexpr int lineFeed = '\n';
constexpr int carriageReturn = '\r';
constexpr int noByte = -1;

// Wraps a ByteSource so that a Ctrl-Z byte reads as the end of the file, for
// good: nothing after it is ever looked at.
class TextFile {
 public:
  explicit TextFile(ByteSource& source) : source_(source) {}

  int peek() {
    if (ended_) return noByte;
    const int c = source_.peek();
    if (c == noByte || c == endOfFileByte) {
      ended_ = true;
      return noByte;
    }
    return c;
  }
  bool atEnd() { return peek() == noByte; }
  int take() {
    const int c = peek();
    if (c != noByte) source_.advance();
    return c;
  }

 private:
  ByteSource& source_;
  bool ended_ = false;
};

// Reads the current line into `line` up to its width, then skips the rest of
// the line including its line end. A carriage return counts as part of the
// line end only when a line feed follows it; otherwise it is a character.
template <int Width>
void readOneLine(TextFile& file, TextLine<Width>& line) {
  int length = 0;
  while (!file.atEnd() && length < Width) {
    const int c = file.take();
    if (c == lineFeed) return;
    if (c == carriageReturn && file.peek() == lineFeed) {
      file.take();
      return;
    }
    if (storeCell(line.cells, length + 1, static_cast<char>(c))) {
      ++length;
      line.length = length;
    }
  }
  while (!file.atEnd()) {
    if (file.take() == lineFeed) return;
  }
}

template <int Width>
int readTable(ByteSource& source, std::array<TextLine<Width>, maxLines>& table) {
  TextFile file(source);
  int count = 0;
  while (count < maxLines && !file.atEnd()) {
    ++count;
    TextLine<Width> line{};
    readOneLine(file, line);
    storeCell(table, count, line);
  }
  return count;
}

// Reads a file through stdio, one byte of look-ahead at a time.
class FileSource final : public ByteSource {
 public:
  explicit FileSource(std::FILE* file) : file_(file) {}
  int peek() override {
    if (!fetched_) {
      const int c = std::fgetc(file_);
      next_ = (c == EOF) ? noByte : c;
      fetched_ = true;
    }
    return next_;
  }
  void advance() override {
    if (peek() != noByte) fetched_ = false;
  }

 private:
  std::FILE* file_;
  int next_ = noByte;
  bool fetched_ = false;
};

template <int Width>
std::optional<int> readNamedFile(const char* name, std::array<TextLine<Width>, maxLines>& table) {
  std::FILE* file = std::fopen(name, "rb");
  if (file == nullptr) return std::nullopt;
  FileSource source(file);
  const int count = readTable(source, table);
  std::fclose(file);
  return count;
}

}  // namespace

bool isLetter(char c) noexcept {
  return (c >= 'a' && c <= 'z') || c == 'E' || c == 'I' || c == 'Y';
}

char smallForm(char c) noexcept {
  if (c == 'E' || c == 'I' || c == 'Y') return static_cast<char>(c - 'A' + 'a');
  return c;
}

char capitalForm(char c) noexcept {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  return c;
}

int readLines(ByteSource& source, PoemTable& table) { return readTable(source, table); }
int readLines(ByteSource& source, FormTable& table) { return readTable(source, table); }

std::optional<int> readLineFile(const char* name, PoemTable& table) {
  return readNamedFile(name, table);
}
std::optional<int> readLineFile(const char* name, FormTable& table) {
  return readNamedFile(name, table);
}

int lineCount(int poemLines, int formLines) noexcept {
  return poemLines < formLines ? poemLines : formLines;
}

int splitWords(const PoemLine& line, WordTable& words) {
  WordSlot blankSlot{};
  blankSlot.fill(blank);
  words.slots.fill(blankSlot);
  words.wordCount = 0;

  // Cell 80 is never examined: the scan stops as soon as the position is 80.
  const auto letterAt = [&line](int position) {
    return isLetter(readCell(line.cells, position, '\0'));
  };
  int position = 0;
  while (position < poemWidth) {
    do {
      ++position;
    } while (position < poemWidth && !letterAt(position));
    if (position >= poemWidth) break;

    WordSlot word = blankSlot;
    int letters = 0;
    do {
      if (storeCell(word, letters + 1, readCell(line.cells, position, '\0'))) ++letters;
      ++position;
    } while (position < poemWidth && letterAt(position));
    if (words.wordCount < maxWords) {
      ++words.wordCount;
      storeCell(words.slots, words.wordCount, word);
    }
  }
  return words.wordCount;
}

}  // namespace permo
