#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brix {

class BowlingDeliveryTypeTemplate;

/// The five delivery-type buttons of a match and of the tutorial. They draw and announce a choice; the swipe pad keeps
/// it.
class DeliveryButtonRow : public Component {
public:
    static constexpr char DEFAULT_TYPE[] = "2";

    Ref<GameObject> mainContainer;
    std::vector<Ref<BowlingDeliveryTypeTemplate>> bowlingDeliveryTypeTemplates;

    /// A press of the button whose index `inType` holds in decimal.
    virtual void OnInputReceived(const std::string& inType);
    /// Draws button `type` as the chosen one, for bowler kind `index`.
    void UpdateButton(int type, int index);

private:
    void OnStart() override;
};

}  // namespace brix
