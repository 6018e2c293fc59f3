// The evaluator: dispatch of a form, application of SUBRs, FSUBRs, lambda
// expressions, closures, macros and objects, lambda-list binding, variable
// lookup and assignment, the evaluation hook and the native stack guard.
#include "interp/eval/eval.h"
#include "interp/io/io.h"
#include "interp/objects/objects.h"

namespace toval {

Node* currentEnvironment = NIL;
int traceIndex = -1;
int pollCountdown = 0;
char* stackLimit = nullptr;

namespace {

char* stackFloor = nullptr;          // lowest usable address of the interpreter's stack
constexpr size_t kStackReserve = 4u << 20;  // kept free for error reports and break loops
// True once any binding of SELF has been made or SELF has been assigned
// globally: before that no instance variable can be visible, and lookups skip
// the search for one.
bool instanceVariablesPossible = false;

inline bool instanceVariablesVisible() {
  Node* self = symbolGlobalValue(sym.self);
  return self != NIL && (instanceVariablesPossible || objectp(self));
}

// The first binding of symbol from the innermost frame outwards, or NULL.
// The symbol is compared before the binding's type is tested: only a match
// needs the test, and a binding list may hold anything (EVALHOOK hands
// environments to programs).
inline Node** findBinding(Node* symbol) {
  for (Node* env = currentEnvironment; consp(env); env = env->p.second) {
    for (Node* b = env->p.first; consp(b); b = b->p.second) {
      Node* binding = b->p.first;
      if (binding && binding->p.first == symbol && binding->type == NodeType::CONS)
        return &binding->p.second;
    }
  }
  return nullptr;
}

// findBinding, and in the same walk whether a method context may be current:
// whether the first binding of SELF, else its global value, is an OBJECT.
// When it is not, no instance or class variable can be visible (the object
// system's lookup requires SELF to be an object), and the binding found here
// is the answer.
inline Node** findBindingNoticingSelf(Node* symbol, bool& selfIsObject) {
  Node** found = nullptr;
  Node* selfBinding = NIL;
  for (Node* env = currentEnvironment; consp(env); env = env->p.second) {
    for (Node* b = env->p.first; consp(b); b = b->p.second) {
      Node* binding = b->p.first;
      if (!consp(binding)) continue;
      Node* name = binding->p.first;
      if (name == symbol && !found) found = &binding->p.second;
      if (name == sym.self && !selfBinding) selfBinding = binding;
    }
    if (found && selfBinding) break;
  }
  selfIsObject = objectp(selfBinding ? cdr(selfBinding) : symbolGlobalValue(sym.self));
  return found;
}

// Kept out of line: its four cells would otherwise enlarge the frame of
// every evaluate.
[[gnu::noinline]] Node* evaluateWithHook(Node* form) {
  ProtectedCell list, hook, oldEval, oldApply;
  ProtectedCell* saved = protectLocals(list, hook, oldEval, oldApply);
  list.value = cons(currentEnvironment, NIL);
  list.value = cons(form, list.value);
  hook.value = symbolGlobalValue(sym.evalHook);
  oldEval.value = hook.value;
  oldApply.value = symbolGlobalValue(sym.applyHook);
  setSymbolGlobalValue(sym.evalHook, NIL);
  setSymbolGlobalValue(sym.applyHook, NIL);
  Node* value = applyFunction(hook.value, list.value);
  setSymbolGlobalValue(sym.evalHook, oldEval.value);
  setSymbolGlobalValue(sym.applyHook, oldApply.value);
  unprotect(saved);
  return value;
}

Node* evaluateApplication(Node* form) {
  Node* f = evaluate(car(form));
  // A special form is handed its unevaluated arguments and its node is not
  // used after the call starts, so the call needs no protected cells.
  if (f && f->type == NodeType::FSUBR) return f->subr.fn(cdr(form));
  ProtectedCell fn, args;
  ProtectedCell* saved = protectLocals(fn, args);
  fn.value = f;
  Node* result = NIL;
  if (!f) fail("bad function");
  switch (f->type) {
    case NodeType::SUBR:
      args.value = evaluateArguments(cdr(form));
      result = f->subr.fn(args.value);
      break;
    case NodeType::FSUBR:
      result = f->subr.fn(cdr(form));
      break;
    case NodeType::CONS: {
      Node* expr = f;
      Node* env = currentEnvironment;
      if (consp(car(f))) {
        expr = car(f);
        env = cdr(f);
      }
      Node* head = car(expr);
      if (head == sym.lambda) {
        args.value = evaluateArguments(cdr(form));
        result = applyClosure(expr, args.value, env);
      } else if (head == sym.macro) {
        args.value = applyClosure(expr, cdr(form), env);
        result = evaluate(args.value);
      } else {
        fail("bad function type");
      }
      break;
    }
    case NodeType::OBJECT:
      result = sendMessage(f, cdr(form));
      break;
    default:
      fail("bad function");
  }
  unprotect(saved);
  return result;
}

inline Node* dispatch(Node* form) {
  if (!form) return NIL;
  switch (form->type) {
    case NodeType::CONS:
      return evaluateApplication(form);
    case NodeType::SYMBOL: {
      // lookupVariable's common case inline: no method context possible.
      if (!instanceVariablesVisible()) {
        Node** place = findBinding(form);
        Node* v = place ? *place : symbolGlobalValue(form);
        if (v != unboundMarker) [[likely]] return v;
      }
      return symbolValue(form);
    }
    default:
      return form;
  }
}

}  // namespace

Node* evaluate(Node* form) {
  if (--pollCountdown <= 0) {
    pollCountdown = 100;
    checkBreak();
  }
  if (symbolGlobalValue(sym.evalHook) != NIL) return evaluateWithHook(form);
  checkStack();
  int index = ++traceIndex;
  if (index >= 0 && index < kTraceSlots) traceStack[index] = form;
  Node* value = dispatch(form);
  --traceIndex;
  return value;
}

Node* evaluateUnhooked(Node* form) { return dispatch(form); }

Node* evaluateArguments(Node* list) {
  ProtectedCell head;
  ProtectedCell* saved = protectLocals(head);
  Node* tail = NIL;
  while (list != NIL) {
    if (!consp(list)) fail("bad argument list");
    Node* v = evaluate(car(list));
    Node* cell = cons(v, NIL);
    if (tail) setCdr(tail, cell);
    else head.value = cell;
    tail = cell;
    list = cdr(list);
  }
  unprotect(saved);
  return head.value;
}

Node* applyFunction(Node* fn, Node* args) {
  if (!fn) fail("bad function");
  if (fn->type == NodeType::SUBR) {
    ProtectedCell cf, ca;
    ProtectedCell* saved = protectLocals(cf, ca);
    cf.value = fn;
    ca.value = args;
    Node* v = fn->subr.fn(args);
    unprotect(saved);
    return v;
  }
  if (fn->type == NodeType::CONS) {
    Node* expr = fn;
    Node* env = currentEnvironment;
    if (consp(car(fn))) {
      expr = car(fn);
      env = cdr(fn);
    }
    if (car(expr) != sym.lambda) fail("bad function type");
    ProtectedCell cf;
    ProtectedCell* saved = protectLocals(cf);
    cf.value = fn;
    Node* v = applyClosure(expr, args, env);
    unprotect(saved);
    return v;
  }
  fail("bad function");
}

Node* applyClosure(Node* expr, Node* args, Node* env) {
  Node* rest = cdr(expr);
  if (!consp(rest)) fail("bad function definition");
  Node* formals = car(rest);
  if (formals != NIL && !consp(formals)) fail("bad formal argument list");
  ProtectedCell cExpr, cArgs, cEnv, frame, outer;
  ProtectedCell* saved = protectLocals(cExpr, cArgs, cEnv, frame, outer);
  cExpr.value = expr;
  cArgs.value = args;
  cEnv.value = env;
  frame.value = newEnvironmentFrame(env);
  bindArguments(formals, args, frame.value);
  outer.value = currentEnvironment;
  currentEnvironment = frame.value;
  Node* value = NIL;
  for (Node* body = cdr(cdr(cExpr.value)); consp(body); body = cdr(body)) value = evaluate(car(body));
  currentEnvironment = outer.value;
  unprotect(saved);
  return value;
}

bool isLambdaKeyword(const Node* s) {
  return s && (s == sym.optional || s == sym.rest || s == sym.aux);
}

Node* newEnvironmentFrame(Node* env) { return cons(NIL, env); }

void addBinding(Node* symbol, Node* value, Node* frame) {
  if (symbol == sym.self) instanceVariablesPossible = true;
  // With two nodes on the free list neither CONS can collect: no protection.
  if (freeList && freeList->p.second && !gcStress) {
    Node* binding = cons(symbol, value);
    setCar(frame, cons(binding, car(frame)));
    return;
  }
  ProtectedCell cf;
  ProtectedCell* saved = protectLocals(cf);
  cf.value = frame;
  Node* binding = cons(symbol, value);
  Node* list = cons(binding, car(cf.value));
  setCar(cf.value, list);
  unprotect(saved);
}

void bindArguments(Node* formals, Node* actuals, Node* frame) {
  ProtectedCell cFormals, cActuals, cFrame;
  ProtectedCell* saved = protectLocals(cFormals, cActuals, cFrame);
  cFormals.value = formals;
  cActuals.value = actuals;
  cFrame.value = frame;
  // required
  while (consp(formals) && !isLambdaKeyword(car(formals)) && consp(actuals)) {
    addBinding(car(formals), car(actuals), frame);
    formals = cdr(formals);
    actuals = cdr(actuals);
  }
  // &optional
  if (consp(formals) && car(formals) == sym.optional) {
    formals = cdr(formals);
    while (consp(formals) && !isLambdaKeyword(car(formals)) && consp(actuals)) {
      addBinding(car(formals), car(actuals), frame);
      formals = cdr(formals);
      actuals = cdr(actuals);
    }
    while (consp(formals) && !isLambdaKeyword(car(formals))) {
      addBinding(car(formals), NIL, frame);
      formals = cdr(formals);
    }
  }
  // &rest
  if (consp(formals) && car(formals) == sym.rest) {
    formals = cdr(formals);
    if (!consp(formals) || car(formals) == NIL || isLambdaKeyword(car(formals)))
      fail("symbol missing after &rest");
    addBinding(car(formals), actuals, frame);
    formals = cdr(formals);
    actuals = NIL;
  }
  // &aux
  if (consp(formals) && car(formals) == sym.aux) {
    for (formals = cdr(formals); consp(formals); formals = cdr(formals))
      addBinding(car(formals), NIL, frame);
    formals = NIL;
  }
  if (formals != NIL || actuals != NIL) {
    if (formals == NIL) fail("too many arguments");
    fail("too few arguments");
  }
  unprotect(saved);
}

Node* lookupVariable(Node* symbol) {
  if (instanceVariablesVisible()) {
    bool selfIsObject;
    Node** place = findBindingNoticingSelf(symbol, selfIsObject);
    Node* value;
    if (selfIsObject && lookupInstanceVariable(symbol, value)) return value;
    return place ? *place : symbolGlobalValue(symbol);
  }
  if (Node** place = findBinding(symbol)) return *place;
  return symbolGlobalValue(symbol);
}

Node* lookupLexical(Node* symbol) {
  if (Node** place = findBinding(symbol)) return *place;
  return symbolGlobalValue(symbol);
}

void setVariable(Node* symbol, Node* value) {
  if (instanceVariablesVisible()) {
    bool selfIsObject;
    Node** place = findBindingNoticingSelf(symbol, selfIsObject);
    if (selfIsObject && assignInstanceVariable(symbol, value)) return;
    if (place) *place = value;
    else setSymbolGlobalValue(symbol, value);
    return;
  }
  if (Node** place = findBinding(symbol)) {
    *place = value;
    return;
  }
  setSymbolGlobalValue(symbol, value);
}

Node* symbolValue(Node* symbol) {
  Node* v = lookupVariable(symbol);
  while (v == unboundMarker) {
    failContinuable("try evaluating symbol again", "unbound variable", symbol);
    v = lookupVariable(symbol);
  }
  return v;
}

Node* currentForm() {
  if (traceIndex >= 0 && traceIndex < kTraceSlots) return traceStack[traceIndex];
  return unboundMarker;
}

// ---- native stack guard ----

void initStackLimit(char* stackBase, size_t stackSize) {
  stackFloor = stackBase;
  stackLimit = stackBase + (stackSize > 2 * kStackReserve ? kStackReserve : stackSize / 4);
}

void restoreStackLimit() {
  if (stackFloor) stackLimit = stackFloor + kStackReserve;
}

void stackOverflow() {
  // Give the report and the unwinding the reserve; the jump restores the limit.
  stackLimit = stackFloor ? stackFloor + kStackReserve / 8 : nullptr;
  abortError("stack overflow");
}

}  // namespace toval
