// The heap: nodes and the node store, the collector, symbols and the Obarray,
// built-in registration and the argument operations every handler uses.
// Uses: nothing else of the interpreter except the error entry points of eval
// (the one documented back edge: exhaustion and argument errors are reported
// through fail/failWithValue/abortError).
//
// Vocabulary on declarations: "Can collect." means the call may run a garbage
// collection, so every node the caller still needs must sit in a protected
// cell; "Can exit non-locally." means the call may longjmp past the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace toval {

// Node kinds. The numbers are fixed: TYPE-OF, the printer and the collector
// dispatch on them.
enum class NodeType : uint8_t {
  FREE = 0, SUBR = 1, FSUBR = 2, CONS = 3, SYMBOL = 4, FIXNUM = 5,
  STRING = 6, OBJECT = 7, FILE = 8, FLONUM = 9, ARRAY = 10,
};
constexpr int kLastNodeType = 10;

// Collector flag bits; both are 0 in every node outside a collection.
constexpr uint8_t MARK = 0x01;
constexpr uint8_t LEFT = 0x02;

struct Node;
struct HostStream;  // an open file of the host, owned by a FILE node (io)
using Handler = Node* (*)(Node* args);

// The heap cell: type, flags, and a payload read by type. A CONS or SYMBOL
// uses the two pointer fields; the other kinds overlay them. NIL is the null
// pointer and is not a node.
struct Node {
  NodeType type;
  uint8_t flags;
  uint16_t spare;
  union {
    struct { Node* first; Node* second; } p;       // CONS, SYMBOL, FREE
    struct { Handler fn; Node* unused; } subr;     // SUBR, FSUBR
    int32_t fixnum;                                // FIXNUM
    double flonum;                                 // FLONUM
    struct { intptr_t isStatic; char* text; } str;  // STRING
    struct { intptr_t count; Node** slots; } vec;  // ARRAY, OBJECT
    struct { HostStream* handle; intptr_t saved; } file;  // FILE
  };
};
static_assert(sizeof(Node) <= 24, "a CONS must take at most 24 bytes");
static_assert(std::is_trivially_destructible_v<Node>);

constexpr Node* NIL = nullptr;

// ---- typed tests and accessors (all test for NIL first) ----
inline bool isType(const Node* n, NodeType t) { return n && n->type == t; }
inline bool consp(const Node* n) { return isType(n, NodeType::CONS); }
inline bool symbolp(const Node* n) { return isType(n, NodeType::SYMBOL); }
inline bool fixnump(const Node* n) { return isType(n, NodeType::FIXNUM); }
inline bool flonump(const Node* n) { return isType(n, NodeType::FLONUM); }
inline bool stringp(const Node* n) { return isType(n, NodeType::STRING); }
inline bool arrayp(const Node* n) { return isType(n, NodeType::ARRAY); }
inline bool objectp(const Node* n) { return isType(n, NodeType::OBJECT); }
inline bool filep(const Node* n) { return isType(n, NodeType::FILE); }
inline bool subrp(const Node* n) { return isType(n, NodeType::SUBR); }
inline bool fsubrp(const Node* n) { return isType(n, NodeType::FSUBR); }

inline Node* car(const Node* n) { return n->p.first; }
inline Node* cdr(const Node* n) { return n->p.second; }
inline void setCar(Node* n, Node* v) { n->p.first = v; }
inline void setCdr(Node* n, Node* v) { n->p.second = v; }
// car/cdr that give NIL for anything that is not a CONS
inline Node* safeCar(const Node* n) { return consp(n) ? n->p.first : NIL; }
inline Node* safeCdr(const Node* n) { return consp(n) ? n->p.second : NIL; }

inline Node* symbolCell(const Node* sym) { return sym->p.first; }
inline Node* symbolGlobalValue(const Node* sym) { return sym->p.second; }
inline void setSymbolGlobalValue(Node* sym, Node* v) { sym->p.second = v; }
inline Node* symbolPrintName(const Node* sym) { return symbolCell(sym)->p.first; }
inline Node* symbolPlist(const Node* sym) { return symbolCell(sym)->p.second; }
inline void setSymbolPlist(Node* sym, Node* v) { symbolCell(sym)->p.second = v; }
inline const char* symbolNameText(const Node* sym) { return symbolPrintName(sym)->str.text; }

inline const char* stringText(const Node* s) { return s->str.text ? s->str.text : ""; }
inline int32_t fixnumValue(const Node* n) { return n->fixnum; }
inline double flonumValue(const Node* n) { return n->flonum; }
inline int vectorCount(const Node* n) { return static_cast<int>(n->vec.count); }
inline Node** vectorSlots(const Node* n) { return n->vec.slots; }
// The low 16 bits of a FIXNUM as a signed number: how counts, indexes,
// sizes, character codes and addresses are taken.
inline int lowWord(const Node* n) { return static_cast<int16_t>(static_cast<uint16_t>(n->fixnum)); }

