// Native benchmarks of the heap: taking nodes from the free list (with the
// collections they cause), one collection with a million live nodes, and
// interning names that are already in the Obarray.
#include <benchmark/benchmark.h>

#include "bench/native/bench_support.h"

namespace toval::bench {
namespace {

// CONS of two NILs into garbage: the free-list fast path plus the share of
// collections and sweeps that a steady stream of short-lived nodes costs.
// The trace index is set as while a form is evaluated, so the heap grows as
// it does under a running program.
void BM_AllocateCons(benchmark::State& state) {
  startInterpreter();
  long before = heap.collections;
  traceIndex = 0;
  for (auto _ : state) benchmark::DoNotOptimize(cons(NIL, NIL));
  traceIndex = -1;
  state.counters["collections"] = static_cast<double>(heap.collections - before);
}
BENCHMARK(BM_AllocateCons);

// A FIXNUM per iteration, as every arithmetic result makes.
void BM_MakeFixnum(benchmark::State& state) {
  startInterpreter();
  int32_t i = 0;
  traceIndex = 0;
  for (auto _ : state) benchmark::DoNotOptimize(makeFixnum(++i));
  traceIndex = -1;
}
BENCHMARK(BM_MakeFixnum);

// One full collection (mark from the roots, sweep every segment) while a
// list of a million CONS nodes is live, in a heap expanded beforehand to
// `heapNodes` nodes. Segments are never returned, so the benchmarks run from
// the smaller heap to the larger.
void collectWithMillionLive(benchmark::State& state, long heapNodes) {
  startInterpreter();
  ProtectedCell& list = roots[0];
  int previous = heap.segmentSize;
  heap.segmentSize = 20000;
  while (heap.totalNodes < heapNodes && addSegment()) {
  }
  heap.segmentSize = previous;
  list.value = NIL;
  for (int i = 0; i < 1000000; ++i) list.value = cons(NIL, list.value);
  for (auto _ : state) collectGarbage();
  state.counters["heap_nodes"] = static_cast<double>(heap.totalNodes);
  state.counters["live_nodes"] = static_cast<double>(heap.totalNodes - heap.freeCount);
  list.value = NIL;
  collectGarbage();
}

// Twice the live nodes: the smallest heap that holds them with room to work.
void BM_CollectWithMillionLiveTightHeap(benchmark::State& state) {
  collectWithMillionLive(state, 2000000);
}
BENCHMARK(BM_CollectWithMillionLiveTightHeap)->Unit(benchmark::kMillisecond);

// Five times the live nodes: the heap the growth rule keeps while a program
// runs (four free nodes per live one after an allocation-driven collection).
void BM_CollectWithMillionLive(benchmark::State& state) { collectWithMillionLive(state, 5000000); }
BENCHMARK(BM_CollectWithMillionLive)->Unit(benchmark::kMillisecond);

// Interning a name that is already in the Obarray: hash, bucket walk, name
// comparison. Eight names of different buckets in turn.
void BM_InternExisting(benchmark::State& state) {
  startInterpreter();
  static const char* const names[] = {"CAR", "CDR", "LAMBDA", "*STANDARD-OUTPUT*",
                                      "SETQ", "MAPCAR", "STRCAT", "EVALHOOK"};
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(internSymbol(names[i++ & 7], true));
}
BENCHMARK(BM_InternExisting);

}  // namespace
}  // namespace toval::bench
