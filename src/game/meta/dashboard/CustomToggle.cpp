/*
 * Keeps a checkmark's sprite in step with its toggle, by listening for changes and by redrawing
 * each time the component is enabled.
 */
#include "game/meta/dashboard/CustomToggle.h"

#include "engine/device/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace brix {

void CustomToggle::OnCreate() {
    if (!toggle) toggle = gameObject->Get<Toggle>();
    if (!checkMarkImage) checkMarkImage = gameObject->FindChild("Background/Checkmark")->Get<Image>();
    toggle->onValueChanged.Add(this, &CustomToggle::Show);
}

void CustomToggle::OnEnable() {
    if (savingToPlayerPrefs) toggle->SetOn(Preferences::GetInt(playerPrefString) == 1);
    // Called directly, so the picture is right even when the toggle has not changed.
    Show(toggle->IsOn());
}

void CustomToggle::Show(bool isOn) {
    checkMarkImage->sprite = isOn ? onSprite : offSprite;
}

}  // namespace brix
