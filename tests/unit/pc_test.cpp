// The emulated PC, checked through what it leaves in the adapter memory, the
// teletype transcript and the PNG snapshot: key codes, the text screen
// operations and built-ins, the pixel writers, lines, circles and colours.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "interp/heap/heap.h"
#include "interp/main/startup.h"
#include "interp/pc/pc.h"

namespace toval {
namespace {

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

// A text cell is two bytes, character first and attribute second, with 80 cells to a row; cell (1,
// 0) therefore starts at byte 160. The arguments are not range-checked.
uint8_t charAt(int row, int col) { return adapterMemory()[(row * 80 + col) * 2]; }
uint8_t attrAt(int row, int col) { return adapterMemory()[(row * 80 + col) * 2 + 1]; }

// The value of pixel (x, y), y = 0 at the bottom, read back from the memory
// by the adapter's layout: even screen rows from offset 0, odd ones from
// 2000h, 80 bytes a row, the leftmost pixel in the high bits.
int pixel4(int x, int y) {
  // Turns the bottom-up y into a top-down screen row. For (5, 0) that is row 199, an odd one, so
  // the offset is 99 * 80 + 0x2000 + 1, and the shift is 6 - 2 * 1 = 4.
  int screenRow = 199 - y;
  int offset = (screenRow / 2) * 80 + (screenRow % 2) * 0x2000 + x / 4;
  return (adapterMemory()[offset] >> (6 - 2 * (x % 4))) & 3;
}
int pixel2(int x, int y) {
  // The same row layout with eight one-bit pixels to a byte: (320, 0) is byte 40 of the last row,
  // bit 7.
  int screenRow = 199 - y;
  int offset = (screenRow / 2) * 80 + (screenRow % 2) * 0x2000 + x / 8;
  return (adapterMemory()[offset] >> (7 - x % 8)) & 1;
}

// Collects the pixels with a non-zero value, so a point drawn in colour 0 counts as unlit. Any
// mode other than 6 is read as 320 pixels wide with two bits each; the caller has to set a
// graphics mode first.
PixelSet litPixels() {
  PixelSet lit;
  bool two = currentVideoMode() == 6;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < (two ? 640 : 320); ++x)
      if (two ? pixel2(x, y) : pixel4(x, y)) lit.insert({x, y});
  return lit;
}

class PcTest : public ::testing::Test {
 protected:
  // Gives every test a new start: the tests count on a text mode, an empty key queue, an empty
  // transcript and the normal attribute 7.
  void SetUp() override { pcInitDetached(); }
  // Fills every text cell with a distinct non-blank character and attribute 1Eh.
  void fillPattern() {
    // Since 80 % 26 is 2, the letter moves on by one per column and by two per row. Row 3 starts
    // with G and row 4 with I, so a shift by one cell or one line shows in the comparison.
    for (int i = 0; i < 2000; ++i) {
      adapterMemory()[i * 2] = static_cast<uint8_t>('A' + i % 26);
      adapterMemory()[i * 2 + 1] = 0x1E;
    }
  }
  // Looks at characters, not attributes. The pattern holds no blank, so after fillPattern the
  // count is the number of cells an operation blanked.
  int blankCells() {
    int n = 0;
    for (int i = 0; i < 2000; ++i) n += adapterMemory()[i * 2] == ' ';
    return n;
  }
  // The result is a cell index in reading order, row * 80 + column, or -1 if no cell is blank.
  int firstBlank() {
    for (int i = 0; i < 2000; ++i)
      if (adapterMemory()[i * 2] == ' ') return i;
    return -1;
  }
};

// ---- keyboard ----

struct KeyCase {
  const char* bytes;
  // Given explicitly because one case is a single zero byte, which a string length would count as
  // nothing.
  int length;
  int code;
};

TEST_F(PcTest, TerminalKeySequencesGiveTheKeyCodes) {
  const KeyCase cases[] = {
      {"a", 1, 97},          {"\r", 1, 13},          {"\n", 1, 13},
      {"\x1b[A", 3, 200},    {"\x1bOA", 3, 200},     {"\x1b[1;5A", 6, 200},
      {"\x1bOP", 3, 187},    {"\x1b[11~", 5, 187},   {"\x1b[[A", 4, 187},
      {"\x1b[21~", 5, 196},  {"\0", 1, 0},           {"\x7f", 1, 8},
      {"\b", 1, 8},          {"\x1b[3~", 4, 211},    {"\x1b[2~", 4, 210},
      {"\x1b[H", 3, 199},    {"\x1b[4~", 4, 207},    {"\x1b[5~", 4, 201},
      {"\x1b[6~", 4, 209},   {"\x1b[B", 3, 208},     {"\x1b[D", 3, 203},
      {"\x1b[C", 3, 205},    {"\x1b", 1, 27},        {"\x03", 1, 3},
      {"\x1a", 1, 26},       {"\x02", 1, 2},         {"\xe9", 1, 0xe9},
  };
  for (const KeyCase& c : cases) {
    // Starting afresh for each case keeps a key left over from a failed case out of the next one.
    pcInitDetached();
    // The last argument true has the bytes decoded as terminal input, where an escape sequence is
    // one key; false treats them as piped text, as a later test shows.
    pcQueueKeys(c.bytes, c.length, true);
    EXPECT_EQ(pollKey(), c.code) << "bytes " << testing::PrintToString(std::string(c.bytes, c.length));
    EXPECT_EQ(readKey(), c.code);
    EXPECT_EQ(pollKey(), -1) << "one key only";
  }
}

// A non-zero first byte is the code itself. With a zero first byte the second one counts, raised
// by 128: 72 gives 200 and 59 gives 187. 0x85 is already above 127 and stays as it is.
TEST_F(PcTest, KeyPairsGiveTheKeyCodes) {
  EXPECT_EQ(keyCodeFromPair('a', 0x1E), 97);
  EXPECT_EQ(keyCodeFromPair(13, 0x1C), 13);
  EXPECT_EQ(keyCodeFromPair(0, 72), 200);
  EXPECT_EQ(keyCodeFromPair(0, 59), 187);
  EXPECT_EQ(keyCodeFromPair(0, 3), 0);
  // The pair (0, 0) needs a value of its own: 0 is taken by the pair (0, 3), and -1 is what
  // pollKey returns when no key waits.
  EXPECT_EQ(keyCodeFromPair(0, 0), -2);
  EXPECT_EQ(keyCodeFromPair(0, 0x85), 0x85);
}

TEST_F(PcTest, SplitEscapeSequenceWaitsForItsRest) {
  KeyPair key{};
  const uint8_t part[] = {27, '['};
  // The result is the number of bytes used up. Zero asks for more input, since ESC [ may still
  // grow into a known key.
  EXPECT_EQ(decodeTerminalKey(part, 2, false, key), 0);
  // With the flag true no more bytes are awaited, so the ESC is taken alone as a key and the [
  // stays for the next call.
  EXPECT_EQ(decodeTerminalKey(part, 2, true, key), 1);
  EXPECT_EQ(key.ascii, 27);
  const uint8_t unknown[] = {27, '[', '9', '9', 'q', 'x'};
  // The sequence ends at its final letter q, so five bytes are dropped as a whole and the x after
  // them is left to be read as a key.
  EXPECT_EQ(decodeTerminalKey(unknown, 6, false, key), 5);
  EXPECT_FALSE(key.valid) << "an unknown sequence is no key";
}

TEST_F(PcTest, PipeBytesAreKeysWithLineEndsAsEnterAndEndAsCtrlZ) {
  // the last line has no line feed: it is ended with one Enter before the end
  pcQueueKeys("a\r\nb\nc\rd", 8, false);
  // CR LF counts as one Enter, and so does a lone LF or a lone CR. Once the input is used up,
  // readKey keeps returning 26.
  for (int expected : {97, 13, 98, 13, 99, 13, 100, 13, 26, 26, 26}) EXPECT_EQ(readKey(), expected);
  EXPECT_EQ(pollKey(), -1) << "pollKey never takes what the reader needs";
}

TEST_F(PcTest, PollLeavesTheKeyWaiting) {
  pcQueueKeys("xy", 2, true);
  EXPECT_EQ(pollKey(), 'x');
  EXPECT_EQ(pollKey(), 'x');
  EXPECT_EQ(readKey(), 'x');
  EXPECT_EQ(readKey(), 'y');
}

// ---- teletype and transcript ----

TEST_F(PcTest, TeletypeWritesCellsWithTheAttributeAndWrapsAndScrolls) {
  // Two cells are left on the last row. The y fills column 79, the wrap scrolls the screen by one,
  // and both letters are then found on row 23.
  setCursor(24, 78);
  putScreenChar('x');
  putScreenChar('y');  // column 79, then the cursor wraps and the screen scrolls
  int row, col;
  getCursor(row, col);
  EXPECT_EQ(row, 24);
  EXPECT_EQ(col, 0);
  EXPECT_EQ(charAt(23, 78), 'x');
  EXPECT_EQ(charAt(23, 79), 'y');
  EXPECT_EQ(attrAt(23, 79), 7);
  EXPECT_EQ(charAt(24, 0), ' ');
  putScreenChar('\t');  // control codes other than 7, 8, 10, 13 show as a glyph
  EXPECT_EQ(charAt(24, 0), 9);
}

TEST_F(PcTest, PipeTranscriptHasPlainLineFeeds) {
  // The literal is split after \x08 because a hex escape takes in every hex digit that follows,
  // and e is one.
  for (const char* s = "ab\r\nc\rd\x08" "e"; *s; ++s) putScreenChar(*s);
  hostWriteStandardOutput("hi\n");
  // CR LF is stored as a single LF, while a lone CR and a backspace are kept. Text from
  // hostWriteStandardOutput joins the same transcript and moves on across the same screen.
  EXPECT_STREQ(pcCapturedOutput(), "ab\nc\rd\x08" "ehi\n");
  // On the screen: c, d over it after the CR, then e over d after the backspace.
  EXPECT_EQ(charAt(1, 0), 'e');
  EXPECT_EQ(charAt(1, 1), 'h');
  EXPECT_EQ(charAt(1, 2), 'i');
}

// ---- text screen operations ----

TEST_F(PcTest, SetCursorClampsTheUpperBounds) {
  int row, col;
  setCursor(30, 100);
  getCursor(row, col);
  EXPECT_EQ(row, 24);
  EXPECT_EQ(col, 79);
  // As a byte, -1 is 255, which the upper bound then brings down to row 24.
  setCursor(-1, 5);  // a negative row reaches the adapter as a byte past the screen
  getCursor(row, col);
  EXPECT_EQ(row, 24);
  EXPECT_EQ(col, 5);
}

struct ClearCase {
  int row, col;
  bool toEndOfScreen;
  int blanks;
};

TEST_F(PcTest, ClearToEndCountsCellsFromTheCursor) {
  // For (12, 40) the rest of row 12 is 40 cells and the 12 rows below it are 960, so 1000 in all,
  // the same as 13 * 80 - 40.
  const ClearCase cases[] = {
      {0, 0, false, 80}, {7, 79, false, 1}, {7, 30, false, 50},
      {0, 0, true, 2000}, {24, 79, true, 1}, {12, 40, true, 13 * 80 - 40},
  };
  for (const ClearCase& c : cases) {
    fillPattern();
    setCursor(c.row, c.col);
    c.toEndOfScreen ? clearToEndOfScreen() : clearToEndOfLine();
    EXPECT_EQ(blankCells(), c.blanks) << c.row << "," << c.col;
    // Together with the count, this fixes where the blanks begin: no cell before the cursor may be
    // cleared.
    EXPECT_EQ(firstBlank(), c.row * 80 + c.col);
    int row, col;
    getCursor(row, col);
    EXPECT_EQ(row * 80 + col, c.row * 80 + c.col) << "the cursor stays";
  }
}

TEST_F(PcTest, InsertAndDeleteCharShiftTheRestOfTheLine) {
  fillPattern();
  // In the last column nothing stands to the right, so inserting and deleting both come down to
  // blanking that one cell.
  setCursor(3, 79);
  insertChar();
  EXPECT_EQ(blankCells(), 1);
  EXPECT_EQ(charAt(3, 79), ' ');
  EXPECT_EQ(charAt(3, 78), 'A' + (3 * 80 + 78) % 26);

  fillPattern();
  setCursor(3, 79);
  deleteChar();
  EXPECT_EQ(blankCells(), 1);
  EXPECT_EQ(charAt(3, 79), ' ');

  fillPattern();
  setCursor(3, 10);
  insertChar();
  EXPECT_EQ(charAt(3, 10), ' ');
  // Each cell now holds its left neighbour's old letter. The old letter of column 79 drops off the
  // end instead of moving to row 4.
  for (int x = 11; x < 80; ++x) EXPECT_EQ(charAt(3, x), 'A' + (3 * 80 + x - 1) % 26);
  EXPECT_EQ(charAt(4, 0), 'A' + (4 * 80) % 26) << "the next line is untouched";

  fillPattern();
  setCursor(3, 10);
  deleteChar();
  // Here each cell takes the letter from its right, and the blank enters at column 79.
  for (int x = 10; x < 79; ++x) EXPECT_EQ(charAt(3, x), 'A' + (3 * 80 + x + 1) % 26);
  EXPECT_EQ(charAt(3, 79), ' ');
  int row, col;
  getCursor(row, col);
  EXPECT_EQ(col, 10);
}

TEST_F(PcTest, InsertAndDeleteLineMoveTheLinesBelow) {
  fillPattern();
  setCursor(5, 33);
  insertLine();
  for (int x = 0; x < 80; ++x) EXPECT_EQ(charAt(5, x), ' ');
  // Old row 5 is now row 6, and row 24 holds what was row 23; the old last row is lost. Rows above
  // the cursor keep their place.
  EXPECT_EQ(charAt(6, 0), 'A' + (5 * 80) % 26);
  EXPECT_EQ(charAt(24, 0), 'A' + (23 * 80) % 26);
  EXPECT_EQ(charAt(4, 0), 'A' + (4 * 80) % 26);
  int row, col;
  getCursor(row, col);
  // Unlike the character operations, inserting a line moves the cursor, to column 0 of the same
  // row.
  EXPECT_EQ(row, 5);
  EXPECT_EQ(col, 0);

  fillPattern();
  setCursor(5, 33);
  deleteLine();
  // Deleting works the other way: each row takes the one below it, and a blank row enters at the
  // bottom.
  EXPECT_EQ(charAt(5, 0), 'A' + (6 * 80) % 26);
  EXPECT_EQ(charAt(23, 0), 'A' + (24 * 80) % 26);
  for (int x = 0; x < 80; ++x) EXPECT_EQ(charAt(24, x), ' ');
}

TEST_F(PcTest, InverseVideoFillsAndWritesWithAttribute112) {
  setInverse(true);
  clearScreen();
  // 112 is 0x70, the normal attribute 0x07 with its foreground and background halves exchanged.
  // Blank cells have to carry it too, or the cleared screen would not look inverted.
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(adapterMemory()[i * 2 + 1], 112) << "cell " << i;
  putScreenChar('q');
  EXPECT_EQ(charAt(0, 0), 'q');
  EXPECT_EQ(attrAt(0, 0), 112);
  setInverse(false);
  putScreenChar('r');
  EXPECT_EQ(attrAt(0, 1), 7);
}

// ---- graphics ----

TEST_F(PcTest, DrawingBeforeAnyGraphicsModeWritesNothing) {
  // Compares the complete adapter memory, so a stray write outside the displayed cells is caught
  // as well.
  std::vector<uint8_t> before(adapterMemory(), adapterMemory() + kAdapterBytes);
  plotPixel(0, 199);
  drawLine(0, 0, 319, 199);
  drawCircle(100, 100, 50);
  // Selecting a text mode does not turn drawing on. This differs from going back to text after a
  // graphics mode, where the last writer stays in use.
  setVideoMode(3);
  plotPixel(0, 199);
  EXPECT_EQ(std::vector<uint8_t>(adapterMemory(), adapterMemory() + kAdapterBytes), before);
}

TEST_F(PcTest, PointsLandAtTheirBytesAndClip) {
  setVideoMode(4);
  plotPixel(0, 0);
  // 0x40 is colour 1 in the top two bits, which belong to the leftmost of the four pixels in the
  // byte.
  EXPECT_EQ(adapterMemory()[0x2000 + 99 * 80], 0x40) << "bottom row: last odd line";
  plotPixel(0, 199);
  EXPECT_EQ(adapterMemory()[0], 0x40) << "top row: first even line";
  // One point past the right edge, one before the left and one above the top; wrapping any of them
  // would add a pixel to the set.
  plotPixel(320, 0);
  plotPixel(-1, 5);
  plotPixel(5, 200);
  EXPECT_EQ(litPixels(), (PixelSet{{0, 0}, {0, 199}}));

  setVideoMode(6);
  // The column rejected in mode 4 is valid here, as the row is 640 pixels wide.
  plotPixel(320, 0);
  EXPECT_EQ(adapterMemory()[0x2000 + 99 * 80 + 40], 0x80);
  plotPixel(640, 0);
  EXPECT_EQ(litPixels(), (PixelSet{{320, 0}}));
}

struct LineCase {
  int x1, y1, x2, y2;
  PixelSet pixels;
};

// A horizontal or vertical line includes both ends. The sloped cases are drawn from the end with
// the smaller x and leave out the other end: (0, 0) to (3, 1) has no pixel at (3, 1), and swapping
// the ends gives the same set.
TEST_F(PcTest, LinesPlotTheirPoints) {
  std::vector<LineCase> cases = {
      {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}}},
      {3, 1, 0, 0, {{0, 0}, {1, 0}, {2, 1}}},
      {0, 0, 3, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {5, 5, 5, 2, {{5, 2}, {5, 3}, {5, 4}, {5, 5}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
      {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}}},
      {0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}}},
      {7, 7, 7, 7, {{7, 7}}},
  };
  // The part left of the screen is cut off, which leaves the 11 pixels from x = 0 to x = 10.
  LineCase across{-10, 50, 10, 50, {}};
  for (int x = 0; x <= 10; ++x) across.pixels.insert({x, 50});
  cases.push_back(across);
  for (const LineCase& c : cases) {
    // Setting the mode again empties the screen, so pixels of the previous case do not count in
    // this one.
    setVideoMode(4);
    drawLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(litPixels(), c.pixels) << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
  }
}

