// Data built-ins: lists, numbers, strings, arrays and the system functions.
// Handler names follow one rule: "builtin" + the Lisp name in UpperCamel case,
// with the operator names spelled out (+ Add, - Subtract, * Multiply,
// / Divide, 1+ OnePlus, 1- OneMinus, < Less, <= LessEqual, = NumEqual,
// /= NotEqual, >= GreaterEqual, > Greater). NULL and NOT share builtinNull.
// Uses: heap, eval (applyFunction, lookupVariable, errors), io (EXIT flushes).
#pragma once

#include "interp/heap/heap.h"

namespace toval {

// lists (lists.cpp) and predicates (predicates.cpp)
Node* builtinCar(Node* args);
Node* builtinCaar(Node* args);
Node* builtinCadr(Node* args);
Node* builtinCdr(Node* args);
Node* builtinCdar(Node* args);
Node* builtinCddr(Node* args);
Node* builtinCons(Node* args);
Node* builtinList(Node* args);
Node* builtinAppend(Node* args);
Node* builtinReverse(Node* args);
Node* builtinLast(Node* args);
Node* builtinNth(Node* args);
Node* builtinNthcdr(Node* args);
Node* builtinMember(Node* args);
Node* builtinAssoc(Node* args);
Node* builtinSubst(Node* args);
Node* builtinSublis(Node* args);
Node* builtinRemove(Node* args);
Node* builtinLength(Node* args);
Node* builtinMapc(Node* args);
Node* builtinMapcar(Node* args);
Node* builtinMapl(Node* args);
Node* builtinMaplist(Node* args);
Node* builtinRplaca(Node* args);
Node* builtinRplacd(Node* args);
Node* builtinNconc(Node* args);
Node* builtinDelete(Node* args);
Node* builtinAtom(Node* args);
Node* builtinSymbolp(Node* args);
Node* builtinNumberp(Node* args);
Node* builtinBoundp(Node* args);
Node* builtinNull(Node* args);
Node* builtinListp(Node* args);
Node* builtinConsp(Node* args);
Node* builtinEq(Node* args);
Node* builtinEql(Node* args);
Node* builtinEqual(Node* args);
bool eqlNodes(const Node* a, const Node* b);
// EQUAL: recurses on cars only (with a stack check), loops on cdrs.
// Can exit non-locally (native stack exhausted).
bool equalNodes(const Node* a, const Node* b);

// arithmetic (arithmetic.cpp)
Node* builtinMinusp(Node* args);
Node* builtinZerop(Node* args);
Node* builtinPlusp(Node* args);
Node* builtinEvenp(Node* args);
Node* builtinOddp(Node* args);
Node* builtinTruncate(Node* args);
Node* builtinFloat(Node* args);
Node* builtinAdd(Node* args);
Node* builtinSubtract(Node* args);
Node* builtinMultiply(Node* args);
Node* builtinDivide(Node* args);
Node* builtinOnePlus(Node* args);
Node* builtinOneMinus(Node* args);
Node* builtinRem(Node* args);
Node* builtinMin(Node* args);
Node* builtinMax(Node* args);
Node* builtinAbs(Node* args);
Node* builtinSin(Node* args);
Node* builtinCos(Node* args);
Node* builtinTan(Node* args);
Node* builtinExpt(Node* args);
Node* builtinExp(Node* args);
Node* builtinSqrt(Node* args);
Node* builtinBitAnd(Node* args);
Node* builtinBitIor(Node* args);
Node* builtinBitXor(Node* args);
Node* builtinBitNot(Node* args);
Node* builtinLess(Node* args);
Node* builtinLessEqual(Node* args);
Node* builtinNumEqual(Node* args);
Node* builtinNotEqual(Node* args);
Node* builtinGreaterEqual(Node* args);
Node* builtinGreater(Node* args);

// strings and arrays (strings.cpp, arrays.cpp)
Node* builtinStrcat(Node* args);
Node* builtinSubstr(Node* args);
Node* builtinString(Node* args);
Node* builtinChar(Node* args);
Node* builtinAref(Node* args);
Node* builtinMakeArray(Node* args);

// system (system.cpp)
Node* builtinTypeOf(Node* args);
Node* builtinExit(Node* args);
Node* builtinPeek(Node* args);
Node* builtinPoke(Node* args);
Node* builtinAddressOf(Node* args);

}  // namespace toval
