#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// The dashboard's side buttons.
class ButtonHolderUi final : public Component {
public:
    void OnReferAfriendClicked();
    void OnFieldingClicked();
};

}  // namespace brix
