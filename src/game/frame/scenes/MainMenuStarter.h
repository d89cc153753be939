#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Opens the career map's scene: selects single player, then either starts the first match of a new player or lifts the
/// loading screen.
class MainMenuStarter : public Component {
public:
    static inline Ref<MainMenuStarter> Instance;

private:
    void OnCreate() override;
    Routine StartFirstMatch();
    Routine RevealCareerMap();
};

}  // namespace brix
