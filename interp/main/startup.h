// Start-up and the top-level loop, shared by the program and the tests that
// run a whole interpreter in process.
#pragma once

#include "interp/heap/heap.h"

namespace toval {

extern const BuiltinEntry kFirstBuiltinTable[];
extern const BuiltinEntry kSecondBuiltinTable[];
constexpr const char* kBanner = "TOVAL version 1.5d";

// Reads TOVAL_MEMORY_LIMIT and TOVAL_GC_STRESS.
void readHostSettings();
// Builds the initial world: node store, Obarray, trace stack, classes,
// built-ins and standard symbols. Can exit non-locally.
void initInterpreter();
// The whole program after the banner: guarded start-up, init.lsp, the
// command-line files and the loop. Returns the exit status.
int runInterpreter(int argc, char** argv);

}  // namespace toval
