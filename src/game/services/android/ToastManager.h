#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brix {

enum class ToastMessageType {
    REFERRAL_SUCCESS,
    REFERRAL_ERROR,
    INTERNET_NOT_AVAILABLE,
    REFERAL_CODE_EMPTY,
    NO_ADS_LEFT
};

/// Tells the player something in a line that goes away by itself. Without an instance the line is only logged.
class ToastManager : public Component {
public:
    static inline Ref<ToastManager> instance;

    /// Draws the toast.
    Action<const std::string&> show;

    static void ShowToastToUser(const std::string& message);
    static void ShowToastToUser(ToastMessageType toastMessageType);

private:
    void OnCreate() override;
};

}  // namespace brix
