// The console: the line editor over the emulated keyboard, the prompt, the
// screen output of the standard output handle, and the keyboard break check.
// The editor holds at most one line of 200 characters; a longer line is
// handed out in pieces of 200 as it is typed, so nothing is lost.
#include <cstdio>

#include "interp/eval/eval.h"
#include "interp/io/io.h"
#include "interp/io/io_internal.h"
#include "interp/pc/pc.h"

namespace toval {

bool consoleAtLineStart = true;

namespace {
constexpr int kLineMax = 200;
unsigned char lineBuffer[kLineMax];
int16_t startColumn[kLineMax];
int lineLength = 0;     // characters left to hand out
int linePosition = 0;   // next character to hand out
int outputColumn = 0;

int handOut() {
  --lineLength;
  return lineBuffer[linePosition++];
}

void echo(int c) {
  if (c == '\t') {
    do {
      putScreenChar(' ');
      ++outputColumn;
    } while (outputColumn % 8 != 0);
  } else {
    putScreenChar(c);
    ++outputColumn;
  }
}
}  // namespace

void consoleInit(const char* banner) {
  hostWriteStandardOutput(banner);
  hostWriteStandardOutput("\n");
  outputColumn = 0;
  linePosition = 0;
  lineLength = 0;
}

void consoleNewLine() {
  lineLength = 0;
  linePosition = 0;
  consoleWriteChar('\n');
  consoleAtLineStart = true;
}

void consoleWriteChar(int c) {
  checkBreak();
  if (c == '\n') {
    putScreenChar(13);
    putScreenChar(10);
    outputColumn = 0;
  } else {
    putScreenChar(c);
    ++outputColumn;
  }
}

void writePrompt() {
  Node* out = symbolGlobalValue(sym.standardOutput);
  char text[32];
  int n = 0;
  if (breakLevel > 0) n += std::snprintf(text + n, sizeof text - n, "%d:", breakLevel);
  if (readDepth > 0) n += std::snprintf(text + n, sizeof text - n, "%d", readDepth);
  std::snprintf(text + n, sizeof text - n, "> ");
  consoleAtLineStart = false;
  writeText(out, text);
}

int consoleReadChar() {
  if (lineLength > 0) return handOut();
  int typed = 0;
  linePosition = 0;
  for (;;) {
    int k = readKey() & 0xff;
    if (k == 8 || k == 127) {
      if (typed > 0) {
        --typed;
        while (outputColumn > startColumn[typed]) {
          putScreenChar(8);
          putScreenChar(' ');
          putScreenChar(8);
          --outputColumn;
        }
      }
      continue;
    }
    if (k == 13) {
      lineBuffer[typed++] = '\n';
      putScreenChar(13);
      putScreenChar(10);
      outputColumn = 0;
      linePosition = 0;
      lineLength = typed;
      return handOut();
    }
    if (k == 26) {
      consoleNewLine();
      return -1;
    }
    if (k == 9 || (k >= 32 && k <= 126)) {
      startColumn[typed] = static_cast<int16_t>(outputColumn);
      lineBuffer[typed++] = static_cast<unsigned char>(k);
      echo(k);
      if (typed == kLineMax) {
        // The line is full: hand out what it holds and go on collecting
        // the rest of the typed line afterwards.
        linePosition = 0;
        lineLength = typed;
        return handOut();
      }
      continue;
    }
    consoleNewLine();
    if (k == 3) jumpToFlag(CF_TOPLEVEL);
    if (k == 7) jumpToFlag(CF_CLEANUP);
    if (k == 16) jumpToFlag(CF_CONTINUE);
    return k;
  }
}

long interruptAfterPolls = 0;

void checkBreak() {
  if (interruptAfterPolls > 0 && --interruptAfterPolls == 0) jumpToFlag(CF_TOPLEVEL);
  if (pollKey() == -1) return;
  int k = readKey() & 0xff;
  if (k == 2) {
    consoleNewLine();
    enterBreak("BREAK", unboundMarker);
  } else if (k == 3) {
    consoleNewLine();
    jumpToFlag(CF_TOPLEVEL);
  }
}

void discardInputLine() {
  Node* in = symbolGlobalValue(sym.standardInput);
  if (filep(in) && in->file.handle && in->file.handle->kind == HostStream::ConsoleIn) {
    if (consoleAtLineStart) return;
  } else if (!isStream(in) || in == NIL) {
    return;
  }
  // A file or queue read by the top level loses the rest of the offending
  // line too, so a character left behind by a reader error is not read again.
  for (;;) {
    int c = streamGetChar(in);
    if (c == '\n' || c == -1) return;
  }
}

}  // namespace toval
