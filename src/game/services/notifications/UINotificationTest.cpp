/*
 * Flips the static flag that NotificationBase reads when it works out due times, and shows the
 * flag's state on a label.
 */
#include "game/services/notifications/UINotificationTest.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace brix {

void UINotificationTest::OnCreate() {
    gameObject->KeepAcrossScenes();
    debugNotification = false;
}

void UINotificationTest::OnStart() {
    label->text = debugNotification ? "Notification ON" : "Notification OFF";
}

void UINotificationTest::OnButtonClick() {
    debugNotification = !debugNotification;
    // Runs the start step again to refresh the label.
    OnStart();
}

}  // namespace brix