TEST_F(PcTest, FarApartEndPointsAreClippedNotWrapped) {
  setVideoMode(4);
  // The distance between the ends is 65535, too large for a signed 16-bit number; arithmetic at
  // that width would see -1.
  drawLine(-32768, 100, 32767, 100);
  PixelSet row;
  for (int x = 0; x < 320; ++x) row.insert({x, 100});
  EXPECT_EQ(litPixels(), row);
}

TEST_F(PcTest, ColoursAndWriters) {
  setVideoMode(4);
  // Colours can be given as letters: R draws value 2 and y draws value 3.
  setDrawColor('R');
  plotPixel(1, 1);
  EXPECT_EQ(pixel4(1, 1), 2);
  setDrawColor('y');
  plotPixel(2, 1);
  EXPECT_EQ(pixel4(2, 1), 3);
  EXPECT_EQ(pixel4(1, 1), 2) << "a neighbour in the same byte is kept";
  // 5 draws value 0, so the point set above is erased rather than left alone.
  setDrawColor(5);
  plotPixel(1, 1);
  EXPECT_EQ(pixel4(1, 1), 0);
  setVideoMode(6);
  setDrawColor(1);
  plotPixel(9, 9);
  EXPECT_EQ(pixel2(9, 9), 1);
  setDrawColor(0);
  plotPixel(9, 9);
  EXPECT_EQ(pixel2(9, 9), 0);
}

