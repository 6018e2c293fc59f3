// The interpreter run in process for the fuzz targets: one start-up, each
// input on a thread of its own with a known stack, under a top-level-like
// frame, and the world put back afterwards (Obarray, the values and property
// lists of the start-up symbols, the slots of the start-up objects), so that
// one input cannot change what the next one sees.
#pragma once

#include <cstddef>
#include <cstdint>

#include "interp/heap/heap.h"

namespace toval::fuzzing {

struct HarnessSettings {
  size_t memoryCap;       // bytes the heap may obtain in all
  long pollBudget;        // keyboard polls per input before it is ended as by Ctrl-C
};

// Makes a private temporary working folder, reads standard input from
// /dev/null and starts the detached PC; the first input starts the
// interpreter, closes the ways out of the process (EXIT ends the input; OPENI,
// OPENO and LOAD take names inside the working folder and refuse those with a
// '/') and takes the snapshot of the world. Call once, from
// LLVMFuzzerInitialize.
void startHarness(const HarnessSettings& settings);

// Runs body(data, size) on a fresh interpreter thread with a 32 MiB stack,
// then puts the world back. The body runs with *BREAKENABLE* NIL, output on
// the NIL stream, the poll budget armed and no frame of its own.
using InputBody = void (*)(const uint8_t* data, size_t size);
void runInput(InputBody body, const uint8_t* data, size_t size);

// A character queue holding the bytes. Can collect. Can exit non-locally.
Node* queueOfBytes(const uint8_t* data, size_t size);
// A FILE node reading the bytes through a host text stream in memory, or NIL
// when the host cannot make one. Can collect.
Node* fileOfBytes(const uint8_t* data, size_t size);

}  // namespace toval::fuzzing
