/*
 * Holds an SVG as its view box and the text after its opening tag. Draw puts a new opening tag
 * before that text, with a view box cut down to the wanted rows, and has SDL_image rasterise the
 * result. It changes no member, so threads may call it together.
 */
#include "platform/ui/SvgPicture.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <algorithm>
#include <sstream>
#include <string_view>

#include "engine/device/Files.h"

namespace brix::platform {

std::optional<SvgPicture> SvgPicture::Read(const std::string& path) {
    constexpr std::string_view kViewBox = "viewBox=\"";
    const std::string text = Files::Read(path).value_or("");
    const std::size_t tag = text.find("<svg");
    const std::size_t tagEnd = text.find('>', tag);
    const std::size_t attribute = text.find(kViewBox, tag);
    // A missing file reads as empty text and fails here too, as does a view box found only in a
    // later tag.
    if (tagEnd == text.npos || attribute > tagEnd) return std::nullopt;

    SvgPicture picture;
    Rect& box = picture.viewBox;
    std::istringstream numbers(text.substr(attribute + kViewBox.size(), tagEnd - attribute));
    if (!(numbers >> box.x >> box.y >> box.width >> box.height) || box.IsEmpty()) return std::nullopt;
    picture.body = text.substr(tagEnd + 1);
    return picture;
}

void SvgPicture::Draw(int width, int height, int firstRow, std::span<Pixel> band) const {
    const int rows = static_cast<int>(band.size()) / width;
    // For a view box 50 high drawn 200 high, a row is 0.25 units, so 50 rows from row 50 cover
    // 12.5 to 25.
    const double rowHeight = static_cast<double>(viewBox.height) / height;
    const std::string svg =
        fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {:f} {} {:f}" preserveAspectRatio="none">{})", width,
                    rows, viewBox.x, viewBox.y + firstRow * rowHeight, viewBox.width, rows * rowHeight, body);

    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = source ? IMG_LoadSVG_RW(source) : nullptr;
    if (surface && surface->w == width && surface->h == rows) {
        std::copy_n(static_cast<const Pixel*>(surface->pixels), band.size(), band.begin());
    } else {
        // A band that cannot be drawn is left transparent.
        std::ranges::fill(band, Pixel{});
    }
    SDL_FreeSurface(surface);
    if (source) SDL_RWclose(source);
}

}  // namespace brix::platform
