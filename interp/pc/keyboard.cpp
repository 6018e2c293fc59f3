// The emulated keyboard: key codes from (ASCII, scan code) pairs, the decoding
// of terminal key sequences, the key buffer, and readKey/pollKey for the
// three presentations (terminal, pipe, detached).
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include "interp/pc/pc_internal.h"

namespace toval {

volatile sig_atomic_t interruptPending = 0;

namespace {

pthread_t inputThread;
volatile sig_atomic_t inputThreadKnown = 0;

// Scan codes of the keys a terminal can send.
constexpr uint8_t kScanEnter = 0x1C, kScanBackspace = 0x0E, kScanCtrlAt = 0x03;
constexpr uint8_t kScanShiftTab = 0x0F;
constexpr uint8_t kScanF1 = 59, kScanF6 = 64, kScanF11 = 0x85, kScanF12 = 0x86;
constexpr uint8_t kScanHome = 71, kScanUp = 72, kScanPgUp = 73, kScanLeft = 75, kScanCenter = 76;
constexpr uint8_t kScanRight = 77, kScanEnd = 79, kScanDown = 80, kScanPgDn = 81;
constexpr uint8_t kScanIns = 82, kScanDel = 83;

constexpr int kKeyBufferSize = 64;
int keyBuffer[kKeyBufferSize];
int keyHead = 0;
int keyCount = 0;

// Bytes read from the terminal and not yet decoded (a sequence may be split
// between two reads).
uint8_t terminalBytes[256];
int terminalByteCount = 0;
int terminalFd = 0;

// Standard input of the pipe presentation (and the queued bytes of the
// detached one), read in blocks.
uint8_t pipeBuffer[4096];
int pipePos = 0;
int pipeLen = 0;
bool pipeAtEnd = false;
bool skipLineFeed = false;  // the CR of a CR LF was just taken as Enter

// Polls of the terminal are spaced out: only every 64th call looks at the
// coarse clock (read without a system call), and only when 10 ms have passed
// is the terminal itself asked.
constexpr unsigned kPollStride = 64;
constexpr long kPollIntervalNs = 10'000'000;
unsigned pollCounter = 0;
timespec lastTerminalPoll{};

void pushKey(int code) {
  if (keyCount == kKeyBufferSize) return;  // a full buffer drops the key
  keyBuffer[(keyHead + keyCount) % kKeyBufferSize] = code;
  ++keyCount;
}

int popKey() {
  int code = keyBuffer[keyHead];
  keyHead = (keyHead + 1) % kKeyBufferSize;
  --keyCount;
  return code;
}

KeyPair pair(int ascii, int scan) { return KeyPair{true, uint8_t(ascii), uint8_t(scan)}; }

KeyPair finalToKey(uint8_t final, int param) {
  switch (final) {
    case 'A': return pair(0, kScanUp);
    case 'B': return pair(0, kScanDown);
    case 'C': return pair(0, kScanRight);
    case 'D': return pair(0, kScanLeft);
    case 'E': return pair(0, kScanCenter);
    case 'H': return pair(0, kScanHome);
    case 'F': return pair(0, kScanEnd);
    case 'P': case 'Q': case 'R': case 'S': return pair(0, kScanF1 + (final - 'P'));
    case 'Z': return pair(0, kScanShiftTab);
    case '~':
      switch (param) {
        case 1: case 7: return pair(0, kScanHome);
        case 2: return pair(0, kScanIns);
        case 3: return pair(0, kScanDel);
        case 4: case 8: return pair(0, kScanEnd);
        case 5: return pair(0, kScanPgUp);
        case 6: return pair(0, kScanPgDn);
        case 11: case 12: case 13: case 14: case 15: return pair(0, kScanF1 + (param - 11));
        case 17: case 18: case 19: case 20: case 21: return pair(0, kScanF6 + (param - 17));
        case 23: return pair(0, kScanF11);
        case 24: return pair(0, kScanF12);
        default: break;
      }
      break;
    default: break;
  }
  return KeyPair{false, 0, 0};
}

// ESC [ params final, ESC O final, or ESC [ [ letter (F1-F5 of some consoles).
int decodeEscape(const uint8_t* s, int n, bool final, KeyPair& key) {
  if (n < 2) {
    if (!final) return 0;
    key = pair(27, 1);
    return 1;
  }
  if (s[1] == 'O') {
    if (n < 3) {
      if (!final) return 0;
      key = pair(27, 1);
      return 1;
    }
    key = finalToKey(s[2], 0);
    return 3;
  }
  if (s[1] != '[') {  // ESC then another key (Alt+key): ESC first
    key = pair(27, 1);
    return 1;
  }
  if (n >= 3 && s[2] == '[') {
    if (n < 4) {
      if (!final) return 0;
      key = pair(27, 1);
      return 1;
    }
    key = (s[3] >= 'A' && s[3] <= 'E') ? pair(0, kScanF1 + (s[3] - 'A')) : KeyPair{false, 0, 0};
    return 4;
  }
  int param = 0;
  bool firstParam = true;
  for (int i = 2; i < n; ++i) {
    uint8_t c = s[i];
    if (c >= '0' && c <= '9') {
      if (firstParam && param < 1000) param = param * 10 + (c - '0');
    } else if (c == ';') {
      firstParam = false;  // modifiers are ignored: Ctrl-Up is Up
    } else if (c >= 0x40 && c <= 0x7E) {
      key = finalToKey(c, param);
      return i + 1;
    } else if (c < 0x20 || c > 0x3F) {  // not a sequence after all
      key = pair(27, 1);
      return 1;
    }
    if (i >= 32) {  // an endless parameter string stands for no key
      key = KeyPair{false, 0, 0};
      return i + 1;
    }
  }
  if (!final) return 0;
  key = pair(27, 1);
  return 1;
}

// Waits until fd is readable or a signal set one of the flags. Returns false
// when interrupted. The signals are blocked between the test of the flags and
// the wait, so a signal cannot slip in between and leave us asleep.
bool waitReadable(int fd, int timeoutMs) {
  if (!inputThreadKnown) {
    inputThread = pthread_self();
    inputThreadKnown = 1;
    ensureAlternateSignalStack();
  }
  sigset_t block, old;
  sigemptyset(&block);
  sigaddset(&block, SIGINT);
  sigaddset(&block, SIGWINCH);
  sigaddset(&block, SIGCONT);
  sigaddset(&block, wakeSignal());
  sigprocmask(SIG_BLOCK, &block, &old);
  if (interruptPending || redrawPending) {
    sigprocmask(SIG_SETMASK, &old, nullptr);
    return false;
  }
  pollfd p{fd, POLLIN, 0};
  timespec limit{timeoutMs / 1000, (timeoutMs % 1000) * 1'000'000L};
  int ready = ppoll(&p, 1, timeoutMs < 0 ? nullptr : &limit, &old);
  sigprocmask(SIG_SETMASK, &old, nullptr);
  return ready > 0;
}

// ---- pipe ----

// The next byte of standard input; -1 at its end, -2 when a signal came first.
int nextPipeByte() {
  while (pipePos == pipeLen) {
    if (pipeAtEnd) return -1;
    if (presentation == Presentation::Detached) {
      pipeAtEnd = true;
      return -1;
    }
    pcFlush();  // everything written so far is out before we block
    if (!waitReadable(0, -1)) {
      if (interruptPending) return -2;
      continue;
    }
    ssize_t got = read(0, pipeBuffer, sizeof pipeBuffer);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) {
      pipeAtEnd = true;
      return -1;
    }
    pipePos = 0;
    pipeLen = static_cast<int>(got);
  }
  return pipeBuffer[pipePos++];
}

// A pipe key: each byte is a key, LF and CR LF are Enter, the end of input
// is Ctrl-Z (every time it is read). A last line without its line feed is
// ended with one Enter first, so its text reaches the reader instead of being
// dropped by the Ctrl-Z.
bool pipeLineOpen = false;

int readPipeKey() {
  for (;;) {
    int c = nextPipeByte();
    if (c == -2) return -2;
    if (c == -1) {
      if (pipeLineOpen) {
        pipeLineOpen = false;
        return 13;
      }
      return 26;
    }
    pipeLineOpen = !(c == '\n' || c == '\r');
    if (c == '\n' && skipLineFeed) {
      skipLineFeed = false;
      continue;
    }
    skipLineFeed = (c == '\r');
    if (c == '\n' || c == '\r') return 13;
    return keyCodeFromPair(c, c == 0 ? kScanCtrlAt : 0);
  }
}

// ---- terminal ----

void decodeTerminalBytes(bool final) {
  int used = 0;
  while (used < terminalByteCount) {
    KeyPair key{};
    int n = decodeTerminalKey(terminalBytes + used, terminalByteCount - used, final, key);
    if (n == 0) break;
    used += n;
    if (key.valid) pushKey(keyCodeFromPair(key.ascii, key.scan));
  }
  std::memmove(terminalBytes, terminalBytes + used, terminalByteCount - used);
  terminalByteCount -= used;
}

// Reads what the terminal has (waiting for it when `wait`); false at its end.
bool readTerminal(bool wait) {
  if (!waitReadable(terminalFd, wait ? -1 : 0)) return true;
  ssize_t got = read(terminalFd, terminalBytes + terminalByteCount,
                     sizeof terminalBytes - terminalByteCount);
  if (got < 0) return errno == EINTR || errno == EAGAIN;
  if (got == 0) return false;
  terminalByteCount += static_cast<int>(got);
  decodeTerminalBytes(false);
  // The start of a sequence and nothing after it: give the rest 30 ms, then
  // take what is there as keys (a lone ESC).
  if (terminalByteCount > 0 && waitReadable(terminalFd, 30)) {
    got = read(terminalFd, terminalBytes + terminalByteCount,
               sizeof terminalBytes - terminalByteCount);
    if (got > 0) terminalByteCount += static_cast<int>(got);
  }
  decodeTerminalBytes(true);
  return true;
}

bool terminalPollDue() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  long elapsed = (now.tv_sec - lastTerminalPoll.tv_sec) * 1'000'000'000L +
                 (now.tv_nsec - lastTerminalPoll.tv_nsec);
  if (elapsed < kPollIntervalNs) return false;
  lastTerminalPoll = now;
  return true;
}

}  // namespace

