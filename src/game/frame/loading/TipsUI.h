#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brix {

class Text;

/// A header and a tip that fade in on a waiting screen. The sign-in and matchmaking views pick a new tip each time.
class TipsUI : public Component {
public:
    enum class LoadingType { AUTH, OFFLINE, GENERIC, MATCHMAKING };

    TipsUI();

    LoadingType loadingType = LoadingType::AUTH;
    float delay = 0;  ///< Seconds before the texts fade in.
    Ref<Text> tipsHeader;
    Ref<Text> tipsDescription;
    std::vector<std::string> authTips;
    std::vector<std::string> matchMakingTips;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace brix
