/*
 * Hands out one shared set of font metrics, with a built-in fallback until some are installed.
 */
#include "engine/ui/FontMetrics.h"

namespace brix {
namespace {

class EvenMetrics final : public FontMetrics {
public:
    float Advance(Font, char32_t, char32_t) override { return 0.5F; }
    float CapHeight(Font) override { return 0.7F; }
};

FontMetrics* installed = nullptr;

}  // namespace

FontMetrics& FontMetrics::Current() {
    static EvenMetrics even;
    return installed ? *installed : even;
}

void FontMetrics::Install(FontMetrics* metrics) {
    // Only the pointer is kept, so the metrics must outlive their use here.
    installed = metrics;
}

}  // namespace brix
