// Objects: classes, instances and message sending.
// Uses: heap, eval (bindArguments, evaluate, environments, errors), io (:SHOW).
#pragma once

#include "interp/heap/heap.h"

namespace toval {

extern Node* classClass;    // the class CLASS
extern Node* objectClass;   // the class OBJECT

void initObjectSystem();                      // Can collect.
Node* sendMessage(Node* object, Node* rest);  // Can collect. Can exit non-locally.
// Looks the symbol up among the instance and class variables visible to the
// running method; returns false when it is not one of them.
bool lookupInstanceVariable(Node* symbol, Node*& value);
bool assignInstanceVariable(Node* symbol, Node* value);

// ---- class layout ----
// A class is an object whose instance variables are, in slot order (slot 0
// of every object is its class):
constexpr int kClassMessages = 1;    // list of (selector . method), newest first
constexpr int kClassIvars = 2;       // names of the instance variables it adds
constexpr int kClassCvars = 3;       // names of its class variables
constexpr int kClassCvals = 4;       // ARRAY of the class variables' values
constexpr int kClassSuperclass = 5;  // a class object, NIL for OBJECT
constexpr int kClassIvarCnt = 6;     // FIXNUM: length of IVARS
constexpr int kClassIvarTotal = 7;   // FIXNUM: IVARCNT plus the superclass's IVARTOTAL
constexpr int kClassVariableCount = 7;

// Slot `index` of an object, NIL when the node is not an object or has no
// such slot (a program can put any object where a class is expected).
inline Node* objectSlot(const Node* object, int index) {
  return objectp(object) && index < vectorCount(object) ? vectorSlots(object)[index] : NIL;
}
inline Node* classOf(const Node* object) { return objectSlot(object, 0); }
// The next class up the chain; NIL when there is none or it is not an object.
inline Node* superclassOf(const Node* klass) {
  Node* next = objectSlot(klass, kClassSuperclass);
  return objectp(next) ? next : NIL;
}
// IVARCNT or IVARTOTAL of a class as a signed 16-bit count.
int readInstanceVariableCount(const Node* klass, int slot);  // Can exit non-locally.

// The message entry answering `selector` for instances of `klass`: its own
// MESSAGES first, then each superclass's; NIL when none has it. `foundIn`
// receives the class whose list held the entry. A superclass chain or a
// MESSAGES list that loops ends the search once the loop is detected.
Node* lookupMethod(Node* klass, Node* selector, Node*& foundIn);
// Runs the method of `entry` for `receiver` with evaluated `args` in a fresh
// frame binding SELF and MSGCLASS; a :NEW entry is followed by :ISNEW.
Node* executeMethod(Node* receiver, Node* entry, Node* foundIn, Node* args);  // Can collect. Can exit non-locally.
// The class's own entry for the selector, made (with no method) when absent.
Node* findOrAddMessage(Node* klass, Node* selector);  // Can collect.

}  // namespace toval
