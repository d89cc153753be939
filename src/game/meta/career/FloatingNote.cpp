/*
 * Plays a note once: it fades in while scaling to full size, later shrinks and fades, and is then
 * switched off.
 */
#include "game/meta/career/FloatingNote.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace brix {
namespace {

constexpr float kAppearSeconds = 0.2F;
constexpr float kVanishSeconds = 0.3F;
constexpr float kVanishedScale = 0.6F;

}  // namespace

Sequence PlayFloatingNote(CanvasGroup& note, float fadeAt) {
    GameObject& object = *note.gameObject;
    // Must come first, or an earlier showing still running would fight over the alpha and could
    // hide the note midway.
    Tweens::Kill(note);
    object.SetActive(true);
    // Insert counts from the start: with fadeAt at 1.1, the note is gone at 1.4 seconds.
    Sequence sequence = Sequence(note)
                            .Append(Tweens::Fade(note, 1, kAppearSeconds))
                            .Join(Tweens::Scale(object, 1, kAppearSeconds))
                            .Insert(fadeAt, Tweens::Scale(object, kVanishedScale, kVanishSeconds))
                            .Insert(fadeAt, Tweens::Fade(note, 0, kVanishSeconds));
    sequence.OnComplete({&object, [&object] { object.SetActive(false); }});
    return sequence;
}

}  // namespace brix
