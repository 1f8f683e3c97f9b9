#pragma once

namespace ostravel {

/// Where text sits in its rectangle.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

} // namespace ostravel
