#pragma once

#include <stdexcept>

namespace ostravel {

/// A fault of packaging or of use, with a fixed English message.
class InvalidOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace ostravel
