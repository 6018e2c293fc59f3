// Native tests of the node store, the collector and the symbol table, run on
// an interpreter built in process.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "interp/eval/eval.h"
#include "interp/io/io.h"
#include "interp/main/startup.h"

namespace toval {
namespace {

// Start-up runs once for the whole suite, so symbols, property lists and heap contents carry over
// from test to test. A test that compares totals must take its own baseline first.
class HeapTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    initStackLimit(nullptr, 0);
    ContextFrame guard;
    beginContext(&guard, CF_ERROR | CF_TOPLEVEL, sym.t);
    // TOVAL_ARMED holds on the first pass and fails when an error unwinds to the frame, so an
    // error during start-up takes the else branch and becomes a test failure.
    if (TOVAL_ARMED(guard)) initInterpreter();
    else FAIL() << "start-up failed";
    endContext(&guard);
    // Reports of errors provoked below go nowhere.
    setSymbolGlobalValue(sym.standardOutput, NIL);
    setSymbolGlobalValue(sym.breakEnable, NIL);
  }
};

// Pins exact results, so a change to the hash shows up here. The one-letter name T is expected to
// give its own character code, 84, which is below the size 199.
TEST_F(HeapTest, HashValuesOfKnownNames) {
  struct Case { const char* name; int hash; };
  const Case cases[] = {{"T", 84}, {"QUOTE", 89}, {"CAR", 188}, {"*OBARRAY*", 75}, {"*UNBOUND*", 160}};
  for (const Case& c : cases) EXPECT_EQ(hashName(c.name, 199), c.hash) << c.name;
}

TEST_F(HeapTest, StartUpLeavesACollectionASegmentAndFreshNodesClean) {
  EXPECT_GE(heap.collections, 1);
  EXPECT_GE(heap.segmentCount, 1);
  EXPECT_GE(heap.totalNodes, 1000);
  Node* c = allocateNode(NodeType::CONS);
  EXPECT_EQ(car(c), NIL);
  EXPECT_EQ(cdr(c), NIL);
  Node* s = allocateNode(NodeType::STRING);
  EXPECT_EQ(s->str.isStatic, 0);
  Node* v = makeVector(0);
  EXPECT_EQ(vectorCount(v), 0);
}

TEST_F(HeapTest, ProtectLocalsClearsCellsAndKeepsNodesAlive) {
  ProtectedCell a, b;
  // A junk non-null address: had the cells started as NIL, the checks below would pass even if
  // protectLocals cleared nothing.
  a.value = reinterpret_cast<Node*>(0x1);
  b.value = reinterpret_cast<Node*>(0x1);
  ProtectedCell* saved = protectLocals(a, b);
  EXPECT_EQ(a.value, NIL);
  EXPECT_EQ(b.value, NIL);
  a.value = cons(makeFixnum(7), NIL);
  // The cons is held through the protected cell a, so it survives if the collector follows the
  // protection chain.
  collectGarbage();
  ASSERT_TRUE(consp(a.value));
  EXPECT_EQ(fixnumValue(car(a.value)), 7);
  unprotect(saved);
  EXPECT_EQ(protectionHead, saved);
}

// The finished ring has two cells: root's car is pair, second's car is v. Both pair and v are
// reached by more than one path, so the marker meets them again after their first visit.
TEST_F(HeapTest, MarkingRestoresEveryFieldOfSharedAndCircularStructure) {
  ProtectedCell root;
  ProtectedCell* saved = protectLocals(root);
  // ((1 . 2) 3 . <back to the list>) with a shared car
  Node* pair = cons(makeFixnum(1), makeFixnum(2));
  root.value = cons(pair, NIL);
  Node* second = cons(makeFixnum(3), NIL);
  // Hanging second under the protected root before makeVector keeps it reachable should that
  // allocation collect.
  setCdr(root.value, second);
  setCdr(second, root.value);          // circular cdr chain
  Node* v = makeVector(2);
  setCar(second, v);
  vectorSlots(v)[0] = v;               // an array holding itself
  vectorSlots(v)[1] = pair;            // and the shared pair again
  // Repeating the collection matters: a mark or an altered link left by one pass would mislead the
  // next.
  for (int i = 0; i < 3; ++i) collectGarbage();
  EXPECT_EQ(car(root.value), pair);
  EXPECT_EQ(fixnumValue(car(pair)), 1);
  EXPECT_EQ(fixnumValue(cdr(pair)), 2);
  EXPECT_EQ(cdr(second), root.value);
  EXPECT_EQ(vectorSlots(v)[0], v);
  EXPECT_EQ(vectorSlots(v)[1], pair);
  EXPECT_EQ(pair->flags, 0);
  EXPECT_EQ(v->flags, 0);
  unprotect(saved);
}

