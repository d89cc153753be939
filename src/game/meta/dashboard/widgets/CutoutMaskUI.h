#pragma once

#include "engine/device/Display.h"
#include "engine/ui/Cutout.h"
#include "engine/ui/RectTransform.h"

namespace brix {

/// A spotlight that makes itself as large as the screen.
class CutoutMaskUI : public Cutout {
private:
    void OnStart() override { GetRect().SetSize(Display::CanvasSize()); }
};

}  // namespace brix
