// The emulated PC: keyboard (readKey/pollKey), the video service on a 16 KiB
// adapter memory, the text screen operations and built-ins, graphics, and the
// presentation of that PC on a terminal or in a pipe.
// Uses: heap (built-in registration and argument access), eval (errors).
#pragma once

#include <cstdint>

namespace toval {

// Chooses the presentation (terminal when standard input and output are
// terminals, else pipe), installs the signal handlers and the terminal
// restoration. Called once before anything is written.
void pcInit();
// Restores the terminal, flushes output and writes the screen snapshot if one
// is configured. Safe to call more than once; called on every way out.
void pcShutdown();
// Writes text through the process's standard output (the banner and the two
// fatal reports), in order with everything the teletype wrote before.
void hostWriteStandardOutput(const char* text);
// Flushes buffered output (before a blocking read and at exit).
void pcFlush();

int readKey();                  // waits for a key; the key code
int pollKey();                  // -1 when no key waits, else its code (left waiting)
int putScreenChar(int c);       // teletype output with textAttribute
void getCursor(int& row, int& col);
void setCursor(int row, int col);
// The video service (functions 0, 2, 3, 6, 7, 8, 9, 0Bh, 0Eh): returns AX.
int videoCall(int ax, int bx, int cx, int dx);
uint8_t* adapterMemory();       // the 16 KiB at B800h
constexpr int kAdapterBytes = 16384;

// ---- lower-level operations of the emulated PC (built-ins and tests) ----

// One call of the video service with all four registers, updated in place as
// the service returns them (function 3 leaves the cursor in DX, function 8
// the character and attribute in AX).
struct VideoRegisters {
  int ax, bx, cx, dx;
};
void videoService(VideoRegisters& regs);
int currentVideoMode();

// The key code of a keyboard (ASCII byte, scan code) pair.
int keyCodeFromPair(int ascii, int scan);
// One key decoded from the bytes a terminal sends for it.
struct KeyPair {
  bool valid;       // false: a sequence that stands for no key (dropped)
  uint8_t ascii;
  uint8_t scan;
};
// Decodes the key at the start of bytes[0..count). Returns the number of bytes
// it used; 0 when the bytes may be the start of a longer sequence and more
// can still arrive (never when final is set, nor when count > 0 and final).
int decodeTerminalKey(const uint8_t* bytes, int count, bool final, KeyPair& key);

// The text screen operations (cursor from getCursor at the start of each).
extern int textAttribute;
void clearScreen();
void clearToEndOfLine();
void clearToEndOfScreen();
void insertLine();
void deleteLine();
void insertChar();
void deleteChar();
void setInverse(bool on);

// Graphics. Coordinates and the radius are the low 16 bits of the arguments.
void setVideoMode(int m);
void setDrawColor(int c);
void setPalette(int p);
void setBackground(int b);
void setAspectRatio(int a, int b);
int rowOffset(int y);           // byte offset of pixel row y (0 = bottom)
void plotPixel(int x, int y);
void drawLine(int x1, int y1, int x2, int y2);
void drawCircle(int xc, int yc, int r);

// The picture of the current graphics mode as 8-bit RGB, 3 bytes a pixel,
// width x 200. Returns false in a text mode (nothing is rendered).
bool renderPicture(uint8_t* rgb, int& width, int& height);
constexpr int kPictureMaxBytes = 640 * 200 * 3;
// Writes the current graphics picture as a PNG. False in a text mode or when
// the file cannot be written.
bool writeSnapshot(const char* path);

// An emulated PC without a host presentation: the state is reset, keys come
// from pcQueueKeys and teletype output is collected as a pipe would get it.
void pcInitDetached();
// Queues keys: terminalBytes decodes them as a terminal's key sequences,
// otherwise each byte is a key as in a pipe (line feed or CR LF = Enter).
void pcQueueKeys(const char* bytes, int count, bool terminalBytes);
// Queues one key as the keyboard delivers it, an (ASCII, scan code) pair.
void pcQueueKeyPair(int ascii, int scan);
const char* pcCapturedOutput();  // what the teletype wrote since the reset

// Registers the sixteen screen and graphics built-ins in their fixed order.
void registerScreenBuiltins();

}  // namespace toval
