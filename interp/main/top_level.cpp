// The program after the banner: the guarded start-up, the top-level frame,
// init.lsp and the command-line files, and the read-evaluate-print loop that
// runs until the standard input ends.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "interp/eval/eval.h"
#include "interp/io/io.h"
#include "interp/main/startup.h"
#include "interp/pc/pc.h"

namespace toval {

namespace {

// Loads "WORD.lsp" for one command-line word; the name is built without any
// fixed-size buffer, so a word of any length works.
bool loadCommandLineFile(const char* word) {
  size_t length = std::strlen(word);
  ProtectedCell cell;
  ProtectedCell* saved = protectLocals(cell);
  cell.value = makeStringOfLength(word, length);
  char* name = allocateStringSpace(static_cast<long>(length + 4));
  std::memcpy(name, stringText(cell.value), length);
  std::memcpy(name + length, ".lsp", 5);
  releaseStringSpace(cell.value->str.text);
  cell.value->str.text = name;
  bool ok = loadFile(stringText(cell.value), true, false);
  unprotect(saved);
  return ok;
}

}  // namespace

int runInterpreter(int argc, char** argv) {
  consoleInit(kBanner);
  {
    ContextFrame guard;
    beginContext(&guard, CF_ERROR | CF_TOPLEVEL, reinterpret_cast<Node*>(&guard));
    if (TOVAL_ARMED(guard)) {
      initInterpreter();
    } else {
      hostWriteStandardOutput("fatal initialization error\n");
      pcShutdown();
      return 1;
    }
    endContext(&guard);
  }
  ProtectedCell expr;
  ProtectedCell* saved = protectLocals(expr);
  ContextFrame top;
  beginContext(&top, CF_ERROR | CF_TOPLEVEL, sym.t);
  volatile int nextWord = 1;
  volatile bool loading = true;
  if (TOVAL_ARMED(top)) {
  } else {
    if (top.code == CF_TOPLEVEL) writeStandardOutput("[ back to top level ]\n");
    setSymbolGlobalValue(sym.evalHook, NIL);
    setSymbolGlobalValue(sym.applyHook, NIL);
    breakLevel = 0;
    discardInputLine();
    loading = false;
  }
  if (loading) {
    loadFile("init.lsp", false, false);
    while (loading && nextWord < argc) {
      const char* word = argv[nextWord];
      nextWord = nextWord + 1;
      if (!loadCommandLineFile(word)) fail("can't load file");
    }
    loading = false;
  }
  for (;;) {
    Node* form;
    if (!readExpression(symbolGlobalValue(sym.standardInput), form)) break;
    expr.value = form;
    expr.value = evaluate(expr.value);
    printResult(expr.value);
  }
  endContext(&top);
  unprotect(saved);
  return 0;
}

}  // namespace toval
