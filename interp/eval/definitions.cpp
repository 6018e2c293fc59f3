// The evaluation and definition built-ins: EVAL, APPLY, FUNCALL, QUOTE,
// FUNCTION, BACKQUOTE (template expansion), SET, SETQ, SETF with its places,
// DEFUN and DEFMACRO.
#include "interp/eval/eval.h"

namespace toval {

namespace {

// A symbol is evaluated just once. If its value is another symbol, that one is not followed, and
// applyFunction rejects it with "bad function".
Node* functionValueOf(Node* fn) { return symbolp(fn) ? evaluate(fn) : fn; }

// Fills in a backquote template: COMMA forms are evaluated, COMMA-AT forms
// are spliced; everything else is copied cell by cell along the cdr chain.
Node* expandTemplate(Node* tmpl) {
  checkStack();
  if (!consp(tmpl)) return tmpl;
  ProtectedCell cTmpl, head, value;
  ProtectedCell* saved = protectLocals(cTmpl, head, value);
  cTmpl.value = tmpl;
  Node* tail = NIL;  // last cell of the result so far (reachable from head)
  Node* rest = tmpl;
  Node* result = NIL;
  for (;;) {
    // Sharing an atom tail keeps dotted templates dotted, and NIL ends a proper list here.
    if (!consp(rest)) {
      result = rest;  // an atom tail is shared
      break;
    }
    // Tested on the rest of the list, not on its element, so it covers both a template that is
    // itself a comma form and a comma in tail position: (a comma x) with x bound to (1 2) gives (a
    // 1 2).
    if (car(rest) == sym.comma) {
      if (!consp(cdr(rest))) fail("bad comma expression");
      result = evaluate(car(cdr(rest)));
      break;
    }
    Node* element = car(rest);
    if (consp(element) && car(element) == sym.commaAt) {
      if (!consp(cdr(element))) fail("bad comma-at expression");
      value.value = evaluate(car(cdr(element)));
      // The spliced list is copied because later cells are linked on with setCdr, which would
      // otherwise alter the evaluated list itself. A value that is not a list adds nothing.
      for (Node* v = value.value; consp(v); v = cdr(v)) {
        Node* cell = cons(car(v), NIL);
        if (tail) setCdr(tail, cell);
        else head.value = cell;
        tail = cell;
      }
    } else {
      value.value = expandTemplate(element);
      Node* cell = cons(value.value, NIL);
      if (tail) setCdr(tail, cell);
      else head.value = cell;
      tail = cell;
    }
    rest = cdr(rest);
  }
  // Link the tail result: the evaluated comma tail, the shared atom, or NIL.
  Node* out;
  // Without a tail no cell was made, so the result itself is the whole expansion.
  if (tail) {
    setCdr(tail, result);
    out = head.value;
  } else {
    out = result;
  }
  unprotect(saved);
  return out;
}

// Stores an already evaluated value into an unevaluated place form such as (get s p), evaluating
// the subforms from left to right. In each branch lastArg comes before the store, so a form it
// rejects leaves the place unchanged.
void assignPlace(Node* place, Node* value) {
  ProtectedCell cv, target;
  ProtectedCell* saved = protectLocals(cv, target);
  // Evaluating the subforms can collect, and the new value may be reachable from nowhere else yet.
  cv.value = value;
  Node* cursor = place;
  Node* head = nextArgOfType(NodeType::SYMBOL, cursor);
  if (head == sym.get) {
    target.value = nextArgEvaluatedOfType(NodeType::SYMBOL, cursor);
    Node* indicator = nextArgEvaluatedOfType(NodeType::SYMBOL, cursor);
    lastArg(cursor);
    putProperty(target.value, cv.value, indicator);
  } else if (head == sym.symbolValue) {
    target.value = nextArgEvaluatedOfType(NodeType::SYMBOL, cursor);
    lastArg(cursor);
    setSymbolGlobalValue(target.value, cv.value);
  } else if (head == sym.symbolPlist) {
    target.value = nextArgEvaluatedOfType(NodeType::SYMBOL, cursor);
    lastArg(cursor);
    setSymbolPlist(target.value, cv.value);
  } else if (head == sym.car || head == sym.cdr) {
    target.value = nextArgEvaluatedOfType(NodeType::CONS, cursor);
    lastArg(cursor);
    // For a NIL target the store is skipped without an error.
    if (target.value) {
      if (head == sym.car) setCar(target.value, cv.value);
      else setCdr(target.value, cv.value);
    }
  } else if (head == sym.nth) {
    target.value = nextArgEvaluatedOfType(NodeType::FIXNUM, cursor);
    Node* list = nextArgEvaluatedOfType(NodeType::CONS, cursor);
    lastArg(cursor);
    int n = lowWord(target.value);
    // Counts from zero: n = 2 on (a b c) takes two steps and replaces c. If the list runs out
    // first, nothing is stored.
    while (n > 0 && consp(list)) {
      list = cdr(list);
      --n;
    }
    if (consp(list)) setCar(list, cv.value);
  } else if (head == sym.aref) {
    target.value = nextArgEvaluatedOfType(NodeType::ARRAY, cursor);
    Node* index = nextArgEvaluatedOfType(NodeType::FIXNUM, cursor);
    lastArg(cursor);
    int i = lowWord(index);
    // The slot is written directly below, so the range must be checked here: a vector of 3 accepts
    // 0 to 2.
    if (i < 0 || i >= vectorCount(target.value)) failWithValue("index out of range", index);
    vectorSlots(target.value)[i] = cv.value;
  } else {
    fail("bad place form");
  }
  unprotect(saved);
}

// Builds ((head formals . body) . environment), the closure shape that evaluateApplication
// recognises by its car being a list. The name and formals are taken unevaluated.
Node* defineClosure(Node* args, Node* head) {
  Node* name = nextArgOfType(NodeType::SYMBOL, args);
  Node* formals = nextArgOfType(NodeType::CONS, args);
  Node* body = args;
  ProtectedCell expr;
  ProtectedCell* saved = protectLocals(expr);
  expr.value = cons(formals, body);
  expr.value = cons(head, expr.value);
  expr.value = cons(expr.value, currentEnvironment);
  // Assigns like SETQ: a visible local binding of the name is changed in preference to the global
  // value.
  setVariable(name, expr.value);
  unprotect(saved);
  return name;
}

}  // namespace

Node* builtinEval(Node* args) {
  Node* form = nextArg(args);
  lastArg(args);
  return evaluate(form);
}

Node* builtinApply(Node* args) {
  Node* fn = nextArg(args);
  Node* list = nextArgOfType(NodeType::CONS, args);
  lastArg(args);
  ProtectedCell cf;
  ProtectedCell* saved = protectLocals(cf);
  cf.value = functionValueOf(fn);
  Node* v = applyFunction(cf.value, list);
  unprotect(saved);
  return v;
}

// The rest of the argument list is passed on without copying, so a &rest parameter can share its
// cells.
Node* builtinFuncall(Node* args) {
  Node* fn = nextArg(args);
  ProtectedCell cf;
  ProtectedCell* saved = protectLocals(cf);
  cf.value = functionValueOf(fn);
  Node* v = applyFunction(cf.value, args);
  unprotect(saved);
  return v;
}

Node* builtinQuote(Node* args) {
  Node* datum = nextArg(args);
  lastArg(args);
  return datum;
}

Node* builtinFunction(Node* args) {
  Node* x = nextArg(args);
  lastArg(args);
  // A lambda expression captures the current environment here; a symbol instead yields its
  // ordinary variable value.
  if (consp(x) && car(x) == sym.lambda) return cons(x, currentEnvironment);
  if (symbolp(x)) return symbolValue(x);
  failWithValue("not a function", x);
}

Node* builtinBackquote(Node* args) {
  Node* tmpl = nextArg(args);
  lastArg(args);
  return expandTemplate(tmpl);
}

Node* builtinSet(Node* args) {
  Node* s = nextArgOfType(NodeType::SYMBOL, args);
  Node* value = nextArg(args);
  lastArg(args);
  setVariable(s, value);
  return value;
}

Node* builtinSetq(Node* args) {
  Node* value = NIL;
  // Pairs are handled in order, so later forms see earlier assignments: (setq a 1 b a) sets b to
  // 1.
  while (moreArgs(args)) {
    Node* s = nextArgOfType(NodeType::SYMBOL, args);
    value = nextArgEvaluated(args);
    setVariable(s, value);
  }
  return value;
}

Node* builtinSetf(Node* args) {
  ProtectedCell cv;
  ProtectedCell* saved = protectLocals(cv);
  while (moreArgs(args)) {
    Node* place = nextArg(args);
    // The value is evaluated before any subform of the place, and stays protected while
    // assignPlace evaluates those.
    cv.value = nextArgEvaluated(args);
    if (symbolp(place)) setVariable(place, cv.value);
    else if (consp(place)) assignPlace(place, cv.value);
    else fail("bad place form");
  }
  unprotect(saved);
  return cv.value;
}

Node* builtinDefun(Node* args) { return defineClosure(args, sym.lambda); }
// Differs from DEFUN in the head symbol alone, which makes evaluateApplication bind the arguments
// unevaluated and then evaluate the expansion.
Node* builtinDefmacro(Node* args) { return defineClosure(args, sym.macro); }

}  // namespace toval
