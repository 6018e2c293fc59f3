// Graphics on the emulated adapter: the drawing state (pixel writer, maxX,
// colour, aspect ratio), the video mode table, the two pixel writers on the
// interleaved adapter memory, and the line and circle drawing. All integer.
#include <cstdint>

#include "interp/pc/pc_internal.h"

namespace toval {

namespace {

enum class PixelWriter : uint8_t { None, FourColor, TwoColor };

PixelWriter writer = PixelWriter::None;
int maxX = 319;
int drawColor = 1;
int aspectA = 6;
int aspectB = 5;

constexpr int kHeight = 200;
constexpr int kOddBank = 0x2000;
constexpr uint8_t kFourColorMask[4] = {0x3F, 0xCF, 0xF3, 0xFC};

// The aspect values as the circle uses them: each at least 1, and a pair with
// a value above 31 scaled down to fit 1..31 with (about) the same ratio, so
// P and Q stay positive and bounded for every pair ASPECT-RATIO accepts.
void usableAspect(int& a, int& b) {
  a = aspectA < 1 ? 1 : aspectA;
  b = aspectB < 1 ? 1 : aspectB;
  int largest = a > b ? a : b;
  if (largest > 31) {
    a = (a * 31 + largest / 2) / largest;
    b = (b * 31 + largest / 2) / largest;
    if (a < 1) a = 1;
    if (b < 1) b = 1;
  }
}

void fourSegments(int xc, int yc, int px, int py, int x, int y) {
  drawLine(xc + px, yc - py, xc + x, yc - y);
  drawLine(xc - px, yc - py, xc - x, yc - y);
  drawLine(xc - px, yc + py, xc - x, yc + y);
  drawLine(xc + px, yc + py, xc + x, yc + y);
}

}  // namespace

void resetDrawingState() {
  writer = PixelWriter::None;
  maxX = 319;
  drawColor = 1;
  aspectA = 6;
  aspectB = 5;
}

int rowOffset(int y) { return ((199 - y) / 2) * 80 + ((199 - y) % 2) * kOddBank; }

void setVideoMode(int m) {
  switch (m) {
    case 3: case 'L': case 'l': videoCall(0x0003, 0, 0, 0); break;
    case 4: case 'M': case 'm':
      writer = PixelWriter::FourColor;
      aspectA = 6;
      aspectB = 5;
      maxX = 319;
      videoCall(0x0004, 0, 0, 0);
      break;
    case 6: case 'H': case 'h':
      writer = PixelWriter::TwoColor;
      aspectA = 4;
      aspectB = 1;
      maxX = 639;
      videoCall(0x0006, 0, 0, 0);
      break;
    case 0: case 1: case 2: case 5: videoCall(m, 0, 0, 0); break;
    default: break;
  }
}

void setDrawColor(int c) {
  switch (c) {
    case 1: case 'C': case 'G': case 'c': case 'g': drawColor = 1; break;
    case 2: case 'M': case 'R': case 'm': case 'r': drawColor = 2; break;
    case 3: case 'W': case 'Y': case 'w': case 'y': drawColor = 3; break;
    default: drawColor = 0; break;
  }
}

void setPalette(int p) { videoCall(0x0B00, 0x0100 | (p != 0 ? 1 : 0), 0, 0); }
void setBackground(int b) { videoCall(0x0B00, b & 0xFFFF, 0, 0); }
void setAspectRatio(int a, int b) {
  aspectA = a;
  aspectB = b;
}

void plotPixel(int x, int y) {
  if (writer == PixelWriter::None) return;
  if (x < 0 || x > maxX || y < 0 || y >= kHeight) return;
  uint8_t* memory = adapterMemory();
  if (writer == PixelWriter::FourColor) {
    uint8_t& byte = memory[rowOffset(y) + x / 4];
    int p = x % 4;
    byte = static_cast<uint8_t>((byte & kFourColorMask[p]) | (drawColor << (6 - 2 * p)));
  } else {
    uint8_t& byte = memory[rowOffset(y) + x / 8];
    uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
    byte = static_cast<uint8_t>(drawColor != 0 ? (byte | bit) : (byte & ~bit));
  }
  markScreenDirty();
}

// Bresenham in the six steps the line drawing is defined by. The arithmetic
// is wider than the 16-bit coordinates, so a line between far-apart points
// is drawn (and clipped) instead of wrapping around.
void drawLine(int x1, int y1, int x2, int y2) {
  if (x1 > x2) {
    int t = x1; x1 = x2; x2 = t;
    t = y1; y1 = y2; y2 = t;
  }
  if (x1 == x2) {
    if (y1 > y2) { int t = y1; y1 = y2; y2 = t; }
    for (int y = y1; y <= y2; ++y) plotPixel(x1, y);
    return;
  }
  int dx = x2 - x1;
  int dy = y2 - y1;
  if (dy == 0) {
    for (int x = x1; x <= x2; ++x) plotPixel(x, y1);
    return;
  }
  int ystep = 1;
  if (dy < 0) {
    ystep = -1;
    dy = -dy;
  }
  int x = x1, y = y1;
  if (dx > dy) {
    long e = 2L * dy - dx;
    for (int i = 0; i < dx; ++i) {
      plotPixel(x, y);
      ++x;
      if (e >= 0) { y += ystep; e += 2L * dy - 2L * dx; }
      else e += 2L * dy;
    }
  } else {
    long e = 2L * dx - dy;
    for (int i = 0; i < dy; ++i) {
      plotPixel(x, y);
      y += ystep;
      if (e >= 0) { ++x; e += 2L * dx - 2L * dy; }
      else e += 2L * dx;
    }
  }
}

// The quarter from (r, 0) is followed in two phases with 10-bit fixed point:
// phase 1 steps y while x shrinks slowly, phase 2 steps x while y grows, and
// every step is a short line mirrored into the four quadrants.
// When phase 1 brings x to 0 (radii 2 and 4 under 4:1, and other ratios),
// the quarter has reached the vertical axis and the circle is complete; the
// step that would divide by x is not taken.
void drawCircle(int xc, int yc, int rArg) {
  int64_t r = rArg & 0xFFFF;
  if (r == 0) {
    plotPixel(xc, yc);
    return;
  }
  int a, b;
  usableAspect(a, b);
  int64_t P = ((2048 * a) / b + 1) / 2;
  int64_t Q = ((2048 * b) / a + 1) / 2;

  int64_t V = r * 1024;
  int64_t Y = 0;
  int64_t px = r, py = 0;
  for (;;) {
    int64_t X = (V + 512) / 1024;
    fourSegments(xc, yc, int(px), int(py), int(X), int(Y));
    px = X;
    py = Y;
    ++Y;
    if (X == 0) return;
    int64_t d = (Y * P) / X;
    if (d >= P) break;
    V = V > d ? V - d : 0;
  }

  int64_t W = Y * 1024;
  int64_t X = px - 1;
  for (;;) {
    int64_t Yr = (W + 512) / 1024;
    fourSegments(xc, yc, int(px), int(py), int(X), int(Yr));
    px = X;
    py = Yr;
    if (X < 0) return;
    --X;
    // Yr >= 1: W starts at 1024 or more and grows at every step but the
    // last (X = -1), after which the loop ends.
    W += (X * Q) / Yr;
  }
}

}  // namespace toval
