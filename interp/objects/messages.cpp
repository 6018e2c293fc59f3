// Message sending: method lookup up the superclass chain, method execution in
// a frame of its own, and the instance and class variables a running method
// sees. A chain or message list that a program has made loop is detected and
// ends the walk, never walked forever.
#include "interp/eval/eval.h"
#include "interp/objects/objects.h"

namespace toval {

namespace {

// Detects a walk that loops back on itself: a superclass chain (a program can
// store any class in SUPERCLASS) or a MESSAGES list made circular. Called once
// per node visited, it answers true when the node was met before on this
// walk: the marked node moves to the current one after 1, 2, 4, 8... steps,
// so a loop is found within a few rounds of it, at the cost of one comparison
// per node.
struct LoopGuard {
  const Node* mark = NIL;
  unsigned span = 1;
  unsigned steps = 0;
  bool seenBefore(const Node* node) {
    if (node == mark) return true;
    if (++steps == span) {
      mark = node;
      span *= 2;
      steps = 0;
    }
    return false;
  }
};
static_assert(std::is_trivially_destructible_v<LoopGuard>);

// SELF and MSGCLASS as the running method sees them: the first binding of
// each from the innermost frame outwards, else the global value. One walk
// finds both. False unless both are objects (outside every method).
bool findMethodContext(Node*& self, Node*& msgClass) {
  Node* selfBinding = NIL;
  Node* classBinding = NIL;
  for (Node* frame = currentEnvironment; consp(frame); frame = cdr(frame)) {
    for (Node* list = car(frame); consp(list); list = cdr(list)) {
      Node* binding = car(list);
      if (!consp(binding)) continue;
      if (car(binding) == sym.self) {
        if (!selfBinding) selfBinding = binding;
      } else if (car(binding) == sym.msgClass) {
        if (!classBinding) classBinding = binding;
      }
    }
    if (selfBinding && classBinding) break;
  }
  self = selfBinding ? cdr(selfBinding) : symbolGlobalValue(sym.self);
  if (!objectp(self)) return false;
  msgClass = classBinding ? cdr(classBinding) : symbolGlobalValue(sym.msgClass);
  return objectp(msgClass);
}

// The storage of the instance or class variable `symbol` visible to the
// running method, searching from MSGCLASS upwards (a method sees the variables
// of the class that defines it and of its superclasses); nullptr when none.
// A name whose slot the receiver lacks (its class was given more variables
// after it was made) or whose CVALS element is missing is not a variable.
Node** findVariablePlace(Node* symbol) {
  Node* self;
  Node* msgClass;
  if (!findMethodContext(self, msgClass)) return nullptr;
  const int selfSlots = vectorCount(self);
  LoopGuard guard;
  for (Node* klass = msgClass; klass; klass = superclassOf(klass)) {
    if (guard.seenBefore(klass)) break;
    const int count = readInstanceVariableCount(klass, kClassIvarCnt);
    int slot = readInstanceVariableCount(klass, kClassIvarTotal) - count + 1;
    Node* names = objectSlot(klass, kClassIvars);
    for (int i = 0; i < count && consp(names); ++i, ++slot, names = cdr(names)) {
      if (car(names) == symbol && slot >= 1 && slot < selfSlots) return &vectorSlots(self)[slot];
    }
    Node* values = objectSlot(klass, kClassCvals);
    const int size = arrayp(values) ? vectorCount(values) : 0;
    names = objectSlot(klass, kClassCvars);
    for (int i = 0; i < size && consp(names); ++i, names = cdr(names)) {
      if (car(names) == symbol) return &vectorSlots(values)[i];
    }
  }
  return nullptr;
}

}  // namespace

int readInstanceVariableCount(const Node* klass, int slot) {
  Node* count = objectSlot(klass, slot);
  if (!fixnump(count)) fail("bad value for instance variable count");
  return lowWord(count);
}

bool lookupInstanceVariable(Node* symbol, Node*& value) {
  // Outside every method the environment is usually empty: one test suffices.
  if (currentEnvironment == NIL && !objectp(symbolGlobalValue(sym.self))) return false;
  Node** place = findVariablePlace(symbol);
  if (!place) return false;
  value = *place;
  return true;
}

bool assignInstanceVariable(Node* symbol, Node* value) {
  if (currentEnvironment == NIL && !objectp(symbolGlobalValue(sym.self))) return false;
  Node** place = findVariablePlace(symbol);
  if (!place) return false;
  *place = value;
  return true;
}

Node* lookupMethod(Node* klass, Node* selector, Node*& foundIn) {
  LoopGuard classes;
  for (Node* k = objectp(klass) ? klass : NIL; k; k = superclassOf(k)) {
    if (classes.seenBefore(k)) break;
    LoopGuard entries;
    for (Node* list = objectSlot(k, kClassMessages); consp(list); list = cdr(list)) {
      if (entries.seenBefore(list)) break;
      Node* entry = car(list);
      if (consp(entry) && car(entry) == selector) {
        foundIn = k;
        return entry;
      }
    }
  }
  foundIn = NIL;
  return NIL;
}

Node* findOrAddMessage(Node* klass, Node* selector) {
  LoopGuard entries;
  for (Node* list = objectSlot(klass, kClassMessages); consp(list); list = cdr(list)) {
    if (entries.seenBefore(list)) break;
    Node* entry = car(list);
    if (consp(entry) && car(entry) == selector) return entry;
  }
  ProtectedCell owner, selectorCell, entry;
  ProtectedCell* saved = protectLocals(owner, selectorCell, entry);
  owner.value = klass;
  selectorCell.value = selector;
  entry.value = cons(selector, NIL);
  Node* messages = cons(entry.value, objectSlot(klass, kClassMessages));
  if (objectp(klass) && kClassMessages < vectorCount(klass)) {
    vectorSlots(klass)[kClassMessages] = messages;
  }
  unprotect(saved);
  return entry.value;
}

Node* executeMethod(Node* receiver, Node* entry, Node* foundIn, Node* args) {
  checkStack();
  ProtectedCell self, entryCell, classCell, argList, method, frame, callerEnv, body, value;
  ProtectedCell* saved =
      protectLocals(self, entryCell, classCell, argList, method, frame, callerEnv, body, value);
  self.value = receiver;
  entryCell.value = entry;
  classCell.value = foundIn;
  argList.value = args;
  // Held here: the body keeps running even if it redefines its own message.
  method.value = cdr(entry);
  if (!subrp(method.value) && !consp(method.value)) fail("bad method");

  // No enclosing environment: a method sees its own bindings, the instance
  // and class variables and global values, not the sender's locals.
  frame.value = newEnvironmentFrame(NIL);
  addBinding(sym.self, self.value, frame.value);
  addBinding(sym.msgClass, classCell.value, frame.value);
  callerEnv.value = currentEnvironment;
  if (subrp(method.value)) {
    currentEnvironment = frame.value;
    value.value = method.value->subr.fn(argList.value);
  } else {
    bindArguments(car(method.value), argList.value, frame.value);
    currentEnvironment = frame.value;
    for (body.value = cdr(method.value); consp(body.value); body.value = cdr(body.value)) {
      value.value = evaluate(car(body.value));
    }
  }
  currentEnvironment = callerEnv.value;

  // Every :NEW, built in or user-defined, initialises what it made.
  if (car(entryCell.value) == sym.kNew && objectp(value.value)) {
    Node* isNewClass;
    Node* isNew = lookupMethod(classOf(value.value), sym.kIsNew, isNewClass);
    if (!isNew) fail("no method for the isnew message");
    executeMethod(value.value, isNew, isNewClass, argList.value);
  }
  unprotect(saved);
  return value.value;
}

Node* sendMessage(Node* object, Node* rest) {
  ProtectedCell receiver, selector, entry, foundIn, args;
  ProtectedCell* saved = protectLocals(receiver, selector, entry, foundIn, args);
  receiver.value = object;
  Node* cursor = rest;
  selector.value = nextArgEvaluatedOfType(NodeType::SYMBOL, cursor);
  if (!objectp(receiver.value)) fail("bad function");
  Node* found;
  // The method is chosen before the arguments are evaluated, and so is the
  // class MSGCLASS will name, whatever those arguments do.
  entry.value = lookupMethod(classOf(receiver.value), selector.value, found);
  if (!entry.value) fail("no method for this message");
  foundIn.value = found;
  args.value = evaluateArguments(cursor);
  Node* result = executeMethod(receiver.value, entry.value, foundIn.value, args.value);
  unprotect(saved);
  return result;
}

}  // namespace toval