int wakeSignal() { return SIGRTMIN + 4; }

void forwardSignalToInputThread(int) {
  // The flag is already set; the waiting thread only needs to wake up, so it
  // gets a signal of its own whose handler does nothing.
  if (inputThreadKnown && !pthread_equal(pthread_self(), inputThread))
    pthread_kill(inputThread, wakeSignal());
}

int keyCodeFromPair(int ascii, int scan) {
  ascii &= 0xFF;
  scan &= 0xFF;
  if (ascii != 0) return ascii;
  if (scan == 0) return -2;
  if (scan == kScanCtrlAt) return 0;
  return scan | 0x80;
}

int decodeTerminalKey(const uint8_t* s, int n, bool final, KeyPair& key) {
  if (n <= 0) return 0;
  switch (s[0]) {
    case 27: return decodeEscape(s, n, final, key);
    case 127: case 8: key = pair(8, kScanBackspace); return 1;
    case 13: case 10: key = pair(13, kScanEnter); return 1;
    case 0: key = pair(0, kScanCtrlAt); return 1;
    default: key = pair(s[0], 0); return 1;
  }
}

void resetKeyboard() {
  keyHead = keyCount = 0;
  terminalByteCount = 0;
  pipePos = pipeLen = 0;
  pipeAtEnd = false;
  skipLineFeed = false;
  interruptPending = 0;
}