// Letters in either case stand for modes: L is 3, M is 4 and H is 6. Modes 0, 1, 2 and 5 are
// tested by number alone.
TEST_F(PcTest, ModeTable) {
  struct { int m; int mode; } cases[] = {
      {3, 3}, {'L', 3}, {'l', 3}, {4, 4}, {'M', 4}, {'m', 4}, {6, 6}, {'H', 6}, {'h', 6},
      {0, 0}, {1, 1}, {2, 2}, {5, 5},
  };
  for (auto c : cases) {
    setVideoMode(c.m == 3 ? 4 : 3);
    setVideoMode(c.m);
    EXPECT_EQ(currentVideoMode(), c.mode) << c.m;
  }
  // A value that names no mode leaves the current one in force.
  for (int other : {7, 8, 99, -1, int('X')}) {
    setVideoMode(4);
    setVideoMode(other);
    EXPECT_EQ(currentVideoMode(), 4) << other;
  }
}

TEST_F(PcTest, TextModeKeepsTheLastWriterAndDrawsIntoTheTextCells) {
  setVideoMode(4);
  setVideoMode(3);
  EXPECT_EQ(charAt(0, 0), ' ');
  plotPixel(0, 199);  // bits 7-6 of the first byte: the character of cell (0, 0)
  // A blank is 0x20. Its low six bits stay and colour 1 goes into the top two, so the cell becomes
  // 0x60.
  EXPECT_EQ(charAt(0, 0), (' ' & 0x3F) | 0x40);
  setVideoMode(5);  // modes 0, 1, 2, 5 keep the drawing state
  // Pixel 1 uses bits 5 and 4 of the same byte; value 1 shows that the writer and colour from mode
  // 4 still apply.
  plotPixel(1, 199);
  EXPECT_EQ(pixel4(1, 199), 1);
}

