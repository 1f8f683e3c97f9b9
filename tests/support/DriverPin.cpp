#include "support/DriverPin.h"

#include <dlfcn.h>
#include <link.h>

#include <array>
#include <string_view>

namespace ostravel {
namespace {

bool IsGraphicsLibrary(std::string_view name) {
    constexpr std::array Parts{"_dri.so", "/libEGL", "/libGLES"};
    for (const std::string_view part : Parts)
        if (name.find(part) != std::string_view::npos) return true;
    return false;
}

int PinIfGraphics(dl_phdr_info* info, std::size_t /*size*/, void* /*unused*/) {
    // One more reference that is never given back; RTLD_NOLOAD loads nothing that is not there already.
    if (info->dlpi_name && IsGraphicsLibrary(info->dlpi_name))
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

} // namespace

void PinGraphicsDriver() {
    dl_iterate_phdr(PinIfGraphics, nullptr);
}

} // namespace ostravel
