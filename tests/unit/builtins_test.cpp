// Native checks of the data built-ins at sizes the Lisp-level cases cannot
// use (they also run with a collection at every allocation): lists of a
// million cells, which must be walked without recursion, and car chains
// deep enough to exhaust a lowered stack limit, which must end in an error.
#include <gtest/gtest.h>

#include <cstdint>

#include "interp/builtins/builtins.h"
#include "interp/eval/eval.h"
#include "interp/main/startup.h"

namespace toval {
namespace {

constexpr int kLongList = 1000000;

// The outcome of a handler called under an error frame of our own. Its tag is
// NIL, so an error unwinding to it prints no report.
struct Outcome {
  bool failed;
  Node* value;
};

Outcome callGuarded(Handler handler, Node* args) {
  ContextFrame frame;
  beginContext(&frame, CF_ERROR, NIL);
  if (TOVAL_ARMED(frame)) {
    Node* value = handler(args);
    endContext(&frame);
    return {false, value};
  }
  endContext(&frame);
  return {true, NIL};
}

int fixnumOf(Node* n) { return fixnump(n) ? fixnumValue(n) : -1; }

class BuiltinsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    initInterpreter();
    setSymbolGlobalValue(sym.breakEnable, NIL);
  }

  void SetUp() override {
    saved_ = protectLocals(a_, b_, c_);
    stackLimit = nullptr;
  }
  void TearDown() override {
    stackLimit = nullptr;
    unprotect(saved_);
  }

  // A fresh argument list of up to three values, kept in c_. The values are
  // protected while the list is built: they may be fresh nodes.
  Node* args(Node* x, Node* y = unboundMarker, Node* z = unboundMarker) {
    ProtectedCell px, py, pz;
    ProtectedCell* saved = protectLocals(px, py, pz);
    px.value = x;
    py.value = y;
    pz.value = z;
    c_.value = NIL;
    if (pz.value != unboundMarker) c_.value = cons(pz.value, c_.value);
    if (py.value != unboundMarker) c_.value = cons(py.value, c_.value);
    c_.value = cons(px.value, c_.value);
    unprotect(saved);
    return c_.value;
  }

  // (0 1 ... n-1) into cell
  static void buildList(ProtectedCell& cell, int n) {
    cell.value = NIL;
    for (int i = n - 1; i >= 0; --i) cell.value = cons(makeFixnum(i), cell.value);
  }

  // ((...(leaf)...)) nested depth times, into cell
  static void buildCarChain(ProtectedCell& cell, int depth, Node* leaf) {
    cell.value = leaf;
    for (int i = 0; i < depth; ++i) cell.value = cons(cell.value, NIL);
  }

  ProtectedCell a_, b_, c_;
  ProtectedCell* saved_ = nullptr;
};

TEST_F(BuiltinsTest, MillionCellListsAreWalkedWithoutRecursion) {
  buildList(a_, kLongList);
  EXPECT_EQ(fixnumOf(builtinLength(args(a_.value))), kLongList);

  b_.value = builtinReverse(args(a_.value));
  EXPECT_EQ(fixnumOf(car(b_.value)), kLongList - 1);
  EXPECT_EQ(builtinEqual(args(a_.value, builtinReverse(args(b_.value)))), sym.t);

  b_.value = builtinAppend(args(a_.value, a_.value));
  EXPECT_EQ(fixnumOf(builtinLength(args(b_.value))), 2 * kLongList);

  b_.value = builtinRemove(args(makeFixnum(7), a_.value));
  EXPECT_EQ(fixnumOf(builtinLength(args(b_.value))), kLongList - 1);

  b_.value = builtinSubst(args(sym.t, makeFixnum(7), a_.value));
  EXPECT_EQ(fixnumOf(builtinLength(args(b_.value))), kLongList);
  EXPECT_EQ(car(cdr(cdr(cdr(cdr(cdr(cdr(cdr(b_.value)))))))), sym.t);

  Node* onePlus = symbolGlobalValue(internSymbol("1+", false));
  b_.value = builtinMapcar(args(onePlus, a_.value));
  EXPECT_EQ(fixnumOf(car(builtinLast(args(b_.value)))), kLongList);

  Node* tail = builtinMember(args(makeFixnum(kLongList - 2), a_.value));
  EXPECT_EQ(fixnumOf(builtinLength(args(tail))), 2);

  b_.value = builtinDelete(args(makeFixnum(0), a_.value));
  EXPECT_EQ(b_.value, cdr(a_.value));
  EXPECT_EQ(fixnumOf(builtinLength(args(b_.value))), kLongList - 1);

  b_.value = builtinNconc(args(a_.value, builtinList(args(sym.t))));
  EXPECT_EQ(car(builtinLast(args(b_.value))), sym.t);
}

TEST_F(BuiltinsTest, ModeratelyDeepCarChainsCompareAndCopy) {
  constexpr int kDepth = 5000;
  buildCarChain(a_, kDepth, makeFixnum(1));
  buildCarChain(b_, kDepth, makeFixnum(1));
  EXPECT_EQ(builtinEqual(args(a_.value, b_.value)), sym.t);

  a_.value = builtinSubst(args(makeFixnum(2), makeFixnum(1), a_.value));
  EXPECT_EQ(builtinEqual(args(a_.value, b_.value)), NIL);
  Node* inner = a_.value;
  for (int i = 0; i < kDepth; ++i) inner = car(inner);
  EXPECT_EQ(fixnumOf(inner), 2);
}

TEST_F(BuiltinsTest, DeepCarChainsEndInAnErrorInsteadOfACrash) {
  constexpr int kDepth = 200000;
  buildCarChain(a_, kDepth, NIL);
  buildCarChain(b_, kDepth, NIL);
  char here;
  // far less stack than the chains need
  char* lowered = reinterpret_cast<char*>(reinterpret_cast<uintptr_t>(&here) - 256 * 1024);

  struct Case {
    const char* name;
    Handler handler;
  };
  const Case cases[] = {{"EQUAL", builtinEqual}, {"SUBST", builtinSubst}, {"SUBLIS", builtinSublis}};
  for (const Case& c : cases) {
    Node* list;
    if (c.handler == builtinEqual) {
      list = args(a_.value, b_.value);
    } else if (c.handler == builtinSubst) {
      list = args(sym.t, makeFixnum(3), a_.value);
    } else {
      list = args(NIL, a_.value);
    }
    stackLimit = lowered;
    Outcome out = callGuarded(c.handler, list);
    stackLimit = nullptr;
    EXPECT_TRUE(out.failed) << c.name;
  }
  // The interpreter goes on working after the reports.
  Outcome after = callGuarded(builtinEqual, args(makeFixnum(5), makeFixnum(5)));
  EXPECT_FALSE(after.failed);
  EXPECT_EQ(after.value, sym.t);
}

}  // namespace
}  // namespace toval