int terminalInputFd() { return terminalFd; }
void setTerminalInputFd(int fd) { terminalFd = fd; }

void pcQueueKeyPair(int ascii, int scan) { pushKey(keyCodeFromPair(ascii, scan)); }

void pcQueueKeys(const char* bytes, int count, bool asTerminal) {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  if (asTerminal) {
    int used = 0;
    while (used < count) {
      KeyPair key{};
      used += decodeTerminalKey(s + used, count - used, true, key);
      if (key.valid) pushKey(keyCodeFromPair(key.ascii, key.scan));
    }
    return;
  }
  // As a pipe would deliver them: appended to the standard input bytes.
  if (pipePos > 0) {
    std::memmove(pipeBuffer, pipeBuffer + pipePos, pipeLen - pipePos);
    pipeLen -= pipePos;
    pipePos = 0;
  }
  int room = static_cast<int>(sizeof pipeBuffer) - pipeLen;
  if (count > room) count = room;
  std::memcpy(pipeBuffer + pipeLen, s, count);
  pipeLen += count;
  pipeAtEnd = false;
}

int readKey() {
  for (;;) {
    if (interruptPending) {
      interruptPending = 0;
      return 3;
    }
    if (keyCount > 0) return popKey();
    switch (presentation) {
      case Presentation::Detached:
      case Presentation::Pipe: {
        int code = readPipeKey();
        if (code == -2) continue;  // the interrupt is taken at the loop's top
        return code;
      }
      case Presentation::Terminal:
        refreshTerminal(true);  // the screen is up to date before every wait
        if (!readTerminal(true)) return 26;  // the terminal is gone
        break;
    }
  }
}

int pollKey() {
  if (interruptPending) return 3;
  if (keyCount > 0) return keyBuffer[keyHead];
  if (presentation != Presentation::Terminal) return -1;
  if (++pollCounter % kPollStride != 0) return -1;
  if (!terminalPollDue()) return -1;
  maybeRefreshTerminal();
  readTerminal(false);
  return keyCount > 0 ? keyBuffer[keyHead] : -1;
}

}  // namespace toval
