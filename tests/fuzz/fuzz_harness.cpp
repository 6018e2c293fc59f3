// The in-process interpreter of the fuzz targets: start-up, the escapes that
// are closed (EXIT ends the input instead of the process; OPENI, OPENO and
// LOAD refuse names that leave the working folder), the per-input thread and
// the snapshot of the start-up world that is put back after every input.
#include "tests/fuzz/fuzz_harness.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ftw.h>

#include "interp/eval/eval.h"
#include "interp/io/io.h"
#include "interp/main/startup.h"
#include "interp/pc/pc.h"

namespace toval::fuzzing {

namespace {

constexpr size_t kInputStack = size_t(32) << 20;
constexpr int kCleanEvery = 500;   // inputs between two emptyings of the working folder

HarnessSettings settings;
char workFolder[256];
int inputsSinceClean = 0;

// The snapshot: (table bucket-copies . bindings); each binding is
// (symbol value plist . slot-copy-or-NIL). Kept in a cell that stays on the
// protection chain below every frame of the inputs.
ProtectedCell snapshot;

// ---- closed escapes ----

// The arguments of a file built-in with the name taken inside the working
// folder; NIL when the name has a '/' (and so could leave it). Anything but a
// string goes to the real handler unchanged, which reports the type.
Node* argumentsInWorkFolder(Node* args) {  // Can collect.
  Node* name = safeCar(args);
  if (!stringp(name)) return args;
  if (std::strchr(stringText(name), '/') != nullptr) return NIL;
  char path[4096];
  int length = std::snprintf(path, sizeof path, "%s/%s", workFolder, stringText(name));
  if (length < 0 || length >= static_cast<int>(sizeof path)) return NIL;
  ProtectedCell keep;
  ProtectedCell* saved = protectLocals(keep);
  keep.value = args;
  Node* moved = makeString(path);
  moved = cons(moved, cdr(keep.value));
  unprotect(saved);
  return moved;
}

Node* guardedOpeni(Node* args) {
  Node* moved = argumentsInWorkFolder(args);
  return moved ? builtinOpeni(moved) : NIL;
}
Node* guardedOpeno(Node* args) {
  Node* moved = argumentsInWorkFolder(args);
  return moved ? builtinOpeno(moved) : NIL;
}
Node* guardedLoad(Node* args) {
  Node* moved = argumentsInWorkFolder(args);
  return moved ? builtinLoad(moved) : NIL;
}

// EXIT ends the current input as the end of the session would.
Node* harnessExit(Node* args) {
  lastArg(args);
  jumpToFlag(CF_TOPLEVEL);
}

void replaceBuiltin(const char* name, Handler handler) {
  defineBuiltin(name, kSubr, handler);
}

// ---- snapshot ----

Node* copyList(Node* list) {  // Can collect.
  ProtectedCell source, head;
  ProtectedCell* saved = protectLocals(source, head);
  source.value = list;
  Node* tail = NIL;
  for (Node* p = source.value; consp(p); p = cdr(p)) {
    Node* cell = cons(car(p), NIL);
    if (tail) setCdr(tail, cell);
    else head.value = cell;
    tail = cell;
  }
  unprotect(saved);
  return head.value;
}

Node* copySlots(Node* object) {  // Can collect. An ARRAY with the object's slots.
  ProtectedCell keep;
  ProtectedCell* saved = protectLocals(keep);
  keep.value = object;
  Node* copy = makeVector(vectorCount(object));
  for (int i = 0; i < vectorCount(object); ++i) vectorSlots(copy)[i] = vectorSlots(keep.value)[i];
  unprotect(saved);
  return copy;
}

void takeSnapshot() {  // Can collect.
  ProtectedCell copies, bindings, entry;
  ProtectedCell* saved = protectLocals(copies, bindings, entry);
  Node* table = symbolGlobalValue(obarrayRoot);
  copies.value = makeVector(kObarraySize);
  for (int i = 0; i < kObarraySize; ++i) {
    Node* copy = copyList(vectorSlots(symbolGlobalValue(obarrayRoot))[i]);
    vectorSlots(copies.value)[i] = copy;
  }
  for (int i = 0; i < kObarraySize; ++i) {
    for (Node* b = vectorSlots(copies.value)[i]; consp(b); b = cdr(b)) {
      Node* s = car(b);
      Node* value = symbolGlobalValue(s);
      entry.value = objectp(value) ? copySlots(value) : NIL;
      entry.value = cons(symbolPlist(s), entry.value);
      entry.value = cons(symbolGlobalValue(s), entry.value);
      entry.value = cons(s, entry.value);
      bindings.value = cons(entry.value, bindings.value);
    }
  }
  snapshot.value = cons(copies.value, bindings.value);
  snapshot.value = cons(symbolGlobalValue(obarrayRoot), snapshot.value);
  (void)table;
  unprotect(saved);
}

// Puts the start-up world back. The values go back first: that drops what
// the input kept in start-up symbols before anything is allocated.
void restoreWorld() {  // Can collect.
  Node* table = car(snapshot.value);
  setSymbolGlobalValue(obarrayRoot, table);
  for (Node* b = cdr(cdr(snapshot.value)); consp(b); b = cdr(b)) {
    Node* e = car(b);
    Node* s = car(e);
    Node* value = car(cdr(e));
    setSymbolGlobalValue(s, value);
    setSymbolPlist(s, car(cdr(cdr(e))));
    Node* slots = cdr(cdr(cdr(e)));
    if (slots && objectp(value) && vectorCount(value) == vectorCount(slots))
      for (int i = 0; i < vectorCount(slots); ++i) vectorSlots(value)[i] = vectorSlots(slots)[i];
  }
  for (int i = 0; i < kObarraySize; ++i) vectorSlots(table)[i] = NIL;
  Node* copies = car(cdr(snapshot.value));
  for (int i = 0; i < kObarraySize; ++i) {
    Node* copy = copyList(vectorSlots(copies)[i]);
    vectorSlots(table)[i] = copy;
  }
  currentEnvironment = NIL;
  breakLevel = 0;
}

// ---- per input ----

int removeEntry(const char* path, const struct stat*, int, struct FTW* ftw) {
  if (ftw->level > 0) std::remove(path);
  return 0;
}

void emptyWorkFolder() { nftw(workFolder, removeEntry, 16, FTW_DEPTH | FTW_PHYS); }

struct InputRun {
  InputBody body;
  const uint8_t* data;
  size_t size;
};

void startInterpreter() {
  ContextFrame guard;
  beginContext(&guard, CF_ERROR | CF_TOPLEVEL, reinterpret_cast<Node*>(&guard));
  if (TOVAL_ARMED(guard)) {
    initInterpreter();
    replaceBuiltin("EXIT", harnessExit);
    replaceBuiltin("OPENI", guardedOpeni);
    replaceBuiltin("OPENO", guardedOpeno);
    replaceBuiltin("LOAD", guardedLoad);
    setSymbolGlobalValue(sym.breakEnable, NIL);
    setSymbolGlobalValue(sym.standardOutput, NIL);
    protectLocals(snapshot);
    takeSnapshot();
  } else {
    std::fprintf(stderr, "fuzz harness: the interpreter did not start\n");
    std::abort();
  }
  endContext(&guard);
}

void putBackAfterInput() {
  ContextFrame guard;
  beginContext(&guard, CF_ERROR | CF_TOPLEVEL | CF_CLEANUP | CF_CONTINUE, sym.t);
  if (TOVAL_ARMED(guard)) {
    restoreWorld();
  } else {
    std::fprintf(stderr, "fuzz harness: the start-up world could not be put back\n");
    std::abort();
  }
  endContext(&guard);
}

void* inputThread(void* arg) {
  InputRun* run = static_cast<InputRun*>(arg);
  pthread_attr_t attr;
  void* base = nullptr;
  size_t size = 0;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    pthread_attr_getstack(&attr, &base, &size);
    pthread_attr_destroy(&attr);
  }
  initStackLimit(static_cast<char*>(base), size);
  if (!obarrayRoot) startInterpreter();
  setSymbolGlobalValue(sym.breakEnable, NIL);
  setSymbolGlobalValue(sym.standardOutput, NIL);
  interruptAfterPolls = settings.pollBudget;
  run->body(run->data, run->size);
  interruptAfterPolls = 0;
  if (innermostFrame != nullptr) {
    std::fprintf(stderr, "fuzz harness: a context frame outlived its construct\n");
    std::abort();
  }
  putBackAfterInput();
  return nullptr;
}

}  // namespace

