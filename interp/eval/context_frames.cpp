// Context frames and non-local exits: the chain of frames, the searches of
// GO, RETURN, THROW, errors and the flag jumps, and the one longjmp of the
// interpreter. A jump restores exactly the protection chain head, the
// environment and the trace index saved in the receiving frame.
#include "interp/eval/eval.h"

namespace toval {

ContextFrame* innermostFrame = nullptr;
Node* jumpValue = NIL;

void beginContext(ContextFrame* frame, int flags, Node* tag) {
  frame->flags = flags;
  frame->tag = tag;
  frame->enclosing = innermostFrame;
  frame->savedProtection = protectionHead;
  frame->savedEnvironment = currentEnvironment;
  frame->savedTraceIndex = traceIndex;
  frame->code = 0;
  innermostFrame = frame;
}

void endContext(ContextFrame* frame) { innermostFrame = frame->enclosing; }

void jumpToFrame(ContextFrame* frame, int code, Node* value) {
  innermostFrame = frame;
  protectionHead = frame->savedProtection;
  currentEnvironment = frame->savedEnvironment;
  traceIndex = frame->savedTraceIndex;
  jumpValue = value;
  frame->code = code;
  restoreStackLimit();
  longjmp(frame->resume, 1);
}

void jumpToFlag(int flag) {
  for (ContextFrame* f = innermostFrame; f; f = f->enclosing)
    if (f->flags & flag) jumpToFrame(f, flag, NIL);
  fail("not in a break loop");
}

void goToTag(Node* tag) {
  for (ContextFrame* f = innermostFrame; f; f = f->enclosing) {
    if (!(f->flags & CF_GO)) continue;
    for (Node* body = f->tag; consp(body); body = cdr(body))
      if (car(body) == tag) jumpToFrame(f, CF_GO, body);
  }
  fail("no target for GO");
}

void returnFromBlock(Node* value) {
  for (ContextFrame* f = innermostFrame; f; f = f->enclosing)
    if (f->flags & CF_RETURN) jumpToFrame(f, CF_RETURN, value);
  fail("no target for RETURN");
}

void throwToTag(Node* tag, Node* value) {
  for (ContextFrame* f = innermostFrame; f; f = f->enclosing)
    if ((f->flags & CF_THROW) && f->tag == tag) jumpToFrame(f, CF_THROW, value);
  fail("no target for THROW");
}

void unwindToErrorTarget(const char* message, Node* value) {
  for (ContextFrame* f = innermostFrame; f; f = f->enclosing) {
    if (!(f->flags & CF_ERROR)) continue;
    if (f->tag != NIL) printErrorReport("error", nullptr, message, value);
    jumpToFrame(f, CF_ERROR, NIL);
  }
  fail("no target for error");
}

}  // namespace toval