// The quarter points of (CIRCLE 100 100 10) under 6:5.
constexpr Pixel kQuarter10[] = {{10, 0}, {10, 1}, {10, 2}, {9, 3}, {9, 4}, {8, 5}, {7, 6}, {6, 7},
                                {5, 8},  {4, 8},  {3, 8},  {2, 9}, {1, 9}, {0, 9}, {-1, 9}};

TEST_F(PcTest, CircleOfRadiusTenVisitsTheQuarterPoints) {
  setVideoMode(4);
  drawCircle(100, 100, 10);
  PixelSet lit = litPixels();
  for (auto [x, y] : kQuarter10) {
    // Mirrors each offset into all four quarters: (10, 1) stands for (110, 101), (90, 101), (110,
    // 99) and (90, 99).
    for (auto [sx, sy] : {Pixel{1, 1}, Pixel{-1, 1}, Pixel{1, -1}, Pixel{-1, -1}})
      EXPECT_TRUE(lit.count({100 + sx * x, 100 + sy * y})) << sx * x << "," << sy * y;
  }
  // The upper right quarter holds exactly the points (each segment there
  // starts at its point of smaller x, or is straight).
  PixelSet upperRight;
  for (auto p : lit)
    if (p.first >= 100 && p.second >= 100) upperRight.insert(p);
  PixelSet expected;
  // Leaves out (-1, 9), which lies across the vertical axis and so belongs to the upper left
  // quarter.
  for (auto [x, y] : kQuarter10)
    if (x >= 0) expected.insert({100 + x, 100 + y});
  EXPECT_EQ(upperRight, expected);
  // The other quarters may hold further points from their line segments, so they are held to
  // limits instead of an exact set.
  for (auto [x, y] : lit) {
    EXPECT_LE(std::abs(x - 100), 10);
    EXPECT_LE(std::abs(y - 100), 9);
  }
}

