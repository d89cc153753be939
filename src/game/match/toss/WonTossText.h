#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Text;

/// Makes the caption that says who won the toss grow and rise.
class WonTossText final : public Component {
public:
    Ref<Text> textInfo;

private:
    void OnEnable() override;
};

}  // namespace brix
