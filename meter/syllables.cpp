// syllables.cpp - dividing one word into syllables by fixed rules of written
// English: endings set aside, digraphs coded as one consonant, runs of
// consonants and vowels, suffixes split off, one boundary per consonant run
// between vowels. Nothing is kept between calls.
#include <algorithm>

#include "meter.h"

namespace permo {

namespace {

// Room to build a form before it is cut to wordFormText characters: thirty
// letters, a boundary after at most every other run, and the suffix's '/'.
constexpr int buildCells = 64;
using BuildText = std::array<char, buildCells>;

template <std::size_t N>
bool isIn(const std::array<char, N>& set, char c) {
  return std::find(set.begin(), set.end(), c) != set.end();
}

bool isVowel(char c) { return isIn(VowelSet, c); }

// The character at cell k of the word; cells outside 1..length read as blanks.
char charAt(const WorkingWord& word, int k) {
  if (k < 1 || k > word.length) return blank;
  return readCell(word.cells, k, blank);
}

void putAt(WorkingWord& word, int k, char c) { storeCell(word.cells, k, c); }

const Digraph* digraphByLetters(char first, char second) {
  for (const Digraph& d : DigraphTable) {
    if (d.first == first && d.second == second) return &d;
  }
  return nullptr;
}

const Digraph* digraphByCode(char code) {
  for (const Digraph& d : DigraphTable) {
    if (d.code == code) return &d;
  }
  return nullptr;
}

bool onsetAllows(char first, char second) {
  for (const OnsetRow& row : OnsetTable) {
    if (row.first == first) return row.followers.find(second) != std::string_view::npos;
  }
  return false;
}

// Step 1: the word is the slot's letters before its first non-letter.
WorkingWord copySlot(const WordSlot& slot) {
  WorkingWord word{};
  word.cells.fill(blank);
  while (word.length < workingCells && isLetter(readCell(slot, word.length + 1, blank))) {
    putAt(word, word.length + 1, readCell(slot, word.length + 1, blank));
    ++word.length;
  }
  return word;
}

// Step 2: set aside a plural s or the d of a past ed, then turn a final
// consonant + le/re around (table -> tabel) so the runs come out right.
void setAsideEndings(WorkingWord& word, WordFlags& flags) {
  const int n = word.length;
  if (n >= 1 && charAt(word, n) == 's' && charAt(word, n - 1) != 's') {
    word.length = n - 1;
    flags.plural = true;
  } else if (n >= 5 && charAt(word, n - 1) == 'e' && charAt(word, n) == 'd') {
    word.length = n - 1;
    flags.past = true;
  }
  const int m = word.length;
  const char last = charAt(word, m);
  const char before = charAt(word, m - 1);
  if (m >= 4 && last == 'e' && (before == 'l' || before == 'r') && !isVowel(charAt(word, m - 2))) {
    putAt(word, m - 1, last);
    putAt(word, m, before);
    flags.exchanged = true;
  }
}

// Replaces the pair ending at cell k by its code in cell k - 1 and a blank.
void codePair(WorkingWord& word, int k, const Digraph& pair) {
  putAt(word, k - 1, pair.code);
  putAt(word, k, blank);
}

// Step 3: from the last cell down to the second, code digraphs and mark an i
// or y before a vowel as a consonant. Each test sees what later cells became.
void codeDigraphs(WorkingWord& word) {
  for (int k = word.length; k >= 2; --k) {
    const char current = charAt(word, k);
    const char previous = charAt(word, k - 1);
    const bool vowelFollows = isVowel(charAt(word, k + 1));
    const Digraph* pair = nullptr;
    switch (current) {
      case 'h':
      case 'k':
      case 'n':
        pair = digraphByLetters(previous, current);
        break;
      case 'i':
        if (vowelFollows) {
          putAt(word, k, 'I');
          pair = digraphByLetters(previous, 'i');
        }
        break;
      case 'u':
        if ((previous == 'g' && vowelFollows) || previous == 'q') {
          pair = digraphByLetters(previous, 'u');
        }
        break;
      case 'y':
        if (vowelFollows) putAt(word, k, 'Y');
        break;
      default:
        break;
    }
    if (pair != nullptr) codePair(word, k, *pair);
  }
}

// Step 4: close up the blanks left by coding.
void closeUp(WorkingWord& word) {
  int kept = 0;
  for (int k = 1; k <= word.length; ++k) {
    const char c = charAt(word, k);
    if (c != blank) putAt(word, ++kept, c);
  }
  word.length = kept;
}

// The number of runs the word has, whether or not the RunTable holds them.
int countRuns(const WorkingWord& word) {
  int runs = 1;
  bool vowels = false;
  for (int k = 1; k <= word.length; ++k) {
    if (isVowel(charAt(word, k)) != vowels) {
      vowels = !vowels;
      ++runs;
    }
  }
  return runs;
}

int runLength(const Run& run) {
  int n = 0;
  while (n < runCharacters && readCell(run, n + 1, blank) != blank) ++n;
  return n;
}

void clearBoundary(RunTable& runs, int r) {
  if (r < 1 || r > maxRuns) return;
  Run run = readCell(runs, r, Run{});
  storeCell(run, boundaryCell, blank);
  storeCell(runs, r, run);
}

// Rewrites consonant run r as its characters with a '/' after the first
// `before` of them. A five-character run uses the boundary cell for its last.
void splitRunAt(RunTable& runs, int r, int length, int before) {
  const Run old = readCell(runs, r, Run{});
  Run run{};
  run.fill(blank);
  int cell = 0;
  for (int i = 1; i <= length; ++i) {
    storeCell(run, ++cell, readCell(old, i, blank));
    if (i == before) storeCell(run, ++cell, '/');
  }
  storeCell(runs, r, run);
}

// Step 7: one boundary in every consonant run between two vowel runs.
void placeBoundaries(RunTable& runs, int runCount) {
  clearBoundary(runs, runCount);
  int lastToTreat = runCount - 1;
  if (runCount % 2 == 1) {
    clearBoundary(runs, runCount - 1);
    lastToTreat = runCount - 2;
  }
  for (int r = 3; r <= lastToTreat; r += 2) {
    const Run run = readCell(runs, r, Run{});
    const int length = runLength(run);
    if (length == 1) {
      // The boundary stays before the consonant, except after an x.
      clearBoundary(runs, readCell(run, 1, blank) == 'x' ? r - 1 : r);
      continue;
    }
    clearBoundary(runs, r);
    clearBoundary(runs, r - 1);
    if (length == 2) {
      splitRunAt(runs, r, 2, 1);
    } else if (length == 3) {
      const char c2 = readCell(run, 2, blank);
      const char c3 = readCell(run, 3, blank);
      splitRunAt(runs, r, 3, (c3 == c2 || onsetAllows(c2, c3)) ? 1 : 2);
    } else {
      // Four or five: the last two consonants begin the next syllable.
      splitRunAt(runs, r, length, length - 2);
    }
  }
}

void append(BuildText& text, int& length, char c) {
  if (storeCell(text, length + 1, c)) ++length;
}

// Appends one character of a run or word: a code as its two letters, a
// marker letter in small form, a blank as nothing.
void appendDecoded(BuildText& text, int& length, char c) {
  if (c == blank) return;
  if (const Digraph* pair = digraphByCode(c)) {
    append(text, length, pair->first);
    append(text, length, pair->second);
    return;
  }
  append(text, length, smallForm(c));
}

// Step 8: the stem's text from the runs, or, for a stem that did not fit
// the RunTable, from the word itself without any division.
int buildStem(BuildText& text, const WorkingWord& word, const RunTable& runs, int runCount) {
  int length = 0;
  if (runCount == runsDoNotFit) {
    for (int k = 1; k <= word.length; ++k) appendDecoded(text, length, charAt(word, k));
    return length;
  }
  for (int r = 1; r <= runCount; ++r) {
    const Run run = readCell(runs, r, Run{});
    for (int cell = 1; cell <= boundaryCell; ++cell) appendDecoded(text, length, readCell(run, cell, blank));
  }
  return length;
}

}  // namespace

int splitRuns(WorkingWord& word, const WordFlags& flags, RunTable& runs) {
  const int n = word.length;
  if (n >= 1 && charAt(word, n) == 'e' && !isVowel(charAt(word, n - 1))) {
    const char before = charAt(word, n - 1);
    const bool sounded = (flags.plural && isIn(SibilantSet, before)) ||
                         (!flags.plural && flags.past && (before == 'd' || before == 't'));
    if (!sounded) putAt(word, n, 'E');
  }

  Run empty{};
  empty.fill(blank);
  runs.fill(empty);
  for (int r = 2; r <= maxRuns; ++r) {
    Run run = empty;
    storeCell(run, boundaryCell, '/');
    storeCell(runs, r, run);
  }

  int runNumber = 1;
  int cell = 0;
  bool expectVowel = false;
  for (int k = 1; k <= n; ++k) {
    const char c = charAt(word, k);
    if (isVowel(c) != expectVowel) {
      expectVowel = !expectVowel;
      ++runNumber;
      cell = 0;
      if (runNumber > maxRuns) return runsDoNotFit;
    }
    ++cell;
    if (cell > runCharacters) return runsDoNotFit;
    Run run = readCell(runs, runNumber, empty);
    storeCell(run, cell, c);
    storeCell(runs, runNumber, run);
  }
  return runNumber;
}

int matchSuffix(const std::array<char, suffixWidth>& lastFour) noexcept {
  for (int row = 1; row <= suffixRows; ++row) {
    const std::string_view pattern = readCell(SuffixTable, row, std::string_view{});
    bool matches = true;
    for (int i = 1; i <= suffixWidth && matches; ++i) {
      const char p = pattern[static_cast<std::size_t>(i - 1)];
      matches = (p == '*' || p == readCell(lastFour, i, blank));
    }
    if (matches) return row;
  }
  return 0;
}

WordForm syllabifyWord(const WordSlot& slot) {
  WorkingWord word = copySlot(slot);
  WordFlags flags;
  setAsideEndings(word, flags);
  codeDigraphs(word);
  closeUp(word);

  RunTable runs{};
  int runCount = splitRuns(word, flags, runs);

  // A word whose le/re was turned around keeps those letters in its stem: they
  // are never a suffix (acre stays a/cre, not ac/er turned into ca/er). A word
  // too long for the RunTable still loses a suffix when it has five runs.
  const int wordRuns = runCount != runsDoNotFit ? runCount : countRuns(word);
  if (wordRuns >= 5 && !flags.exchanged) {
    std::array<char, suffixWidth> lastFour{};
    for (int i = 1; i <= suffixWidth; ++i) {
      storeCell(lastFour, i, charAt(word, word.length - suffixWidth + i));
    }
    if (const int row = matchSuffix(lastFour); row != 0) {
      const std::string_view pattern = readCell(SuffixTable, row, std::string_view{});
      word.length -= static_cast<int>(suffixWidth - std::count(pattern.begin(), pattern.end(), '*'));
      flags.suffixRow = row;
      runCount = splitRuns(word, flags, runs);
    }
  }
  if (runCount != runsDoNotFit) placeBoundaries(runs, runCount);

  BuildText text{};
  text.fill(blank);
  int length = buildStem(text, word, runs, runCount);
  if (flags.exchanged && length >= 2) {
    const char last = readCell(text, length, blank);
    storeCell(text, length, readCell(text, length - 1, blank));
    storeCell(text, length - 1, last);
  }
  if (flags.suffixRow != 0) {
    append(text, length, '/');
    for (const char c : readCell(SuffixTable, flags.suffixRow, std::string_view{})) {
      if (c != '*') append(text, length, c);
    }
  }
  if (flags.plural) append(text, length, 's');
  if (flags.past) append(text, length, 'd');

  // A text longer than wordFormText is cut, so a blank always follows it.
  WordForm form{};
  form.fill(blank);
  for (int k = 1; k <= length && k <= wordFormText; ++k) storeCell(form, k, readCell(text, k, blank));
  return form;
}

std::string_view formText(const WordForm& form) noexcept {
  std::size_t n = 0;
  while (n < form.size() && form[n] != blank) ++n;
  return std::string_view(form.data(), n);
}

}  // namespace permo
