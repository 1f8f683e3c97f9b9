#pragma once

#include "engine/render/ShaderSource.h"

#include <filesystem>
#include <span>

namespace ostravel {

/// Reads a shader file with all that it includes.
class ShaderParser {
public:
    /// Throws at the first line that makes no sense.
    static ShaderSource Parse(const std::filesystem::path& file);

private:
    using Words = std::span<const std::string>;

    void ReadFile(const std::filesystem::path& file);
    void Include(const std::string& path);
    void Obey(const std::string& directive, Words arguments);
    void SetState(const std::string& directive, Words arguments);
    void SetStencil(Words arguments);
    void Declare(ShaderSource::Type type, Words arguments);

    ShaderSource source;
    std::string ShaderSource::*stage = &ShaderSource::common;
    std::vector<std::string> included;
};

} // namespace ostravel
