// The emulated video service: the 16 KiB adapter memory, the video mode, the
// cursor of page 0, the palette registers, and the functions 0, 2, 3, 6, 7, 8,
// 9, 0Bh and 0Eh; on top of them the teletype (putScreenChar), the cursor
// operations and the text screen operations of the screen built-ins.
#include <cstring>

#include "interp/pc/pc_internal.h"

namespace toval {

int textAttribute = 7;

namespace {

constexpr int kCells = kRows * kColumns;
constexpr uint8_t kBlank = ' ';
constexpr uint8_t kNormal = 7;
constexpr uint8_t kInverse = 112;

uint8_t memory[kAdapterBytes];
// In graphics modes text has no cells in the adapter memory; the teletype and
// the text operations then work on this character layer, which the terminal
// view shows over the picture.
uint8_t characterLayer[kCells * 2];
int videoMode = 3;
int cursorRow = 0;
int cursorCol = 0;
int background = 0;   // colour register: background (border in text modes)
int palette = 1;      // four-colour palette select

inline int low8(int v) { return v & 0xFF; }
inline int high8(int v) { return (v >> 8) & 0xFF; }

uint8_t* cell(int row, int col) { return textCells() + (row * kColumns + col) * 2; }

void fillCells(int first, int count, int ch, int attr) {
  uint8_t* cells = textCells();
  if (first < 0 || first >= kCells) return;
  if (count > kCells - first) count = kCells - first;  // never past the page
  for (int i = 0; i < count; ++i) {
    cells[(first + i) * 2] = static_cast<uint8_t>(ch);
    cells[(first + i) * 2 + 1] = static_cast<uint8_t>(attr);
  }
}

// Functions 6 and 7: moves the rows of a window by `lines` (0 = blank the
// whole window), filling the rows that open with blanks in `attr`.
void scrollWindow(bool up, int lines, int attr, int top, int left, int bottom, int right) {
  if (bottom >= kRows) bottom = kRows - 1;
  if (right >= kColumns) right = kColumns - 1;
  if (top > bottom || left > right) return;
  int height = bottom - top + 1;
  if (lines <= 0 || lines > height) lines = height;
  int width = (right - left + 1) * 2;
  if (up) {
    for (int r = top; r + lines <= bottom; ++r)
      std::memmove(cell(r, left), cell(r + lines, left), width);
    for (int r = bottom - lines + 1; r <= bottom; ++r) fillCells(r * kColumns + left, width / 2, kBlank, attr);
  } else {
    for (int r = bottom; r - lines >= top; --r)
      std::memmove(cell(r, left), cell(r - lines, left), width);
    for (int r = top; r < top + lines; ++r) fillCells(r * kColumns + left, width / 2, kBlank, attr);
  }
}

void lineFeed() {
  if (++cursorRow >= kRows) {
    cursorRow = kRows - 1;
    scrollWindow(true, 1, kNormal, 0, 0, kRows - 1, kColumns - 1);
  }
}

// Function 0Eh: bell, backspace, line feed and carriage return act; every
// other code is shown at the cursor (its attribute kept in text modes) and
// advances it, wrapping at the line end and scrolling at the screen end.
void teletype(int c, int attr) {
  switch (c) {
    case 7: break;
    case 8: if (cursorCol > 0) --cursorCol; break;
    case 10: lineFeed(); break;
    case 13: cursorCol = 0; break;
    default: {
      uint8_t* p = cell(cursorRow, cursorCol);
      p[0] = static_cast<uint8_t>(c);
      if (isGraphicsMode(videoMode)) p[1] = static_cast<uint8_t>(attr);
      if (++cursorCol >= kColumns) {
        cursorCol = 0;
        lineFeed();
      }
    }
  }
  markScreenDirty();
  teletypeEmit(c);
}

// Function 0: modes 0 to 6 exist; a text mode fills the memory with blanks,
// a graphics mode with colour 0. Leaving a graphics mode first lets the
// presentation take its snapshot.
void setMode(int mode) {
  if (mode < 0 || mode > 6) return;
  if (isGraphicsMode(videoMode)) leavingGraphicsMode();
  videoMode = mode;
  if (isGraphicsMode(mode)) {
    std::memset(memory, 0, sizeof memory);
  } else {
    for (int i = 0; i < kAdapterBytes; i += 2) {
      memory[i] = kBlank;
      memory[i + 1] = kNormal;
    }
  }
  for (int i = 0; i < kCells * 2; i += 2) {
    characterLayer[i] = kBlank;
    characterLayer[i + 1] = kNormal;
  }
  cursorRow = cursorCol = 0;
  background = 0;
  palette = 1;
  markScreenDirty();
}

}  // namespace

uint8_t* adapterMemory() { return memory; }
uint8_t* textCells() { return isGraphicsMode(videoMode) ? characterLayer : memory; }
int currentVideoMode() { return videoMode; }
int cursorRowNow() { return cursorRow; }
int cursorColNow() { return cursorCol; }
int backgroundColor() { return background; }
int paletteNumber() { return palette; }

void resetAdapter() {
  videoMode = 3;
  setMode(3);
  textAttribute = kNormal;
}

void videoService(VideoRegisters& r) {
  switch (high8(r.ax)) {
    case 0x00: setMode(low8(r.ax)); break;
    case 0x02:
      // Rows and columns past the screen (a negative value arrives as a
      // register byte of 128-255) stop at the last row and column.
      cursorRow = high8(r.dx) < kRows ? high8(r.dx) : kRows - 1;
      cursorCol = low8(r.dx) < kColumns ? low8(r.dx) : kColumns - 1;
      markScreenDirty();
      break;
    case 0x03: r.dx = (cursorRow << 8) | cursorCol; r.cx = 0x0607; break;
    case 0x06:
    case 0x07:
      scrollWindow(high8(r.ax) == 0x06, low8(r.ax), high8(r.bx), high8(r.cx), low8(r.cx),
                   high8(r.dx), low8(r.dx));
      markScreenDirty();
      break;
    case 0x08: {
      const uint8_t* p = cell(cursorRow, cursorCol);
      r.ax = (p[1] << 8) | p[0];
      break;
    }
    case 0x09:
      fillCells(cursorRow * kColumns + cursorCol, r.cx & 0xFFFF, low8(r.ax), low8(r.bx));
      markScreenDirty();
      break;
    case 0x0B:
      if (high8(r.bx) == 0) background = low8(r.bx) & 0x0F;
      else if (high8(r.bx) == 1) palette = low8(r.bx) & 1;
      markScreenDirty();
      break;
    case 0x0E: teletype(low8(r.ax), low8(r.bx)); break;
    default: break;  // functions the interpreter does not use do nothing
  }
}

int videoCall(int ax, int bx, int cx, int dx) {
  VideoRegisters regs{ax, bx, cx, dx};
  videoService(regs);
  return regs.ax;
}

int putScreenChar(int c) {
  c &= 0xFF;
  if (c >= 32) videoCall(0x0900 | c, textAttribute, 1, 0);
  videoCall(0x0E00 | c, textAttribute, 0, 0);
  return c;
}

void getCursor(int& row, int& col) {
  VideoRegisters regs{0x0300, 0, 0, 0};
  videoService(regs);
  row = high8(regs.dx);
  col = low8(regs.dx);
}

void setCursor(int row, int col) {
  if (col >= kColumns) col = kColumns - 1;
  if (row >= kRows) row = kRows - 1;
  videoCall(0x0200, 0, 0, (low8(row) << 8) | low8(col));
}

// ---- text screen operations ----

void clearScreen() {
  setCursor(0, 0);
  videoCall(0x0900 | kBlank, textAttribute, kCells, 0);
}

void clearToEndOfLine() {
  int row, col;
  getCursor(row, col);
  videoCall(0x0900 | kBlank, textAttribute, kColumns - col, 0);
}

void clearToEndOfScreen() {
  int row, col;
  getCursor(row, col);
  videoCall(0x0900 | kBlank, textAttribute, (kRows - row) * kColumns - col, 0);
}

void insertLine() {
  int row, col;
  getCursor(row, col);
  videoCall(0x0701, textAttribute << 8, row << 8, ((kRows - 1) << 8) | (kColumns - 1));
  setCursor(row, 0);
}

void deleteLine() {
  int row, col;
  getCursor(row, col);
  videoCall(0x0601, textAttribute << 8, row << 8, ((kRows - 1) << 8) | (kColumns - 1));
  setCursor(row, 0);
}

namespace {
// Copies the cell at (row, from) to (row, to) through functions 8 and 9.
void copyCell(int row, int from, int to) {
  setCursor(row, from);
  VideoRegisters regs{0x0800, 0, 0, 0};
  videoService(regs);
  setCursor(row, to);
  videoCall(0x0900 | low8(regs.ax), high8(regs.ax), 1, 0);
}
}  // namespace

void insertChar() {
  int row, col;
  getCursor(row, col);
  for (int x = kColumns - 1; x >= col + 1; --x) copyCell(row, x - 1, x);
  setCursor(row, col);
  videoCall(0x0900 | kBlank, textAttribute, 1, 0);
}

void deleteChar() {
  int row, col;
  getCursor(row, col);
  for (int x = col; x <= kColumns - 2; ++x) copyCell(row, x + 1, x);
  setCursor(row, kColumns - 1);
  videoCall(0x0900 | kBlank, textAttribute, 1, 0);
  setCursor(row, col);
}

void setInverse(bool on) { textAttribute = on ? kInverse : kNormal; }

}  // namespace toval
