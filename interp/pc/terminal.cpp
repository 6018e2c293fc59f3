// The presentation of the emulated PC: chosen by pcInit, a raw terminal that
// mirrors the screen (text cells, or the graphics picture in braille
// characters) or a pipe that passes the teletype's bytes to standard output;
// the restoration of the terminal on every way out, and the exit snapshot.
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "interp/pc/pc_internal.h"

namespace toval {

Presentation presentation = Presentation::Detached;
volatile sig_atomic_t redrawPending = 0;

namespace {

// ---- output of the pipe and detached presentations ----

constexpr int kCaptureSize = 1 << 16;
char captured[kCaptureSize + 1];
int capturedLength = 0;
bool pendingCarriageReturn = false;  // a CR that may be the start of CR LF

void sinkByte(int c) {
  if (presentation == Presentation::Pipe) {
    std::putc(c, stdout);
  } else if (capturedLength < kCaptureSize) {
    captured[capturedLength++] = static_cast<char>(c);
    captured[capturedLength] = '\0';
  }
}

// Line ends leave as a single line feed: the CR of CR LF is dropped, a CR on
// its own is kept.
void pipeOut(int c) {
  if (c == '\r') {
    if (pendingCarriageReturn) sinkByte('\r');
    pendingCarriageReturn = true;
    return;
  }
  if (pendingCarriageReturn && c != '\n') sinkByte('\r');
  pendingCarriageReturn = false;
  sinkByte(c);
}

// ---- terminal state ----

termios savedTermios;
bool terminalActive = false;   // raw mode and the alternate screen are on
bool shutDown = false;
char snapshotPath[PATH_MAX];

constexpr char kEnterScreen[] = "\x1b[?1049h\x1b[?7l\x1b[0m\x1b[2J\x1b[H";
constexpr char kLeaveScreen[] = "\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";

void writeAll(int fd, const char* text, size_t length) {
  while (length > 0) {
    ssize_t n = write(fd, text, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text += n;
    length -= static_cast<size_t>(n);
  }
}

termios rawSettings() {
  termios raw = savedTermios;
  raw.c_iflag &= ~(BRKINT | ICRNL | INPCK | ISTRIP | IXON | INLCR | IGNCR);
  raw.c_oflag &= ~OPOST;
  raw.c_lflag &= ~(ECHO | ICANON | IEXTEN | ISIG);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

// Async-signal-safe: only write and tcsetattr.
void restoreTerminal() {
  if (!terminalActive) return;
  terminalActive = false;
  writeAll(STDOUT_FILENO, kLeaveScreen, sizeof kLeaveScreen - 1);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &savedTermios);
}

void enterTerminal() {
  termios raw = rawSettings();
  tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
  writeAll(STDOUT_FILENO, kEnterScreen, sizeof kEnterScreen - 1);
  terminalActive = true;
  redrawPending = 1;
}

// ---- signals ----

constexpr size_t kAlternateStackSize = 64 * 1024;
char alternateStack[kAlternateStackSize];
thread_local bool alternateStackReady = false;

// Fatal signals and crashes: the terminal comes back, then the signal takes
// its default course (termination, core dump).
void fatalSignal(int sig) {
  restoreTerminal();
  signal(sig, SIG_DFL);
  raise(sig);
}

void stopSignal(int sig) {
  bool wasActive = terminalActive;
  restoreTerminal();
  signal(SIGTSTP, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);  // stops here until continued
  struct sigaction again{};
  again.sa_handler = stopSignal;
  sigaction(SIGTSTP, &again, nullptr);
  if (wasActive) enterTerminal();
}

void wakeUp(int) {}

void interruptSignal(int sig) {
  interruptPending = 1;
  forwardSignalToInputThread(sig);
}
void redrawSignal(int sig) {
  redrawPending = 1;
  forwardSignalToInputThread(sig);
}

void installHandler(int sig, void (*handler)(int), int flags) {
  struct sigaction action{};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
}

void installTerminalHandlers() {
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, nullptr);  // a stack overflow still reaches the handler
  alternateStackReady = true;
  for (int sig : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL})
    installHandler(sig, fatalSignal, SA_ONSTACK);
  for (int sig : {SIGTERM, SIGHUP, SIGQUIT}) installHandler(sig, fatalSignal, 0);
  installHandler(SIGTSTP, stopSignal, 0);
  installHandler(SIGWINCH, redrawSignal, SA_RESTART);
  installHandler(SIGCONT, redrawSignal, SA_RESTART);
}

// ---- the terminal view ----

struct ShownCell {
  uint32_t glyph;   // Unicode code point
  uint32_t fg, bg;  // 24-bit colours (graphics) or 0
  uint8_t style;    // 0 normal, 1 inverse, 2 coloured
  bool operator==(const ShownCell&) const = default;
};

ShownCell shown[kRows * kColumns];
bool shownValid = false;
bool screenDirty = true;
timespec lastRefresh{};
constexpr long kRefreshIntervalNs = 50'000'000;  // at most 20 pictures a second

char frame[1 << 18];
int frameLength = 0;

void frameText(const char* text) {
  size_t n = std::strlen(text);
  if (frameLength + n >= sizeof frame) return;
  std::memcpy(frame + frameLength, text, n);
  frameLength += static_cast<int>(n);
}

void frameGlyph(uint32_t cp) {
  char utf8[5] = {};
  if (cp < 0x80) {
    utf8[0] = static_cast<char>(cp);
  } else if (cp < 0x800) {
    utf8[0] = static_cast<char>(0xC0 | (cp >> 6));
    utf8[1] = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    utf8[0] = static_cast<char>(0xE0 | (cp >> 12));
    utf8[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    utf8[2] = static_cast<char>(0x80 | (cp & 0x3F));
  }
  frameText(utf8);
}

// A text cell's character as the terminal shows it: printable ASCII as
// itself, blanks (0, 32, 255) as spaces, every other code as a middle dot.
uint32_t textGlyph(uint8_t c) {
  if (c > 32 && c < 127) return c;
  if (c == 0 || c == 32 || c == 255) return ' ';
  return 0xB7;
}

ShownCell textCell(const uint8_t* p) {
  bool inverse = (p[1] & 0x70) == 0x70 && (p[1] & 0x07) == 0;
  return ShownCell{textGlyph(p[0]), 0, 0, static_cast<uint8_t>(inverse ? 1 : 0)};
}

// A picture cell: 4 x 8 pixels (8 x 8 at 640 wide) as one braille character
// of 2 x 4 dots, a dot lit when any pixel under it differs from the
// background, in the most frequent such colour. Text the teletype wrote in a
// graphics mode is shown over the picture.
ShownCell pictureCell(int row, int col, const uint8_t* text) {
  uint32_t bg = standardColor(backgroundColor());
  if (text[0] != ' ' && text[0] != 0) return ShownCell{textGlyph(text[0]), 0xFFFFFF, bg, 2};
  int width = currentVideoMode() == 6 ? 8 : 4;
  int background = backgroundColor();
  static constexpr uint8_t kDotBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  int counts[16] = {};
  uint32_t dots = 0;
  for (int dy = 0; dy < 4; ++dy) {
    for (int dx = 0; dx < 2; ++dx) {
      for (int r = row * 8 + dy * 2; r < row * 8 + dy * 2 + 2; ++r) {
        for (int x = col * width + dx * width / 2; x < col * width + (dx + 1) * width / 2; ++x) {
          int color = pixelColor(x, r);
          if (color == background) continue;
          dots |= kDotBit[dy][dx];
          ++counts[color];
        }
      }
    }
  }
  int best = 0;
  for (int i = 1; i < 16; ++i)
    if (counts[i] > counts[best]) best = i;
  return ShownCell{dots ? 0x2800 + dots : ' ', standardColor(best), bg, 2};
}

void frameStyle(const ShownCell& cell, ShownCell& current) {
  if (cell.style == current.style && cell.fg == current.fg && cell.bg == current.bg) return;
  char sgr[64];
  if (cell.style == 2) {
    std::snprintf(sgr, sizeof sgr, "\x1b[0;38;2;%u;%u;%u;48;2;%u;%u;%um", cell.fg >> 16,
                  (cell.fg >> 8) & 255, cell.fg & 255, cell.bg >> 16, (cell.bg >> 8) & 255,
                  cell.bg & 255);
  } else {
    std::snprintf(sgr, sizeof sgr, cell.style == 1 ? "\x1b[0;7m" : "\x1b[0m");
  }
  frameText(sgr);
  current.style = cell.style;
  current.fg = cell.fg;
  current.bg = cell.bg;
}

void drawTerminal() {
  frameLength = 0;
  if (redrawPending || !shownValid) {
    redrawPending = 0;
    frameText("\x1b[0m\x1b[2J");
    for (ShownCell& c : shown) c = ShownCell{0xFFFFFFFF, 0, 0, 255};
  }
  frameText("\x1b[?25l");
  bool graphics = isGraphicsMode(currentVideoMode());
  const uint8_t* cells = textCells();
  ShownCell current{0, 0xFFFFFFFF, 0xFFFFFFFF, 255};
  int atRow = -1, atCol = -1;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      const uint8_t* text = cells + (row * kColumns + col) * 2;
      ShownCell cell = graphics ? pictureCell(row, col, text) : textCell(text);
      ShownCell& old = shown[row * kColumns + col];
      if (cell == old) continue;
      if (row != atRow || col != atCol) {
        char move[24];
        std::snprintf(move, sizeof move, "\x1b[%d;%dH", row + 1, col + 1);
        frameText(move);
      }
      frameStyle(cell, current);
      frameGlyph(cell.glyph);
      old = cell;
      atRow = row;
      atCol = col + 1;
    }
  }
  char tail[48];
  std::snprintf(tail, sizeof tail, "\x1b[0m\x1b[%d;%dH\x1b[?25h", cursorRowNow() + 1,
                cursorColNow() + 1);
  frameText(tail);
  shownValid = true;
  std::fwrite(frame, 1, static_cast<size_t>(frameLength), stdout);
  std::fflush(stdout);
}

