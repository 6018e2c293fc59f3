// Streams: the NIL stream, character queues and FILE nodes, and the host text
// files under them. On input a text file keeps the low 7 bits of each byte,
// skips NUL and CR, and ends at byte 26; on output a newline becomes CR LF.
#include <cstdio>

#include "interp/eval/eval.h"
#include "interp/io/io.h"
#include "interp/io/io_internal.h"

namespace toval {

uint16_t outputCount = 0;

namespace {
HostStream consoleIn{HostStream::ConsoleIn, false, false, nullptr};
HostStream consoleOut{HostStream::ConsoleOut, false, true, nullptr};

int fileGetChar(HostStream* h) {
  if (h->atEnd || !h->fp) return -1;
  for (;;) {
    int b = std::getc(h->fp);
    if (b == EOF) {
      h->atEnd = true;
      return -1;
    }
    b &= 0x7f;
    if (b == 0 || b == 13) continue;
    if (b == 26) {
      h->atEnd = true;
      return -1;
    }
    return b;
  }
}

void filePutChar(HostStream* h, int c) {
  if (!h->fp) return;
  if (c == '\n') std::putc('\r', h->fp);
  std::putc(c & 0xff, h->fp);
}

// A FILE node whose handle is gone, or a node that is no stream at all, met
// where a stream is expected. When it came from *STANDARD-INPUT* or
// *STANDARD-OUTPUT*, the console is put back there first, so the report (and
// the session) can go on.
[[noreturn]] void badStream(Node* stream) {
  if (symbolGlobalValue(sym.standardInput) == stream)
    setSymbolGlobalValue(sym.standardInput, consoleInputNode());
  if (symbolGlobalValue(sym.standardOutput) == stream)
    setSymbolGlobalValue(sym.standardOutput, consoleOutputNode());
  if (filep(stream)) fail("file not open");
  failWithValue("bad stream", stream);
}

inline HostStream* fileHandle(Node* stream) {
  if (!filep(stream) || !stream->file.handle) badStream(stream);
  return stream->file.handle;
}

int queuePeek(Node* queue, bool take) {
  Node* head = car(queue);
  if (head == NIL) return -1;
  if (!consp(head) || !fixnump(car(head))) {
    // A damaged queue in *STANDARD-INPUT* gives way to the console, or every
    // report would meet it again while dropping the rest of the line.
    if (symbolGlobalValue(sym.standardInput) == queue) badStream(queue);
    fail("bad stream");
  }
  int c = lowWord(car(head));
  if (take) {
    setCar(queue, cdr(head));
    if (car(queue) == NIL) setCdr(queue, NIL);
  }
  return c;
}
}  // namespace

namespace {
ProtectedCell consoleInCell, consoleOutCell;  // on the chain for the whole run
}  // namespace

void initStandardStreams() {
  protectLocals(consoleInCell, consoleOutCell);
  consoleInCell.value = makeFileNode(&consoleIn);
  consoleOutCell.value = makeFileNode(&consoleOut);
  setSymbolGlobalValue(sym.standardInput, consoleInCell.value);
  setSymbolGlobalValue(sym.standardOutput, consoleOutCell.value);
}

Node* consoleInputNode() { return consoleInCell.value; }
Node* consoleOutputNode() { return consoleOutCell.value; }

void useConsoleOutput() { setSymbolGlobalValue(sym.standardOutput, consoleOutCell.value); }

HostStream* consoleInputHandle() { return &consoleIn; }
HostStream* consoleOutputHandle() { return &consoleOut; }

HostStream* openHostFile(const char* name, bool forWriting) {
  std::FILE* fp = std::fopen(name, forWriting ? "wb" : "rb");
  if (!fp) return nullptr;
  if (!forWriting) {
    // A directory opens for reading on this host but cannot be read: refuse it here.
    int c = std::getc(fp);
    if (c == EOF && std::ferror(fp)) {
      std::fclose(fp);
      return nullptr;
    }
    if (c != EOF) std::ungetc(c, fp);
    else std::rewind(fp);
  }
  return new HostStream{HostStream::TextFile, false, forWriting, fp};
}

void closeHostStream(HostStream* h) {
  if (!h || h->kind != HostStream::TextFile) return;
  if (h->fp) std::fclose(h->fp);
  delete h;
}

Node* makeFileNode(HostStream* handle) {
  Node* n = allocateNode(NodeType::FILE);
  n->file.handle = handle;
  n->file.saved = 0;
  return n;
}

bool isStream(const Node* n) {
  return n == NIL || consp(n) || (filep(n) && n->file.handle != nullptr);
}

int streamGetChar(Node* stream) {
  if (stream == NIL) return -1;
  if (consp(stream)) return queuePeek(stream, true);
  HostStream* h = fileHandle(stream);
  if (stream->file.saved != 0) {
    int c = static_cast<int>(stream->file.saved);
    stream->file.saved = 0;
    return c;
  }
  if (h->kind == HostStream::ConsoleIn) {
    if (consoleAtLineStart) writePrompt();
    int c = consoleReadChar();
    if (c == '\n' || c == -1) consoleAtLineStart = true;
    return c;
  }
  if (h->kind == HostStream::ConsoleOut || h->writing) return -1;
  return fileGetChar(h);
}

int streamPeekChar(Node* stream) {
  if (stream == NIL) return -1;
  if (consp(stream)) return queuePeek(stream, false);
  int c = streamGetChar(stream);
  stream->file.saved = c;
  return c;
}

void streamPutChar(Node* stream, int c) {
  ++outputCount;
  if (stream == NIL) return;
  if (consp(stream)) {
    ProtectedCell q, cell;
    ProtectedCell* saved = protectLocals(q, cell);
    q.value = stream;
    cell.value = cons(NIL, NIL);
    setCar(cell.value, makeFixnum(c));
    Node* tail = cdr(q.value);
    if (tail != NIL && consp(tail)) setCdr(tail, cell.value);
    else setCar(q.value, cell.value);
    setCdr(q.value, cell.value);
    unprotect(saved);
    return;
  }
  HostStream* h = fileHandle(stream);
  if (h->kind == HostStream::ConsoleOut) {
    consoleWriteChar(c);
    return;
  }
  if (h->kind == HostStream::ConsoleIn || !h->writing) return;
  filePutChar(h, c);
}

}  // namespace toval
