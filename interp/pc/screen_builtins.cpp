// The sixteen screen and graphics built-ins (keyboard, cursor, text screen
// editing, inverse video; mode, colours, points, lines, circles, aspect) and
// their registration. Each takes its arguments, calls lastArg, then acts.
#include "interp/eval/eval.h"
#include "interp/heap/heap.h"
#include "interp/pc/pc_internal.h"

namespace toval {

namespace {

// The low 16 bits of the next argument, which must be a FIXNUM.
int wordArg(Node*& args) { return lowWord(nextArgOfType(NodeType::FIXNUM, args)); }

// A built-in without arguments that runs one screen operation.
template <void (*operation)()>
Node* noArgumentOperation(Node* args) {
  lastArg(args);
  operation();
  return NIL;
}

Node* builtinGetKey(Node* args) {
  lastArg(args);
  return makeFixnum(static_cast<int16_t>(readKey()));
}

Node* builtinSetCursor(Node* args) {
  int row = wordArg(args);
  int col = wordArg(args);
  lastArg(args);
  setCursor(row, col);
  return NIL;
}

Node* builtinSetInverse(Node* args) {
  Node* flag = nextArg(args);
  lastArg(args);
  setInverse(flag != NIL);
  return NIL;
}

Node* builtinLine(Node* args) {
  int x1 = wordArg(args);
  int y1 = wordArg(args);
  int x2 = wordArg(args);
  int y2 = wordArg(args);
  lastArg(args);
  drawLine(x1, y1, x2, y2);
  maybeRefreshTerminal();
  return NIL;
}

Node* builtinPoint(Node* args) {
  int x = wordArg(args);
  int y = wordArg(args);
  lastArg(args);
  plotPixel(x, y);
  maybeRefreshTerminal();
  return NIL;
}

Node* builtinCircle(Node* args) {
  int x = wordArg(args);
  int y = wordArg(args);
  int r = wordArg(args);
  lastArg(args);
  drawCircle(x, y, r);
  maybeRefreshTerminal();
  return NIL;
}

Node* builtinAspectRatio(Node* args) {
  int a = wordArg(args);
  int b = wordArg(args);
  lastArg(args);
  setAspectRatio(a, b);
  return NIL;
}

Node* builtinColors(Node* args) {
  int c = wordArg(args);
  int p = wordArg(args);
  int b = wordArg(args);
  lastArg(args);
  setDrawColor(c);
  setPalette(p);
  setBackground(b);
  maybeRefreshTerminal();
  return NIL;
}

Node* builtinMode(Node* args) {
  int m = wordArg(args);
  lastArg(args);
  setVideoMode(m);
  return NIL;
}

// Registered in this order, after the two main tables.
constexpr BuiltinEntry kScreenBuiltins[] = {
    {"GET-KEY",      kSubr, builtinGetKey},
    {"SET-CURSOR",   kSubr, builtinSetCursor},
    {"CLEAR",        kSubr, noArgumentOperation<clearScreen>},
    {"CLEAR-EOL",    kSubr, noArgumentOperation<clearToEndOfLine>},
    {"CLEAR-EOS",    kSubr, noArgumentOperation<clearToEndOfScreen>},
    {"INSERT-LINE",  kSubr, noArgumentOperation<insertLine>},
    {"DELETE-LINE",  kSubr, noArgumentOperation<deleteLine>},
    {"INSERT-CHAR",  kSubr, noArgumentOperation<insertChar>},
    {"DELETE-CHAR",  kSubr, noArgumentOperation<deleteChar>},
    {"SET-INVERSE",  kSubr, builtinSetInverse},
    {"LINE",         kSubr, builtinLine},
    {"POINT",        kSubr, builtinPoint},
    {"CIRCLE",       kSubr, builtinCircle},
    {"ASPECT-RATIO", kSubr, builtinAspectRatio},
    {"COLORS",       kSubr, builtinColors},
    {"MODE",         kSubr, builtinMode},
};

}  // namespace

void registerScreenBuiltins() {
  for (const BuiltinEntry& entry : kScreenBuiltins) defineBuiltin(entry.name, entry.kind, entry.handler);
}

}  // namespace toval
