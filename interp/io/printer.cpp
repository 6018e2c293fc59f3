// The printer: the external form of every node, with escapes (PRIN1) or
// without (PRINC), character by character through streamPutChar. Lists are
// followed iteratively along the cdr chain and recursively on cars.
#include <cinttypes>
#include <cstdio>

#include "interp/eval/eval.h"
#include "interp/io/io.h"

namespace toval {

namespace {

// A circular list printed to the NIL stream (FLATSIZE) never reaches the
// screen's break check; the printer polls the keyboard itself now and then.
int pollBudget = 1000;

// Called once for each further list cell, so the keyboard is polled at every 1000th such step,
// counted across separate prints. The budget is refilled before checkBreak, which may leave by a
// jump or open a break loop that prints in turn.
inline void pollNowAndThen() {
  if (--pollBudget <= 0) {
    pollBudget = 1000;
    checkBreak();
  }
}

// Bytes are read as unsigned, so codes above 127 are not mistaken for control characters and go
// out unchanged.
void writeQuoted(Node* stream, const char* text) {
  streamPutChar(stream, '"');
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    int c = *p;
    if (c < 32 || c == '\\') {
      streamPutChar(stream, '\\');
      switch (c) {
        case 9: streamPutChar(stream, 't'); break;
        case 10: streamPutChar(stream, 'n'); break;
        case 13: streamPutChar(stream, 'r'); break;
        case 27: streamPutChar(stream, 'e'); break;
        case '\\': streamPutChar(stream, '\\'); break;
        // Three digits are always written, as the reader takes exactly three: code 7 becomes \007,
        // and a digit following it in the text stays separate.
        default: {
          char octal[8];
          std::snprintf(octal, sizeof octal, "%03o", c);
          writeText(stream, octal);
        }
      }
    } else {
      streamPutChar(stream, c);
    }
  }
  streamPutChar(stream, '"');
}

// The form starts with #<, which the reader rejects as an unreadable atom, so such output cannot
// be read back as something else.
void writeAddressForm(Node* stream, const char* kind, const Node* n) {
  char text[64];
  std::snprintf(text, sizeof text, "#<%s: #%" PRIxPTR ">", kind, reinterpret_cast<uintptr_t>(n));
  writeText(stream, text);
}

// The escape flag matters for strings alone; symbols and numbers look the same either way. A
// flonum gets six decimals, so 1.5 prints as 1.500000.
void printAtom(Node* stream, Node* node, bool escape) {
  char text[400];  // "%f" of the largest double has 317 characters
  switch (node->type) {
    case NodeType::SYMBOL:
      writeText(stream, symbolNameText(node));
      break;
    case NodeType::FIXNUM:
      std::snprintf(text, sizeof text, "%ld", static_cast<long>(node->fixnum));
      writeText(stream, text);
      break;
    case NodeType::FLONUM:
      std::snprintf(text, sizeof text, "%f", node->flonum);
      writeText(stream, text);
      break;
    case NodeType::STRING:
      if (escape) writeQuoted(stream, stringText(node));
      else writeText(stream, stringText(node));
      break;
    case NodeType::SUBR: writeAddressForm(stream, "Subr", node); break;
    case NodeType::FSUBR: writeAddressForm(stream, "FSubr", node); break;
    case NodeType::OBJECT: writeAddressForm(stream, "Object", node); break;
    case NodeType::FILE: writeAddressForm(stream, "File", node); break;
    case NodeType::FREE: writeAddressForm(stream, "Free", node); break;
    default: writeAddressForm(stream, "Foo", node); break;
  }
}

// Stack depth grows with nesting in cars and vector elements, not with list length, hence the
// check on entry. A list A, B with the final cdr C prints as (A B . C): B is reached by moving
// node along, while C, not being a cons, is printed after the dot and ends the loop.
void printInner(Node* stream, Node* node, bool escape) {
  checkStack();
  if (node == NIL) {
    writeText(stream, "NIL");
    return;
  }
  if (node->type == NodeType::CONS) {
    streamPutChar(stream, '(');
    for (;;) {
      printInner(stream, car(node), escape);
      Node* next = cdr(node);
      if (next == NIL) break;
      if (consp(next)) {
        streamPutChar(stream, ' ');
        node = next;
        pollNowAndThen();
        continue;
      }
      writeText(stream, " . ");
      printInner(stream, next, escape);
      break;
    }
    streamPutChar(stream, ')');
    return;
  }
  if (node->type == NodeType::ARRAY) {
    writeText(stream, "#(");
    int count = vectorCount(node);
    for (int i = 0; i < count; ++i) {
      if (i > 0) streamPutChar(stream, ' ');
      // The slots are looked up anew for each element and not held across a print, which can
      // collect.
      printInner(stream, vectorSlots(node)[i], escape);
    }
    streamPutChar(stream, ')');
    return;
  }
  printAtom(stream, node, escape);
}

}  // namespace

// Protecting the stream and the root is enough for the whole walk, since the inner cells are
// reached through the root.
void printNode(Node* stream, Node* node, bool escape) {
  ProtectedCell cs, cn;
  ProtectedCell* saved = protectLocals(cs, cn);
  cs.value = stream;
  cn.value = node;
  printInner(stream, node, escape);
  unprotect(saved);
}

// Going through unsigned char sends byte 255 as 255 and not as -1, the value that means end of
// input elsewhere.
void writeText(Node* stream, const char* text) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    streamPutChar(stream, *p);
}

void writeNewline(Node* stream) { streamPutChar(stream, '\n'); }

void printResult(Node* node) {
  Node* out = symbolGlobalValue(sym.standardOutput);
  printNode(out, node, true);
  // The stream is looked up again because a break loop opened during the print may have changed
  // the variable.
  writeNewline(symbolGlobalValue(sym.standardOutput));
}

void writeStandardOutput(const char* text) {
  // Before the symbol is set up, the text goes to the NIL stream.
  writeText(sym.standardOutput ? symbolGlobalValue(sym.standardOutput) : NIL, text);
}

}  // namespace toval
