#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerHandler.h"

namespace brix {

class Text;

/// One line that the player types. A tap gives it the keyboard; Return, Escape or a touch elsewhere takes it away.
class InputField : public Control, public PointerHandler {
public:
    InputField() { pressedScale = 1; }

    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<GameObject> placeholder;
    /// A child of the label, which blinks after the last character.
    Ref<RectTransform> caret;
    /// In characters; it limits typing, not SetText.
    size_t characterLimit = 64;
    bool digitsOnly = false;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value);

    /// The field that has the keyboard, if any.
    static Ref<InputField> Focused();
    void Focus();
    void Unfocus();
    void Type(std::string_view typed);
    void PressKey(std::string_view key);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { Show(); }
    void OnLateUpdate() override { Show(); }
    void OnDisable() override { Unfocus(); }
    void Show();

    std::string text;
};

}  // namespace brix
