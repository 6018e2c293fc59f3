// Native benchmarks of the evaluator: a small arithmetic form, a SUBR call, a
// closure call, a message send, a PROG/GO loop against a DO loop, and
// CATCH/THROW from two calls deep against the same two plain calls.
#include <benchmark/benchmark.h>

#include "bench/native/bench_support.h"

namespace toval::bench {
namespace {

constexpr const char* kDefinitions = R"(
(setq x '(1 2 3))
(defun id (a) a)
(defun plain2 (a) (rem a 7))
(defun plain1 (a) (plain2 (+ a 1)))
(defun thr2 (a) (throw 'done (rem a 7)))
(defun thr1 (a) (thr2 (+ a 1)))
(setq counter (class :new '(cnt)))
(counter :answer :isnew '() '((setq cnt 0) self))
(counter :answer :inc '() '((setq cnt (1+ cnt))))
(setq obj (counter :new))
)";

void startWithDefinitions() {
  static bool loaded = false;
  startInterpreter();
  if (loaded) return;
  loaded = true;
  if (!loadText(kDefinitions)) std::abort();
}

// Evaluates the form read from text once per iteration.
void evaluateRepeatedly(benchmark::State& state, const char* text) {
  startWithDefinitions();
  ProtectedCell& form = roots[4];
  readInto(form, text);
  for (auto _ : state) benchmark::DoNotOptimize(evaluate(form.value));
  form.value = NIL;
}

void BM_EvaluateArithmetic(benchmark::State& state) { evaluateRepeatedly(state, "(+ 1 2)"); }
BENCHMARK(BM_EvaluateArithmetic);

void BM_SubrCall(benchmark::State& state) { evaluateRepeatedly(state, "(car x)"); }
BENCHMARK(BM_SubrCall);

void BM_ClosureCall(benchmark::State& state) { evaluateRepeatedly(state, "(id 1)"); }
BENCHMARK(BM_ClosureCall);

void BM_MessageSend(benchmark::State& state) { evaluateRepeatedly(state, "(obj :inc)"); }
BENCHMARK(BM_MessageSend);

// 1000 iterations of s += i rem 7 per benchmark iteration, written with
// PROG/GO and with DO: the cost of GO's jump and search against DO's step.
void BM_ProgGoLoop1000(benchmark::State& state) {
  evaluateRepeatedly(state,
                     "(prog ((i 0) (s 0)) lp (if (= i 1000) (return s))"
                     " (setq s (+ s (rem i 7))) (setq i (1+ i)) (go lp))");
}
BENCHMARK(BM_ProgGoLoop1000);

void BM_DoLoop1000(benchmark::State& state) {
  evaluateRepeatedly(state, "(do ((i 0 (1+ i)) (s 0 (+ s (rem i 7)))) ((= i 1000) s))");
}
BENCHMARK(BM_DoLoop1000);

// A CATCH whose THROW comes from two calls deep, against the same two calls
// returning normally.
void BM_CatchThrowTwoDeep(benchmark::State& state) {
  evaluateRepeatedly(state, "(catch 'done (thr1 5))");
}
BENCHMARK(BM_CatchThrowTwoDeep);

void BM_PlainCallsTwoDeep(benchmark::State& state) { evaluateRepeatedly(state, "(plain1 5)"); }
BENCHMARK(BM_PlainCallsTwoDeep);

}  // namespace
}  // namespace toval::bench
