#pragma once

namespace ostravel {

/// The airport behind the glass. Stored as a number.
enum class RidazorTheme { Classic, Tokyo, NewYork, Iceland };

} // namespace ostravel
