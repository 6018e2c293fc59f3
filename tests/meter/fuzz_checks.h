// fuzz_checks.h - what must hold for any pair of input files: how the fuzz
// target splits its bytes into a poem and a form, and the checks it and the
// corpus replay test run on the result (line count, line widths, and every
// word's form spelling the word).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "meter.h"

namespace permo::fuzzing {

struct InputPair {
  std::span<const unsigned char> poem;
  std::span<const unsigned char> form;
};

// The first two bytes (little endian) give the poem's length; the poem's
// bytes follow and the rest is the form. Shorter inputs are all poem.
inline InputPair splitInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return {{data, size}, {}};
  std::size_t poemSize = static_cast<std::size_t>(data[0]) | (static_cast<std::size_t>(data[1]) << 8);
  const std::size_t rest = size - 2;
  if (poemSize > rest) poemSize = rest;
  return {{data + 2, poemSize}, {data + 2 + poemSize, rest - poemSize}};
}

// Counts the output's lines and the longest of them; keeps nothing else.
class CountingConsole final : public Console {
 public:
  void putChar(char c) override {
    if (c == '\n') newlineChars = true;
    ++current;
    if (current > longest) longest = current;
  }
  void endLine() override {
    ++lines;
    if (lines == 1 && current != 0) firstLineNotEmpty = true;
    current = 0;
  }
  int lines = 0;
  int current = 0;
  int longest = 0;
  bool firstLineNotEmpty = false;
  bool newlineChars = false;
};

// The word's letters in small form equal the form's text without its '/'
// (a prefix of them when the text was cut at its full length).
inline bool formSpellsWord(const WordSlot& slot, const WordForm& form) {
  int letters = 0;
  while (letters < wordLetters && isLetter(slot[static_cast<std::size_t>(letters)])) ++letters;
  int textLength = 0;
  while (textLength < wordFormCells && form[static_cast<std::size_t>(textLength)] != blank) ++textLength;
  if (textLength > wordFormText) return false;
  for (int k = textLength; k < wordFormCells; ++k) {
    if (form[static_cast<std::size_t>(k)] != blank) return false;
  }
  int next = 0;
  for (int k = 0; k < textLength; ++k) {
    const char c = form[static_cast<std::size_t>(k)];
    if (c == '/') {
      if (k == 0 || form[static_cast<std::size_t>(k - 1)] == '/') return false;
      continue;
    }
    if (next >= letters || smallForm(slot[static_cast<std::size_t>(next)]) != smallForm(c)) return false;
    ++next;
  }
  return next == letters || textLength == wordFormText;
}

// Runs the program on the pair and returns nullptr when every check holds,
// else what failed.
inline const char* checkInputs(const InputPair& input) {
  CountingConsole console;
  if (checkPoemBytes(console, input.poem, input.form) != 0) return "non-zero status";

  PoemTable poem{};
  MemorySource poemSource(input.poem);
  const int poemLines = readLines(poemSource, poem);
  FormTable form{};
  MemorySource formSource(input.form);
  const int formLines = readLines(formSource, form);
  const int lines = lineCount(poemLines, formLines);
  if (lines < 0 || lines > maxLines) return "line count out of range";
  if (console.lines != 1 + lines) return "wrong number of output lines";
  if (console.firstLineNotEmpty) return "first output line not empty";
  if (console.newlineChars) return "line feed written inside a line";
  if (console.longest > lineTextLimit) return "output line longer than the line buffer";

  for (int n = 0; n < poemLines; ++n) {
    WordTable words;
    const int count = splitWords(poem[static_cast<std::size_t>(n)], words);
    if (count < 0 || count > maxWords) return "word count out of range";
    for (int w = 0; w < count; ++w) {
      const WordSlot& slot = words.slots[static_cast<std::size_t>(w)];
      if (!formSpellsWord(slot, syllabifyWord(slot))) return "word form does not spell its word";
    }
  }
  return nullptr;
}

}  // namespace permo::fuzzing
