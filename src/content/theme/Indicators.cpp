/*
 * Builds small displays of amounts and states, with inner sizes taken as shares of their height so
 * that they scale with their place. The outer object is therefore made and placed first, then
 * measured, and only then given its children. The functions return the parts that callers go on to
 * change, such as an amount, a ring or the lit stars.
 */
#include "content/theme/Indicators.h"

#include <algorithm>

#include "content/theme/Motion.h"
#include "engine/ui/TextFitter.h"

namespace brix::ui {
namespace {

constexpr int kStarCount = 3;

// Measures the finished rectangle and not the Place, so a stretched widget is measured correctly
// only if its parent already has its size.
float HeightOf(Node node) {
    return RectTransform::Of(node.object).Size().y;
}

TextLook Filling(float height, float share) {
    return kHeading.Sized(std::max(kLeastTextSize, height * share));
}

}  // namespace

Chip AddChip(Node parent, Place place, std::string icon, std::string amount) {
    BoxStyle box = BoxOf(Surface::Glass);
    box.radius = PillBox(kWhite).radius;
    Image& pill = Named("Chip", AddBox(parent, place, box));
    const float height = HeightOf(pill);
    const float iconSize = height * 1.25F;
    // At a height of 68 the icon is 85 wide and starts 13.6 outside the pill, so it ends at 71.4;
    // the amount begins just after that, at 74.8.
    return {pill, Named("Icon", AddPicture(pill, Left(-height / 5, 0, iconSize, iconSize), std::move(icon))),
            Named("Amount",
                  AddLabel(pill, Fill(height * 1.1F, 0, height / 3, 0), std::move(amount), Filling(height, 0.62F)))};
}

Text& AddBadge(Node parent, Place place, std::string text, Color color) {
    Image& pill = Named("Badge", AddBox(parent, place, PillBox(color)));
    // Strong green with little blue, as in yellow, counts as light and gets dark text; a red gets
    // white.
    const bool light = color.g > 0.6F && color.b < 0.6F;
    return AddLabel(pill, Fill(6, 0, 6, 0), std::move(text),
                    Filling(HeightOf(pill), 0.6F).Tinted(light ? kInk : kWhite));
}

Text& AddIconLabel(Node parent, Place place, std::string icon, std::string text, const TextLook& look) {
    constexpr float kGap = 12;
    LayoutGroup& row = AddRow(parent, place, kGap);
    const Vector2 size = row.GetRect().Size();
    // Halving turns alignment values 0, 1 and 2 into 0, 0.5 and 1, so icon and text move together
    // to the side the look asks for.
    row.alignment.x = static_cast<float>(look.style.align) / 2;
    Named("Icon", AddPicture(row, Sized(size.y, size.y), std::move(icon)));
    Text& label = AddLabel(row, Sized(0, size.y), std::move(text), look.Wrapped(false));
    // In a place of 300 by 60, the square icon and the gap leave 228 for the text.
    label.gameObject->Add<TextFitter>().maxWidth = size.x - size.y - kGap;
    return label;
}

StarRow AddStars(Node parent, Place place, int earned, bool arched) {
    StarRow row{AddNode(parent, "Stars", place)};
    const float height = HeightOf(row.root);
    for (int i = 0; i < kStarCount; ++i) {
        // Runs through -1, 0 and 1, which gives both the offset from the middle and the direction
        // of the tilt. At a height of 100, arched outer stars are 78 in size at 92 to either side;
        // in a flat row they are 100 in size at 104.
        const auto side = static_cast<float>(i - 1);
        const bool lowered = arched && side != 0;
        const float size = lowered ? height * 0.78F : height;
        Image& socket =
            AddPicture(row.root, Bottom(side * height * (arched ? 0.92F : 1.04F), 0, size, size), "icons/star_off");
        if (lowered) socket.gameObject->SetLocalEulerAngles({0, 0, -14 * side});
        // As a child of its socket, the lit star takes over the size and tilt.
        row.stars.emplace_back(Named("Star", AddPicture(socket, Fill(), "icons/star_on")));
        // An earned count above three lights all the stars, and one below zero lights none.
        row.stars.back()->gameObject->SetActive(i < earned);
    }
    return row;
}

Image& AddRingTimer(Node parent, Place place, Color color) {
    BoxStyle box = BoxOf(Surface::Glass);
    box.radius = PillBox(color).radius;
    Image& disc = Named("Timer", AddBox(parent, place, box));
    BoxStyle band = FlatBox(kWhite.WithAlpha(0), box.radius);
    band.borderWidth = HeightOf(disc) / 10;
    Image& ring = Named("Ring", AddBox(disc, Fill(band.borderWidth / 2), band));
    ring.color = color;
    // Filling anticlockwise makes the ring empty clockwise as fillAmount falls.
    ring.fillDirection = FillDirection::Anticlockwise;
    return ring;
}

Image& AddSpinner(Node parent, Place place) {
    Image& spinner = Named("Spinner", AddPicture(parent, place, "icons/spinner"));
    Revolve(spinner, 1.2F);
    return spinner;
}

Image& AddRays(Node parent, Place place, Color color) {
    Image& rays = Named("Rays", AddPicture(parent, place, "fx/rays", color.WithAlpha(color.a * 0.6F)));
    Revolve(rays, 24);
    return rays;
}

}  // namespace brix::ui
