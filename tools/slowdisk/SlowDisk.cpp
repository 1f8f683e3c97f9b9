#include "slowdisk/SlowDisk.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<int> flushDelay{0}; // milliseconds

/// The function of that name that the library stands in front of.
template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void AwaitDisk() {
    if (const int delay = flushDelay.load()) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
}

} // namespace

extern "C" {

void SlowDiskSetFlushDelay(int milliseconds) {
    flushDelay = milliseconds;
}

int fsync(int descriptor) {
    static const auto real = Real<int(int)>("fsync");
    AwaitDisk();
    return real(descriptor);
}

int fdatasync(int descriptor) {
    static const auto real = Real<int(int)>("fdatasync");
    AwaitDisk();
    return real(descriptor);
}
}
