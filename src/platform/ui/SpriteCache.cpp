/*
 * Keeps each picture's SVG and its rasters at several widths. Get and Prepare both go through
 * Request, which finds or starts a raster and queues its job; Get then finishes the job and
 * uploads the pixels, so it must run where the GL context is current. Trim ends the frame: it
 * frees old rasters and advances the frame number by which age is told.
 */
#include "platform/ui/SpriteCache.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetTypes.h"
#include "engine/core/FatalError.h"
#include "platform/ui/RasterJob.h"

namespace brix::platform {
namespace {

constexpr size_t kBudgetBytes = 128 << 20;
/// Pictures that may never show get no more, or they would push each other out and be drawn over and over.
constexpr size_t kSomedayBytes = kBudgetBytes * 3 / 4;
constexpr float kLongestSide = 4096;
/// A raster serves for widths from its own down to this share of it.
constexpr float kMostShrinking = 0.6F;
/// A picture that is growing gets this much more than it asks for, or it would be rasterised on every frame.
constexpr float kHeadroom = 1.4F;

}  // namespace

Vector2 SpriteCache::NaturalSize(std::string_view key) {
    const Picture& picture = Load(key);
    return picture.svg ? picture.svg->Size() : Vector2{};
}

const SpriteCache::Raster* SpriteCache::Get(std::string_view key, float width, bool greyscale) {
    Picture& picture = Load(key);
    if (!picture.svg) return nullptr;

    Entry& entry = Request(picture, width, greyscale, Need::Now);
    // Taking the job out of the entry makes the upload happen once and lets the pixels go
    // afterwards.
    if (const auto job = std::exchange(entry.job, nullptr)) {
        job->Finish();
        entry.raster.texture.emplace(CanvasTexture::Format::Rgba, job->width, job->height, job->Pixels().data());
        entry.raster.opaque = job->IsOpaque();
    }
    return &entry.raster;
}

void SpriteCache::Prepare(std::string_view key, float width, bool greyscale, Need need) {
    if (need == Need::Someday && bytesAskedThisFrame > kSomedayBytes) return;
    if (Picture& picture = Load(key); picture.svg) Request(picture, width, greyscale, need);
}

void SpriteCache::Trim() {
    while (bytes > kBudgetBytes && DropOldest()) continue;
    bytesAskedThisFrame = 0;
    ++frame;
}

bool SpriteCache::DropOldest() {
    std::list<Entry>* owner = nullptr;
    std::list<Entry>::iterator oldest;
    for (auto& [key, picture] : pictures) {
        const auto candidate = std::ranges::min_element(picture.entries, {}, &Entry::lastFrame);
        // Entries used in the frame just ending are never chosen, even if the cache stays over its
        // budget.
        if (candidate == picture.entries.end() || candidate->lastFrame >= (owner ? oldest->lastFrame : frame)) continue;
        owner = &picture.entries;
        oldest = candidate;
    }
    if (!owner) return false;
    bytes -= oldest->bytes;
    owner->erase(oldest);
    return true;
}

SpriteCache::Picture& SpriteCache::Load(std::string_view key) {
    if (const auto found = pictures.find(key); found != pictures.end()) return found->second;

    // The record is made before reading and stays when that fails, so the file is not read again.
    // Records are never erased, which matters because jobs refer to the SVG inside.
    Picture& picture = pictures[std::string(key)];
    const std::string path = folder + Sprite{std::string(key)}.File();
    picture.svg = SvgPicture::Read(path);
    if (!picture.svg) FatalError::Report("missing or unreadable picture: " + path);
    return picture;
}

SpriteCache::Entry& SpriteCache::Request(Picture& picture, float width, bool greyscale, Need need) {
    const float aspect = picture.svg->Size().x / picture.svg->Size().y;
    // Limits the height as well: a picture twice as tall as wide gets at most 2048 across, and so
    // 4096 down.
    const float widest = kLongestSide * std::min(1.0F, aspect);
    width = std::clamp(std::round(width), 1.0F, widest);

    Entry* best = nullptr;
    bool growing = false;
    for (Entry& entry : picture.entries) {
        if (entry.greyscale != greyscale) continue;
        const float share = width / static_cast<float>(entry.width);
        // Growing means that a slightly smaller raster was in use in the last frame.
        growing |= share > 1 && share < kHeadroom && entry.lastFrame + 1 == frame;
        // A raster 100 wide serves widths from 60 to 101; the smallest that serves is taken.
        const bool serves = width <= static_cast<float>(entry.width + 1) && share >= kMostShrinking;
        if (serves && (!best || entry.width < best->width)) best = &entry;
    }
    if (!best) {
        // With 100 in use last frame and 110 wanted now, the new raster is about 154 wide, enough
        // for the next frames of growth.
        if (growing) width = std::min(widest, width * kHeadroom);
        best = &picture.entries.emplace_back(Entry{static_cast<int>(width), greyscale});
        const int height = std::max(1, static_cast<int>(std::lround(width / aspect)));
        best->job = std::make_shared<RasterJob>(*picture.svg, best->width, height, greyscale);
        best->bytes = sizeof(Pixel) * best->width * height;
        bytes += best->bytes;
    }
    // A waiting job is queued again only for a more pressing need, so repeated requests do not
    // pile up.
    if (best->job && (!best->queuedAs || need < *best->queuedAs)) {
        best->queuedAs = need;
        workers.Add(best->job, need);
    }
    // Counts each raster once a frame. A new entry has frame 0, which is never the first current
    // frame.
    if (std::exchange(best->lastFrame, frame) != frame) bytesAskedThisFrame += best->bytes;
    return *best;
}

}  // namespace brix::platform
