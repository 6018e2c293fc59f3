// System built-ins: TYPE-OF, EXIT, PEEK, POKE and ADDRESS-OF.
// PEEK and POKE address a 64 KB data space of the interpreter's own, kept
// apart from every interpreter structure: a word at address a is the bytes
// a and a+1 (modulo 65536), low byte first, so no address reaches outside.
#include <cstdint>
#include <cstdlib>

#include "interp/builtins/builtins.h"
#include "interp/eval/eval.h"
#include "interp/pc/pc.h"

namespace toval {
namespace {

constexpr int kDataSpaceBytes = 65536;
uint8_t dataSpace[kDataSpaceBytes];

unsigned dataAddress(int address) { return static_cast<unsigned>(address) & 0xFFFFu; }

}  // namespace

Node* builtinTypeOf(Node* args) {
  // Surplus arguments are ignored.
  Node* value = nextArg(args);
  if (value == NIL) return NIL;
  switch (value->type) {
    case NodeType::SUBR: return sym.kSubr;
    case NodeType::FSUBR: return sym.kFsubr;
    case NodeType::CONS: return sym.kCons;
    case NodeType::SYMBOL: return sym.kSymbol;
    case NodeType::FIXNUM: return sym.kFixnum;
    case NodeType::STRING: return sym.kString;
    case NodeType::OBJECT: return sym.kObject;
    case NodeType::FILE: return sym.kFile;
    case NodeType::FLONUM: return sym.kFlonum;
    case NodeType::ARRAY: return sym.kArray;
    default: break;
  }
  fail("bad node type");
}

Node* builtinExit(Node* args) {
  lastArg(args);
  // Restores the terminal and flushes what is still buffered; the host's
  // exit flushes and closes the open files.
  pcShutdown();
  std::exit(0);
}

Node* builtinPeek(Node* args) {
  unsigned address = dataAddress(lowWord(nextArgOfType(NodeType::FIXNUM, args)));
  lastArg(args);
  unsigned word = dataSpace[address] | (dataSpace[(address + 1) & 0xFFFFu] << 8);
  return makeFixnum(static_cast<int16_t>(static_cast<uint16_t>(word)));
}

Node* builtinPoke(Node* args) {
  unsigned address = dataAddress(lowWord(nextArgOfType(NodeType::FIXNUM, args)));
  Node* value = nextArgOfType(NodeType::FIXNUM, args);
  lastArg(args);
  uint32_t bits = static_cast<uint32_t>(fixnumValue(value));
  dataSpace[address] = static_cast<uint8_t>(bits);
  dataSpace[(address + 1) & 0xFFFFu] = static_cast<uint8_t>(bits >> 8);
  return value;
}

Node* builtinAddressOf(Node* args) {
  Node* value = nextArg(args);
  lastArg(args);
  if (value == NIL) return makeFixnum(0);
  return makeFixnum(static_cast<int16_t>(static_cast<uint16_t>(nodeAddress16(value))));
}

}  // namespace toval