TEST_F(PcTest, CircleOfRadiusZeroIsOnePoint) {
  setVideoMode(4);
  drawCircle(100, 100, 0);
  EXPECT_EQ(litPixels(), (PixelSet{{100, 100}}));
}

// Extent of the figure: the largest |dx| and |dy| from the centre.
std::pair<int, int> extent(int xc, int yc) {
  // With nothing lit the result is {0, 0}, so a figure that was not drawn fails the callers'
  // checks.
  int ex = 0, ey = 0;
  for (auto [x, y] : litPixels()) {
    ex = std::max(ex, std::abs(x - xc));
    ey = std::max(ey, std::abs(y - yc));
  }
  return {ex, ey};
}

TEST_F(PcTest, CirclesWhosePhaseOneReachesTheAxisUnderFourToOne) {
  for (int r : {1, 2, 3, 4, 5}) {
    setVideoMode(6);
    drawCircle(300, 100, r);
    auto [ex, ey] = extent(300, 100);
    EXPECT_EQ(ex, r) << r;
    // Integer division: radius 5 allows a height of 3, radius 1 a height of 1.
    EXPECT_LE(ey, r / 2 + 1) << r;
    // The highest point must lie on the vertical axis itself, so the two halves meet there without
    // a gap.
    EXPECT_TRUE(litPixels().count({300, 100 + ey})) << "the top is drawn, r=" << r;
  }
}

