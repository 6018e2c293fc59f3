// The node store: segments, the free list, constructors, string and vector
// space, the trace stack storage, and the memory cap. Outside a collection
// every free node has type FREE, flags 0 and first field NIL.
#include <cstdlib>
#include <cstring>

#include "interp/eval/eval.h"
#include "interp/heap/heap_internal.h"
#include "interp/io/io.h"

namespace toval {

// Hands out nodes by popping a free list threaded through the second fields, and obtains slot and
// text storage from the system under one byte limit. A refused request or an empty list leads to
// collectAndGrow and one more try before an error is raised. heap.total is the shared account:
// callers of systemAllocate add to it and the release functions subtract the same amount.
// resetNodeStore must run before the first allocation, since addSegment refuses while the segment
// size is 0.
HeapCounters heap;
ProtectedCell* protectionHead = nullptr;
Segment* segmentList = nullptr;
Node* freeList = nullptr;
long nextNodeIndex = 0;
Node** traceStack = nullptr;
size_t memoryCap = size_t(4) << 30;
bool gcStress = false;
int gcStressPeriod = 1;

namespace {
int stressCountdown = 1;
}  // namespace

// The countdown starts at 1, so the first call is due: with period 3, calls 1, 4 and 7 return
// true. Nodes, slots and texts share this one count.
bool stressCollectionDue() {
  if (--stressCountdown > 0) return false;
  stressCountdown = gcStressPeriod;
  return true;
}
char scratch[kScratchSize];

namespace {
// Texts carry a hidden header with their length so that releasing one
// subtracts exactly what was added, whatever bytes the text holds.
struct TextHeader {
  size_t length;
};
}  // namespace

void* systemAllocate(size_t bytes, bool zeroed) {
  // A negative total is tested first because the cast would turn it into a huge size.
  if (heap.total < 0 || static_cast<size_t>(heap.total) + bytes > memoryCap) return nullptr;
  return zeroed ? std::calloc(1, bytes) : std::malloc(bytes);
}

void systemRelease(void* block) { std::free(block); }

void resetNodeStore() {
  heap.segmentSize = 1000;
  heap.total = 0;
  heap.collections = 0;
  heap.freeCount = 0;
  heap.segmentCount = 0;
  heap.totalNodes = 0;
  freeList = nullptr;
  segmentList = nullptr;
  nextNodeIndex = 0;
  protectionHead = nullptr;
  currentEnvironment = NIL;
  obarrayRoot = NIL;
}

Node* allocateNodeCollecting(NodeType type) {
  // obarrayRoot stays NIL until the first symbol is complete, so stress mode does not collect here
  // before then.
  if (gcStress && obarrayRoot && stressCollectionDue()) collectGarbage();
  if (!freeList) {
    collectAndGrow();
    // The list is still empty only if the collection freed nothing and no segment could be added.
    if (!freeList) abortError("insufficient node space");
  }
  Node* n = freeList;
  freeList = n->p.second;
  --heap.freeCount;
  n->type = type;
  // Cuts the free-list link. Left in a CONS or SYMBOL, it would lead the next marking to a FREE
  // node, which ends the program as a bad node type.
  n->p.second = NIL;
  return n;
}

Node* makeFlonum(double value) {
  Node* n = allocateNode(NodeType::FLONUM);
  n->flonum = value;
  return n;
}

Node* consCollecting(Node* a, Node* b) {
  ProtectedCell ca, cb;
  ProtectedCell* saved = protectLocals(ca, cb);
  ca.value = a;
  cb.value = b;
  Node* n = allocateNodeCollecting(NodeType::CONS);
  n->p.first = ca.value;
  n->p.second = cb.value;
  unprotect(saved);
  return n;
}

Node* makeVector(int count) {
  if (count < 0) fail("insufficient vector space");
  ProtectedCell cell;
  ProtectedCell* saved = protectLocals(cell);
  cell.value = allocateNode(NodeType::ARRAY);
  // With count 0 a collection below reads no slots, and if fail leaves this routine the sweep has
  // nothing to release for the abandoned node.
  cell.value->vec.count = 0;
  size_t bytes = static_cast<size_t>(count) * sizeof(Node*);
  Node** slots = nullptr;
  if (count > 0) {
    if (gcStress && stressCollectionDue()) collectGarbage();
    // Zeroed storage is what makes the slots start as NIL.
    slots = static_cast<Node**>(systemAllocate(bytes, true));
    if (!slots) {
      collectAndGrow();
      slots = static_cast<Node**>(systemAllocate(bytes, true));
      if (!slots) fail("insufficient vector space");
    }
    heap.total += static_cast<long>(bytes);
  }
  Node* v = cell.value;
  v->vec.slots = slots;
  v->vec.count = count;
  unprotect(saved);
  return v;
}

// Builds an ARRAY with one extra slot and then changes its type, which works because both kinds
// use the same payload. With count 2 there are 3 slots: klass in slot 0, NIL in slots 1 and 2.
Node* makeObject(Node* klass, int count) {
  ProtectedCell cell;
  ProtectedCell* saved = protectLocals(cell);
  cell.value = klass;
  Node* v = makeVector(count + 1);
  v->vec.slots[0] = cell.value;
  v->type = NodeType::OBJECT;
  unprotect(saved);
  return v;
}

char* allocateStringSpace(long length) {
  if (length < 0) fail("insufficient string space");
  size_t bytes = sizeof(TextHeader) + static_cast<size_t>(length) + 1;
  if (gcStress && obarrayRoot && stressCollectionDue()) collectGarbage();
  void* block = systemAllocate(bytes, false);
  if (!block) {
    collectAndGrow();
    block = systemAllocate(bytes, false);
    if (!block) fail("insufficient string space");
  }
  static_cast<TextHeader*>(block)->length = static_cast<size_t>(length);
  // The header is left out here and in releaseStringSpace, so the two balance: a text of length 5
  // adds 6 and later subtracts 6.
  heap.total += length + 1;
  char* text = reinterpret_cast<char*>(static_cast<TextHeader*>(block) + 1);
  text[0] = '\0';
  return text;
}

char* copyToStringSpace(const char* text) {
  size_t length = std::strlen(text);
  char* copy = allocateStringSpace(static_cast<long>(length));
  std::memcpy(copy, text, length + 1);
  return copy;
}

// Steps back over the header, so it accepts only pointers that allocateStringSpace returned. A
// static text has no header.
void releaseStringSpace(char* text) {
  TextHeader* header = reinterpret_cast<TextHeader*>(text) - 1;
  heap.total -= static_cast<long>(header->length) + 1;
  systemRelease(header);
}

Node* makeStringOfLength(const char* text, size_t length) {
  ProtectedCell cell;
  ProtectedCell* saved = protectLocals(cell);
  // Until the copy is attached, the cleared fields read as isStatic 0 and a null text, so a sweep
  // after a failed allocation releases nothing.
  cell.value = allocateNode(NodeType::STRING);
  // The caller keeps the node that owns the source text reachable, so the
  // text survives the allocations below.
  char* copy = allocateStringSpace(static_cast<long>(length));
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  Node* s = cell.value;
  s->str.isStatic = 0;
  s->str.text = copy;
  unprotect(saved);
  return s;
}

Node* makeString(const char* text) { return makeStringOfLength(text, std::strlen(text)); }

// Leaves the node's own fields as they were; the sweep overwrites them right after the call.
void releaseNodeStorage(Node* n) {
  switch (n->type) {
    case NodeType::STRING:
      if (n->str.isStatic == 0 && n->str.text) releaseStringSpace(n->str.text);
      break;
    case NodeType::FILE:
      if (n->file.handle) closeHostStream(n->file.handle);
      break;
    case NodeType::ARRAY:
    case NodeType::OBJECT:
      if (n->vec.count != 0) {
        heap.total -= static_cast<long>(n->vec.count * sizeof(Node*));
        systemRelease(n->vec.slots);
      }
      break;
    default:
      break;
  }
}

void initTraceStack() {
  size_t bytes = kTraceSlots * sizeof(Node*);
  traceStack = static_cast<Node**>(systemAllocate(bytes, true));
  if (!traceStack) abortError("insufficient memory");
  heap.total += static_cast<long>(bytes);
  // An index of -1 means no computation is running, which collectAndGrow uses to keep the heap
  // small.
  traceIndex = -1;
  breakLevel = 0;
  pollCountdown = 0;
}

int nodeAddress16(const Node* n) {
  if (!n) return 0;
  for (Segment* s = segmentList; s; s = s->next) {
    const Node* first = s->nodes();
    if (n >= first && n < first + s->count) {
      long index = s->firstIndex + (n - first);
      // The remainder plus 1 lies in 1..65535, which keeps 0 for NIL. Index 0 gives 1, index 32767
      // gives -32768 as a signed word, and index 65535 gives 1 again.
      return static_cast<int16_t>(static_cast<uint16_t>(index % 65535 + 1));
    }
  }
  return 0;
}

}  // namespace toval
