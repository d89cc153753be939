/*
 * Passes a message to the first ToastManager created, whose show action displays it; later ones do
 * not replace it.
 */
#include "game/services/android/ToastManager.h"

#include <array>

#include "game/frame/util/HalvaneUtils.h"

namespace brix {
namespace {

// The order must match ToastMessageType, whose value is the index: NO_ADS_LEFT is 4, the last
// text.
constexpr std::array toastMessageArr{"Referral Code Applied", "Incorrect code .Try again !", "Connect to internet",
                                     "Please enter code  ", "No Ads left !"};

}  // namespace

void ToastManager::OnCreate() {
    if (!instance) instance = this;
}

void ToastManager::ShowToastToUser(const std::string& message) {
    if (!instance) return HalvaneUtils::LogWarning(message);
    instance->show(message);
}

void ToastManager::ShowToastToUser(ToastMessageType toastMessageType) {
    const auto index = static_cast<std::size_t>(toastMessageType);
    ShowToastToUser(index < toastMessageArr.size() ? toastMessageArr[index] : "");
}

}  // namespace brix
