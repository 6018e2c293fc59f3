// Node-kind predicates (ATOM SYMBOLP NUMBERP BOUNDP NULL/NOT LISTP CONSP) and
// the three comparisons EQ, EQL and EQUAL, with the native eqlNodes and
// equalNodes that the :TEST protocol also uses.
#include <cstring>

#include "interp/builtins/builtins.h"
#include "interp/eval/eval.h"
#include "interp/io/io.h"

namespace toval {
namespace {

// Every predicate takes exactly one argument.
Node* singleArg(Node* args) {
  Node* value = nextArg(args);
  lastArg(args);
  return value;
}

}  // namespace

bool eqlNodes(const Node* a, const Node* b) {
  if (a == b) return true;
  if (a == NIL || b == NIL || a->type != b->type) return false;
  switch (a->type) {
    case NodeType::FIXNUM: return fixnumValue(a) == fixnumValue(b);
    case NodeType::FLONUM: return flonumValue(a) == flonumValue(b);
    case NodeType::STRING: return std::strcmp(stringText(a), stringText(b)) == 0;
    default: return false;
  }
}

bool equalNodes(const Node* a, const Node* b) {
  checkStack();
  // Two circular lists compare without end: the walk polls the keyboard now
  // and then, so that Ctrl-C ends it.
  static int pollCountdown = 4096;
  for (;;) {
    if (--pollCountdown <= 0) {
      pollCountdown = 4096;
      checkBreak();
    }
    if (eqlNodes(a, b)) return true;
    if (!consp(a) || !consp(b)) return false;
    const Node* carA = car(a);
    const Node* carB = car(b);
    if (consp(carA) && consp(carB)) {
      if (!equalNodes(carA, carB)) return false;
    } else if (!eqlNodes(carA, carB)) {
      return false;
    }
    a = cdr(a);
    b = cdr(b);
  }
}

Node* builtinAtom(Node* args) { return boolNode(!consp(singleArg(args))); }

Node* builtinSymbolp(Node* args) {
  Node* value = singleArg(args);
  return boolNode(value == NIL || symbolp(value));
}

Node* builtinNumberp(Node* args) {
  Node* value = singleArg(args);
  return boolNode(fixnump(value) || flonump(value));
}

Node* builtinBoundp(Node* args) {
  Node* symbol = nextArgOfType(NodeType::SYMBOL, args);
  lastArg(args);
  return boolNode(lookupVariable(symbol) != unboundMarker);
}

// NULL and NOT
Node* builtinNull(Node* args) { return boolNode(singleArg(args) == NIL); }

Node* builtinListp(Node* args) {
  Node* value = singleArg(args);
  return boolNode(value == NIL || consp(value));
}

Node* builtinConsp(Node* args) { return boolNode(consp(singleArg(args))); }

Node* builtinEq(Node* args) {
  Node* a = nextArg(args);
  Node* b = nextArg(args);
  lastArg(args);
  return boolNode(a == b);
}

Node* builtinEql(Node* args) {
  Node* a = nextArg(args);
  Node* b = nextArg(args);
  lastArg(args);
  return boolNode(eqlNodes(a, b));
}

Node* builtinEqual(Node* args) {
  Node* a = nextArg(args);
  Node* b = nextArg(args);
  lastArg(args);
  return boolNode(equalNodes(a, b));
}

}  // namespace toval
