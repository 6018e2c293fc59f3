// libFuzzer target: the whole interpreter on arbitrary text. The bytes are the
// standard input of a top-level loop (read, evaluate, print on the NIL
// stream) under a 32 MiB memory cap and a budget of 1000 keyboard polls (a
// hundred thousand evaluations); errors, CLEAN-UP and CONTINUE come back to the loop,
// the budget and EXIT end the input.
#include <cstddef>
#include <cstdint>

#include "interp/eval/eval.h"
#include "interp/io/io.h"
#include "tests/fuzz/fuzz_harness.h"

using namespace toval;
using namespace toval::fuzzing;

namespace {

void evaluateAll(const uint8_t* data, size_t size) {
  ProtectedCell input, expr;
  ProtectedCell* saved = protectLocals(input, expr);
  ContextFrame top;
  beginContext(&top, CF_ERROR | CF_TOPLEVEL | CF_CLEANUP | CF_CONTINUE, sym.t);
  volatile bool ended = false;
  if (TOVAL_ARMED(top)) {
    input.value = queueOfBytes(data, size);
    setSymbolGlobalValue(sym.standardInput, input.value);
  } else {
    // As at the top level: the hooks go, the break loops are gone.
    setSymbolGlobalValue(sym.evalHook, NIL);
    setSymbolGlobalValue(sym.applyHook, NIL);
    breakLevel = 0;
    if (top.code == CF_TOPLEVEL || input.value == NIL) ended = true;
    // The rest of the offending line goes, as at the top level: a ')' the
    // reader refused is not met again and again.
    // Walked here rather than read, so that a queue the program damaged
    // through *STANDARD-INPUT* cannot raise the error again.
    if (!ended) {
      Node* rest = car(input.value);
      for (size_t n = 0; consp(rest) && n <= size; ++n) {
        bool endOfLine = fixnump(car(rest)) && lowWord(car(rest)) == '\n';
        rest = cdr(rest);
        if (endOfLine) break;
      }
      if (!consp(rest)) rest = NIL;
      setCar(input.value, rest);
      if (rest == NIL) setCdr(input.value, NIL);
    }
  }
  while (!ended) {
    Node* form;
    if (!readExpression(input.value, form)) break;
    expr.value = form;
    expr.value = evaluate(expr.value);
    printResult(expr.value);
  }
  endContext(&top);
  unprotect(saved);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  startHarness({size_t(32) << 20, 1000});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  runInput(evaluateAll, data, size);
  return 0;
}
