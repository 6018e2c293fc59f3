// The classes CLASS and OBJECT, made at start-up, and their built-in methods:
// CLASS :NEW, :ISNEW, :ANSWER and OBJECT :ISNEW, :CLASS, :SHOW, :SENDSUPER.
// Built-in methods are SUBR nodes in message entries; each runs in the frame
// that executeMethod made, so SELF is found in the current environment.
#include "interp/eval/eval.h"
#include "interp/io/io.h"
#include "interp/objects/objects.h"

namespace toval {

Node* classClass = NIL;
Node* objectClass = NIL;

namespace {

// An object's slot count, its class included, must fit a signed 16-bit count.
constexpr int kMaxInstanceVariables = 32766;

// Holds CLASS and OBJECT for the collector whatever a program does to the
// symbols CLASS and OBJECT or to the SUPERCLASS of CLASS: the two globals
// above must never point at reclaimed nodes. The reader upper-cases what is
// typed, so no program names this symbol by accident.
constexpr const char* kClassRootName = "*object-system-classes*";

void setSlot(Node* object, int index, Node* value) { vectorSlots(object)[index] = value; }

// The receiver of the running built-in method.
Node* currentSelf() {
  Node* self = lookupLexical(sym.self);
  if (!objectp(self)) failWithValue("bad argument type", self);
  return self;
}

// The receiver, which a method is about to write class slots into.
Node* currentSelfAsClass() {
  Node* self = currentSelf();
  if (vectorCount(self) <= kClassVariableCount) failWithValue("bad argument type", self);
  return self;
}

// Length of a list of variable names; a list too long for a slot count (or
// one that loops) is refused instead of being counted forever.
int variableListLength(const Node* list) {
  int length = 0;
  for (; consp(list); list = cdr(list)) {
    if (++length > kMaxInstanceVariables) fail("bad value for instance variable count");
  }
  return length;
}

// The number of distinct classes on the chain from `start` up: the whole
// chain when it ends, the classes up to the first repeat when it loops.
// The loop's length is found by letting one pointer run ahead of another that
// jumps to it after 1, 2, 4... steps; the length of the lead-in then comes
// from two pointers that far apart walking until they meet.
int distinctChainLength(Node* start) {
  if (!start) return 0;
  Node* tortoise = start;
  Node* hare = superclassOf(start);
  int power = 1;
  int loopLength = 1;
  while (hare && hare != tortoise) {
    if (power == loopLength) {
      tortoise = hare;
      power *= 2;
      loopLength = 0;
    }
    hare = superclassOf(hare);
    ++loopLength;
  }
  if (!hare) {
    int length = 0;
    for (Node* k = start; k; k = superclassOf(k)) ++length;
    return length;
  }
  tortoise = hare = start;
  for (int i = 0; i < loopLength; ++i) hare = superclassOf(hare);
  int leadIn = 0;
  while (tortoise != hare) {
    tortoise = superclassOf(tortoise);
    hare = superclassOf(hare);
    ++leadIn;
  }
  return leadIn + loopLength;
}

// ---- CLASS ----

// A new instance of the receiving class with IVARTOTAL variables, all NIL.
// Its arguments are for the :ISNEW that executeMethod sends next.
Node* classNew(Node* args) {
  ProtectedCell klass;
  ProtectedCell* saved = protectLocals(klass);
  klass.value = currentSelf();
  const int total = readInstanceVariableCount(klass.value, kClassIvarTotal);
  if (total < 0 || total > kMaxInstanceVariables) fail("bad value for instance variable count");
  Node* object = makeObject(klass.value, total);
  unprotect(saved);
  return object;
}

// Makes the receiver a class: instance variable names, optional class
// variable names, optional superclass (default OBJECT).
Node* classIsNew(Node* args) {
  Node* cursor = args;
  Node* ivars = nextArgOfType(NodeType::CONS, cursor);
  Node* cvars = NIL;
  Node* superclass = objectClass;
  if (moreArgs(cursor)) cvars = nextArgOfType(NodeType::CONS, cursor);
  if (moreArgs(cursor)) superclass = nextArgOfType(NodeType::OBJECT, cursor);
  lastArg(cursor);

  ProtectedCell klass, superCell, cvals, ivarCount, ivarTotal;
  ProtectedCell* saved = protectLocals(klass, superCell, cvals, ivarCount, ivarTotal);
  klass.value = currentSelfAsClass();
  superCell.value = superclass;
  const int count = variableListLength(ivars);
  const int cvarCount = variableListLength(cvars);
  const int total = count + readInstanceVariableCount(superclass, kClassIvarTotal);
  // Everything is made before anything is stored, so a failed allocation
  // leaves the receiver as it was.
  cvals.value = makeVector(cvarCount);
  ivarCount.value = makeFixnum(count);
  ivarTotal.value = makeFixnum(total);
  setSlot(klass.value, kClassIvars, ivars);
  setSlot(klass.value, kClassCvars, cvars);
  setSlot(klass.value, kClassCvals, cvals.value);
  setSlot(klass.value, kClassSuperclass, superCell.value);
  setSlot(klass.value, kClassIvarCnt, ivarCount.value);
  setSlot(klass.value, kClassIvarTotal, ivarTotal.value);
  Node* result = klass.value;
  unprotect(saved);
  return result;
}

// Defines or redefines the receiver's method for a selector; a redefined
// message keeps its entry, so existing instances see the new method.
Node* classAnswer(Node* args) {
  Node* cursor = args;
  Node* selector = nextArgOfType(NodeType::SYMBOL, cursor);
  Node* formals = nextArgOfType(NodeType::CONS, cursor);
  Node* body = nextArgOfType(NodeType::CONS, cursor);
  lastArg(cursor);

  ProtectedCell klass, method;
  ProtectedCell* saved = protectLocals(klass, method);
  klass.value = currentSelfAsClass();
  method.value = cons(formals, body);
  Node* entry = findOrAddMessage(klass.value, selector);
  setCdr(entry, method.value);
  Node* result = klass.value;
  unprotect(saved);
  return result;
}

// ---- OBJECT ----

Node* objectIsNew(Node* args) {
  lastArg(args);
  return currentSelf();
}

Node* objectClassOf(Node* args) {
  lastArg(args);
  return classOf(currentSelf());
}

// Writes the receiver, its class and its instance variables, class by class
// from its own class up, each in IVARS order. Class variables are not shown.
Node* objectShow(Node* args) {
  Node* cursor = args;
  Node* stream = moreArgs(cursor) ? nextStreamArg(cursor) : symbolGlobalValue(sym.standardOutput);
  lastArg(cursor);

  ProtectedCell self, out, klass, names;
  ProtectedCell* saved = protectLocals(self, out, klass, names);
  self.value = currentSelf();
  out.value = stream;
  writeText(out.value, "Object is ");
  printNode(out.value, self.value, true);
  writeText(out.value, ", Class is ");
  printNode(out.value, classOf(self.value), true);
  writeNewline(out.value);

  // Printing evaluates nothing, so the chain cannot change meanwhile; a
  // looping chain shows each class once.
  klass.value = classOf(self.value);
  const int classes = distinctChainLength(klass.value);
  for (int c = 0; c < classes; ++c, klass.value = superclassOf(klass.value)) {
    const int count = readInstanceVariableCount(klass.value, kClassIvarCnt);
    int slot = readInstanceVariableCount(klass.value, kClassIvarTotal) - count + 1;
    names.value = objectSlot(klass.value, kClassIvars);
    for (int i = 0; i < count && consp(names.value); ++i, ++slot, names.value = cdr(names.value)) {
      if (slot < 1 || slot >= vectorCount(self.value)) continue;  // not in this object
      writeText(out.value, "  ");
      printNode(out.value, car(names.value), true);
      writeText(out.value, " = ");
      printNode(out.value, vectorSlots(self.value)[slot], true);
      writeNewline(out.value);
    }
  }
  Node* result = self.value;
  unprotect(saved);
  return result;
}

// Sends the selector to SELF with the lookup starting above the receiver's
// own class (not above the class of the method that sends it).
Node* objectSendSuper(Node* args) {
  Node* cursor = args;
  Node* selector = nextArgOfType(NodeType::SYMBOL, cursor);
  Node* self = currentSelf();
  Node* found;
  Node* entry = lookupMethod(superclassOf(classOf(self)), selector, found);
  if (!entry) fail("no method for this message");
  return executeMethod(self, entry, found, cursor);
}

void addBuiltinMethod(Node* klass, const char* selector, Handler handler) {
  ProtectedCell method;
  ProtectedCell* saved = protectLocals(method);
  method.value = allocateNode(NodeType::SUBR);
  method.value->subr.fn = handler;
  Node* entry = findOrAddMessage(klass, internStatic(selector));
  setCdr(entry, method.value);
  unprotect(saved);
}

}  // namespace

void initObjectSystem() {
  // Symbols live in the Obarray, so plain locals to them stay valid.
  sym.self = internStatic("SELF");
  sym.msgClass = internStatic("MSGCLASS");
  sym.kNew = internStatic(":NEW");
  sym.kIsNew = internStatic(":ISNEW");
  Node* classSymbol = internStatic("CLASS");
  Node* objectSymbol = internStatic("OBJECT");
  Node* rootSymbol = internStatic(kClassRootName);

  // CLASS is its own class; each class becomes reachable through its symbol
  // before the next allocation.
  classClass = makeObject(NIL, kClassVariableCount);
  setSlot(classClass, 0, classClass);
  setSymbolGlobalValue(classSymbol, classClass);
  objectClass = makeObject(classClass, kClassVariableCount);
  setSymbolGlobalValue(objectSymbol, objectClass);
  setSymbolGlobalValue(rootSymbol, cons(classClass, objectClass));
  setSlot(classClass, kClassSuperclass, objectClass);
  setSlot(classClass, kClassIvarCnt, makeFixnum(kClassVariableCount));
  setSlot(classClass, kClassIvarTotal, makeFixnum(kClassVariableCount));
  setSlot(objectClass, kClassIvarCnt, makeFixnum(0));
  setSlot(objectClass, kClassIvarTotal, makeFixnum(0));

  // Pushed last slot first, so IVARS lists them in slot order.
  static constexpr const char* kClassVariableNames[] = {
      "IVARTOTAL", "IVARCNT", "SUPERCLASS", "CVALS", "CVARS", "IVARS", "MESSAGES"};
  for (const char* name : kClassVariableNames) {
    Node* symbol = internStatic(name);
    setSlot(classClass, kClassIvars, cons(symbol, objectSlot(classClass, kClassIvars)));
  }

  // Each entry goes to the front: MESSAGES end up in the reverse order.
  addBuiltinMethod(classClass, ":NEW", classNew);
  addBuiltinMethod(classClass, ":ISNEW", classIsNew);
  addBuiltinMethod(classClass, ":ANSWER", classAnswer);
  addBuiltinMethod(objectClass, ":ISNEW", objectIsNew);
  addBuiltinMethod(objectClass, ":CLASS", objectClassOf);
  addBuiltinMethod(objectClass, ":SHOW", objectShow);
  addBuiltinMethod(objectClass, ":SENDSUPER", objectSendSuper);
}

}  // namespace toval
