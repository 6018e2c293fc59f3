// Input and output: streams (NIL, FILE nodes, character queues), the console
// line editor over the emulated PC keyboard and screen, the reader, the
// printer, the file and I/O built-ins and LOAD.
// Uses: heap, eval (errors, jumps, evaluate), pc (keys and screen).
#pragma once

#include <cstdint>
#include <cstdio>

#include "interp/heap/heap.h"

namespace toval {

// An open host file held by a FILE node. The two console handles stand for
// the process's standard input (read through the line editor) and standard
// output (written to the screen); every other handle is a text file.
struct HostStream {
  enum Kind : uint8_t { ConsoleIn, ConsoleOut, TextFile };
  Kind kind;
  bool atEnd;        // a text file that has met its end (byte 26 or physical end)
  bool writing;
  std::FILE* fp;
};

// ---- streams ----
extern uint16_t outputCount;       // characters written by streamPutChar (wraps)
int streamGetChar(Node* stream);   // Can collect (console prompt). Can exit non-locally.
int streamPeekChar(Node* stream);  // Can exit non-locally.
void streamPutChar(Node* stream, int c);  // Can collect (queues). Can exit non-locally.
bool isStream(const Node* n);      // NIL, a CONS, or a FILE whose file is open

HostStream* openHostFile(const char* name, bool forWriting);  // NULL when it cannot be opened
Node* makeFileNode(HostStream* handle);                      // Can collect.
// Makes the two console FILE nodes, keeps them reachable for the whole run
// and stores them in *STANDARD-INPUT* and *STANDARD-OUTPUT*.
void initStandardStreams();  // Can collect.
HostStream* consoleInputHandle();
HostStream* consoleOutputHandle();
// Puts the console's own output FILE node back into *STANDARD-OUTPUT*.
void useConsoleOutput();

// ---- console ----
extern bool consoleAtLineStart;
void consoleInit(const char* banner);
void consoleNewLine();
void discardInputLine();     // Can exit non-locally.
void checkBreak();           // Can exit non-locally (Ctrl-C); may open a break loop (Ctrl-B).
// Host hook for programs that run the interpreter in process and must see
// every computation end (the fuzz harnesses): when positive, the number of
// keyboard polls left; the poll that uses up the last one ends the computation
// as Ctrl-C does, and the hook is off again. 0, the default, means no limit.
// The evaluator polls once every 100 evaluations, the printer every 1000
// characters.
extern long interruptAfterPolls;

// ---- reader ----
extern int readDepth;
// Reads one expression. Returns false (value untouched) at end of input.
bool readExpression(Node* stream, Node*& value);  // Can collect. Can exit non-locally.

// ---- printer ----
void printNode(Node* stream, Node* node, bool escape);  // Can collect. Can exit non-locally.
void writeText(Node* stream, const char* text);
void writeNewline(Node* stream);
void printResult(Node* node);                 // PRIN1 form and a newline on *STANDARD-OUTPUT*
void writeStandardOutput(const char* text);   // on *STANDARD-OUTPUT*

// ---- LOAD ----
bool loadFile(const char* name, bool verbose, bool print);  // Can collect. Can exit non-locally.

// ---- built-in handlers of this folder ----
Node* builtinRead(Node* args);
Node* builtinPrint(Node* args);
Node* builtinPrin1(Node* args);
Node* builtinPrinc(Node* args);
Node* builtinTerpri(Node* args);
Node* builtinFlatsize(Node* args);
Node* builtinFlatc(Node* args);
Node* builtinOpeni(Node* args);
Node* builtinOpeno(Node* args);
Node* builtinClose(Node* args);
Node* builtinReadChar(Node* args);
Node* builtinPeekChar(Node* args);
Node* builtinWriteChar(Node* args);
Node* builtinReadLine(Node* args);
Node* builtinLoad(Node* args);

}  // namespace toval
