// Native benchmarks of the reader and the printer on a 10 MB text file of
// lists, numbers and strings; throughput is reported in bytes per second.
#include <benchmark/benchmark.h>

#include "bench/native/bench_support.h"

namespace toval::bench {
namespace {

constexpr long kDataBytes = 10L << 20;

// Writes about 10 MB of expressions, one per line: nested lists of symbols,
// FIXNUMs, FLONUMs and strings. Returns the size written.
long writeDataFile(const char* name) {
  std::FILE* f = std::fopen(name, "wb");
  if (!f) std::abort();
  long written = 0;
  for (long i = 0; written < kDataBytes; ++i) {
    written += std::fprintf(f, "(item%ld %ld %ld.25 \"text number %ld\" (a b (c %ld)) -%ld)\n",
                            i % 97, i, i % 1000, i, i % 13, i * 7);
  }
  std::fclose(f);
  return written;
}

struct DataFile {
  char name[256];
  long bytes;
  DataFile() {
    temporaryName(name, sizeof name, "data.lsp");
    bytes = writeDataFile(name);
  }
  ~DataFile() { std::remove(name); }
};

DataFile& dataFile() {
  static DataFile file;
  return file;
}

// Reads every expression of the file and drops it: the reader, the Obarray
// lookups of its symbols and the allocation of its nodes.
void BM_ReadTenMegabytes(benchmark::State& state) {
  startInterpreter();
  DataFile& data = dataFile();
  ProtectedCell& stream = roots[1];
  long expressions = 0;
  traceIndex = 0;  // as under READ or LOAD: the heap grows as for a running program
  for (auto _ : state) {
    HostStream* h = openHostFile(data.name, false);
    if (!h) std::abort();
    stream.value = makeFileNode(h);
    Node* form;
    while (readExpression(stream.value, form)) ++expressions;
    closeHostStream(h);
    stream.value->file.handle = nullptr;
    stream.value = NIL;
  }
  traceIndex = -1;
  state.SetBytesProcessed(state.iterations() * data.bytes);
  state.counters["expressions"] = static_cast<double>(expressions / state.iterations());
}
BENCHMARK(BM_ReadTenMegabytes)->Unit(benchmark::kMillisecond);

// Prints the file's expressions, read once into one list, to a text file with
// escapes (PRINT's form). The bytes counted are those of the source text.
void BM_PrintTenMegabytes(benchmark::State& state) {
  startInterpreter();
  DataFile& data = dataFile();
  ProtectedCell& stream = roots[1];
  ProtectedCell& all = roots[2];
  ProtectedCell& tail = roots[3];
  HostStream* in = openHostFile(data.name, false);
  if (!in) std::abort();
  stream.value = makeFileNode(in);
  all.value = tail.value = NIL;
  traceIndex = 0;
  Node* form;
  while (readExpression(stream.value, form)) {
    Node* cell = cons(form, NIL);
    if (tail.value) setCdr(tail.value, cell);
    else all.value = cell;
    tail.value = cell;
  }
  closeHostStream(in);
  stream.value->file.handle = nullptr;
  char outName[256];
  temporaryName(outName, sizeof outName, "print.lsp");
  for (auto _ : state) {
    HostStream* out = openHostFile(outName, true);
    if (!out) std::abort();
    stream.value = makeFileNode(out);
    for (Node* p = all.value; consp(p); p = cdr(p)) {
      printNode(stream.value, car(p), true);
      writeNewline(stream.value);
    }
    closeHostStream(out);
    stream.value->file.handle = nullptr;
  }
  traceIndex = -1;
  std::remove(outName);
  state.SetBytesProcessed(state.iterations() * data.bytes);
  stream.value = all.value = tail.value = NIL;
  collectGarbage();
}
BENCHMARK(BM_PrintTenMegabytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace toval::bench
