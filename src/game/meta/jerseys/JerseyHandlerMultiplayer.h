#pragma once

#include "game/meta/jerseys/JerseyHandlerBase.h"

namespace brix {

/// Dresses each side of a two-player match in its player's jersey, and swaps the two behind the transition that follows
/// the first innings.
class JerseyHandlerMultiplayer final : public JerseyHandlerBase {
public:
    void UpdateJersey() override;
    static bool GetIsBatting();

private:
    void OnEnable() override;
    void Callback_End_Of_Innings() { inningsChanged = true; }
    void Callback_Transition_Screen_Close();
    Routine DelayedUpdateJersey();

    bool inningsChanged = false;
};

}  // namespace brix
