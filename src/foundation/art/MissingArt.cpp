#include "foundation/art/MissingArt.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"

namespace ostravel {

void MissingArt::Report(std::string_view kind, std::string_view path, std::string_view standIn) {
    // The resource cache keeps the empty result with the run's other assets, and so the report is made once a run.
    struct Reported {};
    Resources::Cached<Reported>(path, [&]() -> std::shared_ptr<Reported> {
        // A damaged picture has had its error already; this says what stands in for it.
        const bool damaged = Resources::Locate(path, {".png", ".jpg"}).has_value();
        Log::Warning("{} '{}' {}. Falling back to {}.", kind, path, damaged ? "is damaged" : "was not found", standIn);
        return nullptr;
    });
}

TextureRef MissingArt::LoadTexture(std::string_view path, std::string_view kind, std::string_view standIn) {
    TextureRef picture = Texture::Load(path);
    if (!picture) Report(kind, path, standIn);
    return picture;
}

} // namespace ostravel
