// syllables_test.cpp - syllable division: the documented word table, the
// suffix and run tables, the boundary rules, the cases that need a choice
// (long runs, many runs, long forms, a turned-around le/re with a suffix),
// and properties that hold for any word.
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>

#include "test_support.h"

namespace permo {
namespace {

using testing::divide;

struct DivisionCase {
  const char* word;
  const char* form;
};

class DivisionTest : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(DivisionTest, GivesTheExpectedWordForm) {
  EXPECT_EQ(divide(GetParam().word), GetParam().form) << GetParam().word;
}

std::string caseName(const ::testing::TestParamInfo<DivisionCase>& info) {
  std::string name;
  for (const char* p = info.param.word; *p != '\0'; ++p) {
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  }
  return name.empty() ? "empty" : name;
}

// The reference table of words and the further examples of each rule.
const DivisionCase documentedWords[] = {
    {"the", "the"},          {"curfew", "cur/few"},        {"tolls", "tolls"},
    {"horses", "hor/ses"},   {"makes", "makes"},           {"wanted", "wan/ted"},
    {"jumped", "jumped"},    {"parting", "part/ing"},      {"lovely", "love/ly"},
    {"memory", "me/mor/y"},  {"courage", "cour/agE"},      {"sometime", "some/timE"},
    {"beautiful", "beau/ti/ful"}, {"father", "fath/er"},   {"nation", "na/tion"},
    {"onion", "on/ion"},     {"piano", "pia/no"},          {"quiet", "quiet"},
    {"beyond", "be/yond"},   {"taxi", "tax/i"},            {"table", "ta/ble"},
    {"tables", "ta/bles"},   {"instrument", "ins/tru/ment"}, {"s", "s"},
    {"happy", "hap/py"},     {"less", "less"},
    {"complete", "com/plete"}, {"angry", "an/gry"},        {"pumpkin", "pump/kin"},
    {"dumbbell", "dum/bbell"}, {"hotel", "ho/tel"},
};
INSTANTIATE_TEST_SUITE_P(Documented, DivisionTest, ::testing::ValuesIn(documentedWords), caseName);

// Each ending, digraph and boundary rule on its own.
const DivisionCase ruleWords[] = {
    {"knell", "knell"},        // one vowel run: no boundary
    {"day", "day"},            // y after a vowel is a vowel
    {"of", "of"},              // word beginning with a vowel
    {"ss", "ss"},              // a final s after s is no plural
    {"bed", "bed"},            // too short for the past ending
    {"faded", "fa/ded"},       // e after d stays a vowel before the past d
    {"glasses", "glas/ses"},   // plural after a sibilant
    {"churches", "chur/ches"}, // ch is a sibilant
    {"wishes", "wi/shes"},     // sh is a sibilant and, coded, a single consonant
    {"pages", "pa/ges"},       // g is a sibilant
    {"phone", "phone"},        // ph coded, silent e
    {"rhyme", "rhyme"},        // rh coded, y before m stays a vowel
    {"whether", "wheth/er"},   // wh and th coded, row 3 split off
    {"laugh", "laugh"},        // gh coded
    {"sign", "sign"},          // gn coded
    {"ticket", "ti/cket"},     // ck coded: one consonant, the boundary before it
    {"guest", "guest"},        // gu before a vowel coded; row 5 needs five runs
    {"argue", "argue"},        // gu before a vowel coded; the e after it is silent
    {"tongue", "tongue"},      // gu before e; the e after the code is silent
    {"vision", "vi/sion"},     // si before a vowel coded
    {"player", "play/er"},     // y before a vowel marked; row 3
    {"kindness", "kind/ness"}, // row 7
    {"endless", "end/less"},   // row 8
    {"hopeful", "hope/ful"},   // row 9; silent e in the stem
    {"sweetest", "sweet/est"}, // row 5
    {"darkly", "dar/kly"},     // four runs: no suffix; k may begin kl
    {"exit", "ex/it"},         // a single x keeps the boundary after it
    {"Every", "eve/ry"},       // a capital E of the poem is the silent e marker
    {"I", "i"},                // a capital I is a consonant and prints small
    {"wandered", "wan/dered"}, // past d; e before d is a consonant otherwise
    {"nations", "na/tions"},   // plural together with a coded ti
};
INSTANTIATE_TEST_SUITE_P(Rules, DivisionTest, ::testing::ValuesIn(ruleWords), caseName);

// Cases the rules leave open, with this program's answers.
const DivisionCase openCases[] = {
    // A turned-around le/re keeps its letters in the stem: no suffix row is split off.
    {"acre", "a/cre"},
    {"acres", "a/cres"},
    {"centre", "cen/tre"},
    {"theatre", "thea/tre"},
    {"ogre", "o/gre"},
    // Five consonants between vowels: the last two begin the next syllable.
    {"angstrom", "angs/trom"},
    {"abcdfgo", "abcd/fgo"},
    // More than twenty runs: the word is left undivided.
    {"cacacacacacacacacacat", "cacacacacacacacacacat"},
    // Exactly twenty runs still fit.
    {"cacacacacacacacacaca", "ca/ca/ca/ca/ca/ca/ca/ca/ca/ca"},
    // A run of six characters: undivided, the endings still restored.
    {"aaaaaah", "aaaaaah"},
    {"bcdfgka", "bcdfgka"},
    {"brrrrrred", "brrrrrred"},
    // Too many runs, but a suffix is still split off the undivided word.
    {"cacacacacacacacacaness", "ca/ca/ca/ca/ca/ca/ca/ca/ca/ne"},
    // A run too long for the table, yet five runs: the suffix is split off.
    {"aaaaaahing", "aaaaaah/ing"},
    // A stem that stops fitting once its final e is silent: undivided stem, suffix kept.
    {"abcdfgely", "abcdfge/ly"},
    // A form longer than 29 characters is cut after the 29th.
    {"banbanbanbanbanbanbanbanban", "ban/ban/ban/ban/ban/ban/ban/b"},
};
INSTANTIATE_TEST_SUITE_P(LeftOpen, DivisionTest, ::testing::ValuesIn(openCases), caseName);

TEST(SyllabifyWord, AnEmptySlotGivesABlankForm) {
  const WordForm form = syllabifyWord(testing::wordSlot(""));
  for (char c : form) EXPECT_EQ(c, blank);
}

TEST(SyllabifyWord, ReadsOnlyTheLettersBeforeTheFirstNonLetter) {
  WordSlot slot = testing::wordSlot("tolls");
  slot[2] = '-';
  EXPECT_EQ(std::string(formText(syllabifyWord(slot))), "to");
}

TEST(SyllabifyWord, AThirtyLetterSlotHasNoBlankAfterIt) {
  const std::string word = "abcdefghijklmnopqrstuvwxyzabcd";
  ASSERT_EQ(word.size(), 30U);
  // The full division, abc/def/ghijkl/mnopqr/stuvw/xy/zabcd, is cut after 29.
  const WordForm form = syllabifyWord(testing::wordSlot(word));
  EXPECT_EQ(std::string(formText(form)), "abc/def/ghijkl/mnopqr/stuvw/x");
  EXPECT_EQ(form[wordFormCells - 1], blank);
}

struct SuffixCase {
  const char* lastFour;
  int row;
};

class MatchSuffixTest : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(MatchSuffixTest, TakesTheFirstMatchingRow) {
  const SuffixCase& c = GetParam();
  std::array<char, suffixWidth> four{};
  for (int i = 0; i < suffixWidth; ++i) four[static_cast<std::size_t>(i)] = c.lastFour[i];
  EXPECT_EQ(matchSuffix(four), c.row) << c.lastFour;
}

const SuffixCase suffixCases[] = {
    {"vely", 1}, {"ably", 1}, {"ssly", 1},  // rows 1 and 2 both match: row 1 wins
    {"mory", 2}, {"laYy", 2},
    {"a6er", 3}, {"ther", 3},
    {"ragE", 4}, {"rage", 0},               // capital E matches only itself
    {"best", 5}, {"ting", 6}, {"6ing", 6},  // '*' matches a code
    {"ness", 7}, {"less", 8}, {"iful", 9},
    {"ment", 10}, {"timE", 11}, {"time", 0},
    {"lyxx", 0}, {"    ", 0}, {"yyyY", 0},
};
INSTANTIATE_TEST_SUITE_P(Rows, MatchSuffixTest, ::testing::ValuesIn(suffixCases));

WorkingWord workingWord(std::string_view text) {
  WorkingWord word{};
  word.cells.fill(blank);
  for (char c : text) {
    if (storeCell(word.cells, word.length + 1, c)) ++word.length;
  }
  return word;
}

TEST(SplitRuns, FillsAlternatingRunsWithBoundaryCells) {
  WorkingWord word = workingWord("instrument");
  RunTable runs{};
  ASSERT_EQ(splitRuns(word, WordFlags{}, runs), 7);
  const char* expected[] = {"", "i", "nstr", "u", "m", "e", "nt"};
  for (int r = 1; r <= maxRuns; ++r) {
    const std::string want = r <= 7 ? expected[r - 1] : "";
    const permo::Run& run = runs[static_cast<std::size_t>(r - 1)];
    for (int cell = 1; cell <= runCharacters; ++cell) {
      const char c = cell <= static_cast<int>(want.size()) ? want[static_cast<std::size_t>(cell - 1)] : blank;
      EXPECT_EQ(run[static_cast<std::size_t>(cell - 1)], c) << "run " << r << " cell " << cell;
    }
    EXPECT_EQ(run[boundaryCell - 1], r == 1 ? blank : '/') << "run " << r;
  }
}

TEST(SplitRuns, AWordWithNoCharactersIsOneEmptyRun) {
  WorkingWord word = workingWord("");
  RunTable runs{};
  EXPECT_EQ(splitRuns(word, WordFlags{}, runs), 1);
  for (char c : runs[0]) EXPECT_EQ(c, blank);
}

TEST(SplitRuns, RefusesWhatTheTableCannotHold) {
  RunTable runs{};
  WorkingWord twentyOne = workingWord("cacacacacacacacacacat");
  EXPECT_EQ(splitRuns(twentyOne, WordFlags{}, runs), runsDoNotFit);
  WorkingWord twenty = workingWord("cacacacacacacacacaca");
  EXPECT_EQ(splitRuns(twenty, WordFlags{}, runs), 20);
  WorkingWord sixConsonants = workingWord("bcdfgka");
  EXPECT_EQ(splitRuns(sixConsonants, WordFlags{}, runs), runsDoNotFit);
  WorkingWord fiveConsonants = workingWord("bcdfga");
  EXPECT_EQ(splitRuns(fiveConsonants, WordFlags{}, runs), 2);
}

struct SilentECase {
  const char* word;
  bool plural;
  bool past;
  char last;
};

class SilentETest : public ::testing::TestWithParam<SilentECase> {};

TEST_P(SilentETest, MarksOrKeepsTheFinalE) {
  const SilentECase& c = GetParam();
  WorkingWord word = workingWord(c.word);
  WordFlags flags;
  flags.plural = c.plural;
  flags.past = c.past;
  RunTable runs{};
  splitRuns(word, flags, runs);
  EXPECT_EQ(word.cells[static_cast<std::size_t>(word.length - 1)], c.last) << c.word;
}

const SilentECase silentECases[] = {
    {"make", false, false, 'E'}, {"make", true, false, 'E'},  {"horse", true, false, 'e'},
    {"horse", false, false, 'E'}, {"lu1e", true, false, 'e'}, {"wi5e", true, false, 'e'},
    {"voice", true, false, 'e'}, {"page", true, false, 'e'},  {"fuze", true, false, 'e'},
    {"axe", true, false, 'e'},   {"raje", true, false, 'e'},  {"rate", true, false, 'E'},
    {"wante", false, true, 'e'}, {"fade", false, true, 'e'},  {"jumpe", false, true, 'E'},
    {"wante", false, false, 'E'}, {"free", false, false, 'e'}, {"tree", true, false, 'e'},
};
INSTANTIATE_TEST_SUITE_P(Cases, SilentETest, ::testing::ValuesIn(silentECases));

// For any word: the form spells the word's letters (in small form) with '/'
// between syllables, holds at most 29 characters, never starts with '/' or
// doubles it, and is followed by blanks only.
TEST(SyllabifyWord, KeepsEveryLetterOfRandomWords) {
  std::mt19937 random(20240611);
  const std::string alphabet = "aeiouyaeioubcdfghjklmnpqrstvwxyzhhsstlrEIY";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> size(1, wordLetters);
  for (int round = 0; round < 20000; ++round) {
    std::string word;
    const int n = size(random);
    for (int i = 0; i < n; ++i) word += alphabet[pick(random)];
    const WordForm form = syllabifyWord(testing::wordSlot(word));
    const std::string text(formText(form));
    for (std::size_t k = text.size(); k < form.size(); ++k) ASSERT_EQ(form[k], blank) << word;
    ASSERT_LE(text.size(), static_cast<std::size_t>(wordFormText)) << word;
    ASSERT_FALSE(text.empty()) << word;
    ASSERT_NE(text.front(), '/') << word;
    ASSERT_EQ(text.find("//"), std::string::npos) << word << " -> " << text;
    std::string letters;
    for (char c : text) {
      if (c != '/') letters += smallForm(c);
    }
    std::string small;
    for (char c : word) small += smallForm(c);
    if (text.size() < static_cast<std::size_t>(wordFormText)) {
      ASSERT_EQ(letters, small) << word << " -> " << text;
    } else {
      ASSERT_EQ(small.compare(0, letters.size(), letters), 0) << word << " -> " << text;
    }
  }
}

}  // namespace
}  // namespace permo
