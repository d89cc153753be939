#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Image;

/// The prompt for a backend that cannot be reached: try again, or go on with the career.
class NetworkErrorPopup : public Component {
public:
    Ref<Image> bg;  ///< Seen only over the dashboard.

    void RetryConnections();
    void ContinueBackToSagaMap();
    static void GoBackToMultiplayerDashboard();

private:
    void OnEnable() override;
};

}  // namespace brix
