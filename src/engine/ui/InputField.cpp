/*
 * Edits one line of UTF-8 text and passes the keyboard between fields through one shared
 * reference. Typing and Backspace both end in SetText, which refreshes the label and reports the
 * change. Show also runs late in each frame, which keeps the caret blinking and in place.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Text.h"

namespace brix {
namespace {

constexpr char32_t kDelete = 0x7F;
constexpr double kBlinkSeconds = 1;

Ref<InputField> focused;

}  // namespace

void InputField::SetText(const std::string& value) {
    if (value == text) return;
    text = value;
    Show();
    onValueChanged(value);
}

Ref<InputField> InputField::Focused() {
    return focused;
}

void InputField::Focus() {
    // The old field ends its edit, and its listeners run, before this one takes over.
    if (focused && focused.Get() != this) focused->Unfocus();
    focused = this;
}

void InputField::Unfocus() {
    if (focused.Get() != this) return;
    // Cleared before the signal, so a listener that calls Unfocus again gets no second signal.
    focused = nullptr;
    onEndEdit(std::string(text));
}

void InputField::Type(std::string_view typed) {
    if (!IsInteractable()) return;
    std::string longer = text;
    size_t length = ReadLetters(text, false).size();
    for (const Letter& letter : ReadLetters(typed, false)) {
        const char32_t code = letter.code;
        const bool allowed = digitsOnly ? code >= U'0' && code <= U'9' : code >= U' ' && code != kDelete;
        // A refused character does not count towards the limit.
        if (allowed && length++ < characterLimit) longer += EncodeUtf8(code);
    }
    SetText(longer);
}

void InputField::PressKey(std::string_view key) {
    if (key == "Return" || key == "Escape") Unfocus();
    if (key != "Backspace" || text.empty() || !IsInteractable()) return;
    // Steps back over continuation bytes to remove a whole character: in 61 C3 A9, `last` goes
    // from 2 to 1, which leaves 61.
    size_t last = text.size() - 1;
    while (last > 0 && (text[last] & 0xC0) == 0x80) --last;
    SetText(text.substr(0, last));
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Focus();
}

void InputField::Show() {
    const bool hasKeyboard = focused.Get() == this;
    if (placeholder) placeholder->SetActive(text.empty() && !hasKeyboard);
    if (!label) return;
    label->text = text;
    label->style.markup = false;
    if (!caret) return;
    caret->gameObject->SetActive(hasKeyboard && std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2);
    if (hasKeyboard)
        caret->gameObject->SetLocalPosition({label->Layout().end.x, label->GetRect().LocalRect().Center().y, 0});
}

}  // namespace brix
