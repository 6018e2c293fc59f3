// The reader: one expression at a time from any stream, with lists, dotted
// pairs, vectors, symbols (folded to upper case), decimal and hexadecimal
// integers, floating point numbers, strings, character codes and the quote,
// function, backquote and comma abbreviations. Every node made and not yet
// linked into a protected structure is itself protected.
#include <cstdlib>
#include <cstring>

#include "interp/eval/eval.h"
#include "interp/io/io.h"

namespace toval {

int readDepth = 0;

namespace {

constexpr int kTokenMax = 100;

inline bool isWhite(int c) { return c == 9 || c == 10 || c == 11 || c == 12 || c == 13 || c == 32; }

inline bool isSymbolChar(int c) {
  if (c < 33 || c > 126) return false;
  switch (c) {
    case '(': case ')': case ';': case ',': case '`': case '"': case '\'':
      return false;
    default:
      return true;
  }
}

inline int upcase(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

[[noreturn]] void unexpectedEof(Node* stream) {
  streamGetChar(stream);
  fail("unexpected EOF");
}

void skipWhite(Node* stream) {
  while (isWhite(streamPeekChar(stream))) streamGetChar(stream);
}

// Takes a comment up to and including its newline; the end of input is left
// in the stream for the caller to see.
void skipComment(Node* stream) {
  for (;;) {
    int d = streamPeekChar(stream);
    if (d == -1) return;
    streamGetChar(stream);
    if (d == '\n') return;
  }
}

// Inside lists and vectors a comment may stand wherever white space may,
// also right before the closing parenthesis.
void skipWhiteAndComments(Node* stream) {
  for (;;) {
    skipWhite(stream);
    if (streamPeekChar(stream) != ';') return;
    skipComment(stream);
  }
}

// Whether the text is a number in the reader's shape; fills in the value.
Node* parseNumberToken(const char* text) {
  const char* p = text;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = (*p++ == '-');
  const char* intStart = p;
  while (*p >= '0' && *p <= '9') ++p;
  int intDigits = static_cast<int>(p - intStart);
  int fracDigits = 0;
  bool dot = false;
  if (*p == '.') {
    dot = true;
    ++p;
    const char* fracStart = p;
    while (*p >= '0' && *p <= '9') ++p;
    fracDigits = static_cast<int>(p - fracStart);
  }
  if (*p != '\0' || intDigits + fracDigits == 0) return nullptr;
  if (dot && fracDigits > 0) {
    const char* start = (text[0] == '+') ? text + 1 : text;
    return makeFlonum(std::strtod(start, nullptr));
  }
  uint32_t value = 0;
  for (const char* d = intStart; d < intStart + intDigits; ++d)
    value = value * 10u + static_cast<uint32_t>(*d - '0');
  if (negative) value = 0u - value;
  return makeFixnum(static_cast<int32_t>(value));
}

Node* readElement(Node* stream, bool& found);

// The expression that must follow an abbreviation, a dot or a list element.
Node* readRequired(Node* stream) {
  bool found;
  Node* x = readElement(stream, found);
  if (!found) unexpectedEof(stream);
  return x;
}

Node* readAbbreviation(Node* stream, Node* head) {
  ProtectedCell outer;
  ProtectedCell* saved = protectLocals(outer);
  outer.value = cons(head, NIL);
  Node* inner = cons(NIL, NIL);
  setCdr(outer.value, inner);
  Node* x = readRequired(stream);
  setCar(cdr(outer.value), x);
  unprotect(saved);
  return outer.value;
}

// Appends a new cell to the list in head (tail is its last cell) and reads
// the next element into it; the cell is linked before the read, so the
// element's allocations cannot collect it.
void readElementInto(Node* stream, ProtectedCell& head, Node*& tail) {
  Node* cell = cons(NIL, NIL);
  if (tail) setCdr(tail, cell);
  else head.value = cell;
  tail = cell;
  Node* x = readRequired(stream);
  setCar(tail, x);
}

Node* readList(Node* stream) {
  streamGetChar(stream);  // the "("
  ++readDepth;
  ProtectedCell head;
  ProtectedCell* saved = protectLocals(head);
  Node* tail = NIL;
  for (;;) {
    skipWhiteAndComments(stream);
    int c = streamPeekChar(stream);
    if (c == ')') break;
    if (c == -1) unexpectedEof(stream);
    if (c == '.') {
      streamGetChar(stream);
      if (!tail) fail("invalid dotted pair");
      Node* x = readRequired(stream);
      setCdr(tail, x);
      skipWhiteAndComments(stream);
      if (streamPeekChar(stream) != ')') fail("invalid dotted pair");
      break;
    }
    readElementInto(stream, head, tail);
  }
  streamGetChar(stream);  // the ")"
  --readDepth;
  unprotect(saved);
  return head.value;
}

Node* readVector(Node* stream) {
  ProtectedCell head;
  ProtectedCell* saved = protectLocals(head);
  Node* tail = NIL;
  int count = 0;
  for (;;) {
    skipWhiteAndComments(stream);
    int c = streamPeekChar(stream);
    if (c == ')') break;
    if (c == -1) unexpectedEof(stream);
    readElementInto(stream, head, tail);
    ++count;
  }
  streamGetChar(stream);
  Node* v = makeVector(count);
  Node* e = head.value;
  for (int i = 0; i < count; ++i, e = cdr(e)) vectorSlots(v)[i] = car(e);
  unprotect(saved);
  return v;
}

Node* readHex(Node* stream) {
  uint32_t value = 0;
  for (;;) {
    int c = streamPeekChar(stream);
    if (c == -1) break;
    c = upcase(c);
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else break;
    streamGetChar(stream);
    value = value * 16u + static_cast<uint32_t>(digit);
  }
  return makeFixnum(static_cast<int32_t>(value));
}

Node* readSharp(Node* stream) {
  streamGetChar(stream);  // the "#"
  int c = streamGetChar(stream);
  switch (c) {
    case '\'':
      return readAbbreviation(stream, sym.function);
    case '(':
      return readVector(stream);
    case '<':
      fail("unreadable atom");
    case 'x':
    case 'X':
      return readHex(stream);
    case '\\': {
      int code = streamGetChar(stream);
      if (code == -1) fail("unexpected EOF");
      return makeFixnum(code);
    }
    default:
      fail("unknown character after #");
  }
}

Node* readString(Node* stream) {
  char buffer[kTokenMax + 1];
  int n = 0;
  streamGetChar(stream);  // the opening quote
  while (n < kTokenMax) {
    int c = streamGetChar(stream);
    if (c == -1) fail("unexpected EOF");
    if (c == '"') break;
    if (c == '\\') {
      c = streamGetChar(stream);
      if (c == -1) fail("unexpected EOF");
      switch (c) {
        case 'e': c = 27; break;
        case 'n': c = 10; break;
        case 'r': c = 13; break;
        case 't': c = 9; break;
        default:
          if (c >= '0' && c <= '7') {
            int d2 = streamGetChar(stream);
            if (d2 == -1) fail("unexpected EOF");
            int d3 = streamGetChar(stream);
            if (d3 == -1) fail("unexpected EOF");
            c = (64 * (c - '0') + 8 * (d2 - '0') + (d3 - '0')) & 0xff;
          }
          break;
      }
    }
    buffer[n++] = static_cast<char>(c);
  }
  // A NUL cannot live inside a text: the string ends there.
  return makeStringOfLength(buffer, strnlen(buffer, static_cast<size_t>(n)));
}

Node* readToken(Node* stream) {
  char buffer[kTokenMax + 1];
  int n = 0;
  while (n < kTokenMax) {
    int c = streamPeekChar(stream);
    if (c == -1 || !isSymbolChar(c)) break;
    buffer[n++] = static_cast<char>(upcase(c));
    streamGetChar(stream);
  }
  buffer[n] = '\0';
  if (Node* number = parseNumberToken(buffer)) return number;
  return internSymbol(buffer, false);
}

Node* readElement(Node* stream, bool& found) {
  checkStack();
  found = true;
  for (;;) {
    skipWhite(stream);
    int c = streamPeekChar(stream);
    switch (c) {
      case -1:
        streamGetChar(stream);
        found = false;
        return NIL;
      case '"':
        return readString(stream);
      case '#':
        return readSharp(stream);
      case '\'':
        streamGetChar(stream);
        return readAbbreviation(stream, sym.quote);
      case '(':
        return readList(stream);
      case ')':
        fail("extra right paren");
      case ',':
        streamGetChar(stream);
        if (streamPeekChar(stream) == '@') {
          streamGetChar(stream);
          return readAbbreviation(stream, sym.commaAt);
        }
        return readAbbreviation(stream, sym.comma);
      case '.':
        fail("misplaced dot");
      case ';':
        skipComment(stream);
        continue;
      case '`':
        streamGetChar(stream);
        return readAbbreviation(stream, sym.backquote);
      default:
        if (isSymbolChar(c)) return readToken(stream);
        streamGetChar(stream);
        fail("invalid character");
    }
  }
}

}  // namespace

bool readExpression(Node* stream, Node*& value) {
  readDepth = 0;
  ProtectedCell cs;
  ProtectedCell* saved = protectLocals(cs);
  cs.value = stream;
  bool found;
  Node* x = readElement(stream, found);
  unprotect(saved);
  if (found) value = x;
  return found;
}

}  // namespace toval
