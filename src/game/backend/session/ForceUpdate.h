#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// The prompt for a version that is too old to play. Its only way leads to the store.
class ForceUpdate : public Component {
public:
    Ref<GameObject> bg;  ///< Seen only over the dashboard.

    void UpdateClicked();

private:
    void OnEnable() override;

    void OnThirdpartyInitialized();
};

}  // namespace brix
