/*
 * Assembles the widgets that the player operates: boxes, pictures and labels make the look, and a
 * component such as Button, Toggle or Slider makes them react. Buttons are finished by MakeButton
 * and toggles begin in AddToggle; both go through MakeTouchable, because boxes let touches through
 * and bare nodes have no graphic to catch them. Components are told about their parts through
 * references such as onLook, fill, handle and content. Inner sizes are mostly shares of the height
 * that HeightOf reads from the Place.
 */
#include "content/theme/Controls.h"

#include <fmt/core.h>
#include <algorithm>
#include <stdexcept>

#include "engine/ui/Mask.h"
#include "engine/ui/TextFitter.h"
#include "game/frame/audio/HalvSoundButton.h"

namespace brix::ui {
namespace {

constexpr float kUsualButtonHeight = 120;
// Shares of a button's height.
constexpr float kLabelShare = 0.42F;
constexpr float kIconShare = 0.52F;
constexpr float kLargestLabel = 64;
constexpr float kLabelMargin = 22;

// With equal vertical anchors, sizeDelta.y is the height itself. With stretched ones it is only
// the difference from the parent's height, so the usual 120 is assumed instead.
float HeightOf(Place place) {
    return place.anchorMin.y == place.anchorMax.y ? place.sizeDelta.y : kUsualButtonHeight;
}

void MakeTouchable(Node node) {
    Graphic* graphic = node->Get<Graphic>();
    // A box already has an Image to reuse; the bare nodes of AddTextButton and AddToggle get a
    // plain Graphic.
    if (!graphic) graphic = &node->Add<Graphic>();
    graphic->raycastTarget = true;
    graphic->minTouchSize = kLeastTouchSize;
}

Button& AddButtonFace(Node parent, std::string name, Place place, ButtonKind kind) {
    BoxStyle box = BoxOf(kind);
    // Caps the corner radius at 28 percent of the height, so low buttons keep their shape: at 50
    // high it is at most 14.
    box.radius = std::min(box.radius, HeightOf(place) * 0.28F);
    return MakeButton(Named(std::move(name), AddBox(parent, place, box)));
}

/// The plain glyphs are white and take the label's colour; the painted icons keep their own.
Color IconTint(std::string_view icon, ButtonKind kind) {
    // A painted icon has to be listed here by its name without the folder, or it is tinted like a
    // glyph.
    constexpr std::string_view kPainted[] = {"ball",    "ball_white", "bat",     "bats",   "coin",    "coin_pile",
                                             "cross",   "energy",     "gift",    "helmet", "padlock", "quest",
                                             "star_on", "stumps",     "tick_on", "trophy"};
    constexpr std::string_view kFolder = "icons/";
    // "icons/back" is a glyph and takes the ink colour, "icons/coin" is painted and stays white,
    // and a picture from another folder stays white too. The prefix test must come first, since
    // substr throws if the key is shorter than the folder name.
    const bool glyph = icon.starts_with(kFolder) && std::ranges::count(kPainted, icon.substr(kFolder.size())) == 0;
    return glyph ? InkOf(kind) : kWhite;
}

// Makes the bare control without any look; the caller adds the looks for on and off as children
// and assigns them.
Toggle& AddToggle(Node parent, std::string name, Place place) {
    GameObject& object = AddNode(parent, std::move(name), place);
    MakeTouchable(object);
    auto& toggle = object.Add<Toggle>();
    object.Add<HalvSoundButton>();
    return toggle;
}

// Builds the complete look of one state, track and knob together. A switch has two of these with
// the knob at opposite ends, so the knob itself never has to be moved.
GameObject& AddSwitchLook(Node toggle, Color track, Place knob) {
    BoxStyle hollow = FlatBox(track, PillBox(track).radius);
    hollow.borderWidth = 3;
    hollow.borderColor = Lerp(track, kMuted, 0.35F);
    Image& look = AddBox(toggle, Fill(), hollow);
    AddBox(look, knob, {.radius = hollow.radius, .top = kWhite, .bottom = Color::Hex(0xD5DFF7)});
    return *look.gameObject;
}

GameObject& AddViewport(Node parent, std::string name, Place place) {
    // The touch area catches touches in the gaps between the children, and the mask cuts off what
    // reaches beyond the view.
    GameObject& viewport = *AddTouchArea(parent, std::move(name), place).gameObject;
    viewport.Add<Mask>();
    return viewport;
}

}  // namespace

Button& AddButton(Node parent, Place place, std::string label, ButtonKind kind, const std::string& icon) {
    // The name takes a copy of the label, because the text itself is moved into the Text further
    // down.
    Button& button = AddButtonFace(parent, label, place, kind);
    const float height = HeightOf(place);
    // A height of 120 gives 50.4, while 200 would give 84 and is held at 64. std::clamp requires
    // kLeastTextSize to be no larger than kLargestLabel.
    const float size = std::clamp(height * kLabelShare, kLeastTextSize, kLargestLabel);
    const TextLook plain = LookOf(Font::Heading, size, InkOf(kind));
    const TextLook look = kind == ButtonKind::Main ? plain : plain.Shadowed(BoxOf(kind).lipColor);
    if (icon.empty()) {
        AddLabel(button, Fill(kLabelMargin, 0, kLabelMargin, 0), std::move(label), look);
        return button;
    }

    const float iconSize = height * kIconShare;
    const float gap = height / 8;
    LayoutGroup& row = AddRow(button, Fill(), gap);
    Named("Icon", AddPicture(row, Sized(iconSize, iconSize), icon, IconTint(icon, kind)));
    auto& fitter = AddLabel(row, Sized(0, height), std::move(label), look).gameObject->Add<TextFitter>();
    // The text's limit can be worked out only for a fixed width. A button of 400 by 120 has an
    // icon of 62.4, a gap of 15 and two margins of 22, which leaves 278.6. For a stretched button
    // the fitter keeps its own default.
    if (place.anchorMin.x == place.anchorMax.x && place.sizeDelta.x > 0) {
        fitter.maxWidth = place.sizeDelta.x - iconSize - gap - 2 * kLabelMargin;
    }
    return button;
}

Button& AddIconButton(Node parent, std::string name, Place place, const std::string& icon, ButtonKind kind) {
    Button& button = AddButtonFace(parent, std::move(name), place, kind);
    // The inset is a fifth of the height: 17.6 on a button 88 high, which leaves 52.8 for the
    // icon.
    Named("Icon", AddPicture(button, Fill(HeightOf(place) * 0.2F), icon, IconTint(icon, kind)));
    return button;
}

Button& AddTextButton(Node parent, Place place, std::string label) {
    Button& button = MakeButton(AddNode(parent, label, place));
    AddLabel(button, Fill(), std::move(label), kStrong.Tinted(Color::Hex(0x8CC4FF)));
    return button;
}

Button& MakeButton(Node node) {
    MakeTouchable(node);
    auto& button = node->Add<Button>();
    node->Add<HalvSoundButton>();
    return button;
}

Text& LabelOf(Node node) {
    Text* label = node->GetInChildren<Text>();
    // Failing here with the object's path shows which widget was built without a text, where a
    // null reference would not.
    if (!label) throw std::logic_error(node->Path() + " has no label");
    return *label;
}

Toggle& AddSwitch(Node parent, std::string name, Place place, bool on) {
    constexpr float kInset = 8;
    // The inset counts above and below: a switch 76 high gets a knob of 60.
    const float knob = HeightOf(place) - 2 * kInset;
    Toggle& toggle = AddToggle(parent, std::move(name), place);
    toggle.onLook = Named("On", AddSwitchLook(toggle, Color::Hex(0x22B866), Right(kInset, 0, knob, knob)));
    toggle.offLook = Named("Off", AddSwitchLook(toggle, kInk, Left(kInset, 0, knob, knob)));
    // Set last, when the toggle already has both looks for its starting state.
    toggle.SetOnWithoutNotify(on);
    return toggle;
}

Toggle& AddCheckbox(Node parent, std::string name, Place place, bool on) {
    Toggle& toggle = AddToggle(parent, std::move(name), place);
    BoxStyle box = BoxOf(Surface::Well);
    box.radius = HeightOf(place) / 4;
    box.borderWidth = 4;
    box.borderColor = kMuted;
    toggle.offLook = Named("Off", AddBox(toggle, Fill(), box)).gameObject;

    BoxStyle ticked = PillBox(kYellow);
    ticked.radius = box.radius;
    toggle.onLook = Named("On", AddBox(toggle, Fill(), ticked)).gameObject;
    // The tick is a child of the "On" look, so it is shown and hidden together with it.
    AddPicture(toggle.onLook, Fill(HeightOf(place) / 8), "icons/check", kInk);
    toggle.SetOnWithoutNotify(on);
    return toggle;
}

InputField& AddInput(Node parent, std::string name, Place place, std::string placeholder) {
    constexpr Place kInside = Fill(30, 0, 30, 0);
    BoxStyle box = BoxOf(Surface::Well);
    box.borderWidth = 3;
    box.borderColor = BoxOf(Surface::Panel).borderColor;
    Image& well = Named(std::move(name), AddBox(parent, place, box));
    // AddBox left the well transparent to touches, so it could not be tapped without this.
    MakeTouchable(well);

    auto& field = well.gameObject->Add<InputField>();
    field.label = AddLabel(well, kInside, "", kStrong.Sized(40).Left().Verbatim());
    field.caret = Hidden(AddBox(field.label, Sized(4, 48), FlatBox(kYellow))).GetRect();
    // With its pivot on the left edge, the caret's position is where it begins, and its 4 units of
    // width extend to the right.
    field.caret->pivot.x = 0;
    // The placeholder shares the inner margins and left alignment of the typed text, so both begin
    // at the same place.
    field.placeholder = AddLabel(well, kInside, std::move(placeholder), kCaption.Sized(34).Left()).gameObject;
    return field;
}

Slider& AddProgressBar(Node parent, Place place, Color color) {
    constexpr float kInset = 5;
    BoxStyle hollow = BoxOf(Surface::Well);
    hollow.radius = PillBox(color).radius;
    Image& track = Named("Bar", AddBox(parent, place, hollow));
    auto& slider = track.gameObject->Add<Slider>();
    slider.disabledTint = kWhite;
    // The fill lies in an inset area of its own, which keeps it off the track's edge. AddSlider
    // relies on this nesting, as it puts the handle into the same area.
    slider.fill = Named("Fill", AddBox(AddNode(track, "FillArea", Fill(kInset)), Fill(), PillBox(color))).GetRect();
    return slider;
}

Slider& AddSlider(Node parent, std::string name, Place place) {
    constexpr float kKnob = 64;
    Slider& slider = Named(std::move(name), AddProgressBar(parent, place));
    // A progress bar ignores touches, so the slider built from it has to be made touchable.
    MakeTouchable(slider);
    BoxStyle knob = BoxOf(Surface::Paper);
    knob.shadowBlur = kKnob / 6;
    knob.shadowOffset.y = -4;
    // Added after the fill under the same parent, so the knob is drawn in front of it.
    slider.handle = Named("Handle", AddBox(*slider.fill->gameObject->Parent(), Sized(kKnob, kKnob), knob)).GetRect();
    return slider;
}

ScrollView& AddScrollList(Node parent, Place place, float spacing) {
    GameObject& viewport = AddViewport(parent, "List", place);
    LayoutGroup& column = Named("Content", AddColumn(viewport, TopStrip(0, 0), spacing));
    column.stretchAcross = column.fitContent = true;
    // fitContent changes the column's height as rows are added; with the pivot on the top edge it
    // grows downwards and the first row stays in place.
    column.GetRect().pivot.y = 1;

    auto& view = viewport.Add<ScrollView>();
    view.content = column.GetRect();
    return view;
}

Image& AddListRow(Node parent, float height, Surface surface, float width) {
    return Named("Row", AddPanel(parent, Sized(width, height), surface));
}

PagedView& AddPagedView(Node parent, Place place, int pageCount, float pageWidth) {
    GameObject& viewport = AddViewport(parent, "Pages", place);
    GameObject& content = AddNode(viewport, "Content");
    for (int i = 0; i < pageCount; ++i) {
        // Pages stand side by side, each centred i widths from the middle: with a width of 800,
        // page 2 is at 1600. The anchors span the full height, so a sizeDelta.y of 0 means as high
        // as the content. A count of 0 makes no pages.
        AddNode(content, fmt::format("Page{}", i),
                {{0.5F, 0}, {0.5F, 1}, {pageWidth * static_cast<float>(i), 0}, {pageWidth, 0}});
    }

    auto& view = viewport.Add<PagedView>();
    view.content = RectTransform::Of(content);
    view.pageCount = pageCount;
    view.pageWidth = pageWidth;
    return view;
}

}  // namespace brix::ui
