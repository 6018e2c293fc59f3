// Symbols and the Obarray: the hash, making and interning symbols, property
// lists, and the symbol built-ins. Interned symbols are never removed; a new
// symbol goes to the front of its bucket.
#include <cstdio>
#include <cstring>

#include "interp/eval/eval.h"
#include "interp/heap/heap.h"
#include "interp/heap/heap_internal.h"

namespace toval {

// Builds symbols and finds them by name through a hash table that is itself the value of the
// symbol *OBARRAY*, where a program can reach and replace it. A SYMBOL's first field points to a
// CONS of print name and property list, and its second field is the global value. Interning
// searches one bucket and adds a missing name at its front, while GENSYM and MAKE-SYMBOL leave
// their symbols outside the table. Allocation may collect, so half-built structures hang from
// protected cells. initObarray must run before any interning.
Node* obarrayRoot = NIL;
Node* unboundMarker = NIL;
Node* startupObarray = NIL;
StandardSymbols sym;

namespace {
char gensymPrefix[kScratchSize] = "G";
int16_t gensymCounter = 1;
}  // namespace

// Shifts by two bits and mixes in each byte, keeping 16 bits. For "AB", 65 becomes 260, then 260
// xor 66 is 326, and 326 % 199 selects bucket 127.
int hashName(const char* text, int size) {
  uint16_t h = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    // Bytes from 128 up are sign-extended: 0xE9 becomes -23 and so changes the high bits of the
    // hash too.
    int16_t byte = static_cast<int8_t>(*p);
    h = static_cast<uint16_t>(static_cast<uint16_t>(h << 2) ^ static_cast<uint16_t>(byte));
  }
  int r = static_cast<int16_t>(h) % size;
  // The hash is read as signed, so the remainder can be negative; dropping the sign gives
  // 0..size-1.
  return r < 0 ? -r : r;
}

Node* makeSymbol(const char* text, bool isStatic) {
  ProtectedCell cell;
  ProtectedCell* saved = protectLocals(cell);
  cell.value = allocateNode(NodeType::SYMBOL);
  Node* s = cell.value;
  // A name starting with a colon evaluates to itself. Other symbols get the unbound marker, which
  // is still NIL while the first symbols are made.
  s->p.second = (text[0] == ':') ? s : unboundMarker;
  Node* symCell = allocateNode(NodeType::CONS);
  // Hanging each part on the protected symbol at once keeps it reachable during the allocations
  // that follow.
  cell.value->p.first = symCell;
  Node* name = allocateNode(NodeType::STRING);
  symCell->p.first = name;
  if (isStatic) {
    // The text is used in place, so it must outlive the symbol; isStatic keeps the sweep from
    // releasing it.
    name->str.text = const_cast<char*>(text);
    name->str.isStatic = 1;
  } else {
    char* copy = copyToStringSpace(text);
    name->str.text = copy;
    name->str.isStatic = 0;
  }
  unprotect(saved);
  // The cell is off the chain by now, so the caller must make the symbol reachable before it
  // allocates again.
  return cell.value;
}

namespace {

// The table interning uses: the value of *OBARRAY* when that is a 199-slot
// ARRAY; anything else there is replaced by the start-up table first.
Node* obarrayInUse() {
  Node* table = symbolGlobalValue(obarrayRoot);
  if (arrayp(table) && vectorCount(table) == kObarraySize) return table;
  setSymbolGlobalValue(obarrayRoot, startupObarray);
  return startupObarray;
}

}  // namespace

Node* internSymbol(const char* text, bool isStatic) {
  // NIL is the null pointer, so its name must never get a SYMBOL node.
  if (std::strcmp(text, "NIL") == 0) return NIL;
  Node* table = obarrayInUse();
  int i = hashName(text, kObarraySize);
  for (Node* b = table->vec.slots[i]; consp(b); b = cdr(b)) {
    Node* s = car(b);
    // A program may have stored anything in a bucket: only symbols match.
    if (symbolp(s) && std::strcmp(symbolNameText(s), text) == 0) return s;
  }
  ProtectedCell cell;
  ProtectedCell* saved = protectLocals(cell);
  // The new CONS enters the table only after its symbol exists. If makeSymbol exits with an error,
  // the bucket is unchanged.
  cell.value = allocateNode(NodeType::CONS);
  table = obarrayInUse();
  cell.value->p.second = table->vec.slots[i];
  Node* s = makeSymbol(text, isStatic);
  cell.value->p.first = s;
  table = obarrayInUse();
  table->vec.slots[i] = cell.value;
  unprotect(saved);
  return s;
}

Node* internStatic(const char* text) { return internSymbol(text, true); }

void initObarray() {
  obarrayRoot = makeSymbol("*OBARRAY*", true);
  Node* table = makeVector(kObarraySize);
  setSymbolGlobalValue(obarrayRoot, table);
  startupObarray = table;
  // This symbol is entered by hand because internSymbol needs the table that it holds.
  Node* bucket = cons(obarrayRoot, NIL);
  symbolGlobalValue(obarrayRoot)->vec.slots[hashName("*OBARRAY*", kObarraySize)] = bucket;
  unboundMarker = internStatic("*UNBOUND*");
  // The marker was made while unboundMarker was NIL, so its value has to be set to itself here.
  setSymbolGlobalValue(unboundMarker, unboundMarker);
}

