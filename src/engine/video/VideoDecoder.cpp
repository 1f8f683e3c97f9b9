/*
 * Loads the decoding module at run time and calls its one entry by name; a missing file, module or
 * entry throws InvalidOperation.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/core/InvalidOperation.h"
#include "engine/host/Application.h"

#include <dlfcn.h>

namespace ostravel {

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file, Vec2i room) {
    if (!std::filesystem::is_regular_file(file)) throw InvalidOperation("There is no file " + file.string());
    // Nothing closes the module again, since the decoder's code lives in it.
    void* module = dlopen((Application::Folder() / "libostravel_video.so").c_str(), RTLD_LAZY);
    void* entry = module ? dlsym(module, "OpenVideoDecoder") : nullptr;
    if (!entry) throw InvalidOperation(dlerror());
    return std::unique_ptr<VideoDecoder>(
        reinterpret_cast<decltype(&OpenVideoDecoder)>(entry)(file.c_str(), room.x, room.y));
}

} // namespace ostravel
