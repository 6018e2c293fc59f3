// Shared between the node store and the collector only: the segment list and
// the free list. No other folder includes this file.
#pragma once

#include "interp/heap/heap.h"

namespace toval {

// One block of nodes obtained from the system in one request.
struct Segment {
  long count;        // nodes in this segment
  long firstIndex;   // store-wide index of its first node (for ADDRESS-OF)
  Segment* next;     // the next older segment
  Node* nodes() { return reinterpret_cast<Node*>(this + 1); }
};
static_assert(sizeof(Segment) % alignof(Node) == 0);

extern Segment* segmentList;   // newest first
extern Node* freeList;
extern long nextNodeIndex;

// Requests bytes from the system within the memory cap; NULL when refused.
// Does not count them in Total: callers do.
void* systemAllocate(size_t bytes, bool zeroed);
void systemRelease(void* block);

// Gives back the text or slot storage a node owns (the sweep's release step).
void releaseNodeStorage(Node* n);

// The Obarray made at start-up. Interning falls back to it when *OBARRAY*
// holds anything but a 199-slot ARRAY, and the collector marks it and the
// standard symbols besides *OBARRAY*, so that a program that replaces the
// table or empties a bucket cannot free a symbol the interpreter holds.
extern Node* startupObarray;

}  // namespace toval
