/*
 * Builds materials, render pipelines and picture import settings from packaged JSON. The first two
 * go through LoadCached, which pairs a path with a reader function and gives null for a missing
 * file; import settings are read anew on each call and fall back to defaults.
 */
#include "engine/render/ImportSettings.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/storage/ParseJson.h"
#include "engine/storage/Resources.h"

#include <nlohmann/json.hpp>

namespace ostravel {

// Whatever the renderer reads from JSON is read here, since that library is slow to compile.

namespace {

using Json = nlohmann::json;

template <class T>
std::shared_ptr<T> LoadCached(std::string_view path, std::shared_ptr<T> (*read)(std::string name, const Json&)) {
    return Resources::Cached<T>(path, [&]() -> std::shared_ptr<T> {
        const auto file = Resources::LoadText(path);
        return file ? read(file->name, ParseJson(file->text)) : nullptr;
    });
}

// The shader must be named and must load, or an exception is thrown; the floats may be left out.
MaterialRef ReadMaterial(std::string name, const Json& json) {
    MaterialRef material = Material::Create(Shader::Load(json.at("shader").get<std::string>()), std::move(name));
    // A local copy is needed, since items() only refers to its object and a temporary would be
    // gone before the loop ran.
    const Json floats = json.value("floats", Json::object());
    for (const auto& [property, value] : floats.items()) material->Set(PropertyId(property), value.get<float>());
    return material;
}

RenderPipelineRef ReadPipeline(std::string name, const Json& json) {
    RenderPipeline pipeline{std::move(name), json.at("supportsHdr"), json.at("samples"), json.at("shadowMapSize")};
    // Only the renderers listed in the file may remain, whatever a new pipeline starts with.
    pipeline.renderers.clear();
    for (const Json& renderer : json.at("renderers")) pipeline.renderers.push_back({renderer.at("depthOcclusion")});
    return std::make_shared<RenderPipeline>(std::move(pipeline));
}

} // namespace

MaterialRef Material::Load(std::string_view path) {
    return LoadCached(path, ReadMaterial);
}

RenderPipelineRef RenderPipeline::Load(std::string_view path) {
    return LoadCached(path, ReadPipeline);
}

ImportSettings ImportSettings::Of(std::string_view picturePath) {
    ImportSettings settings;
    if (const auto file = Resources::LoadText(std::string(picturePath) + ".import")) {
        const Json json = ParseJson(file->text);
        settings.pixelsPerUnit = json.value("pixelsPerUnit", settings.pixelsPerUnit);
        // Any wrap other than "repeat", or none, leaves repeating off.
        settings.texture = {.repeat = json.value("wrap", "") == "repeat", .mipmaps = json.value("mipmaps", false)};
    }
    return settings;
}

} // namespace ostravel