TEST_F(PcTest, AspectValuesOutsideTheirRangeDrawBoundedFigures) {
  struct { int a, b, r, maxX, maxY; } cases[] = {
      {0, 0, 50, 50, 51},     // both taken as 1: a round circle
      {-4, 1, 50, 50, 51},    // a negative value is taken as 1
      {1, 1, 50, 50, 51},
      {100, 1, 50, 50, 10},   // scaled to 31:1, flat
      {1, 100, 20, 20, 112},  // scaled to 1:31, tall
      {64, 48, 30, 30, 27},   // about 4:3
  };
  for (auto c : cases) {
    setVideoMode(4);
    // Has to follow the mode call, because entering a graphics mode puts the aspect ratio back to
    // its default.
    setAspectRatio(c.a, c.b);
    drawCircle(160, 100, c.r);
    auto [ex, ey] = extent(160, 100);
    // The ratio acts on the height alone: the half-width equals the radius for each pair of
    // values.
    EXPECT_EQ(ex, c.r) << c.a << ":" << c.b;
    EXPECT_LE(ey, c.maxY) << c.a << ":" << c.b;
    EXPECT_GE(ey, 1) << c.a << ":" << c.b;
  }
}

TEST_F(PcTest, HugeRadiiFinish) {
  setVideoMode(4);
  // clock() counts processor time, so a busy machine does not use up the limit, which covers both
  // circles together.
  clock_t start = clock();
  setAspectRatio(1, 31);
  drawCircle(160, 100, 65535);  // a radius of -1 is 65535 unsigned
  setAspectRatio(31, 1);
  drawCircle(160, 100, -1);
  EXPECT_LT(double(clock() - start) / CLOCKS_PER_SEC, 5.0);
}

TEST_F(PcTest, GraphicsModeResetsTheAspectRatio) {
  setVideoMode(4);
  drawCircle(160, 100, 40);
  PixelSet fresh = litPixels();
  setAspectRatio(1, 1);
  // Both clears the first circle and should undo the 1:1 ratio, so the second picture can match
  // the first pixel for pixel.
  setVideoMode(4);
  drawCircle(160, 100, 40);
  EXPECT_EQ(litPixels(), fresh);
}

// ---- snapshot ----

std::vector<uint8_t> readPng(const char* path, int& width, int& height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  // libpng's simplified interface needs a zeroed structure with the version filled in before
  // reading begins. If any step fails the returned vector is empty, and if the file cannot be
  // opened width and height keep the caller's values.
  image.version = PNG_IMAGE_VERSION;
  std::vector<uint8_t> rgb;
  if (!png_image_begin_read_from_file(&image, path)) return rgb;
  // Must come before the size is computed: PNG_IMAGE_SIZE depends on the format, here three bytes
  // per pixel.
  image.format = PNG_FORMAT_RGB;
  rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) rgb.clear();
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return rgb;
}

uint32_t rgbAt(const std::vector<uint8_t>& rgb, int width, int x, int row) {
  // Packs the three bytes as 0xRRGGBB. The row counts from the top of the picture, unlike y in
  // pixel4 and pixel2.
  const uint8_t* p = &rgb[(row * width + x) * 3];
  return (uint32_t(p[0]) << 16) | (p[1] << 8) | p[2];
}

std::string temporaryPng(const std::string& name) {
  // The process number keeps test programs running at the same time from writing to the same file.
  return (std::filesystem::temp_directory_path() / (name + std::to_string(getpid()) + ".png")).string();
}

