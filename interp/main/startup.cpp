// Start-up: host settings, the guarded construction of the initial world and
// the standard symbols in their fixed order.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "interp/eval/eval.h"
#include "interp/io/io.h"
#include "interp/main/startup.h"
#include "interp/objects/objects.h"
#include "interp/pc/pc.h"

namespace toval {

namespace {

// Reads a decimal count with an optional k, m or g suffix in either case. Text without leading
// digits gives the fallback, so a malformed setting leaves the caller's current value standing.
size_t parseByteCount(const char* text, size_t fallback) {
  char* end = nullptr;
  unsigned long long n = std::strtoull(text, &end, 10);
  if (end == text) return fallback;
  // Only the first character after the digits counts: "64k" and "64kb" both give 64 << 10 = 65536,
  // while "64x" stays 64.
  switch (*end) {
    case 'k': case 'K': n <<= 10; break;
    case 'm': case 'M': n <<= 20; break;
    case 'g': case 'G': n <<= 30; break;
    default: break;
  }
  // Zero means no setting here, so "0" also yields the fallback.
  return n > 0 ? static_cast<size_t>(n) : fallback;
}

Node* standardSymbol(const char* name) { return internStatic(name); }

// Binds the symbol to itself as its global value, so evaluating T gives T.
Node* selfValued(const char* name) {
  Node* s = internStatic(name);
  setSymbolGlobalValue(s, s);
  return s;
}

void makeStandardSymbols() {
  sym.t = selfValued("T");
  sym.quote = standardSymbol("QUOTE");
  sym.function = standardSymbol("FUNCTION");
  sym.backquote = standardSymbol("BACKQUOTE");
  sym.comma = standardSymbol("COMMA");
  sym.commaAt = standardSymbol("COMMA-AT");
  sym.lambda = standardSymbol("LAMBDA");
  sym.macro = standardSymbol("MACRO");
  sym.eql = standardSymbol("EQL");
  sym.car = standardSymbol("CAR");
  sym.cdr = standardSymbol("CDR");
  sym.nth = standardSymbol("NTH");
  sym.aref = standardSymbol("AREF");
  sym.get = standardSymbol("GET");
  sym.symbolValue = standardSymbol("SYMBOL-VALUE");
  sym.symbolPlist = standardSymbol("SYMBOL-PLIST");
  sym.test = standardSymbol(":TEST");
  sym.testNot = standardSymbol(":TEST-NOT");
  sym.optional = standardSymbol("&OPTIONAL");
  sym.rest = standardSymbol("&REST");
  sym.aux = standardSymbol("&AUX");
  sym.standardInput = standardSymbol("*STANDARD-INPUT*");
  sym.standardOutput = standardSymbol("*STANDARD-OUTPUT*");
  // Stores the console nodes as the values of sym.standardInput and sym.standardOutput, so both
  // must be interned by now.
  initStandardStreams();
  sym.evalHook = standardSymbol("*EVALHOOK*");
  setSymbolGlobalValue(sym.evalHook, NIL);
  sym.applyHook = standardSymbol("*APPLYHOOK*");
  setSymbolGlobalValue(sym.applyHook, NIL);
  sym.tracEnable = standardSymbol("*TRACENABLE*");
  setSymbolGlobalValue(sym.tracEnable, NIL);
  sym.traceLimit = standardSymbol("*TRACELIMIT*");
  setSymbolGlobalValue(sym.traceLimit, NIL);
  sym.breakEnable = standardSymbol("*BREAKENABLE*");
  // Needs sym.t, which is why T is made first.
  setSymbolGlobalValue(sym.breakEnable, sym.t);
  sym.kSubr = standardSymbol(":SUBR");
  sym.kFsubr = standardSymbol(":FSUBR");
  sym.kCons = standardSymbol(":CONS");
  sym.kSymbol = standardSymbol(":SYMBOL");
  sym.kFixnum = standardSymbol(":FIXNUM");
  sym.kFlonum = standardSymbol(":FLONUM");
  sym.kString = standardSymbol(":STRING");
  sym.kObject = standardSymbol(":OBJECT");
  sym.kFile = standardSymbol(":FILE");
  sym.kArray = standardSymbol(":ARRAY");
}

}  // namespace

// main calls this before the interpreter starts, so the limits hold from the first node allocated.
void readHostSettings() {
  if (const char* limit = std::getenv("TOVAL_MEMORY_LIMIT")) memoryCap = parseByteCount(limit, memoryCap);
  if (const char* stress = std::getenv("TOVAL_GC_STRESS")) {
    long period = std::strtol(stress, nullptr, 10);
    gcStress = period > 0;
    // The period stays at least 1 even when stress is off: "5" gives 5, "0" or "abc" gives 1 with
    // gcStress false.
    gcStressPeriod = period > 0 && period < 1000000000 ? static_cast<int>(period) : 1;
  }
}

// Runs under the guard frame of runInterpreter, where a failure ends the program with status 1.
// The Obarray must exist before initObjectSystem, which interns SELF, MSGCLASS, :NEW and :ISNEW
// itself; the other sym fields are filled only by the last call.
void initInterpreter() {
  resetNodeStore();
  initObarray();
  initTraceStack();
  initObjectSystem();
  registerBuiltinTable(kFirstBuiltinTable);
  registerBuiltinTable(kSecondBuiltinTable);
  registerScreenBuiltins();
  makeStandardSymbols();
}

}  // namespace toval
