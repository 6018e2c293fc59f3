// State shared by the files of the emulated PC: the presentation in use, the
// teletype output hook, the interrupt flag and the refresh of the terminal view.
// Only files of this folder include it.
#pragma once

#include <csignal>
#include <cstdint>

#include "interp/pc/pc.h"

namespace toval {

enum class Presentation : uint8_t {
  Detached,  // no host I/O: keys from pcQueueKeys, output captured
  Pipe,      // keys are standard input bytes, teletype output to stdout
  Terminal,  // raw terminal, the emulated screen mirrored with ANSI sequences
};
extern Presentation presentation;

// Set by the SIGINT handler: a Ctrl-C waits to be read.
extern volatile sig_atomic_t interruptPending;
// Set by SIGWINCH or SIGCONT: the terminal view must be drawn anew.
extern volatile sig_atomic_t redrawPending;

// Video modes as the adapter knows them.
inline bool isGraphicsMode(int mode) { return mode >= 4 && mode <= 6; }

// Text cells of the screen the teletype and the text operations address:
// the adapter memory in text modes, a character layer in graphics modes.
constexpr int kRows = 25;
constexpr int kColumns = 80;
uint8_t* textCells();
int cursorRowNow();
int cursorColNow();

// The background register (function 0Bh, BH = 0) and the palette select.
int backgroundColor();
int paletteNumber();
// The 24-bit colour of one of the adapter's 16 colours.
uint32_t standardColor(int index);
// The colour index (0-15) of the pixel at column x of screen row r (0 = top)
// in the current graphics mode.
int pixelColor(int x, int r);

// Called by the teletype for every character it writes (after the screen
// memory has changed), so the presentation can pass it on.
void teletypeEmit(int c);
// Something on the emulated screen changed.
void markScreenDirty();
// Draws the emulated screen on the terminal when it changed (force: even if
// the last refresh was just now). No effect outside the terminal presentation.
void refreshTerminal(bool force);
// A cheap check, fit to call after every drawing built-in: refreshes the
// terminal view at a bounded rate.
void maybeRefreshTerminal();
// The mode set (function 0) is about to leave a graphics mode.
void leavingGraphicsMode();

// The interpreter reads keys on a thread of its own while the signals of the
// process may arrive on another: a handler passes its signal on to the thread
// that waits for input, so that the wait ends.
void forwardSignalToInputThread(int sig);
int wakeSignal();
// The calling thread gets a stack for the crash handlers (once per thread).
void ensureAlternateSignalStack();

// Input side of the presentations (keyboard.cpp).
void resetKeyboard();
int terminalInputFd();
void setTerminalInputFd(int fd);

// The emulated adapter back to its power-on state (mode 3, blank screen).
void resetAdapter();
void resetDrawingState();

}  // namespace toval