// ---- property lists ----

Node* findProperty(Node* s, Node* indicator) {
  // The list alternates indicator and value, and indicators match by identity. Returning the CONS
  // that holds the value, not the value, lets callers tell a stored NIL from a missing property.
  for (Node* p = symbolPlist(s); consp(p) && consp(cdr(p)); p = cdr(cdr(p)))
    if (car(p) == indicator) return cdr(p);
  return NIL;
}

Node* getProperty(Node* s, Node* indicator) {
  Node* v = findProperty(s, indicator);
  return v ? car(v) : NIL;
}

void putProperty(Node* s, Node* value, Node* indicator) {
  if (Node* v = findProperty(s, indicator)) {
    setCar(v, value);
    return;
  }
  // An existing property is overwritten in place without allocating; a new pair needs two CONS
  // nodes, and either may collect. Adding B 2 to (A 1) gives (B 2 A 1).
  ProtectedCell cs, cv, ci, pair;
  ProtectedCell* saved = protectLocals(cs, cv, ci, pair);
  cs.value = s;
  cv.value = value;
  ci.value = indicator;
  pair.value = cons(ci.value, NIL);
  Node* valueCell = cons(cv.value, symbolPlist(cs.value));
  setCdr(pair.value, valueCell);
  setSymbolPlist(cs.value, pair.value);
  unprotect(saved);
}

// Unlinks each matching pair in one pass: removing A from (A 1 B 2 A 3) first moves the list head
// to B, then ends the list after 2.
void removeProperty(Node* s, Node* indicator) {
  Node* lastKept = NIL;  // value CONS of the last pair that stays
  Node* p = symbolPlist(s);
  while (consp(p) && consp(cdr(p))) {
    Node* next = cdr(cdr(p));
    if (car(p) == indicator) {
      if (lastKept) setCdr(lastKept, next);
      else setSymbolPlist(s, next);
    } else {
      lastKept = cdr(p);
    }
    p = next;
  }
}

// ---- built-ins ----

Node* builtinGensym(Node* args) {
  // A string argument replaces the prefix and a number the counter; both stay in force for later
  // calls.
  if (moreArgs(args)) {
    Node* x = nextArg(args);
    if (stringp(x)) {
      std::snprintf(gensymPrefix, sizeof gensymPrefix, "%s", stringText(x));
      // Leave room for the counter: a prefix is kept to 94 characters.
      gensymPrefix[94] = '\0';
    } else if (fixnump(x)) {
      gensymCounter = static_cast<int16_t>(lowWord(x));
    } else {
      failWithValue("bad argument type", x);
    }
  }
  lastArg(args);
  // The prefix is kept to 94 characters, so the name fits a formatted line.
  char name[kScratchSize + 8];
  // The longest name is 94 characters plus "-32768", which is 100, or 101 bytes with the
  // terminator.
  std::snprintf(name, sizeof name, "%s%d", gensymPrefix, gensymCounter);
  // After 32767 the counter continues at -32768.
  gensymCounter = static_cast<int16_t>(gensymCounter + 1);
  return makeSymbol(name, false);
}

Node* builtinMakeSymbol(Node* args) {
  Node* name = nextArgOfType(NodeType::STRING, args);
  lastArg(args);
  return makeSymbol(stringText(name), false);
}

Node* builtinIntern(Node* args) {
  Node* name = nextArgOfType(NodeType::STRING, args);
  lastArg(args);
  return internSymbol(stringText(name), false);
}

Node* builtinSymbolName(Node* args) {
  // NIL has no SYMBOL node, so it is rejected here as a bad argument type.
  Node* s = nextArgOfType(NodeType::SYMBOL, args);
  lastArg(args);
  // Returns the symbol's own STRING node, not a copy.
  return symbolPrintName(s);
}

Node* builtinSymbolValue(Node* args) {
  Node* s = nextArgOfType(NodeType::SYMBOL, args);
  lastArg(args);
  return symbolValue(s);
}

Node* builtinSymbolPlist(Node* args) {
  Node* s = nextArgOfType(NodeType::SYMBOL, args);
  lastArg(args);
  return symbolPlist(s);
}

Node* builtinGet(Node* args) {
  Node* s = nextArgOfType(NodeType::SYMBOL, args);
  Node* indicator = nextArgOfType(NodeType::SYMBOL, args);
  lastArg(args);
  return getProperty(s, indicator);
}

Node* builtinPutprop(Node* args) {
  Node* s = nextArgOfType(NodeType::SYMBOL, args);
  Node* value = nextArg(args);
  Node* indicator = nextArgOfType(NodeType::SYMBOL, args);
  lastArg(args);
  putProperty(s, value, indicator);
  return value;
}

Node* builtinRemprop(Node* args) {
  Node* s = nextArgOfType(NodeType::SYMBOL, args);
  Node* indicator = nextArgOfType(NodeType::SYMBOL, args);
  lastArg(args);
  removeProperty(s, indicator);
  return NIL;
}

}  // namespace toval
