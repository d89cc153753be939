#pragma once

#include "engine/scene/Component.h"
#include "game/meta/jerseys/JerseyOutfit.h"

namespace brix {

/// Dresses one figure of a menu as the player or as his opponent.
class JerseyHandlerGeneric final : public Component {
public:
    /// Whose jersey is put on at the first frame.
    enum class JersyStartCallType { None = 0, Player, Opponent };

    JerseyOutfit batsmanOutfit;
    JerseyOutfit batsmanGuardsOutfit;
    JersyStartCallType jersyStartCallType = JersyStartCallType::None;

    void UpdateOpponentJersey();

private:
    void OnStart() override;
    void Wear(int jerseyId);
};

}  // namespace brix
