/*
 * Builds interface parts in layers: Rect makes the child object, Panel and Label put a graphic on
 * it, and the buttons combine these into a backing panel, a face and a caption. The localized
 * builders first make the plain part and then bind its label to the key, so that the text follows
 * the language. The button builders return the face, which is also what Caption expects.
 */
#include "foundation/ui/PresentationUI.h"

#include "foundation/art/MissingArt.h"
#include "foundation/text/RidazorLocalization.h"
#include "foundation/ui/BakedShape.h"
#include "foundation/ui/LocalizedUiText.h"
#include "foundation/ui/TerminalFaceGradient.h"

namespace ostravel {
namespace {

constexpr Color Underlight{0.43f, 0.85f, 0.69f, 0.21f};
constexpr Color Highlight{0.65f, 0.95f, 0.8f, 0.5f};
constexpr Color ButtonInk{0.045f, 0.16f, 0.15f, 1};
constexpr int ButtonFontSize = 39;
constexpr Color SecondaryEdge{0.25f, 0.4f, 0.47f, 1};
constexpr Color SecondaryFace{0.085f, 0.18f, 0.25f, 1};

SpriteRef RoundedSprite() {
    constexpr int Side = 96;
    // The box ends one pixel inside the 96 pixel sprite (48 - 47), which leaves room for the soft
    // rim. The border of 32 exceeds that pixel plus the radius, 24 in all, so the corners lie
    // wholly in the part that slicing does not stretch.
    constexpr float Border = 32, HalfSize = 47, Radius = 23;
    return BakedShape("Presentation rounded UI", Vec2i(Side), Border,
                      [](Vec2 pixel) { return RoundedBoxDistance(pixel - Side / 2.0f, Vec2(HalfSize), Radius); });
}

// The language is fixed to "ru", so an object's name does not depend on the language in use when
// it is built.
std::string NameFor(std::string_view key, const PresentationUI::ObjectName& objectName) {
    return objectName ? *objectName : RidazorLocalization::TextForLanguage(key, "ru");
}

// The caption starts out showing the object's name; binding replaces that with the text of the
// key.
Image& WithCaptionBound(Image& face, std::string_view key) {
    LocalizedUiText::Bind(PresentationUI::Caption(face), key);
    return face;
}

} // namespace

UiRect& PresentationUI::Rect(UiParent parent, std::string name, Vec2 min, Vec2 max) {
    return parent.Object().CreateChild(std::move(name)).Add<UiRect>(min, max);
}

Image& PresentationUI::Panel(UiParent parent, std::string name, Vec2 min, Vec2 max, Color color, bool rounded) {
    SceneObject& object = Rect(parent, std::move(name), min, max).Object();
    return rounded ? object.Add<Image>(color, RoundedSprite(), Image::Mode::Sliced) : object.Add<Image>(color);
}

TextLabel& PresentationUI::Label(UiParent parent, std::string name, Vec2 min, Vec2 max, int size, bool heading) {
    // The name serves twice, for the object and as the shown text, so it is copied here and moved
    // only on the next line.
    SceneObject& object = Rect(parent, name, min, max).Object();
    TextLabel& label = object.Add<TextLabel>(std::move(name), size, Font(heading));
    label.SetColor(TextColour);
    return label;
}

Image& PresentationUI::Button(UiParent parent, const std::string& name, Vec2 min, Vec2 max) {
    // The underlight reaches further below than above: a face from 0.2 to 0.4 in height gets one
    // from 0.196 to 0.402. The margins are fractions of the parent, so they grow with it.
    Panel(parent, name + " underlight", min - Vec2(0.005f, 0.004f), max + Vec2(0.005f, 0.002f), Underlight);
    Image& face = Panel(parent, name, min, max, Mint);
    face.Object().Add<TerminalFaceGradient>();
    // These corners are fractions of the face, not of the button's parent: a flat strip 2% of its
    // height, just under the top.
    Panel(face, "Top highlight", {0.08f, 0.965f}, {0.92f, 0.985f}, Highlight, false);
    // Label has already set TextColour, which is too close to Mint to read, so the dark ink
    // replaces it.
    Label(face, name, {0.02f, 0.04f}, {0.98f, 0.96f}, ButtonFontSize, true).SetColor(ButtonInk);
    return face;
}

Image& PresentationUI::SecondaryButton(UiParent parent, const std::string& name, Vec2 min, Vec2 max, int font) {
    constexpr Vec2 EdgeWidth{0.0015f, 0.0008f};
    // Made before the face and larger by EdgeWidth on each side, so that only a thin outline of it
    // shows.
    Panel(parent, name + " edge", min - EdgeWidth, max + EdgeWidth, SecondaryEdge);
    Image& face = Panel(parent, name, min, max, SecondaryFace);
    Label(face, name, {0.03f, 0.04f}, {0.97f, 0.96f}, font);
    return face;
}

RawImage& PresentationUI::Icon(UiParent parent, const std::string& resource, Vec2 min, Vec2 max) {
    // The outer frame takes the given area, and the inner rectangle fits its square into that
    // frame. With a single rectangle, the square would be fitted to the caller's parent instead.
    UiRect& square = Rect(Rect(parent, resource + " frame", min, max), resource);
    square.FitInParent(1);
    return square.Object().Add<RawImage>(MissingArt::LoadTexture("UI03/" + resource, "Icon", "a plain white square"));
}

TextLabel& PresentationUI::LocalizedLabel(UiParent parent, std::string_view key, Vec2 min, Vec2 max, int size,
                                          bool heading, const ObjectName& objectName) {
    TextLabel& label = Label(parent, NameFor(key, objectName), min, max, size, heading);
    LocalizedUiText::Bind(label, key);
    return label;
}

Image& PresentationUI::LocalizedButton(UiParent parent, std::string_view key, Vec2 min, Vec2 max,
                                       const ObjectName& objectName) {
    return WithCaptionBound(Button(parent, NameFor(key, objectName), min, max), key);
}

Image& PresentationUI::LocalizedSecondaryButton(UiParent parent, std::string_view key, Vec2 min, Vec2 max, int font,
                                                const ObjectName& objectName) {
    return WithCaptionBound(SecondaryButton(parent, NameFor(key, objectName), min, max, font), key);
}

TextLabel& PresentationUI::Caption(UiParent face) {
    // Going through a Handle turns a missing label into an exception instead of a null
    // dereference.
    return *Handle(face.Object().GetInTree<TextLabel>());
}

void PresentationUI::SetMaterial(UiParent root, const MaterialRef& material) {
    // Reaches only the graphics that exist at this moment, so call it after the tree has been
    // built.
    for (Graphic* graphic : root.Object().GetAllInTree<Graphic>()) graphic->SetMaterial(material);
}

FontRef PresentationUI::Font(bool heading) {
    // The namespace is spelled out because a bare Font would name this method here.
    return ostravel::Font::Load(heading ? "Startup02/exo2-600" : "Startup02/manrope-600");
}

} // namespace ostravel
