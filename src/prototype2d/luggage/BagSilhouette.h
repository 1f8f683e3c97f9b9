#pragma once

namespace ostravel {

/// A bag's family of bodies.
enum class BagSilhouette { WideCase, TallCase, CompactCase, SoftBag, Duffel };

} // namespace ostravel
