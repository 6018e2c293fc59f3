// The error entry points, the break loop, error reports and backtraces, and
// the built-ins ERROR, CERROR, BREAK, CLEAN-UP, CONTINUE, ERRSET, EVALHOOK and
// BAKTRACE. *BREAKENABLE*, *TRACENABLE* and *TRACELIMIT* are read from the
// symbols' global value fields only.
#include <cstdio>

#include "interp/eval/eval.h"
#include "interp/io/io.h"

namespace toval {

int breakLevel = 0;

namespace {

// Before start-up has made *STANDARD-OUTPUT*, reports go to the NIL stream.
Node* standardOutput() { return sym.standardOutput ? symbolGlobalValue(sym.standardOutput) : NIL; }

// Runs a nested read-evaluate-print loop at the point of an error. Returns
// when a continuable error is continued; otherwise passes "quit from break
// loop" outwards.
void breakLoop(const char* header, const char* continueMessage, const char* message,
               Node* value, bool continuable) {
  printErrorReport(header, continueMessage, message, value);
  discardInputLine();
  if (symbolGlobalValue(sym.tracEnable) != NIL) {
    Node* limit = symbolGlobalValue(sym.traceLimit);
    printBacktrace(fixnump(limit) ? lowWord(limit) : -1);
  }
  ++breakLevel;
  ProtectedCell expr;
  ProtectedCell* saved = protectLocals(expr);
  ContextFrame frame;
  beginContext(&frame, CF_ERROR | CF_CLEANUP | CF_CONTINUE, sym.t);
  volatile int leaveBy = 0;  // 0: keep reading; 1: CLEAN-UP or end of input; 2: CONTINUE
  if (TOVAL_ARMED(frame)) {
  } else {
    switch (frame.code) {
      case CF_ERROR:
        discardInputLine();
        break;
      case CF_CLEANUP:
        leaveBy = 1;
        break;
      case CF_CONTINUE:
        if (!continuable) abortError("this error can't be continued");
        leaveBy = 2;
        break;
      default:
        break;
    }
  }
  while (leaveBy == 0) {
    Node* form;
    if (!readExpression(symbolGlobalValue(sym.standardInput), form)) {
      leaveBy = 1;
      break;
    }
    expr.value = form;
    expr.value = evaluate(expr.value);
    printResult(expr.value);
  }
  endContext(&frame);
  --breakLevel;
  unprotect(saved);
  if (leaveBy == 1) unwindToErrorTarget("quit from break loop", unboundMarker);
}

void raiseError(const char* continueMessage, const char* message, Node* value, bool continuable) {
  if (!sym.breakEnable || symbolGlobalValue(sym.breakEnable) == NIL)
    unwindToErrorTarget(message, value);
  breakLoop("error", continueMessage, message, value, continuable);
}

}  // namespace

void fail(const char* message) { failWithValue(message, currentForm()); }

void failWithValue(const char* message, Node* value) {
  raiseError(nullptr, message, value, false);
  // A non-continuable break loop never returns normally.
  abortError(message);
}

void failContinuable(const char* continueMessage, const char* message, Node* value) {
  raiseError(continueMessage, message, value, true);
}

void abortError(const char* message) { unwindToErrorTarget(message, unboundMarker); }

void enterBreak(const char* message, Node* value) {
  breakLoop("break", nullptr, message, value, true);
}

void printErrorReport(const char* header, const char* continueMessage, const char* message,
                      Node* value) {
  // An error raised while a report is being written (a character queue in
  // *STANDARD-OUTPUT* that cannot grow once node space is exhausted) would
  // report itself again without end: that report goes to the console. (A
  // report cut short by Ctrl-C leaves the flag set: the next report then
  // also goes to the console, which is always a safe place for it.)
  static bool writingReport = false;
  if (writingReport) useConsoleOutput();
  writingReport = true;
  ProtectedCell cv;
  ProtectedCell* saved = protectLocals(cv);
  cv.value = value;
  writeText(standardOutput(), header);
  writeText(standardOutput(), ": ");
  writeText(standardOutput(), message);
  if (cv.value != unboundMarker) {
    writeText(standardOutput(), " - ");
    printNode(standardOutput(), cv.value, true);
  }
  writeNewline(standardOutput());
  if (continueMessage) {
    writeText(standardOutput(), "if continued: ");
    writeText(standardOutput(), continueMessage);
    writeNewline(standardOutput());
  }
  writingReport = false;
  unprotect(saved);
}

void printBacktrace(int count) {
  int visited = 0;
  for (int i = traceIndex; i >= 0; --i) {
    if (count >= 0 && visited >= count) break;
    ++visited;
    if (i < kTraceSlots) printResult(traceStack[i]);
  }
}

// ---- built-ins ----

Node* builtinError(Node* args) {
  Node* message = nextArgOfType(NodeType::STRING, args);
  Node* value = unboundMarker;
  if (moreArgs(args)) value = nextArg(args);
  lastArg(args);
  failWithValue(stringText(message), value);
}

Node* builtinCerror(Node* args) {
  Node* continueMessage = nextArgOfType(NodeType::STRING, args);
  Node* message = nextArgOfType(NodeType::STRING, args);
  Node* value = unboundMarker;
  if (moreArgs(args)) value = nextArg(args);
  lastArg(args);
  failContinuable(stringText(continueMessage), stringText(message), value);
  return NIL;
}

Node* builtinBreak(Node* args) {
  const char* message = "**BREAK**";
  Node* value = unboundMarker;
  if (moreArgs(args)) message = stringText(nextArgOfType(NodeType::STRING, args));
  if (moreArgs(args)) value = nextArg(args);
  lastArg(args);
  enterBreak(message, value);
  return NIL;
}

Node* builtinCleanUp(Node* args) {
  lastArg(args);
  jumpToFlag(CF_CLEANUP);
}

Node* builtinContinue(Node* args) {
  lastArg(args);
  jumpToFlag(CF_CONTINUE);
}

Node* builtinErrset(Node* args) {
  Node* form = nextArg(args);
  Node* flag = sym.t;
  if (moreArgs(args)) flag = nextArg(args);
  lastArg(args);
  ProtectedCell result;
  ProtectedCell* saved = protectLocals(result);
  ContextFrame frame;
  beginContext(&frame, CF_ERROR, flag);
  if (TOVAL_ARMED(frame)) {
    result.value = evaluate(form);
    result.value = cons(result.value, NIL);
  } else {
    result.value = NIL;
  }
  endContext(&frame);
  unprotect(saved);
  return result.value;
}

Node* builtinEvalhook(Node* args) {
  Node* form = nextArg(args);
  Node* evalHook = nextArg(args);
  Node* applyHook = nextArg(args);
  Node* env = currentEnvironment;
  if (moreArgs(args)) env = nextArg(args);
  lastArg(args);
  ProtectedCell oldEval, oldApply, oldEnv;
  ProtectedCell* saved = protectLocals(oldEval, oldApply, oldEnv);
  oldEval.value = symbolGlobalValue(sym.evalHook);
  oldApply.value = symbolGlobalValue(sym.applyHook);
  oldEnv.value = currentEnvironment;
  setSymbolGlobalValue(sym.evalHook, evalHook);
  setSymbolGlobalValue(sym.applyHook, applyHook);
  currentEnvironment = env;
  Node* value = evaluateUnhooked(form);
  setSymbolGlobalValue(sym.evalHook, oldEval.value);
  setSymbolGlobalValue(sym.applyHook, oldApply.value);
  currentEnvironment = oldEnv.value;
  unprotect(saved);
  return value;
}

Node* builtinBaktrace(Node* args) {
  int count = -1;
  if (moreArgs(args)) count = lowWord(nextArgOfType(NodeType::FIXNUM, args));
  lastArg(args);
  printBacktrace(count);
  return NIL;
}

}  // namespace toval
