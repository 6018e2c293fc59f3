// Numeric built-ins. Four routines serve all of them: foldNumbers (the
// variadic operators), applyNumberFunction (one-argument functions),
// testNumber (predicates) and compareTwo (comparisons). FIXNUM arithmetic
// wraps at 32 bits; it is done on unsigned values so that no overflow is
// undefined, and the two trapping host divisions are answered directly.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "interp/builtins/builtins.h"
#include "interp/eval/eval.h"

namespace toval {
namespace {

enum class FoldOp { Add, Subtract, Multiply, Divide, Rem, Min, Max, Expt, BitAnd, BitIor, BitXor };
enum class UnaryOp { OnePlus, OneMinus, Abs, BitNot, Truncate, Float, Sin, Cos, Tan, Exp, Sqrt };
enum class TestOp { Minusp, Zerop, Plusp, Evenp, Oddp };
enum class CompareOp { Less, LessEqual, Equal, NotEqual, GreaterEqual, Greater };

// The value given for results too large for the exponential functions.
constexpr double kHugeResult = std::bit_cast<double>(uint64_t{0x7FEFDCF158ADBB9E});
constexpr double kExpUpperLimit = 709.778;
constexpr double kExpLowerLimit = -708.396;

// Two's-complement wrapping operations on 32 bits.
int32_t wrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t wrapSubtract(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t wrapMultiply(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(
      static_cast<uint64_t>(static_cast<uint32_t>(a)) * static_cast<uint32_t>(b)));
}
int32_t wrapNegate(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }

// e to the power t, within the range rules shared by EXP and EXPT.
double limitedExponential(double t) {
  if (t > kExpUpperLimit) return kHugeResult;
  if (t < kExpLowerLimit) return 0.0;
  return std::exp(t);
}

// x to the power y (EXPT in floating mode). Non-positive bases have no real
// logarithm: 0.0 to a positive power is 0.0, every other such case gives
// the negative huge value. No case is an error.
double powerOf(double x, double y) {
  if (x > 0.0) {
    double t = y * std::log(x);
    if (t > kExpUpperLimit) return kHugeResult;
    if (t < kExpLowerLimit) return 0.0;
    return std::pow(x, y);
  }
  if (x == 0.0 && y > 0.0) return 0.0;
  return -kHugeResult;
}

// One step of a fold in integer mode: accumulator first, argument second.
int32_t combineIntegers(FoldOp op, int32_t acc, int32_t arg) {
  switch (op) {
    case FoldOp::Add: return wrapAdd(acc, arg);
    case FoldOp::Subtract: return wrapSubtract(acc, arg);
    case FoldOp::Multiply: return wrapMultiply(acc, arg);
    case FoldOp::Divide:
      if (arg == 0) fail("division by zero");
      if (arg == -1) return wrapNegate(acc);  // the host traps on INT32_MIN / -1
      return acc / arg;
    case FoldOp::Rem:
      if (arg == 0) fail("division by zero");
      if (arg == -1) return 0;
      return acc % arg;
    case FoldOp::Min: return arg < acc ? arg : acc;
    case FoldOp::Max: return arg > acc ? arg : acc;
    case FoldOp::Expt: fail("bad integer operation");
    case FoldOp::BitAnd: return acc & arg;
    case FoldOp::BitIor: return acc | arg;
    case FoldOp::BitXor: return acc ^ arg;
  }
  return acc;
}

// One step of a fold in floating mode.
double combineFloats(FoldOp op, double acc, double arg) {
  switch (op) {
    case FoldOp::Add: return acc + arg;
    case FoldOp::Subtract: return acc - arg;
    case FoldOp::Multiply: return acc * arg;
    case FoldOp::Divide:
      if (arg == 0.0) fail("division by zero");
      return acc / arg;
    case FoldOp::Min: return arg < acc ? arg : acc;
    case FoldOp::Max: return arg > acc ? arg : acc;
    case FoldOp::Expt: return powerOf(acc, arg);
    case FoldOp::Rem:
    case FoldOp::BitAnd:
    case FoldOp::BitIor:
    case FoldOp::BitXor: fail("bad floating point operation");
  }
  return acc;
}

// The variadic operators. The accumulator starts in the mode of the first
// argument and switches once, to floating, at the first FLONUM; the steps
// before it stay integer steps.
Node* foldNumbers(FoldOp op, Node* args) {
  Node* arg = nextArg(args);
  bool floating = false;
  int32_t integer = 0;
  double real = 0.0;
  if (fixnump(arg)) {
    floating = false;
    integer = fixnumValue(arg);
  } else if (flonump(arg)) {
    floating = true;
    real = flonumValue(arg);
  } else {
    failWithValue("bad argument type", arg);
  }

  if (op == FoldOp::Subtract && !moreArgs(args)) {
    if (floating) {
      real = -real;
    } else {
      integer = wrapNegate(integer);
    }
  }

  while (moreArgs(args)) {
    arg = nextArg(args);
    if (fixnump(arg)) {
      if (floating) {
        real = combineFloats(op, real, static_cast<double>(fixnumValue(arg)));
      } else {
        integer = combineIntegers(op, integer, fixnumValue(arg));
      }
    } else if (flonump(arg)) {
      if (!floating) {
        floating = true;
        real = static_cast<double>(integer);
      }
      real = combineFloats(op, real, flonumValue(arg));
    } else {
      failWithValue("bad argument type", arg);
    }
  }
  return floating ? makeFlonum(real) : makeFixnum(integer);
}

// TRUNCATE of a FLONUM: only values whose integer part fits a FIXNUM have a
// result; a larger magnitude, an infinity or a NaN is refused.
Node* truncateFloat(double value) {
  double whole = std::trunc(value);
  if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) fail("bad floating point operation");
  return makeFixnum(static_cast<int32_t>(whole));
}

Node* applyNumberFunction(UnaryOp op, Node* args) {
  Node* arg = nextArg(args);
  lastArg(args);
  if (fixnump(arg)) {
    int32_t value = fixnumValue(arg);
    switch (op) {
      case UnaryOp::OnePlus: return makeFixnum(wrapAdd(value, 1));
      case UnaryOp::OneMinus: return makeFixnum(wrapSubtract(value, 1));
      case UnaryOp::Abs: return makeFixnum(value < 0 ? wrapNegate(value) : value);
      case UnaryOp::BitNot: return makeFixnum(~value);
      case UnaryOp::Truncate: return makeFixnum(value);
      case UnaryOp::Float: return makeFlonum(static_cast<double>(value));
      case UnaryOp::Sin:
      case UnaryOp::Cos:
      case UnaryOp::Tan:
      case UnaryOp::Exp:
      case UnaryOp::Sqrt: fail("bad integer operation");
    }
  } else if (flonump(arg)) {
    double value = flonumValue(arg);
    switch (op) {
      case UnaryOp::OnePlus: return makeFlonum(value + 1.0);
      case UnaryOp::OneMinus: return makeFlonum(value - 1.0);
      case UnaryOp::Abs: return makeFlonum(value < 0.0 ? -value : value);
      case UnaryOp::BitNot: fail("bad floating point operation");
      case UnaryOp::Truncate: return truncateFloat(value);
      case UnaryOp::Float: return makeFlonum(value);
      case UnaryOp::Sin: return makeFlonum(std::sin(value));
      case UnaryOp::Cos: return makeFlonum(std::cos(value));
      case UnaryOp::Tan: return makeFlonum(std::tan(value));
      case UnaryOp::Exp: return makeFlonum(limitedExponential(value));
      case UnaryOp::Sqrt:
        if (value < 0.0) fail("square root of a negative number");
        return makeFlonum(std::sqrt(value));
    }
  }
  failWithValue("bad argument type", arg);
}

Node* testNumber(TestOp op, Node* args) {
  Node* arg = nextArg(args);
  lastArg(args);
  bool holds = false;
  if (fixnump(arg)) {
    int32_t value = fixnumValue(arg);
    bool odd = (static_cast<uint32_t>(value) & 1u) != 0;
    switch (op) {
      case TestOp::Minusp: holds = value < 0; break;
      case TestOp::Zerop: holds = value == 0; break;
      case TestOp::Plusp: holds = value > 0; break;
      case TestOp::Evenp: holds = !odd; break;
      case TestOp::Oddp: holds = odd; break;
    }
  } else if (flonump(arg)) {
    double value = flonumValue(arg);
    switch (op) {
      case TestOp::Minusp: holds = value < 0.0; break;
      case TestOp::Zerop: holds = value == 0.0; break;
      case TestOp::Plusp: holds = value > 0.0; break;
      case TestOp::Evenp:
      case TestOp::Oddp: fail("bad floating point operation");
    }
  } else {
    failWithValue("bad argument type", arg);
  }
  return boolNode(holds);
}

// The relation applied to any ordered pair; written out per relation (not
// from a three-way result) so that a NaN is unequal to everything.
template <class T>
bool relationHolds(CompareOp op, T a, T b) {
  switch (op) {
    case CompareOp::Less: return a < b;
    case CompareOp::LessEqual: return a <= b;
    case CompareOp::Equal: return a == b;
    case CompareOp::NotEqual: return a != b;
    case CompareOp::GreaterEqual: return a >= b;
    case CompareOp::Greater: return a > b;
  }
  return false;
}

Node* compareTwo(CompareOp op, Node* args) {
  Node* a = nextArg(args);
  Node* b = nextArg(args);
  lastArg(args);
  if (stringp(a) && stringp(b)) {
    // strcmp orders by unsigned bytes, a prefix before its extensions
    return boolNode(relationHolds(op, std::strcmp(stringText(a), stringText(b)), 0));
  }
  if (fixnump(a) && fixnump(b)) return boolNode(relationHolds(op, fixnumValue(a), fixnumValue(b)));
  bool aNumber = fixnump(a) || flonump(a);
  bool bNumber = fixnump(b) || flonump(b);
  if (!aNumber || !bNumber) fail("expecting strings, integers or floats");
  double x = fixnump(a) ? static_cast<double>(fixnumValue(a)) : flonumValue(a);
  double y = fixnump(b) ? static_cast<double>(fixnumValue(b)) : flonumValue(b);
  return boolNode(relationHolds(op, x, y));
}

}  // namespace

