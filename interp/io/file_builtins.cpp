// The file and I/O built-ins and LOAD. An omitted stream argument means the
// current *STANDARD-INPUT* or *STANDARD-OUTPUT*; an explicit NIL is the empty
// stream.
#include <cstdio>
#include <cstring>

#include "interp/eval/eval.h"
#include "interp/io/io.h"

namespace toval {

namespace {

// The argument list is passed by reference, so taking the stream here also moves the caller past
// it and the caller's lastArg looks at what follows.
Node* inputStreamArg(Node*& args) {
  return moreArgs(args) ? nextStreamArg(args) : symbolGlobalValue(sym.standardInput);
}

Node* outputStreamArg(Node*& args) {
  return moreArgs(args) ? nextStreamArg(args) : symbolGlobalValue(sym.standardOutput);
}

// All arguments are taken before the first character goes out. The printed value is also the
// result, so a print call can stand inside a larger expression.
Node* printValue(Node* args, bool escape, bool newline) {
  Node* value = nextArg(args);
  Node* stream = outputStreamArg(args);
  lastArg(args);
  printNode(stream, value, escape);
  if (newline) writeNewline(stream);
  return value;
}

// Prints to the NIL stream just to have streamPutChar count the characters. The counter is shared
// by all output, so it is zeroed right before the print. A three-letter string abc gives 5 with
// escape, for its two quotes, and 3 without.
Node* flatSize(Node* args, bool escape) {
  Node* value = nextArg(args);
  lastArg(args);
  outputCount = 0;
  printNode(NIL, value, escape);
  return makeFixnum(static_cast<int16_t>(outputCount));
}

// End of input, -1, becomes NIL, which keeps it apart from a character with code 0, returned as
// the fixnum 0.
Node* characterOrNil(int c) { return c == -1 ? NIL : makeFixnum(c); }

Node* openFile(Node* args, bool forWriting) {
  Node* name = nextArgOfType(NodeType::STRING, args);
  lastArg(args);
  HostStream* h = openHostFile(stringText(name), forWriting);
  // A file that cannot be opened is an ordinary result, NIL, and not an error.
  if (!h) return NIL;
  // The handle belongs to the node at once, so no jump can lose it.
  ProtectedCell cell;
  ProtectedCell* saved = protectLocals(cell);
  cell.value = makeFileNode(nullptr);
  cell.value->file.handle = h;
  unprotect(saved);
  return cell.value;
}

}  // namespace

Node* builtinRead(Node* args) {
  Node* stream = inputStreamArg(args);
  Node* eofValue = moreArgs(args) ? nextArg(args) : NIL;
  lastArg(args);
  // Stays unset when readExpression returns false, so that path must return eofValue and never
  // this variable.
  Node* value;
  if (!readExpression(stream, value)) return eofValue;
  return value;
}

Node* builtinPrint(Node* args) { return printValue(args, true, true); }
Node* builtinPrin1(Node* args) { return printValue(args, true, false); }
Node* builtinPrinc(Node* args) { return printValue(args, false, false); }

Node* builtinTerpri(Node* args) {
  Node* stream = outputStreamArg(args);
  lastArg(args);
  writeNewline(stream);
  return NIL;
}

Node* builtinFlatsize(Node* args) { return flatSize(args, true); }
Node* builtinFlatc(Node* args) { return flatSize(args, false); }

Node* builtinOpeni(Node* args) { return openFile(args, false); }
Node* builtinOpeno(Node* args) { return openFile(args, true); }

Node* builtinClose(Node* args) {
  Node* file = nextArgOfType(NodeType::FILE, args);
  lastArg(args);
  HostStream* h = file->file.handle;
  if (!h) fail("file not open");
  if (h->kind != HostStream::TextFile) {
    // The console handles stay open: closing the console would end the session.
    return NIL;
  }
  // The node lets go of the handle before the stream is closed, so it never points at a closed
  // stream, and a second CLOSE of the same node ends in the error above.
  file->file.handle = nullptr;
  closeHostStream(h);
  return NIL;
}

Node* builtinReadChar(Node* args) {
  Node* stream = inputStreamArg(args);
  lastArg(args);
  return characterOrNil(streamGetChar(stream));
}

// The skip flag comes before the stream. With it set, blanks and codes 9 to 13 are really
// consumed, but the character that ends the loop stays unread: from two blanks and an A, the
// result is 65 and the next read still gets the A. End of input also stops the loop and gives NIL.
Node* builtinPeekChar(Node* args) {
  Node* skip = moreArgs(args) ? nextArg(args) : NIL;
  Node* stream = inputStreamArg(args);
  lastArg(args);
  int c = streamPeekChar(stream);
  if (skip != NIL) {
    while (c == 32 || (c >= 9 && c <= 13)) {
      streamGetChar(stream);
      c = streamPeekChar(stream);
    }
  }
  return characterOrNil(c);
}

Node* builtinWriteChar(Node* args) {
  Node* ch = nextArgOfType(NodeType::FIXNUM, args);
  Node* stream = outputStreamArg(args);
  lastArg(args);
  streamPutChar(stream, lowWord(ch));
  return ch;
}

Node* builtinReadLine(Node* args) {
  Node* stream = inputStreamArg(args);
  lastArg(args);
  ProtectedCell cs, text;
  ProtectedCell* saved = protectLocals(cs, text);
  cs.value = stream;
  // Characters are gathered in a string that doubles as it fills, so lines of
  // any length are read without a fixed buffer.
  long capacity = 100, length = 0;
  // The buffer hangs from a protected string node while characters are read, because streamGetChar
  // can collect. New space is allocated before the old is released, so the node always has a valid
  // text.
  text.value = makeStringOfLength("", 0);
  char* buffer = allocateStringSpace(capacity);
  releaseStringSpace(text.value->str.text);
  text.value->str.text = buffer;
  // Tells an empty line, which gives an empty string, from end of input, which gives NIL. A last
  // line without a newline is still returned.
  bool sawAny = false;
  for (;;) {
    int c = streamGetChar(cs.value);
    if (c == -1) break;
    sawAny = true;
    if (c == '\n') break;
    if (c == 0) continue;  // a NUL cannot live inside a text
    // A line of 250 characters grows the space from 100 to 200 and then to 400. The copy must come
    // before the release of the old text.
    if (length == capacity) {
      char* bigger = allocateStringSpace(capacity * 2);
      std::memcpy(bigger, text.value->str.text, static_cast<size_t>(length));
      releaseStringSpace(text.value->str.text);
      text.value->str.text = bigger;
      capacity *= 2;
    }
    text.value->str.text[length++] = static_cast<char>(c);
  }
  Node* result = NIL;
  // The gathered text has no terminator, so its length is passed along explicitly.
  if (sawAny) result = makeStringOfLength(text.value->str.text, static_cast<size_t>(length));
  unprotect(saved);
  return result;
}

bool loadFile(const char* name, bool verbose, bool print) {
  ProtectedCell file, expr;
  ProtectedCell* saved = protectLocals(file, expr);
  file.value = makeFileNode(nullptr);
  if (verbose) {
    writeStandardOutput("; loading \"");
    writeStandardOutput(name);
    writeStandardOutput("\"\n");
  }
  HostStream* h = openHostFile(name, false);
  if (!h) {
    // No context has been opened yet, so this early return only has to undo the protection.
    unprotect(saved);
    return false;
  }
  file.value->file.handle = h;
  ContextFrame frame;
  // An error in reading or evaluating a form that jumps to this frame skips the loop, leaves ok
  // false and still passes through the closing code below.
  beginContext(&frame, CF_ERROR, sym.t);
  volatile bool ok = false;
  if (TOVAL_ARMED(frame)) {
    for (;;) {
      Node* form;
      if (!readExpression(file.value, form)) break;
      expr.value = form;
      // The same cell protects the form while it is evaluated and then its result while it is
      // printed.
      expr.value = evaluate(expr.value);
      if (print) printResult(expr.value);
    }
    ok = true;
  }
  endContext(&frame);
  if (HostStream* open = file.value->file.handle) {
    file.value->file.handle = nullptr;
    closeHostStream(open);
  }
  unprotect(saved);
  return ok;
}

// Messages are on and result printing is off unless the optional arguments say otherwise; anything
// but NIL counts as true. NIL comes back both for a file that cannot be opened and for a load
// stopped by an error.
Node* builtinLoad(Node* args) {
  Node* name = nextArgOfType(NodeType::STRING, args);
  bool verbose = true, print = false;
  if (moreArgs(args)) verbose = nextArg(args) != NIL;
  if (moreArgs(args)) print = nextArg(args) != NIL;
  lastArg(args);
  // The name stays protected: the file's forms may drop every other reference to it.
  ProtectedCell keep;
  ProtectedCell* saved = protectLocals(keep);
  keep.value = name;
  bool ok = loadFile(stringText(name), verbose, print);
  unprotect(saved);
  return ok ? sym.t : NIL;
}

}  // namespace toval
