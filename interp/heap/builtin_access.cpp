// Built-in registration and the argument operations every handler uses, so
// that the argument errors of the whole system have the same words and the
// same order of checks.
#include "interp/eval/eval.h"
#include "interp/heap/heap.h"
#include "interp/io/io.h"

namespace toval {

// The handler goes into the symbol's global value, the same field variables use, so assigning the
// name globally replaces the built-in. The kind becomes the node type, which decides whether
// evaluateApplication evaluates the arguments first.
void defineBuiltin(const char* name, int kind, Handler handler) {
  ProtectedCell cell;
  ProtectedCell* saved = protectLocals(cell);
  cell.value = internStatic(name);
  Node* n = allocateNode(static_cast<NodeType>(kind));
  n->subr.fn = handler;
  setSymbolGlobalValue(cell.value, n);
  unprotect(saved);
}

// The table must end with an entry whose name is null.
void registerBuiltinTable(const BuiltinEntry* table) {
  for (const BuiltinEntry* e = table; e->name; ++e) defineBuiltin(e->name, e->kind, e->handler);
}

void failTooFewArguments() { fail("too few arguments"); }
void failTooManyArguments() { fail("too many arguments"); }
void failBadArgumentType(Node* value) { failWithValue("bad argument type", value); }

namespace {
inline bool hasType(const Node* a, NodeType type) { return argumentHasType(a, type); }
}  // namespace

// The result is not protected, so a caller that evaluates or allocates again must hold it in a
// cell first.
Node* nextArgEvaluated(Node*& cursor) {
  Node* form = nextArg(cursor);
  return evaluate(form);
}

// The type is checked after evaluation, so the form's side effects have already happened when it
// fails.
Node* nextArgEvaluatedOfType(NodeType type, Node*& cursor) {
  Node* v = nextArgEvaluated(cursor);
  if (!hasType(v, type)) failWithValue("bad argument type", v);
  return v;
}

Node* nextStreamArg(Node*& cursor) {
  Node* a = nextArg(cursor);
  // NIL and lists pass through as streams; a file must still have an open handle.
  if (a == NIL || consp(a)) return a;
  if (filep(a)) {
    if (!a->file.handle) fail("file not open");
    return a;
  }
  failWithValue("bad argument type", a);
}

// Without a keyword the test is the global value of EQL with sense true; :test-not f gives f with
// sense false.
TestKeyword parseTestKeyword(Node*& cursor) {
  TestKeyword k{symbolGlobalValue(sym.eql), true};
  if (!consp(cursor)) return k;
  Node* key = car(cursor);
  if (key == sym.test) k.sense = true;
  else if (key == sym.testNot) k.sense = false;
  else fail("expecting :test or :test-not");
  cursor = cdr(cursor);
  if (!consp(cursor)) fail("no value for keyword argument");
  Node* fn = car(cursor);
  if (symbolp(fn)) fn = evaluate(fn);
  k.function = fn;
  // Leaves the cursor after the pair, where the caller continues.
  cursor = cdr(cursor);
  return k;
}

}  // namespace toval
