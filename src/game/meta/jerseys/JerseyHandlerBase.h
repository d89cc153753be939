#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/meta/jerseys/JerseyOutfit.h"

namespace brix {

/// Dresses the two sides of a match on its first frame.
class JerseyHandlerBase : public Component {
public:
    JerseyOutfit batsmanOutfit;
    JerseyOutfit batsmanGuardsOutfit;
    /// The batsman at the other end.
    JerseyOutfit partnerOutfit;
    std::vector<JerseyOutfit> nonBatsmanOutfits;

    virtual void UpdateJersey();

protected:
    std::vector<JerseyOutfit> BattingOutfits() const { return {batsmanOutfit, batsmanGuardsOutfit, partnerOutfit}; }

    int playerJerseyId = 0;

private:
    void OnStart() override { UpdateJersey(); }
};

}  // namespace brix
