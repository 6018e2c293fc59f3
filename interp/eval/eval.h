// Evaluation: the evaluator and environments, context frames and non-local
// exits, the error entry points and break loops, and the evaluation, definition
// and control built-ins.
// Uses: heap, io (reader, printer and streams for break loops and reports),
// objects (message sending and instance variables).
#pragma once

#include <csetjmp>
#include <type_traits>

#include "interp/heap/heap.h"

namespace toval {

// ---- evaluator state ----
extern Node* currentEnvironment;   // NIL or an environment frame; a collector root
extern int traceIndex;             // slot of the newest form; counts past 499
extern int pollCountdown;          // evaluations left before the next keyboard poll
extern int breakLevel;             // active break loops

Node* evaluate(Node* form);                      // Can collect. Can exit non-locally.
Node* evaluateUnhooked(Node* form);              // Can collect. Can exit non-locally.
Node* evaluateArguments(Node* list);             // Can collect. Can exit non-locally.
Node* applyFunction(Node* fn, Node* args);       // Can collect. Can exit non-locally.
Node* applyClosure(Node* expr, Node* args, Node* env);  // Can collect. Can exit non-locally.
void bindArguments(Node* formals, Node* actuals, Node* frame);  // Can collect.
bool isLambdaKeyword(const Node* s);
Node* newEnvironmentFrame(Node* env);            // Can collect.
void addBinding(Node* symbol, Node* value, Node* frame);  // Can collect.
Node* lookupVariable(Node* symbol);
Node* lookupLexical(Node* symbol);
void setVariable(Node* symbol, Node* value);
Node* symbolValue(Node* symbol);                 // Can exit non-locally (continuable).
Node* currentForm();

// Native stack guard: the interpreter runs on a thread with a large stack;
// past the limit, deep recursion ends in an error report instead of a crash.
void initStackLimit(char* stackBase, size_t stackSize);
[[noreturn]] void stackOverflow();
void restoreStackLimit();   // after a jump has unwound the stack
extern char* stackLimit;
inline void checkStack() {
  char probe;
  if (&probe < stackLimit) stackOverflow();
}

// ---- context frames ----
constexpr int CF_GO = 0x01;
constexpr int CF_RETURN = 0x02;
constexpr int CF_THROW = 0x04;
constexpr int CF_ERROR = 0x08;
constexpr int CF_CLEANUP = 0x10;
constexpr int CF_CONTINUE = 0x20;
constexpr int CF_TOPLEVEL = 0x40;

struct ContextFrame {
  int flags;
  Node* tag;
  jmp_buf resume;
  ContextFrame* enclosing;
  ProtectedCell* savedProtection;
  Node* savedEnvironment;
  int savedTraceIndex;
  int code;      // the flag matched by the jump that arrived
};
static_assert(std::is_trivially_destructible_v<ContextFrame>);

extern ContextFrame* innermostFrame;
extern Node* jumpValue;

void beginContext(ContextFrame* frame, int flags, Node* tag);
void endContext(ContextFrame* frame);
[[noreturn]] void jumpToFrame(ContextFrame* frame, int code, Node* value);
[[noreturn]] void jumpToFlag(int flag);
[[noreturn]] void goToTag(Node* tag);
[[noreturn]] void returnFromBlock(Node* value);
[[noreturn]] void throwToTag(Node* tag, Node* value);
[[noreturn]] void unwindToErrorTarget(const char* message, Node* value);

// The one shape in which a construct arms its frame: the statement after it
// runs once normally (condition true); after a jump, the condition is false
// and frame.code holds the matched flag.
#define TOVAL_ARMED(frame) (setjmp((frame).resume) == 0)

// ---- errors ----
[[noreturn]] void fail(const char* message);
[[noreturn]] void failWithValue(const char* message, Node* value);
void failContinuable(const char* continueMessage, const char* message, Node* value);
[[noreturn]] void abortError(const char* message);
void enterBreak(const char* message, Node* value);
void printErrorReport(const char* header, const char* continueMessage, const char* message,
                      Node* value);
void printBacktrace(int count);

// ---- built-in handlers of this folder ----
Node* builtinEval(Node* args);
Node* builtinApply(Node* args);
Node* builtinFuncall(Node* args);
Node* builtinQuote(Node* args);
Node* builtinFunction(Node* args);
Node* builtinBackquote(Node* args);
Node* builtinSet(Node* args);
Node* builtinSetq(Node* args);
Node* builtinSetf(Node* args);
Node* builtinDefun(Node* args);
Node* builtinDefmacro(Node* args);
Node* builtinCond(Node* args);
Node* builtinAnd(Node* args);
Node* builtinOr(Node* args);
Node* builtinLet(Node* args);
Node* builtinLetStar(Node* args);
Node* builtinIf(Node* args);
Node* builtinProg(Node* args);
Node* builtinProgStar(Node* args);
Node* builtinProg1(Node* args);
Node* builtinProg2(Node* args);
Node* builtinProgn(Node* args);
Node* builtinGo(Node* args);
Node* builtinReturn(Node* args);
Node* builtinDo(Node* args);
Node* builtinDoStar(Node* args);
Node* builtinDolist(Node* args);
Node* builtinDotimes(Node* args);
Node* builtinCatch(Node* args);
Node* builtinThrow(Node* args);
Node* builtinError(Node* args);
Node* builtinCerror(Node* args);
Node* builtinBreak(Node* args);
Node* builtinCleanUp(Node* args);
Node* builtinContinue(Node* args);
Node* builtinErrset(Node* args);
Node* builtinBaktrace(Node* args);
Node* builtinEvalhook(Node* args);

}  // namespace toval
