#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Opens the dashboard's scene: clears the game mode and takes down the sign-in interface that led here.
class MulitplayerDashboardStarter : public Component {
public:
    static inline Ref<MulitplayerDashboardStarter> Instance;

    void InitializeMultiplayerDashboard();

    bool isComingFromInitScene = true;

private:
    void OnCreate() override;
    void OnStart() override { InitializeMultiplayerDashboard(); }
    static Task ShowDashboard();
};

}  // namespace brix
