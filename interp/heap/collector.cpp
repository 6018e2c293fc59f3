// The collector: pointer-reversal marking from the three roots (the *OBARRAY*
// symbol, the current environment, the protection chain), the sweep that
// rebuilds the free list and releases texts, slot storage and files, growth by
// segments, and the memory built-ins. Only this file and the node store touch
// MARK, LEFT and the free list.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "interp/eval/eval.h"
#include "interp/heap/heap_internal.h"
#include "interp/io/io.h"

namespace toval {

namespace {

// Arrays and objects met while marking wait here instead of being marked by
// native recursion, so arbitrarily deep nesting of vectors needs no stack.
std::vector<Node*> pendingVectors;

// Free nodes kept per live node after an allocation-driven collection. Measured
// on the benchmark suite: 1 -> 2 -> 4 saved 7% and 2% more of the total run
// time; 8 and 16 gained nothing beyond noise while taking more memory.
constexpr long kFreePerLiveNode = 4;
// Free nodes kept at least while a computation runs (1.5 MB of nodes).
// Measured on the benchmark suite: 5% less total time than none; 16000 gave
// half of that, 256000 less than 64000 (the sweep leaves the caches).
constexpr long kMinimumFreeNodes = 64000;

[[noreturn]] void badNodeType(const Node* n, const char* side) {
  std::fflush(stdout);
  std::printf("bad node type (%d) found during %s scan\n", static_cast<int>(n->type), side);
  std::fflush(stdout);
  std::_Exit(3);
}

inline bool needsLeftScan(Node* n) {
  switch (n->type) {
    case NodeType::CONS:
    case NodeType::SYMBOL:
      return n->p.first != NIL;
    case NodeType::OBJECT:
    case NodeType::ARRAY:
      pendingVectors.push_back(n);
      return false;
    case NodeType::SUBR: case NodeType::FSUBR: case NodeType::FIXNUM:
    case NodeType::STRING: case NodeType::FILE: case NodeType::FLONUM:
      return false;
    default:
      badNodeType(n, "left");
  }
}

inline bool needsRightScan(Node* n) {
  switch (n->type) {
    case NodeType::CONS:
    case NodeType::SYMBOL:
      return n->p.second != NIL;
    case NodeType::OBJECT: case NodeType::ARRAY: case NodeType::SUBR: case NodeType::FSUBR:
    case NodeType::FIXNUM: case NodeType::STRING: case NodeType::FILE: case NodeType::FLONUM:
      return false;
    default:
      badNodeType(n, "right");
  }
}

// Marks everything reachable from root through first and second fields by
// reversing pointers along the path; every field is restored on the way up.
void markFrom(Node* root) {
  if (!root) return;
  Node* prev = NIL;
  Node* self = root;
  for (;;) {
    // descend
    while (!(self->flags & MARK)) {
      self->flags |= MARK;
      Node* t;
      if (needsLeftScan(self)) {
        self->flags |= LEFT;
        t = self->p.first;
        self->p.first = prev;
      } else if (needsRightScan(self)) {
        self->flags &= static_cast<uint8_t>(~LEFT);
        t = self->p.second;
        self->p.second = prev;
      } else {
        break;
      }
      prev = self;
      self = t;
    }
    // ascend
    for (;;) {
      if (!prev) return;
      if ((prev->flags & LEFT) && needsRightScan(prev)) {
        prev->flags &= static_cast<uint8_t>(~LEFT);
        Node* t = prev->p.first;
        prev->p.first = self;
        self = prev->p.second;
        prev->p.second = t;
        break;  // descend into prev's second field
      }
      Node* t = prev;
      if (t->flags & LEFT) {
        prev = t->p.first;
        t->p.first = self;
      } else {
        prev = t->p.second;
        t->p.second = self;
      }
      self = t;
    }
  }
}

void markNode(Node* root) {
  markFrom(root);
  while (!pendingVectors.empty()) {
    Node* v = pendingVectors.back();
    pendingVectors.pop_back();
    long count = v->vec.count;
    Node** slots = v->vec.slots;
    for (long i = 0; i < count; ++i) markFrom(slots[i]);
  }
}

// Indexed by the type byte: whether a node of that kind owns storage that
// the sweep must release.
constexpr auto ownsStorage = [] {
  std::array<bool, 256> owns{};
  owns[static_cast<uint8_t>(NodeType::STRING)] = true;
  owns[static_cast<uint8_t>(NodeType::FILE)] = true;
  owns[static_cast<uint8_t>(NodeType::ARRAY)] = true;
  owns[static_cast<uint8_t>(NodeType::OBJECT)] = true;
  return owns;
}();

void sweepSegments() {
  freeList = NIL;
  heap.freeCount = 0;
  Node* head = NIL;
  long freed = 0;
  for (Segment* s = segmentList; s; s = s->next) {
    Node* n = s->nodes();
    Node* end = n + s->count;
    for (; n < end; ++n) {
      if (n->flags & MARK) {
        n->flags = 0;
        continue;
      }
      // Only strings, files, arrays and objects own storage outside the
      // node; the call is skipped for the rest, which are most of a sweep.
      if (ownsStorage[static_cast<uint8_t>(n->type)]) releaseNodeStorage(n);
      n->type = NodeType::FREE;
      n->flags = 0;
      n->p.first = NIL;
      n->p.second = head;
      head = n;
      ++freed;
    }
  }
  freeList = head;
  heap.freeCount = freed;
}

}  // namespace

bool addSegment() {
  long count = heap.segmentSize;
  if (count <= 0) return false;
  size_t bytes = sizeof(Segment) + static_cast<size_t>(count) * sizeof(Node);
  Segment* s = static_cast<Segment*>(systemAllocate(bytes, true));
  if (!s) return false;
  s->count = count;
  s->firstIndex = nextNodeIndex;
  nextNodeIndex += count;
  s->next = segmentList;
  segmentList = s;
  Node* n = s->nodes();
  for (long i = 0; i < count; ++i) {
    n[i].p.second = freeList;
    freeList = &n[i];
  }
  heap.total += static_cast<long>(bytes);
  heap.totalNodes += count;
  heap.freeCount += count;
  heap.segmentCount += 1;
  return true;
}

void collectGarbage() {
  if (obarrayRoot) markNode(obarrayRoot);
  if (startupObarray) markNode(startupObarray);
  if (unboundMarker) markNode(unboundMarker);
  // The standard symbols are held by the interpreter itself (StandardSymbols
  // is a record of node pointers only).
  static_assert(sizeof(StandardSymbols) % sizeof(Node*) == 0);
  Node* const* standard = reinterpret_cast<Node* const*>(&sym);
  for (size_t k = 0; k < sizeof(StandardSymbols) / sizeof(Node*); ++k)
    if (standard[k]) markNode(standard[k]);
  if (currentEnvironment) markNode(currentEnvironment);
  for (ProtectedCell* c = protectionHead; c; c = c->next)
    if (c->value) markNode(c->value);
  sweepSegments();
  if (!freeList) addSegment();
  heap.collections += 1;
}

void collectAndGrow() {
  collectGarbage();
  if (heap.freeCount < heap.segmentSize) addSegment();
  // Marking costs per allocation fall as 1/k with k free nodes per live one,
  // the sweep's as (k+1)/k.
  if (heap.segmentSize > 0) {
    long live = heap.totalNodes - heap.freeCount;
    long wanted = live;
    // While a computation runs, keep kFreePerLiveNode free nodes per live
    // one and at least kMinimumFreeNodes: a small live heap would otherwise
    // be marked and swept every few thousand allocations. Start-up and the
    // reader at the top level keep one free node per live one, so a fresh
    // session's heap stays small.
    if (traceIndex >= 0) {
      wanted = kFreePerLiveNode * live;
      if (wanted < kMinimumFreeNodes) wanted = kMinimumFreeNodes;
    }
    while (heap.freeCount < wanted && addSegment()) {
    }
  }
}

void printMemoryStatistics() {
  std::snprintf(scratch, kScratchSize, "Nodes:       %ld\n", heap.totalNodes);
  writeStandardOutput(scratch);
  std::snprintf(scratch, kScratchSize, "Free nodes:  %ld\n", heap.freeCount);
  writeStandardOutput(scratch);
  std::snprintf(scratch, kScratchSize, "Segments:    %ld\n", heap.segmentCount);
  writeStandardOutput(scratch);
  std::snprintf(scratch, kScratchSize, "Allocate:    %d\n", heap.segmentSize);
  writeStandardOutput(scratch);
  std::snprintf(scratch, kScratchSize, "Total:       %ld\n", heap.total);
  writeStandardOutput(scratch);
  std::snprintf(scratch, kScratchSize, "Collections: %ld\n", heap.collections);
  writeStandardOutput(scratch);
}

// ---- memory built-ins ----

Node* builtinGc(Node* args) {
  lastArg(args);
  collectGarbage();
  return NIL;
}

Node* builtinExpand(Node* args) {
  int n = 1;
  if (moreArgs(args)) n = lowWord(nextArgOfType(NodeType::FIXNUM, args));
  lastArg(args);
  int added = 0;
  while (added < n && addSegment()) ++added;
  return makeFixnum(added);
}

Node* builtinAlloc(Node* args) {
  Node* size = nextArgOfType(NodeType::FIXNUM, args);
  lastArg(args);
  int n = lowWord(size);
  if (n < 0) failWithValue("bad argument", size);
  int previous = heap.segmentSize;
  heap.segmentSize = n;
  return makeFixnum(previous);
}

Node* builtinMem(Node* args) {
  lastArg(args);
  printMemoryStatistics();
  return NIL;
}

}  // namespace toval
