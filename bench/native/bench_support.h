// What every native benchmark shares: an interpreter built once in process on
// the calling thread, protected cells that live for the whole program, and
// Lisp source evaluated from a text (through a temporary file and LOAD).
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "interp/eval/eval.h"
#include "interp/io/io.h"
#include "interp/main/startup.h"

namespace toval::bench {

constexpr int kRootCells = 16;
inline ProtectedCell roots[kRootCells];

// Builds the interpreter on first use. The benchmarks recurse only a little,
// so they run on the main thread without the big-stack guard. The root cells
// are pushed first and never popped: every routine that pushes cells later
// restores a head above them.
inline void startInterpreter() {
  static bool started = false;
  if (started) return;
  started = true;
  initStackLimit(nullptr, 0);
  ContextFrame guard;
  beginContext(&guard, CF_ERROR | CF_TOPLEVEL, sym.t);
  if (TOVAL_ARMED(guard)) {
    initInterpreter();
  } else {
    std::fprintf(stderr, "interpreter start-up failed\n");
    std::exit(1);
  }
  endContext(&guard);
  for (ProtectedCell& c : roots) protectLocals(c);
}

// A temporary file name of this process; the caller removes the file.
inline void temporaryName(char* buffer, size_t size, const char* suffix) {
  const char* dir = std::getenv("TMPDIR");
  std::snprintf(buffer, size, "%s/toval-bench-%d-%s", dir && *dir ? dir : P_tmpdir,
                static_cast<int>(getpid()), suffix);
}

// Evaluates every form of the text at the top level (under LOAD's frame: an
// error is reported and ends the load). Returns false if the file could not
// be written or loaded.
inline bool loadText(const char* text) {
  char name[256];
  temporaryName(name, sizeof name, "load.lsp");
  std::FILE* f = std::fopen(name, "wb");
  if (!f) return false;
  std::fputs(text, f);
  std::fclose(f);
  bool ok = loadFile(name, false, false);
  std::remove(name);
  return ok;
}

// Reads one expression from the text into a root cell and returns it.
inline Node* readInto(ProtectedCell& cell, const char* text) {
  char name[256];
  temporaryName(name, sizeof name, "form.lsp");
  std::FILE* f = std::fopen(name, "wb");
  if (!f) std::abort();
  std::fputs(text, f);
  std::fclose(f);
  HostStream* h = openHostFile(name, false);
  if (!h) std::abort();
  cell.value = makeFileNode(h);
  Node* form = NIL;
  if (!readExpression(cell.value, form)) std::abort();
  closeHostStream(h);
  cell.value->file.handle = nullptr;
  cell.value = form;
  std::remove(name);
  return form;
}

}  // namespace toval::bench