// ---- protection ----
// A cell in a native routine's frame whose value the collector marks while
// the cell is on the chain. Cells are popped by storing the saved head back
// (never by a destructor), so a non-local exit may abandon them freely.
struct ProtectedCell {
  uint16_t tag;
  Node* value;
  ProtectedCell* next;
};
static_assert(std::is_trivially_destructible_v<ProtectedCell>);
static_assert(std::is_trivial_v<ProtectedCell>);

// The group of cells one routine pushed, and the head to restore.
struct ProtectFrame {
  ProtectedCell* saved;
};
static_assert(std::is_trivially_destructible_v<ProtectFrame>);

extern ProtectedCell* protectionHead;

// Sets each cell to NIL and pushes them in order; returns the previous head.
// Never allocates.
template <class... Cells>
inline ProtectedCell* protectLocals(ProtectedCell& first, Cells&... rest) {
  ProtectedCell* saved = protectionHead;
  ProtectedCell* cells[] = {&first, &rest...};
  for (ProtectedCell* c : cells) {
    c->tag = 0;
    c->value = NIL;
    c->next = protectionHead;
    protectionHead = c;
  }
  return saved;
}
inline void unprotect(ProtectedCell* saved) { protectionHead = saved; }

// ---- node store ----
struct HeapCounters {
  int segmentSize;       // 16-bit signed, as ALLOC sets it
  long totalNodes;
  long segmentCount;
  long freeCount;
  long collections;
  long total;            // bytes obtained from the system and not given back
};
extern HeapCounters heap;

void resetNodeStore();
// allocateNode(type), makeFixnum(value) and cons(a, b) are inline below.
// All three can collect; cons protects a and b itself.
Node* makeFlonum(double value);             // Can collect.
Node* makeVector(int count);                // Can collect. ARRAY with count NIL slots.
Node* makeObject(Node* klass, int count);   // Can collect. OBJECT of count+1 slots.
Node* makeString(const char* text);         // Can collect. A STRING owning a copy.
Node* makeStringOfLength(const char* text, size_t length);  // Can collect.
char* allocateStringSpace(long length);     // Can collect. length+1 bytes.
char* copyToStringSpace(const char* text);  // Can collect.
void releaseStringSpace(char* text);
void initTraceStack();                       // Can exit non-locally.

// Trace stack storage (500 slots) and its index; used by eval.
constexpr int kTraceSlots = 500;
extern Node** traceStack;

// Bytes the interpreter may obtain from the system in all (segments, slots,
// texts); a request past it is refused as if the system had refused it.
extern size_t memoryCap;
// Debug: collect at every allocation, or at every n-th with a period n
// (set from TOVAL_GC_STRESS=1 or =n at start).
extern bool gcStress;
extern int gcStressPeriod;

// Allocation fast paths. Taking a node from a non-empty free list cannot
// collect, so it needs no protection; only an empty list (or stress mode)
// takes the out-of-line path that may collect.
extern Node* freeList;
Node* allocateNodeCollecting(NodeType type);  // Can collect. Can exit non-locally.
Node* consCollecting(Node* a, Node* b);       // Can collect.
inline Node* allocateNode(NodeType type) {
  Node* n = freeList;
  if (!n || gcStress) [[unlikely]] return allocateNodeCollecting(type);
  freeList = n->p.second;
  --heap.freeCount;
  n->type = type;
  n->p.second = NIL;
  return n;
}
inline Node* cons(Node* a, Node* b) {
  Node* n = freeList;
  if (!n || gcStress) [[unlikely]] return consCollecting(a, b);
  freeList = n->p.second;
  --heap.freeCount;
  n->type = NodeType::CONS;
  n->p.first = a;
  n->p.second = b;
  return n;
}
inline Node* makeFixnum(int32_t value) {
  Node* n = allocateNode(NodeType::FIXNUM);
  n->fixnum = value;
  return n;
}

// ---- collector ----
void collectGarbage();
void collectAndGrow();
bool addSegment();
void printMemoryStatistics();
// A function the collector calls while marking; used by io to close files
// of reclaimed FILE nodes.
void closeHostStream(HostStream* stream);
// The data-space mapping for PEEK/POKE/ADDRESS-OF (see system built-ins):
// the 16-bit address of a live node, 0 for NIL; stable while the node lives.
int nodeAddress16(const Node* n);

