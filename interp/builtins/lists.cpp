// List built-ins: the c...r accessors, construction (CONS LIST APPEND REVERSE),
// walking (LAST NTH NTHCDR LENGTH), searching and editing under the :TEST
// protocol (MEMBER ASSOC SUBST SUBLIS REMOVE DELETE), destructive operations
// (RPLACA RPLACD NCONC) and the four mapping functions.
// Every loop follows cdrs iteratively; only SUBST and SUBLIS recurse, on cars.
#include <cstddef>

#include "interp/builtins/builtins.h"
#include "interp/eval/eval.h"
#include "interp/io/io.h"

namespace toval {
namespace {

// A circular list makes a walk endless: the walks that neither allocate nor
// evaluate poll the keyboard now and then, so that Ctrl-C ends them.
int walkPollCountdown = 4096;
inline void pollWhileWalking() {
  if (--walkPollCountdown <= 0) {
    walkPollCountdown = 4096;
    checkBreak();
  }
}

// ---- c...r ----

// Follows a path of 'a' (car) and 'd' (cdr) steps, in order of application.
// A NIL reached early gives NIL; a non-NIL atom with steps left is an error.
Node* followPath(Node* args, const char* steps) {
  Node* value = nextArgOfType(NodeType::CONS, args);
  lastArg(args);
  for (const char* s = steps; *s; ++s) {
    if (value == NIL) return NIL;
    if (!consp(value)) fail("bad argument");
    value = (*s == 'a') ? car(value) : cdr(value);
  }
  return value;
}

// ---- list building ----

// A list under construction: the head sits in a protected cell owned by the
// caller, the tail is reachable from the head, so appending needs no further
// protection. Appending is constant time.
struct ListBuilder {
  ProtectedCell* head;
  Node* tail;
};

// Adds value at the end. Can collect: value must be reachable by the caller
// (cons protects it during its own allocation).
Node* appendElement(ListBuilder& b, Node* value) {
  Node* cell = cons(value, NIL);
  if (b.tail == NIL) {
    b.head->value = cell;
  } else {
    setCdr(b.tail, cell);
  }
  b.tail = cell;
  return cell;
}

// ---- the :TEST protocol ----

// Applies the test function to (a b) and compares the outcome with the
// sense. The three comparison built-ins are answered directly: calling their
// handlers has no effect beyond the answer, so skipping the argument list
// changes nothing but the speed. fn must be protected by the caller.
bool passesTest(Node* fn, bool sense, Node* a, Node* b) {
  if (subrp(fn)) {
    Handler h = fn->subr.fn;
    if (h == &builtinEql) return eqlNodes(a, b) == sense;
    if (h == &builtinEq) return (a == b) == sense;
    if (h == &builtinEqual) return equalNodes(a, b) == sense;
  }
  ProtectedCell first, second, list;
  ProtectedCell* saved = protectLocals(first, second, list);
  first.value = a;
  second.value = b;
  list.value = cons(second.value, NIL);
  list.value = cons(first.value, list.value);
  Node* result = applyFunction(fn, list.value);
  unprotect(saved);
  return (result != NIL) == sense;
}

// The state of one :TEST-using call: the function (protected) and the sense.
struct TestState {
  Node* fn;
  bool sense;
};

// Searches an association list as ASSOC does: the first element that is a
// CONS and whose car passes the test against item (item first, the car of
// the pair second). Returns NIL when none does.
// The list walk keeps its position in a protected cell: a test function may
// edit the list under the walk.
Node* findPair(const TestState& test, Node* item, Node* pairs) {
  ProtectedCell cursor, keep;
  ProtectedCell* saved = protectLocals(cursor, keep);
  keep.value = item;
  for (cursor.value = pairs; consp(cursor.value); cursor.value = cdr(cursor.value)) {
    pollWhileWalking();
    Node* pair = car(cursor.value);
    if (consp(pair) && passesTest(test.fn, test.sense, keep.value, car(pair))) {
      unprotect(saved);
      return pair;
    }
  }
  unprotect(saved);
  return NIL;
}

// SUBST and SUBLIS share the tree walk; they differ in how a subtree is
// matched. A match returns true and its replacement in out.
struct TreeEdit {
  TestState test;
  Node* replacement;  // SUBST: the new item
  Node* key;          // SUBST: the old item; SUBLIS: the list of pairs
  bool byPairs;       // SUBLIS
};

bool matchSubtree(const TreeEdit& edit, Node* tree, Node*& out) {
  if (edit.byPairs) {
    Node* pair = findPair(edit.test, tree, edit.key);
    if (pair == NIL) return false;
    out = cdr(pair);
    return true;
  }
  if (!passesTest(edit.test.fn, edit.test.sense, tree, edit.key)) return false;
  out = edit.replacement;
  return true;
}

// Copies tree, replacing every matching subtree (NIL tails included). The
// cdr chain of each level is copied in a loop; the recursion is on cars
// only, with a stack check per level so that a deep car chain ends in an
// error report. The nodes of edit are protected by the caller.
Node* editTree(const TreeEdit& edit, Node* tree) {
  checkStack();
  Node* replaced;
  if (matchSubtree(edit, tree, replaced)) return replaced;
  if (!consp(tree)) return tree;

  ProtectedCell head, cursor;
  ProtectedCell* saved = protectLocals(head, cursor);
  ListBuilder out{&head, NIL};
  cursor.value = tree;
  for (;;) {
    // cursor is a CONS that did not match: copy its car, then go on with its cdr
    Node* copiedCar = editTree(edit, car(cursor.value));
    appendElement(out, copiedCar);
    cursor.value = cdr(cursor.value);
    if (matchSubtree(edit, cursor.value, replaced)) {
      setCdr(out.tail, replaced);
      break;
    }
    if (!consp(cursor.value)) {
      setCdr(out.tail, cursor.value);
      break;
    }
  }
  unprotect(saved);
  return head.value;
}

// ---- NTH and NTHCDR ----

Node* nthStep(Node* args, bool wantCar) {
  int n = lowWord(nextArgOfType(NodeType::FIXNUM, args));
  if (n < 0) fail("bad argument");
  Node* list = nextArgOfType(NodeType::CONS, args);
  if (list == NIL) fail("bad argument");
  lastArg(args);
  while (consp(list) && n > 0) {
    list = cdr(list);
    --n;
  }
  if (wantCar && consp(list)) return car(list);
  return list;
}

// ---- mapping ----

// The shared routine of MAPC, MAPCAR, MAPL and MAPLIST. The cursors live in a
// private list (one cell per list argument, the car being the cursor) so that
// any number of lists is handled without fixed storage; the whole mapping
// stops when the first cursor runs out.
Node* mapLists(Node* args, bool useCars, bool collect) {
  ProtectedCell fn, first, cursors, stepArgs, result;
  ProtectedCell* saved = protectLocals(fn, first, cursors, stepArgs, result);
  fn.value = nextArg(args);
  first.value = nextArgOfType(NodeType::CONS, args);

  ListBuilder cursorList{&cursors, NIL};
  appendElement(cursorList, first.value);
  while (moreArgs(args)) {
    Node* list = nextArgOfType(NodeType::CONS, args);
    appendElement(cursorList, list);
  }
  if (symbolp(fn.value)) fn.value = symbolValue(fn.value);

  ListBuilder results{&result, NIL};
  for (;;) {
    for (Node* c = cursors.value; c != NIL; c = cdr(c)) {
      if (!consp(car(c))) {
        unprotect(saved);
        return collect ? result.value : first.value;
      }
    }
    // A fresh argument list per step: the function may keep it (&REST).
    stepArgs.value = NIL;
    ListBuilder step{&stepArgs, NIL};
    for (Node* c = cursors.value; c != NIL; c = cdr(c)) {
      Node* position = car(c);
      appendElement(step, useCars ? car(position) : position);
      setCar(c, cdr(car(c)));
    }
    if (collect) {
      Node* cell = appendElement(results, NIL);
      setCar(cell, applyFunction(fn.value, stepArgs.value));
    } else {
      applyFunction(fn.value, stepArgs.value);
    }
  }
}

// Fetches the optional :TEST/:TEST-NOT pair and ends the argument list.
TestState finishTestArgs(Node*& args) {
  TestKeyword k = parseTestKeyword(args);
  lastArg(args);
  return TestState{k.function, k.sense};
}

// Walks a list argument to its last CONS (the list must be a CONS).
Node* lastCons(Node* list) {
  while (consp(cdr(list))) {
    pollWhileWalking();
    list = cdr(list);
  }
  return list;
}

}  // namespace

// ---- accessors ----

Node* builtinCar(Node* args) { return followPath(args, "a"); }
Node* builtinCdr(Node* args) { return followPath(args, "d"); }
Node* builtinCaar(Node* args) { return followPath(args, "aa"); }
Node* builtinCadr(Node* args) { return followPath(args, "da"); }
Node* builtinCdar(Node* args) { return followPath(args, "ad"); }
Node* builtinCddr(Node* args) { return followPath(args, "dd"); }

// ---- construction ----

Node* builtinCons(Node* args) {
  Node* a = nextArg(args);
  Node* b = nextArg(args);
  lastArg(args);
  return cons(a, b);
}

Node* builtinList(Node* args) {
  ProtectedCell head;
  ProtectedCell* saved = protectLocals(head);
  ListBuilder out{&head, NIL};
  while (moreArgs(args)) {
    Node* value = nextArg(args);
    appendElement(out, value);
  }
  unprotect(saved);
  return head.value;
}

Node* builtinAppend(Node* args) {
  // Type errors come before anything is made.
  for (Node* check = args; moreArgs(check);) nextArgOfType(NodeType::CONS, check);

  ProtectedCell head;
  ProtectedCell* saved = protectLocals(head);
  ListBuilder out{&head, NIL};
  while (moreArgs(args)) {
    Node* list = nextArgOfType(NodeType::CONS, args);
    for (; consp(list); list = cdr(list)) appendElement(out, car(list));
  }
  unprotect(saved);
  return head.value;
}

Node* builtinReverse(Node* args) {
  Node* list = nextArgOfType(NodeType::CONS, args);
  lastArg(args);
  ProtectedCell result;
  ProtectedCell* saved = protectLocals(result);
  for (; consp(list); list = cdr(list)) result.value = cons(car(list), result.value);
  unprotect(saved);
  return result.value;
}

// ---- walking ----

Node* builtinLast(Node* args) {
  Node* list = nextArgOfType(NodeType::CONS, args);
  lastArg(args);
  if (list == NIL) return NIL;
  list = lastCons(list);
  return cdr(list) != NIL ? cdr(list) : list;
}

Node* builtinNth(Node* args) { return nthStep(args, true); }
Node* builtinNthcdr(Node* args) { return nthStep(args, false); }

Node* builtinLength(Node* args) {
  Node* value = nextArg(args);
  lastArg(args);
  long count = 0;
  if (value == NIL || consp(value)) {
    for (; consp(value); value = cdr(value)) {
      ++count;
      pollWhileWalking();
    }
  } else if (stringp(value)) {
    const char* text = stringText(value);
    while (text[count]) ++count;
  } else if (arrayp(value)) {
    count = vectorCount(value);
  } else {
    failWithValue("bad argument type", value);
  }
  return makeFixnum(static_cast<int32_t>(count));
}

// ---- searching and editing ----

Node* builtinMember(Node* args) {
  Node* item = nextArg(args);
  Node* list = nextArgOfType(NodeType::CONS, args);
  TestState test = finishTestArgs(args);
  ProtectedCell fn, keep, cursor;
  ProtectedCell* saved = protectLocals(fn, keep, cursor);
  fn.value = test.fn;
  keep.value = item;
  for (cursor.value = list; consp(cursor.value); cursor.value = cdr(cursor.value)) {
    pollWhileWalking();
    if (passesTest(fn.value, test.sense, keep.value, car(cursor.value))) {
      unprotect(saved);
      return cursor.value;
    }
  }
  unprotect(saved);
  return NIL;
}

Node* builtinAssoc(Node* args) {
  Node* item = nextArg(args);
  Node* pairs = nextArgOfType(NodeType::CONS, args);
  TestState test = finishTestArgs(args);
  ProtectedCell fn;
  ProtectedCell* saved = protectLocals(fn);
  fn.value = test.fn;
  Node* pair = findPair(test, item, pairs);
  unprotect(saved);
  return pair;
}

Node* builtinSubst(Node* args) {
  Node* replacement = nextArg(args);
  Node* old = nextArg(args);
  Node* tree = nextArg(args);
  TestState test = finishTestArgs(args);
  ProtectedCell fn, newCell, oldCell;
  ProtectedCell* saved = protectLocals(fn, newCell, oldCell);
  fn.value = test.fn;
  newCell.value = replacement;
  oldCell.value = old;
  TreeEdit edit{test, replacement, old, false};
  Node* result = editTree(edit, tree);
  unprotect(saved);
  return result;
}

Node* builtinSublis(Node* args) {
  Node* pairs = nextArgOfType(NodeType::CONS, args);
  Node* tree = nextArg(args);
  TestState test = finishTestArgs(args);
  ProtectedCell fn, pairCell;
  ProtectedCell* saved = protectLocals(fn, pairCell);
  fn.value = test.fn;
  pairCell.value = pairs;
  TreeEdit edit{test, NIL, pairs, true};
  Node* result = editTree(edit, tree);
  unprotect(saved);
  return result;
}

Node* builtinRemove(Node* args) {
  Node* item = nextArg(args);
  Node* list = nextArgOfType(NodeType::CONS, args);
  TestState test = finishTestArgs(args);
  ProtectedCell fn, keep, cursor, head;
  ProtectedCell* saved = protectLocals(fn, keep, cursor, head);
  fn.value = test.fn;
  keep.value = item;
  ListBuilder out{&head, NIL};
  for (cursor.value = list; consp(cursor.value); cursor.value = cdr(cursor.value)) {
    Node* element = car(cursor.value);
    if (!passesTest(fn.value, test.sense, keep.value, element)) {
      appendElement(out, car(cursor.value));
    }
  }
  unprotect(saved);
  return head.value;
}

Node* builtinDelete(Node* args) {
  Node* item = nextArg(args);
  Node* list = nextArgOfType(NodeType::CONS, args);
  TestState test = finishTestArgs(args);
  ProtectedCell fn, keep, result, kept;
  ProtectedCell* saved = protectLocals(fn, keep, result, kept);
  fn.value = test.fn;
  keep.value = item;
  // Leading elements that pass are skipped; the first remaining CONS is the result.
  result.value = list;
  while (consp(result.value) && passesTest(fn.value, test.sense, keep.value, car(result.value))) {
    pollWhileWalking();
    result.value = cdr(result.value);
  }
  if (consp(result.value)) {
    // kept is the last kept CONS; each passing successor is unlinked from it.
    kept.value = result.value;
    while (consp(cdr(kept.value))) {
      pollWhileWalking();
      Node* next = cdr(kept.value);
      if (passesTest(fn.value, test.sense, keep.value, car(next))) {
        setCdr(kept.value, cdr(cdr(kept.value)));
      } else {
        kept.value = cdr(kept.value);
      }
    }
  }
  unprotect(saved);
  return consp(result.value) ? result.value : NIL;
}

// ---- destructive operations ----

Node* builtinRplaca(Node* args) {
  Node* list = nextArgOfType(NodeType::CONS, args);
  Node* value = nextArg(args);
  lastArg(args);
  if (list == NIL) fail("bad argument");
  setCar(list, value);
  return list;
}

Node* builtinRplacd(Node* args) {
  Node* list = nextArgOfType(NodeType::CONS, args);
  Node* value = nextArg(args);
  lastArg(args);
  if (list == NIL) fail("bad argument");
  setCdr(list, value);
  return list;
}

Node* builtinNconc(Node* args) {
  // Type errors come before any cell is changed.
  for (Node* check = args; moreArgs(check);) nextArgOfType(NodeType::CONS, check);

  Node* result = NIL;
  Node* previous = NIL;  // the previous non-NIL argument, not yet walked
  while (moreArgs(args)) {
    Node* list = nextArgOfType(NodeType::CONS, args);
    if (list == NIL) continue;
    if (result == NIL) {
      result = list;
    } else {
      // Walked only when something follows it, so (NCONC X X) links a
      // circular list instead of walking it for ever.
      setCdr(lastCons(previous), list);
    }
    previous = list;
  }
  return result;
}

// ---- mapping ----

Node* builtinMapc(Node* args) { return mapLists(args, true, false); }
Node* builtinMapcar(Node* args) { return mapLists(args, true, true); }
Node* builtinMapl(Node* args) { return mapLists(args, false, false); }
Node* builtinMaplist(Node* args) { return mapLists(args, false, true); }

}  // namespace toval
