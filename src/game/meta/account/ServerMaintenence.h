#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Text;
struct MaintienceStatusServerInfo;

/// The prompt that tells how long the backend's maintenance will last, and offers the career meanwhile.
class ServerMaintenence : public Component {
public:
    Ref<Text> _time;

    void ShowTIme(const MaintienceStatusServerInfo& info);
    void GoToCareerMap();

private:
    void OnEnable() override;
};

}  // namespace brix