Node* builtinAdd(Node* args) { return foldNumbers(FoldOp::Add, args); }
Node* builtinSubtract(Node* args) { return foldNumbers(FoldOp::Subtract, args); }
Node* builtinMultiply(Node* args) { return foldNumbers(FoldOp::Multiply, args); }
Node* builtinDivide(Node* args) { return foldNumbers(FoldOp::Divide, args); }
Node* builtinRem(Node* args) { return foldNumbers(FoldOp::Rem, args); }
Node* builtinMin(Node* args) { return foldNumbers(FoldOp::Min, args); }
Node* builtinMax(Node* args) { return foldNumbers(FoldOp::Max, args); }
Node* builtinExpt(Node* args) { return foldNumbers(FoldOp::Expt, args); }
Node* builtinBitAnd(Node* args) { return foldNumbers(FoldOp::BitAnd, args); }
Node* builtinBitIor(Node* args) { return foldNumbers(FoldOp::BitIor, args); }
Node* builtinBitXor(Node* args) { return foldNumbers(FoldOp::BitXor, args); }

Node* builtinOnePlus(Node* args) { return applyNumberFunction(UnaryOp::OnePlus, args); }
Node* builtinOneMinus(Node* args) { return applyNumberFunction(UnaryOp::OneMinus, args); }
Node* builtinAbs(Node* args) { return applyNumberFunction(UnaryOp::Abs, args); }
Node* builtinBitNot(Node* args) { return applyNumberFunction(UnaryOp::BitNot, args); }
Node* builtinTruncate(Node* args) { return applyNumberFunction(UnaryOp::Truncate, args); }
Node* builtinFloat(Node* args) { return applyNumberFunction(UnaryOp::Float, args); }
Node* builtinSin(Node* args) { return applyNumberFunction(UnaryOp::Sin, args); }
Node* builtinCos(Node* args) { return applyNumberFunction(UnaryOp::Cos, args); }
Node* builtinTan(Node* args) { return applyNumberFunction(UnaryOp::Tan, args); }
Node* builtinExp(Node* args) { return applyNumberFunction(UnaryOp::Exp, args); }
Node* builtinSqrt(Node* args) { return applyNumberFunction(UnaryOp::Sqrt, args); }

Node* builtinMinusp(Node* args) { return testNumber(TestOp::Minusp, args); }
Node* builtinZerop(Node* args) { return testNumber(TestOp::Zerop, args); }
Node* builtinPlusp(Node* args) { return testNumber(TestOp::Plusp, args); }
Node* builtinEvenp(Node* args) { return testNumber(TestOp::Evenp, args); }
Node* builtinOddp(Node* args) { return testNumber(TestOp::Oddp, args); }

Node* builtinLess(Node* args) { return compareTwo(CompareOp::Less, args); }
Node* builtinLessEqual(Node* args) { return compareTwo(CompareOp::LessEqual, args); }
Node* builtinNumEqual(Node* args) { return compareTwo(CompareOp::Equal, args); }
Node* builtinNotEqual(Node* args) { return compareTwo(CompareOp::NotEqual, args); }
Node* builtinGreaterEqual(Node* args) { return compareTwo(CompareOp::GreaterEqual, args); }
Node* builtinGreater(Node* args) { return compareTwo(CompareOp::Greater, args); }

}  // namespace toval
