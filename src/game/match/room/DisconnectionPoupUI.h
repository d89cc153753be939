#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brix {

class Text;

/// Says that the opponent has left or the link is lost, and after a wait ends the match: as a win or a loss once it is
/// under way, and before that by returning to the dashboard.
class DisconnectionPoupUI final : public Component {
public:
    Ref<Text> infoText;
    float waitTime = 3;  ///< Seconds.
    std::string opponentLeftText;
    std::string playerLostConnectionText;

private:
    void OnStart() override;
};

}  // namespace brix
