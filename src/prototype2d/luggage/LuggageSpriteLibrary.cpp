/*
 * Cuts luggage sprites and their shadows out of atlases on demand and answers questions about an
 * owner's cell, collider, pivot and silhouette. Owners fall into two families, base and pose, with
 * separate atlases, cell grids and collider tables. Callers name an owner directly, or a
 * silhouette with a variant number that is first resolved to a base owner. Finished sprites stay
 * in a shared cache until ResetCache, and values outside the enums are mapped to valid entries
 * before they index a table.
 */
#include "prototype2d/luggage/LuggageSpriteLibrary.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/art/MissingArt.h"

#include <fmt/format.h>

#include <array>

namespace ostravel {
namespace {

using Library = LuggageSpriteLibrary;
using Owner = LuggagePresentationOwner;
using enum LuggagePresentationOwner;
using enum BagSilhouette;

constexpr auto BaseShadowAtlasResourcePath = "ProductionArt/V11/Luggage/QXR_LuggageBaseShadowAtlas_Common_v11";
constexpr auto PoseShadowAtlasResourcePath = "ProductionArt/V11/Luggage/QXR_LuggagePoseShadowAtlas_Common_v11";
// Base owners come first and pose owners follow, as in the enum. The tables by owner are sized by
// this.
constexpr int OwnerCount = Library::VariantCount + Library::PoseVariantCount;
constexpr std::string_view ShadowKind = "Shadow"; // the kind of sprite cut from a shadow atlas

struct AtlasFamily {
    std::string_view word;
    Vec2i cells;
    Vec2 pivot;
    float pixelsPerUnit;
};

constexpr AtlasFamily BaseFamily{"Base", {Library::AtlasColumns, Library::AtlasRows}, {0.5f, 0.5f}, 256};
// The pose pivot lies near the lower edge instead of the middle, which is why pose colliders need
// an upward offset and base ones none.
constexpr AtlasFamily PoseFamily{"Pose", {Library::PoseAtlasColumns, Library::PoseAtlasRows}, {0.5f, 0.09375f}, 512};

// clang-format off
constexpr Owner BaseOwnerByCell[] = {
    LF01, LF03, LF10, LF05,
    LF02, LF04, LF09, LF11,
    LF06, LF12, LF07, LF08,
};
// The inverse of BaseOwnerByCell, so the two must change together: LF10 lies in cell 2, and its
// entry here, the tenth, is 2.
constexpr int BaseCellByOwner[] = {0, 4, 1, 5, 3, 8, 10, 11, 6, 2, 7, 9};

// Ordered by atlas cell, not by owner.
constexpr Vec2 BaseColliderSizes[] = {
    {0.56f, 0.80f}, {0.55f, 0.89f}, {0.49f, 0.46f}, {0.46f, 0.71f},
    {0.63f, 0.50f}, {0.77f, 0.65f}, {0.70f, 0.64f}, {0.74f, 0.74f},
    {0.56f, 0.42f}, {0.72f, 0.53f}, {0.46f, 0.76f}, {0.68f, 0.60f},
};
constexpr Vec2 PoseColliderSizes[] = {
    {0.88f, 0.55f}, {0.79f, 0.70f}, {0.65f, 0.88f}, {0.67f, 0.52f},
    {0.84f, 0.57f}, {0.70f, 0.48f}, {0.92f, 0.54f}, {0.79f, 0.55f},
};
constexpr float PoseOffsetUnit = 1.0f / 1024;
// Counted in steps of PoseOffsetUnit: 279 for PPA01 comes to about 0.272.
constexpr Vec2 PoseColliderOffsets[] = {
    {0, 279}, {-1, 355}, {-1, 448}, { 0, 265},
    {0, 287}, { 0, 243}, { 0, 275}, {-1, 280},
};

constexpr BagSilhouette SilhouetteByOwner[OwnerCount] = {
    WideCase, CompactCase, TallCase, SoftBag,     WideCase, CompactCase,
    TallCase, SoftBag,     WideCase, CompactCase, WideCase, Duffel,
    WideCase, WideCase,    TallCase, CompactCase, WideCase, CompactCase, WideCase, Duffel,
};
// clang-format on

struct Variants {
    // How many of the four cells are in use. The rest are filled with zeros and must not be
    // picked, as 0 is itself a valid cell.
    unsigned count;
    int cells[4];
};

constexpr Variants VariantsBySilhouette[] = {{4, {0, 3, 6, 7}}, {2, {1, 10}}, {2, {4, 8}}, {2, {5, 11}}, {2, {2, 9}}};

// An empty entry has not been cut yet, or its atlas could not be loaded. Either way the next
// request tries again.
struct Cache {
    std::array<std::array<SpriteRef, OwnerCount>, AllBagColors.size()> bodies;
    std::array<SpriteRef, OwnerCount> shadows;
} cache;

// An unknown owner falls back to LF01, so the result is always a valid index.
int IndexOf(Owner owner) {
    return owner >= LF01 && owner <= PPA08 ? static_cast<int>(owner) : 0;
}

const AtlasFamily& FamilyOf(Owner owner) {
    return Library::IsPoseOwner(owner) ? PoseFamily : BaseFamily;
}

SpriteRef CreateCellSprite(std::string_view atlasPath, Owner owner, std::string_view kind) {
    const bool shadow = kind == ShadowKind;
    const TextureRef atlas = MissingArt::LoadTexture(atlasPath, "Luggage atlas",
                                                     shadow ? "plain rounded shadows" : "luggage drawn from shapes");
    if (!atlas) return nullptr;
    const AtlasFamily& family = FamilyOf(owner);
    const int cell = Library::GetCell(owner);
    const Vec2i size = atlas->Size() / family.cells;
    // Cells are numbered along the rows from the top, while y is measured from the bottom. With
    // four columns, cell 6 is the third in the second row, so its lower corner lies two cell
    // heights below the top edge.
    const Vec2i corner{cell % family.cells.x * size.x, atlas->Height() - (cell / family.cells.x + 1) * size.y};
    return Sprite::Create(fmt::format("Luggage {} {} {:02}", family.word, kind, cell), atlas,
                          {Rect::FromCorners(corner, corner + size), family.pivot, family.pixelsPerUnit});
}

} // namespace

SpriteRef LuggageSpriteLibrary::GetSprite(BagColorId color, Owner owner) {
    // A colour outside the range becomes the first or last one, which keeps both lookups below in
    // bounds.
    color = std::clamp(color, AllBagColors.front(), AllBagColors.back());
    const auto colorIndex = static_cast<std::size_t>(color);
    const auto& paths = IsPoseOwner(owner) ? PoseAtlasResourcePaths : BaseAtlasResourcePaths;
    // A reference into the cache, so the assignment below also stores the sprite for later calls.
    SpriteRef& sprite = cache.bodies[colorIndex][IndexOf(owner)];
    if (!sprite) sprite = CreateCellSprite(paths[colorIndex], owner, NameOf(color));
    return sprite;
}

SpriteRef LuggageSpriteLibrary::GetSprite(BagColorId color, BagSilhouette silhouette, int decorationVariant) {
    return GetSprite(color, ResolveBaseOwner(silhouette, decorationVariant));
}

SpriteRef LuggageSpriteLibrary::GetShadowSprite(Owner owner) {
    const auto* path = IsPoseOwner(owner) ? PoseShadowAtlasResourcePath : BaseShadowAtlasResourcePath;
    // Shadows don't depend on the bag's colour, so one entry per owner is enough.
    SpriteRef& sprite = cache.shadows[IndexOf(owner)];
    if (!sprite) sprite = CreateCellSprite(path, owner, ShadowKind);
    return sprite;
}

SpriteRef LuggageSpriteLibrary::GetShadowSprite(BagSilhouette silhouette, int decorationVariant) {
    return GetShadowSprite(ResolveBaseOwner(silhouette, decorationVariant));
}

int LuggageSpriteLibrary::ResolveVariant(BagSilhouette silhouette, int decorationVariant) {
    const Variants& variants = VariantsBySilhouette[static_cast<int>(std::clamp(silhouette, WideCase, Duffel))];
    // Widened first because the lowest int has no positive counterpart. Any variant number works:
    // -5 for WideCase gives 5 % 4 = 1 and so cell 3.
    return variants.cells[std::abs(std::int64_t{decorationVariant}) % variants.count];
}

Owner LuggageSpriteLibrary::ResolveBaseOwner(BagSilhouette silhouette, int decorationVariant) {
    // Gives base owners only. WideCase with variant -5 lies in cell 3 and so becomes LF05.
    return BaseOwnerByCell[ResolveVariant(silhouette, decorationVariant)];
}

Vec2 LuggageSpriteLibrary::GetColliderSize(Owner owner) {
    return IsPoseOwner(owner) ? PoseColliderSizes[GetPoseCell(owner)] : BaseColliderSizes[GetBaseCell(owner)];
}

Vec2 LuggageSpriteLibrary::GetColliderSize(BagSilhouette silhouette, int decorationVariant) {
    // The resolved variant is already a base cell, so it indexes the table directly.
    return BaseColliderSizes[ResolveVariant(silhouette, decorationVariant)];
}

Vec2 LuggageSpriteLibrary::GetColliderOffset(Owner owner) {
    return IsPoseOwner(owner) ? PoseColliderOffsets[GetPoseCell(owner)] * PoseOffsetUnit : Vec2();
}

Vec2 LuggageSpriteLibrary::GetRuntimePivot(Owner owner) {
    return FamilyOf(owner).pivot;
}

bool LuggageSpriteLibrary::IsPoseOwner(Owner owner) {
    // Relies on the pose owners standing together in the enum.
    return owner >= PPA01 && owner <= PPA08;
}

int LuggageSpriteLibrary::GetBaseCell(Owner owner) {
    // The table covers base owners only, so a pose owner gets cell 0 instead of reading past its
    // end.
    return IsPoseOwner(owner) ? 0 : BaseCellByOwner[IndexOf(owner)];
}

int LuggageSpriteLibrary::GetPoseCell(Owner owner) {
    // VariantCount must equal the number of base owners ahead of PPA01. PPA03 gives cell 2, and a
    // base owner is clamped to cell 0.
    return static_cast<int>(std::clamp(owner, PPA01, PPA08)) - VariantCount;
}

// A list of its own, apart from ToCompatibilitySilhouette, which counts LF04 and LF08 as SoftBag.
// A new owner has to be considered in both.
bool LuggageSpriteLibrary::IsDuffel(Owner owner) {
    return owner == LF04 || owner == LF08 || owner == LF12 || owner == PPA08;
}

bool LuggageSpriteLibrary::IsClearlyUpright(Owner owner) {
    return owner == LF01 || owner == LF03 || owner == LF05 || owner == LF07;
}

BagSilhouette LuggageSpriteLibrary::ToCompatibilitySilhouette(Owner owner) {
    return SilhouetteByOwner[IndexOf(owner)];
}

void LuggageSpriteLibrary::ResetCache() {
    // Drops bodies and shadows together, so each is cut again when next asked for.
    cache = {};
}

} // namespace ostravel
