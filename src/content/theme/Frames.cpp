/*
 * Combines the basic widgets and controls into popups, ribbons, headers, a speaking figure and
 * brief messages, and starts the entry movements of those that have one. The structs it returns
 * mostly hold plain references into the object tree, so they may be used only while those objects
 * exist. Popups, headers and the coach are built under the caller's parent, whereas Toast makes
 * its own root, keeps it across scenes and has it destroyed after fading.
 */
#include "content/theme/Frames.h"

#include <algorithm>

#include "content/theme/Motion.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextFitter.h"
#include "engine/ui/UiTweens.h"

namespace brix::ui {
namespace {

constexpr float kRibbonHeight = 104;
constexpr float kRibbonRadius = 16;
constexpr float kRibbonSlant = 0.2F;
constexpr float kCloseSize = 88;
constexpr float kCoachSize = 640;
constexpr int kToastOrder = 100;
constexpr float kToastFadeSeconds = 0.25F;

/// A box that hugs the text in it, growing away from its bottom edge.
Text& AddHuggedLabel(Image& box, LayoutGroup::Flow flow, Vector2 padding, std::string text, const TextLook& look) {
    // Moving the pivot from the centre to the bottom edge would shift the box up by half its
    // height, so the position is first lowered by that much: 48 for a box 96 high. This expects a
    // box whose pivot is still centred.
    box.GetRect().SetAnchoredPosition(box.GetRect().AnchoredPosition() - Vector2{0, box.GetRect().sizeDelta.y / 2});
    box.GetRect().pivot.y = 0;
    Text& label = AddLabel(box, Sized(0, 0), std::move(text), look);
    label.gameObject->Add<TextFitter>();
    auto& group = box.gameObject->Add<LayoutGroup>();
    group.flow = flow;
    group.padding = padding;
    group.fitContent = group.stretchAcross = true;
    return label;
}

}  // namespace

Popup AddPopup(Node parent, std::string title, Vector2 size, Closable closable) {
    // The dim is added before the panel, and so lies behind it. They are siblings, which lets the
    // panel swell without scaling the dim.
    Image& dim = AddDim(parent);
    FadeIn(dim);
    Image& panel = AddPanel(parent, Center(0, -16, size.x, size.y));
    PopIn(panel);
    GameObject& body = AddNode(panel, "Body", Fill(50, 86, 50, 44));

    // The ribbon takes 60 percent of the width but at least 660, unless that would crowd the close
    // button. At 1200 it is 720 wide; at 800 the minimum of 660 gives way to 800 - 264 = 536.
    const float ribbonWidth = std::min(size.x - 3 * kCloseSize, std::max(size.x * 0.6F, 660.0F));
    Popup popup{dim, panel, body,
                AddRibbon(panel, Top(0, -kRibbonHeight / 2, ribbonWidth, kRibbonHeight), std::move(title))};
    // Otherwise popup.close stays an empty Ref, so callers must test it before use.
    if (closable == Closable::Yes) {
        popup.close = AddIconButton(panel, "Close", TopRight(-26, -30, kCloseSize, kCloseSize), "icons/close",
                                    ButtonKind::Danger);
    }
    return popup;
}

Text& AddRibbon(Node parent, Place place, std::string title, ButtonKind color) {
    GameObject& ribbon = AddNode(parent, "Ribbon", place);
    BoxStyle flash = FlatBox(color == ButtonKind::Main ? kWhite : kYellow, 5);
    flash.slant = kRibbonSlant;
    // Both flashes come before the strip, so that it covers their inner parts.
    AddBox(ribbon, LeftStrip(-28, 16, 16), flash);
    AddBox(ribbon, RightStrip(-28, 16, 16), flash);

    BoxStyle strip = BoxOf(color);
    strip.radius = kRibbonRadius;
    strip.slant = kRibbonSlant;
    AddBox(ribbon, Fill(), strip);
    // A strip 104 high gets a text size of about 60. A stretched place has no positive height to
    // go by, so 60 is used directly.
    const TextLook look = kHeading.Sized(place.sizeDelta.y > 0 ? place.sizeDelta.y * 0.58F : 60).Tinted(InkOf(color));
    return Named("Title", AddLabel(ribbon, Fill(36, 0, 36, 0), std::move(title),
                                   color == ButtonKind::Main ? look : look.Shadowed(strip.lipColor)));
}

Header AddHeader(Node parent, std::string title) {
    return {AddIconButton(parent, "Back", TopLeft(40, 26, 110, 104), "icons/back"),
            Named("Title", AddLabel(parent, TopLeft(182, 26, 760, 110), std::move(title), kTitle.Left()))};
}

Coach AddCoach(Node parent, std::string speech, const std::string& pose, Side side, float bubbleWidth) {
    const bool left = side == Side::Left;
    // Holds the placing function itself, so the same offsets below count from whichever corner was
    // chosen.
    const auto corner = left ? BottomLeft : BottomRight;
    GameObject& root = AddNode(parent, "Coach");
    Image& figure = Named("Figure", AddPicture(root, corner(0, 0, kCoachSize, kCoachSize), "coach/" + pose));
    // Mirrors the figure to face the other way; SlideIn changes only offset and alpha, so the flip
    // survives it.
    if (!left) figure.gameObject->SetLocalScale({-1, 1, 1});
    SlideIn(figure, {left ? -200.0F : 200.0F, 0});

    const BoxStyle paper = BoxOf(Surface::Paper);
    Image& bubble = Named("Bubble", AddBox(root, corner(kCoachSize - 30, 330, bubbleWidth, 0), paper));
    Image& tail = AddBox(bubble, corner(-18, 42, 44, 44), FlatBox(Lerp(paper.bottom, paper.top, 0.35F), 6));
    tail.gameObject->SetLocalEulerAngles({0, 0, 45});
    // The bubble gets a LayoutGroup below, which would otherwise line the tail up with the words
    // as another child.
    tail.GetRect().ignoreLayout = true;
    Text& words = AddHuggedLabel(bubble, LayoutGroup::Flow::Column, {48, 46}, std::move(speech),
                                 kStrong.Sized(38).Wrapped().Left().Tinted(kNavy));
    PopIn(bubble, 0.1F);
    return {root, figure, bubble, Named("Speech", words)};
}

void Toast(std::string message, float seconds) {
    static Ref<GameObject> shown;
    // Only one toast exists at a time; the Ref tests false when there is none to remove.
    if (shown) shown->Destroy();

    const BuildScope building;
    GameObject& root = GameObject::Create("Toast");
    shown = root;
    root.KeepAcrossScenes();
    MakeCanvas(root, kToastOrder).receivesTouches = false;

    BoxStyle box = BoxOf(Surface::Panel);
    box.borderColor = kYellow;
    Image& pill = AddBox(root, Bottom(0, 150, 0, 96), box);
    Text& label = AddHuggedLabel(pill, LayoutGroup::Flow::Row, {52, 0}, std::move(message), kStrong.Verbatim());
    // Relies on AddHuggedLabel having put a TextFitter on the label.
    label.gameObject->Get<TextFitter>()->maxWidth = 1700;
    SlideIn(pill, {0, -60});
    // The delay is the time the message stays: 2.5 seconds and a fade of 0.25 by default. This
    // fades the root's group while SlideIn fades the pill's, so the two do not overwrite each
    // other.
    Tweens::Fade(GroupOf(root), 0, kToastFadeSeconds)
        .SetDelay(seconds)
        .UseRealTime()
        .OnComplete({&root, &GameObject::Destroy});
}

}  // namespace brix::ui