void startHarness(const HarnessSettings& chosen) {
  settings = chosen;
  std::snprintf(workFolder, sizeof workFolder, "%s/toval-fuzz-XXXXXX",
                std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
  if (!mkdtemp(workFolder)) {
    std::perror("fuzz harness: working folder");
    std::abort();
  }
  std::atexit([] {
    emptyWorkFolder();
    rmdir(workFolder);
  });
  int null = open("/dev/null", O_RDONLY);
  if (null >= 0) {
    dup2(null, STDIN_FILENO);
    close(null);
  }
  unsetenv("TOVAL_SNAPSHOT");
  memoryCap = settings.memoryCap;
  gcStress = false;
  pcInitDetached();
}

void runInput(InputBody body, const uint8_t* data, size_t size) {
  InputRun run{body, data, size};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kInputStack);
  pthread_t thread;
  if (pthread_create(&thread, &attr, inputThread, &run) != 0) {
    std::perror("fuzz harness: thread");
    std::abort();
  }
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  pcInitDetached();  // the screen and the captured output start empty again
  if (++inputsSinceClean >= kCleanEvery) {
    inputsSinceClean = 0;
    emptyWorkFolder();
  }
}

Node* queueOfBytes(const uint8_t* data, size_t size) {
  ProtectedCell queue;
  ProtectedCell* saved = protectLocals(queue);
  queue.value = cons(NIL, NIL);
  Node* tail = NIL;
  for (size_t i = 0; i < size; ++i) {
    Node* cell = cons(makeFixnum(data[i]), NIL);
    if (tail) setCdr(tail, cell);
    else setCar(queue.value, cell);
    tail = cell;
  }
  setCdr(queue.value, tail);
  unprotect(saved);
  return queue.value;
}

Node* fileOfBytes(const uint8_t* data, size_t size) {
  if (size == 0) return NIL;
  // The node comes first, so that no failed allocation can lose the stream.
  ProtectedCell cell;
  ProtectedCell* saved = protectLocals(cell);
  cell.value = makeFileNode(nullptr);
  unprotect(saved);
  // The stream reads a private copy: fmemopen keeps using the buffer.
  std::FILE* fp = fmemopen(nullptr, size, "w+b");
  if (!fp) return NIL;
  if (std::fwrite(data, 1, size, fp) != size) {
    std::fclose(fp);
    return NIL;
  }
  std::rewind(fp);
  cell.value->file.handle = new HostStream{HostStream::TextFile, false, false, fp};
  return cell.value;
}

}  // namespace toval::fuzzing
