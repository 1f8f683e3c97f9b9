/*
 * Stands in front of the C library's flush and rename calls and hands each on to the real
 * function. A flush sleeps before the real call, while a rename is counted after it, and only if
 * it succeeded onto the watched name. The delay and the count are atomics and the name is under a
 * mutex, since calls may come from several threads.
 */
#include "slowdisk/SlowDisk.h"

#include <dlfcn.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace {

std::atomic<int> flushDelay{0}; // milliseconds
std::atomic<int> renames{0};
std::mutex watching;
std::string watched; // held by `watching`

/// The function of that name that the library stands in front of.
template <class Function>
Function* Real(const char* name) {
    // RTLD_NEXT looks only in libraries loaded after this one; a plain lookup could find the
    // wrapper itself, which would then call itself without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void AwaitDisk() {
    if (const int delay = flushDelay.load()) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
}

int Renamed(int result, const char* to) {
    if (result != 0) return result;
    const char* slash = std::strrchr(to, '/');
    const std::lock_guard lock(watching);
    if (!watched.empty() && watched == (slash ? slash + 1 : to)) ++renames;
    return result;
}

} // namespace

extern "C" {

void SlowDiskSetFlushDelay(int milliseconds) {
    flushDelay = milliseconds;
}

void SlowDiskWatch(const char* fileName) {
    const std::lock_guard lock(watching);
    watched = fileName;
    // Reset under the lock that Renamed counts under, so no rename onto the former name slips into
    // the new count.
    renames = 0;
}

int SlowDiskRenames() {
    return renames;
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

int rename(const char* from, const char* to) noexcept {
    static const auto real = Real<int(const char*, const char*)>("rename");
    return Renamed(real(from, to), to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    static const auto real = Real<int(int, const char*, int, const char*)>("renameat");
    return Renamed(real(fromFolder, from, toFolder, to), to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    static const auto real = Real<int(int, const char*, int, const char*, unsigned)>("renameat2");
    return Renamed(real(fromFolder, from, toFolder, to, flags), to);
}
}
