// String built-ins: STRCAT, SUBSTR, STRING and CHAR. Strings are immutable
// from Lisp, so every result is a new STRING node; the node is made first
// and protected, then its text is obtained from string space.
#include <cstdint>
#include <cstring>

#include "interp/builtins/builtins.h"
#include "interp/eval/eval.h"

namespace toval {
namespace {

// A new STRING of length bytes copied from text (which must stay valid
// across a collection: texts never move). The terminator is added.
Node* makeStringFrom(const char* text, long length) {
  ProtectedCell result;
  ProtectedCell* saved = protectLocals(result);
  result.value = allocateNode(NodeType::STRING);
  char* space = allocateStringSpace(length);
  if (length > 0) std::memcpy(space, text, static_cast<size_t>(length));
  space[length] = '\0';
  result.value->str.text = space;
  unprotect(saved);
  return result.value;
}

}  // namespace

Node* builtinStrcat(Node* args) {
  // First pass: every argument must be a STRING before anything is made.
  long total = 0;
  for (Node* cursor = args; moreArgs(cursor);) {
    Node* s = nextArgOfType(NodeType::STRING, cursor);
    total += static_cast<long>(std::strlen(stringText(s)));
  }

  ProtectedCell result;
  ProtectedCell* saved = protectLocals(result);
  result.value = allocateNode(NodeType::STRING);
  char* space = allocateStringSpace(total);
  long used = 0;
  // The arguments stay reachable through the caller's list; their texts do not move.
  for (Node* cursor = args; moreArgs(cursor);) {
    const char* text = stringText(nextArg(cursor));
    size_t length = std::strlen(text);
    std::memcpy(space + used, text, length);
    used += static_cast<long>(length);
  }
  space[used] = '\0';
  result.value->str.text = space;
  unprotect(saved);
  return result.value;
}

Node* builtinSubstr(Node* args) {
  Node* string = nextArgOfType(NodeType::STRING, args);
  long length = static_cast<long>(std::strlen(stringText(string)));
  long start = lowWord(nextArgOfType(NodeType::FIXNUM, args));
  long count = length;
  if (moreArgs(args)) count = lowWord(nextArgOfType(NodeType::FIXNUM, args));
  lastArg(args);
  // Positions begin at 1 and a count cannot be negative.
  if (start < 1) failWithValue("index out of range", makeFixnum(static_cast<int32_t>(start)));
  if (count < 0) fail("bad argument");

  if (start + count > length) count = length - start + 1;
  if (start > length) {
    start = 1;
    count = 0;
  }
  return makeStringFrom(stringText(string) + (start - 1), count);
}

Node* builtinString(Node* args) {
  Node* code = nextArgOfType(NodeType::FIXNUM, args);
  lastArg(args);
  // Code 0 gives the empty string: a text cannot hold a NUL.
  char byte = static_cast<char>(static_cast<uint8_t>(fixnumValue(code)));
  return makeStringFrom(&byte, 1);
}

Node* builtinChar(Node* args) {
  Node* string = nextArgOfType(NodeType::STRING, args);
  int index = lowWord(nextArgOfType(NodeType::FIXNUM, args));
  lastArg(args);
  const char* text = stringText(string);
  long length = static_cast<long>(std::strlen(text));
  if (index < 0 || index >= length) failWithValue("index out of range", makeFixnum(index));
  return makeFixnum(static_cast<int8_t>(static_cast<uint8_t>(text[index])));
}

}  // namespace toval
