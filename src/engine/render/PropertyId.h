#pragma once

#include <string_view>

namespace ostravel {

/// A shader property's name, looked up once.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    std::string_view Name() const;
    bool operator==(const PropertyId&) const = default;

private:
    int index;
};

} // namespace ostravel