long nanosecondsSince(const timespec& then, const timespec& now) {
  return (now.tv_sec - then.tv_sec) * 1'000'000'000L + (now.tv_nsec - then.tv_nsec);
}

void readSnapshotSetting() {
  const char* path = std::getenv("TOVAL_SNAPSHOT");
  snapshotPath[0] = '\0';
  if (path && std::strlen(path) < sizeof snapshotPath) std::strcpy(snapshotPath, path);
}

void resetState() {
  resetKeyboard();
  resetDrawingState();
  resetAdapter();
  capturedLength = 0;
  captured[0] = '\0';
  pendingCarriageReturn = false;
  shownValid = false;
  screenDirty = true;
  shutDown = false;
  readSnapshotSetting();
}

}  // namespace

void ensureAlternateSignalStack() {
  if (alternateStackReady || presentation != Presentation::Terminal) return;
  alternateStackReady = true;
  stack_t stack{};
  stack.ss_sp = std::malloc(kAlternateStackSize);  // kept for the thread's life
  stack.ss_size = kAlternateStackSize;
  if (stack.ss_sp) sigaltstack(&stack, nullptr);
}

void teletypeEmit(int c) {
  if (presentation == Presentation::Terminal) {
    if (c == 7) std::fputs("\a", stdout);
    return;
  }
  pipeOut(c);
}