TEST_F(PcTest, SnapshotMatchesTheAdapterMemoryPixelByPixel) {
  std::string path = temporaryPng("pc_test_four");
  setVideoMode(4);
  // Set after the mode, since a mode set selects palette 1.
  setPalette(0);
  setBackground(1);
  const int colors[] = {1, 2, 3};
  for (int i = 0; i < 3; ++i) {
    setDrawColor(colors[i]);
    drawLine(10 + i * 40, 10, 150 + i * 40, 190);
    drawCircle(160, 100, 30 + i * 20);
  }
  ASSERT_TRUE(writeSnapshot(path.c_str()));
  int width = 0, height = 0;
  std::vector<uint8_t> rgb = readPng(path.c_str(), width, height);
  ASSERT_EQ(width, 320);
  ASSERT_EQ(height, 200);
  const uint32_t expected[4] = {0x0000AA, 0x55FF55, 0xFF5555, 0xFFFF55};  // blue; palette 0
  int counts[4] = {};
  for (int row = 0; row < 200; ++row)
    for (int x = 0; x < 320; ++x) {
      // Picture row 0 is the top, which is y = 199, hence the subtraction.
      int value = pixel4(x, 199 - row);
      ++counts[value];
      ASSERT_EQ(rgbAt(rgb, width, x, row), expected[value]) << x << "," << row;
    }
  // Without this, an empty screen would pass the comparison having tested the background colour
  // alone.
  for (int v = 0; v < 4; ++v) EXPECT_GT(counts[v], 0) << "colour " << v << " appears";
  std::remove(path.c_str());

  path = temporaryPng("pc_test_two");
  setVideoMode(6);
  // In mode 6 the background colour shows in the unlit pixels, expected as 0xAA0000, while lit
  // ones are white.
  setBackground(4);
  drawLine(0, 0, 639, 199);
  drawCircle(320, 100, 90);
  ASSERT_TRUE(writeSnapshot(path.c_str()));
  rgb = readPng(path.c_str(), width, height);
  ASSERT_EQ(width, 640);
  ASSERT_EQ(height, 200);
  int lit = 0;
  for (int row = 0; row < 200; ++row)
    for (int x = 0; x < 640; ++x) {
      int value = pixel2(x, 199 - row);
      lit += value;
      ASSERT_EQ(rgbAt(rgb, width, x, row), value ? 0xFFFFFFu : 0xAA0000u) << x << "," << row;
    }
  // The flat line lights at most one pixel for each of the 640 columns, so a larger count means
  // that the circle was drawn too.
  EXPECT_GT(lit, 640);
  std::remove(path.c_str());
}

TEST_F(PcTest, SnapshotIsTakenWhenAGraphicsModeIsLeft) {
  std::string path = temporaryPng("pc_test_leave");
  std::remove(path.c_str());
  // The path has to be in the environment when pcInitDetached runs. It is removed straight
  // afterwards, and the snapshot below still goes to that path.
  setenv("TOVAL_SNAPSHOT", path.c_str(), 1);
  pcInitDetached();
  unsetenv("TOVAL_SNAPSHOT");
  EXPECT_FALSE(writeSnapshot(path.c_str())) << "no picture in a text mode";
  setVideoMode(3);
  FILE* f = std::fopen(path.c_str(), "rb");
  EXPECT_EQ(f, nullptr) << "text to text takes none";
  if (f) std::fclose(f);
  setVideoMode(4);
  drawLine(0, 0, 100, 0);
  setVideoMode(3);
  int width = 0, height = 0;
  std::vector<uint8_t> rgb = readPng(path.c_str(), width, height);
  ASSERT_EQ(width, 320);
  // The line at y = 0 is picture row 199; the row above it must be plain background.
  EXPECT_EQ(rgbAt(rgb, width, 50, 199), 0x55FFFFu) << "palette 1, colour 1 after a mode set";
  EXPECT_EQ(rgbAt(rgb, width, 50, 198), 0u);
  std::remove(path.c_str());
  // Starts again with the variable unset, so later tests that leave a graphics mode write no
  // picture.
  pcInitDetached();
}

// ---- the built-ins, called through their symbols ----

class PcBuiltinTest : public PcTest {
 protected:
  static void SetUpTestSuite() {
    // The interpreter is started once per process, even if the suite set-up is repeated, as with
    // --gtest_repeat.
    static bool ready = false;
    if (!ready) {
      readHostSettings();  // TOVAL_GC_STRESS=1 collects at every allocation here too
      initInterpreter();
      ready = true;
    }
  }
  // Calls the built-in's handler directly, without the evaluator. A call with no arguments must
  // spell out the list type, because empty braces would fit both overloads.
  Node* call(const char* name, std::initializer_list<Node*> args) {
    ProtectedCell list, fn;
    ProtectedCell* saved = protectLocals(list, fn);
    fn.value = symbolGlobalValue(internStatic(name));
    std::vector<Node*> items(args);
    // Built from the last item to the first, since cons adds at the front.
    for (size_t i = items.size(); i-- > 0;) list.value = cons(items[i], list.value);
    Node* result = fn.value->subr.fn(list.value);
    unprotect(saved);
    return result;
  }
  Node* call(const char* name, std::initializer_list<int> numbers) {
    ProtectedCell list, fn;
    ProtectedCell* saved = protectLocals(list, fn);
    fn.value = symbolGlobalValue(internStatic(name));
    std::vector<int> items(numbers);
    for (size_t i = items.size(); i-- > 0;) {
      // Each number is turned into a node just before it is linked in, so no earlier node waits
      // outside the protected list while another is allocated.
      Node* n = makeFixnum(items[i]);
      list.value = cons(n, list.value);
    }
    Node* result = fn.value->subr.fn(list.value);
    unprotect(saved);
    return result;
  }
};

