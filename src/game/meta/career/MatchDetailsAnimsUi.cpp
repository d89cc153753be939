/*
 * Puts the energy price back at its start, opaque and visible, each time the component is enabled,
 * and on payment moves it to its end position as a floating note.
 */
#include "game/meta/career/MatchDetailsAnimsUi.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/meta/career/FloatingNote.h"

namespace brix {
namespace {

constexpr float kFadeAt = 0.7F;
constexpr float kRiseSeconds = 1.1F;

}  // namespace

void MatchDetailsAnimsUi::OnEnable() {
    minusOneEnergy_Career->SetAnchoredPosition(minusOneEnergyStartPos);
    minusOneEnergyCG_Career->alpha = 1;
    minusOneEnergy_Career->gameObject->SetActive(true);
}

void MatchDetailsAnimsUi::PlayMinusOneEnergyAnimation() {
    minusOneEnergy_Career->SetAnchoredPosition(minusOneEnergyStartPos);
    // Inserted at time 0, the move runs alongside the note's own sequence instead of after it.
    PlayFloatingNote(*minusOneEnergyCG_Career, kFadeAt)
        .Insert(
            0, Tweens::AnchoredMove(*minusOneEnergy_Career, minusOneEnergyEndPos, kRiseSeconds).SetEase(Ease::OutExpo));
}

}  // namespace brix
