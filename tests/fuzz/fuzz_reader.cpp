// libFuzzer target: arbitrary bytes read as one character stream to its end.
// The first byte chooses the stream (odd: a host text file in memory, with the
// file rules for NUL, CR, byte 26 and the eighth bit; even: a character queue
// of the raw bytes); every expression read is printed on the NIL stream.
// Reader errors unwind to the frame here and reading goes on.
#include <cstddef>
#include <cstdint>

#include "interp/eval/eval.h"
#include "interp/io/io.h"
#include "tests/fuzz/fuzz_harness.h"

using namespace toval;
using namespace toval::fuzzing;

namespace {

void readToTheEnd(const uint8_t* data, size_t size) {
  ProtectedCell stream, value;
  ProtectedCell* saved = protectLocals(stream, value);
  ContextFrame frame;
  beginContext(&frame, CF_ERROR | CF_TOPLEVEL | CF_CLEANUP | CF_CONTINUE, sym.t);
  // Every pass reads at least one character or ends, so this bounds a reader
  // that would fail again and again without moving on.
  volatile size_t passes = 0;
  volatile bool ended = false;
  if (TOVAL_ARMED(frame)) {
    bool useFile = size > 0 && (data[0] & 1);
    stream.value = useFile ? fileOfBytes(data + 1, size - 1) : NIL;
    if (stream.value == NIL) stream.value = queueOfBytes(data, size);
  } else if (frame.code == CF_TOPLEVEL || stream.value == NIL) {
    ended = true;  // the poll budget ran out, or the stream could not be made
  }
  while (!ended && passes <= size + 1) {
    passes = passes + 1;
    Node* form;
    if (!readExpression(stream.value, form)) break;
    value.value = form;
    printNode(NIL, value.value, true);
  }
  endContext(&frame);
  unprotect(saved);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  startHarness({size_t(16) << 20, 2000});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  runInput(readToTheEnd, data, size);
  return 0;
}