void markScreenDirty() { screenDirty = true; }

void refreshTerminal(bool force) {
  if (presentation != Presentation::Terminal || !terminalActive) return;
  if (!screenDirty && !redrawPending) return;
  timespec now;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  if (!force && nanosecondsSince(lastRefresh, now) < kRefreshIntervalNs) return;
  lastRefresh = now;
  screenDirty = false;
  drawTerminal();
}

void maybeRefreshTerminal() {
  if (presentation == Presentation::Terminal) refreshTerminal(false);
}

void leavingGraphicsMode() {
  if (snapshotPath[0]) writeSnapshot(snapshotPath);
  shownValid = false;  // the whole view changes
}

void pcInitDetached() {
  presentation = Presentation::Detached;
  resetState();
}

const char* pcCapturedOutput() { return captured; }

void pcInit() {
  resetState();
  installHandler(SIGINT, interruptSignal, SA_RESTART);
  installHandler(wakeSignal(), wakeUp, SA_RESTART);
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) &&
      tcgetattr(STDIN_FILENO, &savedTermios) == 0) {
    presentation = Presentation::Terminal;
    setTerminalInputFd(STDIN_FILENO);
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    installTerminalHandlers();
    enterTerminal();
  } else {
    presentation = Presentation::Pipe;
  }
  std::atexit(pcShutdown);
}

void pcShutdown() {
  if (shutDown) return;
  shutDown = true;
  if (isGraphicsMode(currentVideoMode()) && snapshotPath[0]) writeSnapshot(snapshotPath);
  if (presentation == Presentation::Terminal) {
    std::fflush(stdout);
    restoreTerminal();
  } else if (pendingCarriageReturn) {
    pendingCarriageReturn = false;
    sinkByte('\r');
  }
  std::fflush(stdout);
}

void hostWriteStandardOutput(const char* text) {
  for (; *text; ++text) {
    if (*text == '\n') videoCall(0x0E00 | '\r', 7, 0, 0);
    videoCall(0x0E00 | static_cast<uint8_t>(*text), 7, 0, 0);
  }
}

void pcFlush() {
  if (presentation == Presentation::Terminal) refreshTerminal(true);
  std::fflush(stdout);
}

}  // namespace toval