// A marker that recursed once per level would run out of stack: 200000 levels at just 48 bytes
// each need 9.6 MB, more than the common 8 MB limit.
TEST_F(HeapTest, DeepListsAndDeeplyNestedArraysNeedNoNativeStack) {
  ProtectedCell list, nest;
  ProtectedCell* saved = protectLocals(list, nest);
  for (int i = 0; i < 1000000; ++i) list.value = cons(NIL, list.value);  // a long cdr chain
  Node* carChain = NIL;
  for (int i = 0; i < 200000; ++i) carChain = cons(carChain, NIL);      // a deep car chain
  setCar(list.value, carChain);
  for (int i = 0; i < 300000; ++i) {
    Node* v = makeVector(1);
    vectorSlots(v)[0] = nest.value;
    nest.value = v;
  }
  collectGarbage();
  // The innermost vector holds NIL, a null pointer, because nest started out cleared; that ends
  // the walk after 300000 steps.
  long depth = 0;
  for (Node* v = nest.value; v; v = vectorSlots(v)[0]) ++depth;
  EXPECT_EQ(depth, 300000);
  long length = 0;
  for (Node* l = list.value; l; l = cdr(l)) ++length;
  EXPECT_EQ(length, 1000000);
  unprotect(saved);
  collectGarbage();
}

TEST_F(HeapTest, UnreachableStringGivesItsTextBack) {
  // Clears garbage of earlier tests first; otherwise the later collection would free it too and
  // the total would end below the baseline.
  collectGarbage();
  long before = heap.total;
  ProtectedCell s;
  ProtectedCell* saved = protectLocals(s);
  s.value = makeString("hello, world");
  // Twelve characters and the terminating zero make 13.
  EXPECT_EQ(heap.total, before + 13);
  unprotect(saved);
  collectGarbage();
  EXPECT_EQ(heap.total, before);
  // a symbol's constant print name is never released
  EXPECT_EQ(symbolPrintName(sym.quote)->str.isStatic, 1);
}

TEST_F(HeapTest, UnreachableFileIsClosedByTheCollector) {
  char name[] = "/tmp/toval_heap_test_XXXXXX";
  int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  close(fd);
  HostStream* h = openHostFile(name, true);
  ASSERT_NE(h, nullptr);
  int hostFd = fileno(h->fp);
  makeFileNode(h);  // unreachable at once
  collectGarbage();
  // F_GETFD gives -1 on a closed descriptor. Nothing may open a file between the collection and
  // this check, or the number could be in use again.
  EXPECT_EQ(fcntl(hostFd, F_GETFD), -1);  // the descriptor is closed
  std::remove(name);
}

TEST_F(HeapTest, InterningFindsTheSameSymbolAndNilIsNotANode) {
  EXPECT_EQ(internSymbol("NIL", false), NIL);
  Node* a = internSymbol("HEAP-TEST-NAME", false);
  EXPECT_EQ(internSymbol("HEAP-TEST-NAME", false), a);
  EXPECT_NE(internSymbol("heap-test-name", false), a);
  Node* k = makeSymbol(":KEY-THING", false);
  EXPECT_EQ(symbolGlobalValue(k), k);
  EXPECT_EQ(symbolGlobalValue(a), unboundMarker);
}

TEST_F(HeapTest, PropertyListsPutNewIndicatorsInFrontAndRemoveEveryPair) {
  Node* s = internSymbol("PLIST-TEST", false);
  Node* a = internSymbol("A", false);
  Node* b = internSymbol("B", false);
  // putProperty takes the value before the indicator. The list grows from (A 1) to (B 2 A 1), then
  // the second put under A changes the value in place, giving (B 2 A 3).
  putProperty(s, makeFixnum(1), a);
  putProperty(s, makeFixnum(2), b);
  putProperty(s, makeFixnum(3), a);
  Node* p = symbolPlist(s);
  ASSERT_TRUE(consp(p));
  EXPECT_EQ(car(p), b);
  EXPECT_EQ(fixnumValue(getProperty(s, a)), 3);
  removeProperty(s, b);
  EXPECT_EQ(getProperty(s, b), NIL);
  EXPECT_EQ(car(symbolPlist(s)), a);
}

TEST_F(HeapTest, EveryBuiltinNameIsRegisteredWithItsKind) {
  int count = 0;
  for (const BuiltinEntry* table : {kFirstBuiltinTable, kSecondBuiltinTable}) {
    for (const BuiltinEntry* e = table; e->name; ++e, ++count) {
      Node* s = internSymbol(e->name, true);
      ASSERT_NE(s, NIL) << e->name;
      Node* v = symbolGlobalValue(s);
      ASSERT_NE(v, NIL) << e->name;
      EXPECT_EQ(static_cast<int>(v->type), e->kind) << e->name;
      EXPECT_EQ(v->subr.fn, e->handler) << e->name;
      for (const char* c = e->name; *c; ++c) EXPECT_FALSE(*c >= 'a' && *c <= 'z') << e->name;
    }
  }
  // Adding or removing a table entry means changing this total of 148.
  EXPECT_EQ(count, 92 + 56);
}

}  // namespace
}  // namespace toval
