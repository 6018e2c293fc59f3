// The program entry: host settings, the emulated PC, and the interpreter run
// on a thread with a large stack so that deep recursion ends in an error
// report rather than a crash.
#include <pthread.h>

#include <cstdio>
#include <cstdlib>

#include "interp/eval/eval.h"
#include "interp/main/startup.h"
#include "interp/pc/pc.h"

namespace {

constexpr size_t kInterpreterStack = size_t(1) << 30;

struct Run {
  int argc;
  char** argv;
  int status;
};

void* interpreterThread(void* arg) {
  Run* run = static_cast<Run*>(arg);
  pthread_attr_t attr;
  void* base = nullptr;
  size_t size = 0;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    pthread_attr_getstack(&attr, &base, &size);
    pthread_attr_destroy(&attr);
  }
  toval::initStackLimit(static_cast<char*>(base), size);
  run->status = toval::runInterpreter(run->argc, run->argv);
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  toval::readHostSettings();
  toval::pcInit();
  Run run{argc, argv, 0};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kInterpreterStack);
  pthread_t thread;
  if (pthread_create(&thread, &attr, interpreterThread, &run) != 0) {
    // No big stack to be had: run on the main thread's own.
    toval::initStackLimit(nullptr, 0);
    run.status = toval::runInterpreter(argc, argv);
  } else {
    pthread_join(thread, nullptr);
  }
  pthread_attr_destroy(&attr);
  toval::pcShutdown();
  return run.status;
}