// ---- symbols ----
extern Node* obarrayRoot;     // the symbol *OBARRAY*
extern Node* unboundMarker;   // the symbol *UNBOUND*
constexpr int kObarraySize = 199;

int hashName(const char* text, int size);
Node* makeSymbol(const char* text, bool isStatic);    // Can collect.
Node* internSymbol(const char* text, bool isStatic);  // Can collect. NIL for "NIL".
Node* internStatic(const char* text);                 // Can collect.
void initObarray();                                   // Can collect.
Node* findProperty(Node* sym, Node* indicator);
Node* getProperty(Node* sym, Node* indicator);
void putProperty(Node* sym, Node* value, Node* indicator);  // Can collect.
void removeProperty(Node* sym, Node* indicator);

// ---- built-in registration and argument access ----
struct BuiltinEntry {
  const char* name;     // NULL ends a table
  int16_t kind;         // 1 = SUBR, 2 = FSUBR
  Handler handler;
};
constexpr int16_t kSubr = 1;
constexpr int16_t kFsubr = 2;

void defineBuiltin(const char* name, int kind, Handler handler);  // Can collect.
void registerBuiltinTable(const BuiltinEntry* table);             // Can collect.

// The argument cursor is the handler's own local; each fetch advances it.
// nextArg, nextArgOfType and lastArg are inline below (every handler runs
// them); their errors are raised out of line.
[[noreturn]] void failTooFewArguments();
[[noreturn]] void failTooManyArguments();
[[noreturn]] void failBadArgumentType(Node* value);
inline Node* nextArg(Node*& cursor) {                         // Can exit non-locally.
  if (!consp(cursor)) [[unlikely]] failTooFewArguments();
  Node* a = cursor->p.first;
  cursor = cursor->p.second;
  return a;
}
// A CONS argument may also be NIL (the empty list).
inline bool argumentHasType(const Node* a, NodeType type) {
  if (type == NodeType::CONS) return a == NIL || a->type == NodeType::CONS;
  return a && a->type == type;
}
inline Node* nextArgOfType(NodeType type, Node*& cursor) {    // Can exit non-locally.
  Node* a = nextArg(cursor);
  if (!argumentHasType(a, type)) [[unlikely]] failBadArgumentType(a);
  return a;
}
Node* nextArgEvaluated(Node*& cursor);                        // Can collect.
Node* nextArgEvaluatedOfType(NodeType type, Node*& cursor);   // Can collect.
Node* nextStreamArg(Node*& cursor);                           // Can exit non-locally.
struct TestKeyword { Node* function; bool sense; };
TestKeyword parseTestKeyword(Node*& cursor);                  // Can exit non-locally.
inline void lastArg(Node* cursor) {                           // Can exit non-locally.
  if (cursor != NIL) [[unlikely]] failTooManyArguments();
}
inline bool moreArgs(const Node* cursor) { return cursor != NIL; }

// Standard symbols the whole interpreter uses (made at start-up).
struct StandardSymbols {
  Node *t, *quote, *function, *backquote, *comma, *commaAt, *lambda, *macro, *eql;
  Node *car, *cdr, *nth, *aref, *get, *symbolValue, *symbolPlist;
  Node *test, *testNot, *optional, *rest, *aux;
  Node *standardInput, *standardOutput, *evalHook, *applyHook;
  Node *tracEnable, *traceLimit, *breakEnable;
  Node *kSubr, *kFsubr, *kCons, *kSymbol, *kFixnum, *kFlonum, *kString, *kObject, *kFile, *kArray;
  Node *self, *msgClass, *kNew, *kIsNew;
};
extern StandardSymbols sym;
inline Node* T() { return sym.t; }
inline Node* boolNode(bool b) { return b ? sym.t : NIL; }

// Handlers of the memory and symbol built-ins (GC EXPAND ALLOC MEM; GENSYM
// MAKE-SYMBOL INTERN SYMBOL-NAME SYMBOL-VALUE SYMBOL-PLIST GET PUTPROP REMPROP).
Node* builtinGc(Node* args);
Node* builtinExpand(Node* args);
Node* builtinAlloc(Node* args);
Node* builtinMem(Node* args);
Node* builtinGensym(Node* args);
Node* builtinMakeSymbol(Node* args);
Node* builtinIntern(Node* args);
Node* builtinSymbolName(Node* args);
Node* builtinSymbolValue(Node* args);
Node* builtinSymbolPlist(Node* args);
Node* builtinGet(Node* args);
Node* builtinPutprop(Node* args);
Node* builtinRemprop(Node* args);

// The shared 101-byte scratch buffer for one formatted line.
constexpr int kScratchSize = 101;
extern char scratch[kScratchSize];

}  // namespace toval
