#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace brix {

class MeshRenderer;
struct Material;

/// Gives the striker the look of whoever is on strike: the player's own batsman or his partner.
class BatsmanAppearanceHandler : public Component {
public:
    std::vector<Ref<GameObject>> youObjects;
    std::vector<Ref<GameObject>> runnerObjects;
    /// Bare hands, shown only at game over.
    Ref<GameObject> handObject;
    Ref<MeshRenderer> handRenderer;
    std::shared_ptr<Material> matDark;
    std::shared_ptr<Material> matLight;

    void SetAppearance_You() { SetAppearance(true); }
    void SetAppearance_Runner() { SetAppearance(false); }
    void ToggleHands(bool show);

private:
    void OnStart() override;
    void OnEnable() override;

    void SetAppearance(bool isYou);
    Routine UpdateAppearanceWithDelay();
};

}  // namespace brix
