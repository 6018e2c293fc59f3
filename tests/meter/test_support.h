// test_support.h - helpers shared by the meter unit tests: a console that
// records what is written, and builders for poem lines, form lines and word
// slots from plain strings.
#pragma once

#include <string>
#include <string_view>

#include "meter.h"

namespace permo::testing {

// Records everything written; a line end is stored as '\n'.
class RecordingConsole final : public Console {
 public:
  void putChar(char c) override { text += c; }
  void endLine() override { text += '\n'; }
  std::string text;
};

template <int Width>
TextLine<Width> makeLine(std::string_view text) {
  TextLine<Width> line{};
  for (char c : text) {
    if (storeCell(line.cells, line.length + 1, c)) ++line.length;
  }
  return line;
}

inline PoemLine poemLine(std::string_view text) { return makeLine<poemWidth>(text); }
inline FormLine formLine(std::string_view text) { return makeLine<formWidth>(text); }

inline WordSlot wordSlot(std::string_view word) {
  WordSlot slot{};
  slot.fill(blank);
  for (std::size_t i = 0; i < word.size() && i < slot.size(); ++i) slot[i] = word[i];
  return slot;
}

inline std::string divide(std::string_view word) {
  return std::string(formText(syllabifyWord(wordSlot(word))));
}

inline std::string lineText(const PoemLine& line) {
  return std::string(line.cells.data(), static_cast<std::size_t>(line.length));
}

// The text of a line buffer up to its end marker, the marker excluded.
inline std::string bufferText(const LineBuffer& buffer) {
  std::string text;
  for (char c : buffer) {
    if (c == endMarker) break;
    text += c;
  }
  return text;
}

// One line marked under a form, without its line end.
inline std::string marked(std::string_view poem, std::string_view form) {
  RecordingConsole console;
  markLine(buildLineBuffer(poemLine(poem)), formLine(form), console);
  if (!console.text.empty() && console.text.back() == '\n') console.text.pop_back();
  return console.text;
}

inline std::span<const unsigned char> bytesOf(std::string_view text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

}  // namespace permo::testing
