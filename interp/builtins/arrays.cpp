// Array built-ins: MAKE-ARRAY and AREF. Only ARRAY nodes are arrays here;
// OBJECT nodes share the representation but are refused by the type check.
// SETF of an AREF place is handled with SETF.
#include "interp/builtins/builtins.h"
#include "interp/eval/eval.h"

namespace toval {

Node* builtinMakeArray(Node* args) {
  int size = lowWord(nextArgOfType(NodeType::FIXNUM, args));
  lastArg(args);
  // A size is 16-bit signed; a negative one has no meaning.
  if (size < 0) fail("bad argument");
  return makeVector(size);
}

Node* builtinAref(Node* args) {
  Node* array = nextArgOfType(NodeType::ARRAY, args);
  Node* indexArg = nextArgOfType(NodeType::FIXNUM, args);
  lastArg(args);
  int index = lowWord(indexArg);
  if (index < 0 || index >= vectorCount(array)) failWithValue("array index out of bounds", indexArg);
  return vectorSlots(array)[index];
}

}  // namespace toval
