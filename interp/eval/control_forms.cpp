// The control special forms: conditionals, sequencing, LET and LET*, the PROG
// and DO families with their shared body runner, DOLIST, DOTIMES, CATCH and
// THROW. Binding forms make one environment frame each and pop it on exit.
#include "interp/eval/eval.h"

namespace toval {

namespace {

struct BodyResult {
  bool returned;
  Node* value;
};

// Runs a body of forms and tags under a frame that accepts GO and RETURN.
BodyResult runBody(Node* body) {
  // An empty body (a DO with its work in the steps) evaluates nothing, so no
  // GO or RETURN can come from it: it needs no frame.
  if (!consp(body)) return {false, NIL};
  ContextFrame frame;
  beginContext(&frame, CF_GO | CF_RETURN, body);
  Node* volatile position = body;
  if (TOVAL_ARMED(frame)) {
  } else {
    if (frame.code == CF_RETURN) {
      endContext(&frame);
      return {true, jumpValue};
    }
    position = jumpValue;
  }
  while (consp(position)) {
    Node* element = car(position);
    if (consp(element)) evaluate(element);
    position = cdr(position);
  }
  endContext(&frame);
  return {false, NIL};
}

void bindVariables(Node* bindings, Node* frame) {
  for (; consp(bindings); bindings = cdr(bindings)) {
    Node* binding = car(bindings);
    if (symbolp(binding)) {
      addBinding(binding, NIL, frame);
    } else if (consp(binding)) {
      Node* cursor = binding;
      Node* s = nextArgOfType(NodeType::SYMBOL, cursor);
      Node* value = nextArgEvaluated(cursor);
      addBinding(s, value, frame);
    } else {
      fail("bad binding");
    }
  }
}

// Parallel stepping of at most this many variables keeps the new values in
// protected cells of its own frame instead of a list it would allocate.
constexpr int kSteppedInCells = 8;

// The cell holding the step form of a DO binding (symbol init step), or
// NULL when the binding has none; its symbol, which must be one, in symbol.
Node* stepFormOf(Node* binding, Node*& symbol) {
  if (!consp(binding)) return NIL;
  Node* cursor = binding;
  symbol = nextArgOfType(NodeType::SYMBOL, cursor);
  if (!consp(cursor)) return NIL;
  cursor = cdr(cursor);
  return consp(cursor) ? cursor : NIL;
}

// Steps the variables of a DO: every step form is evaluated before any
// variable is assigned. Returns false, having done nothing, when more than
// kSteppedInCells variables have a step form.
bool stepVariablesInCells(Node* bindings) {
  ProtectedCell values[kSteppedInCells];
  Node* names[kSteppedInCells];
  int count = 0;
  for (Node* p = bindings; consp(p); p = cdr(p)) {
    Node* cursor = car(p);
    if (consp(cursor) && consp(cdr(cursor)) && consp(cdr(cdr(cursor))) && ++count > kSteppedInCells)
      return false;
  }
  ProtectedCell* saved = protectionHead;
  for (int i = 0; i < count; ++i) {
    values[i].tag = 0;
    values[i].value = NIL;
    values[i].next = protectionHead;
    protectionHead = &values[i];
  }
  int n = 0;
  for (; consp(bindings); bindings = cdr(bindings)) {
    Node* s;
    Node* step = stepFormOf(car(bindings), s);
    if (!step) continue;
    names[n] = s;
    values[n].value = evaluate(car(step));
    ++n;
  }
  // Assigned last variable first, as the list below does: when a variable is
  // stepped twice, its first step's value stays.
  for (int i = n - 1; i >= 0; --i) setVariable(names[i], values[i].value);
  unprotect(saved);
  return true;
}

void stepVariables(Node* bindings, bool parallel) {
  if (parallel && stepVariablesInCells(bindings)) return;
  ProtectedCell pending;
  ProtectedCell* saved = protectLocals(pending);
  for (; consp(bindings); bindings = cdr(bindings)) {
    Node* s;
    Node* step = stepFormOf(car(bindings), s);
    if (!step) continue;
    Node* value = evaluate(car(step));
    if (parallel) {
      Node* pair = cons(s, value);
      pending.value = cons(pair, pending.value);
    } else {
      setVariable(s, value);
    }
  }
  // pending holds the last binding first
  for (Node* p = pending.value; consp(p); p = cdr(p)) setVariable(car(car(p)), cdr(car(p)));
  unprotect(saved);
}

Node* evaluateForms(Node* forms) {
  Node* value = NIL;
  for (; consp(forms); forms = cdr(forms)) value = evaluate(car(forms));
  return value;
}

Node* letForm(Node* args, bool sequential, bool prog) {
  Node* bindings = nextArgOfType(NodeType::CONS, args);
  ProtectedCell frame;
  ProtectedCell* saved = protectLocals(frame);
  frame.value = newEnvironmentFrame(currentEnvironment);
  if (sequential) currentEnvironment = frame.value;
  bindVariables(bindings, frame.value);
  if (!sequential) currentEnvironment = frame.value;
  Node* value;
  if (prog) {
    BodyResult r = runBody(args);
    value = r.returned ? r.value : NIL;
  } else {
    value = evaluateForms(args);
  }
  currentEnvironment = cdr(frame.value);
  unprotect(saved);
  return value;
}

Node* doForm(Node* args, bool sequential) {
  Node* bindings = nextArgOfType(NodeType::CONS, args);
  ProtectedCell frame, result;
  ProtectedCell* saved = protectLocals(frame, result);
  frame.value = newEnvironmentFrame(currentEnvironment);
  if (sequential) currentEnvironment = frame.value;
  bindVariables(bindings, frame.value);
  if (!sequential) currentEnvironment = frame.value;
  Node* endClause = nextArgOfType(NodeType::CONS, args);
  Node* test = nextArg(endClause);
  Node* body = args;
  bool returned = false;
  for (;;) {
    if (evaluate(test) != NIL) break;
    BodyResult r = runBody(body);
    if (r.returned) {
      result.value = r.value;
      returned = true;
      break;
    }
    stepVariables(bindings, !sequential);
  }
  if (!returned) result.value = evaluateForms(endClause);
  currentEnvironment = cdr(frame.value);
  unprotect(saved);
  return result.value;
}

}  // namespace

Node* builtinCond(Node* args) {
  while (moreArgs(args)) {
    Node* clause = nextArgOfType(NodeType::CONS, args);
    Node* test = nextArg(clause);
    if (evaluate(test) != NIL) return evaluateForms(clause);
  }
  return NIL;
}

Node* builtinAnd(Node* args) {
  Node* value = sym.t;
  for (; consp(args); args = cdr(args)) {
    value = evaluate(car(args));
    if (value == NIL) break;
  }
  return value;
}

Node* builtinOr(Node* args) {
  Node* value = NIL;
  for (; consp(args); args = cdr(args)) {
    value = evaluate(car(args));
    if (value != NIL) break;
  }
  return value;
}

Node* builtinIf(Node* args) {
  Node* test = nextArg(args);
  Node* thenForm = nextArg(args);
  Node* elseForm = NIL;
  if (moreArgs(args)) elseForm = nextArg(args);
  lastArg(args);
  return evaluate(evaluate(test) != NIL ? thenForm : elseForm);
}

Node* builtinLet(Node* args) { return letForm(args, false, false); }
Node* builtinLetStar(Node* args) { return letForm(args, true, false); }
Node* builtinProg(Node* args) { return letForm(args, false, true); }
Node* builtinProgStar(Node* args) { return letForm(args, true, true); }

Node* builtinGo(Node* args) {
  Node* tag = nextArg(args);
  lastArg(args);
  goToTag(tag);
}

Node* builtinReturn(Node* args) {
  Node* value = NIL;
  if (moreArgs(args)) value = nextArg(args);
  lastArg(args);
  returnFromBlock(value);
}

Node* builtinProg1(Node* args) {
  ProtectedCell kept;
  ProtectedCell* saved = protectLocals(kept);
  kept.value = nextArgEvaluated(args);
  evaluateForms(args);
  unprotect(saved);
  return kept.value;
}

Node* builtinProg2(Node* args) {
  ProtectedCell kept;
  ProtectedCell* saved = protectLocals(kept);
  nextArgEvaluated(args);
  kept.value = nextArgEvaluated(args);
  evaluateForms(args);
  unprotect(saved);
  return kept.value;
}

Node* builtinProgn(Node* args) { return evaluateForms(args); }

Node* builtinDo(Node* args) { return doForm(args, false); }
Node* builtinDoStar(Node* args) { return doForm(args, true); }

namespace {

// Opens the frame of a DOLIST or DOTIMES, its variable bound to NIL.
void openLoopFrame(Node* var, ProtectedCell& frame) {
  frame.value = newEnvironmentFrame(currentEnvironment);
  currentEnvironment = frame.value;
  addBinding(var, NIL, frame.value);
}

// One pass of a DOLIST or DOTIMES body with the variable assigned the value;
// true when a RETURN ended it, its value then in result.
bool loopPassReturned(Node* var, Node* value, Node* body, ProtectedCell& result) {
  setVariable(var, value);
  BodyResult r = runBody(body);
  if (r.returned) result.value = r.value;
  return r.returned;
}

}  // namespace

Node* builtinDolist(Node* args) {
  Node* header = nextArgOfType(NodeType::CONS, args);
  Node* var = nextArgOfType(NodeType::SYMBOL, header);
  ProtectedCell list, frame, result;
  ProtectedCell* saved = protectLocals(list, frame, result);
  list.value = nextArgEvaluatedOfType(NodeType::CONS, header);
  Node* resultForm = moreArgs(header) ? nextArg(header) : NIL;
  openLoopFrame(var, frame);
  bool returned = false;
  for (; !returned && consp(list.value); list.value = cdr(list.value))
    returned = loopPassReturned(var, car(list.value), args, result);
  if (!returned) {
    setVariable(var, NIL);
    result.value = evaluate(resultForm);
  }
  currentEnvironment = cdr(frame.value);
  unprotect(saved);
  return result.value;
}

Node* builtinDotimes(Node* args) {
  Node* header = nextArgOfType(NodeType::CONS, args);
  Node* var = nextArgOfType(NodeType::SYMBOL, header);
  int n = lowWord(nextArgEvaluatedOfType(NodeType::FIXNUM, header));
  Node* resultForm = moreArgs(header) ? nextArg(header) : NIL;
  ProtectedCell frame, result;
  ProtectedCell* saved = protectLocals(frame, result);
  openLoopFrame(var, frame);
  bool returned = false;
  for (int i = 0; !returned && i < n; ++i) returned = loopPassReturned(var, makeFixnum(i), args, result);
  if (!returned) {
    setVariable(var, makeFixnum(n));
    result.value = evaluate(resultForm);
  }
  currentEnvironment = cdr(frame.value);
  unprotect(saved);
  return result.value;
}

Node* builtinCatch(Node* args) {
  ProtectedCell tag, result;
  ProtectedCell* saved = protectLocals(tag, result);
  tag.value = nextArgEvaluated(args);
  ContextFrame frame;
  beginContext(&frame, CF_THROW, tag.value);
  if (TOVAL_ARMED(frame)) {
    result.value = evaluateForms(args);
  } else {
    result.value = jumpValue;
  }
  endContext(&frame);
  unprotect(saved);
  return result.value;
}

Node* builtinThrow(Node* args) {
  Node* tag = nextArg(args);
  Node* value = NIL;
  if (moreArgs(args)) value = nextArg(args);
  lastArg(args);
  throwToTag(tag, value);
}

}  // namespace toval