TEST_F(PcBuiltinTest, AllSixteenAreSubrs) {
  for (const char* name : {"GET-KEY", "SET-CURSOR", "CLEAR", "CLEAR-EOL", "CLEAR-EOS", "INSERT-LINE",
                           "DELETE-LINE", "INSERT-CHAR", "DELETE-CHAR", "SET-INVERSE", "LINE", "POINT",
                           "CIRCLE", "ASPECT-RATIO", "COLORS", "MODE"})
    EXPECT_TRUE(subrp(symbolGlobalValue(internStatic(name)))) << name;
}

TEST_F(PcBuiltinTest, GetKeyReturnsTheCodes) {
  pcQueueKeys("a\r\x1b[A\x1bOP", 8, true);
  // Pairs put straight into the queue reach codes that the terminal bytes here do not give: (0, 3)
  // becomes 0 and (0, 0) becomes -2.
  pcQueueKeyPair(0, 3);
  pcQueueKeyPair(0, 0);
  for (int expected : {97, 13, 200, 187, 0, -2}) {
    Node* key = call("GET-KEY", std::initializer_list<Node*>{});
    ASSERT_TRUE(fixnump(key));
    EXPECT_EQ(fixnumValue(key), expected);
  }
}

TEST_F(PcBuiltinTest, ScreenBuiltinsActAndReturnNil) {
  fillPattern();
  EXPECT_EQ(call("SET-CURSOR", {30, 100}), NIL);
  int row, col;
  getCursor(row, col);
  EXPECT_EQ(row, 24);
  EXPECT_EQ(col, 79);
  EXPECT_EQ(call("SET-CURSOR", {65536 + 2, 3}), NIL) << "the low 16 bits";
  getCursor(row, col);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(call("CLEAR-EOL", std::initializer_list<Node*>{}), NIL);
  // The cursor is at row 2, column 3, so 80 - 3 cells are blanked.
  EXPECT_EQ(blankCells(), 77);
  EXPECT_EQ(call("SET-INVERSE", std::initializer_list<Node*>{T()}), NIL);
  EXPECT_EQ(call("CLEAR", std::initializer_list<Node*>{}), NIL);
  EXPECT_EQ(attrAt(13, 13), 112);
  EXPECT_EQ(call("SET-INVERSE", std::initializer_list<Node*>{NIL}), NIL);
  // CLEAR has moved the cursor to the top left, so the z lands in cell (0, 0), now with the normal
  // attribute.
  putScreenChar('z');
  EXPECT_EQ(attrAt(0, 0), 7);
}

TEST_F(PcBuiltinTest, GraphicsBuiltins) {
  EXPECT_EQ(call("MODE", {'M'}), NIL);
  EXPECT_EQ(currentVideoMode(), 4);
  // 82 is the character code of R, which draws value 2.
  EXPECT_EQ(call("COLORS", {82, 0, 0}), NIL);
  EXPECT_EQ(call("POINT", {0, 0}), NIL);
  EXPECT_EQ(pixel4(0, 0), 2);
  EXPECT_EQ(call("COLORS", {5, 1, 0}), NIL);
  // Erases the point in colour 0, so the exact set for the line below holds nothing else.
  call("POINT", {0, 0});
  EXPECT_EQ(pixel4(0, 0), 0);
  call("COLORS", {1, 0, 0});
  EXPECT_EQ(call("LINE", {0, 0, 3, 1}), NIL);
  EXPECT_EQ(litPixels(), (PixelSet{{0, 0}, {1, 0}, {2, 1}}));
  EXPECT_EQ(call("ASPECT-RATIO", {1, 1}), NIL);
  call("MODE", {4});
  EXPECT_EQ(call("CIRCLE", {100, 100, 10}), NIL);
  // This is the offset (-1, 9) from the quarter points of radius 10, listed for the ratio 6:5.
  EXPECT_TRUE(litPixels().count({99, 109})) << "6:5 again after MODE 4";
  call("MODE", {4});
  // 65543 keeps 7 in its low 16 bits.
  call("POINT", {65536 + 7, 7});  // the low 16 bits
  EXPECT_EQ(litPixels(), (PixelSet{{7, 7}}));
}

}  // namespace
}  // namespace toval
