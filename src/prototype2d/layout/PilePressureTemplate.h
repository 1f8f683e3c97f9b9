#pragma once

namespace ostravel {

/// The three forms of a seeded pile. CenterPressure is placed by hand; the others are derived from it.
enum class PilePressureTemplate { WideCompressed, CenterPressure, AsymmetricRest };

} // namespace ostravel
