/*
 * Keeps track of which card stands on which point, and turns taps and drops into moves. ShowUI
 * lays out the cards from a team's field; after that the cards' fieldPositionNumber is the working
 * state, which UpdateFieldersInTeamConfiguration copies back into the cached team. Taps arrive
 * through IsCardSelected and drops through SetNearestFielderPosition, and both use Swap when a
 * second card is involved. A move sets teamConfigModified, without which SaveConfiguration sends
 * nothing.
 */
#include "game/meta/fieldsetup/GroundControllerUI.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/batting/fielding/FieldingPointsHandler.h"
#include "game/frame/util/StringExtensions.h"
#include "game/meta/fieldsetup/GroundCharacterUI.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

// Eight less the keeper and the opening bowler leaves six, which is two rings of kFieldersPerRing.
constexpr std::size_t kPlayingCharacters = 8;
constexpr int kFieldersPerRing = 3;
constexpr float kSnapDistance = 50;

// Returns a reference into the cache, so writing through it changes the cached team itself.
TeamConfigurationDataContainer& Teams() {
    return HalvServerDataCache::Insatnce->teamConfigurationDataContainer;
}

float RadiusOf(const RectTransform& circle) {
    // The size is taken before scaling: a width of 400 at scale 1.5 gives a radius of 300.
    return circle.Size().x / 2 * circle.gameObject->LocalScale().x;
}

Vector2 PositionOfPoint(int point) {
    return TeamConfigurationDataContainer::fieldPoints.at(point);
}

bool IsInnerPoint(int point) {
    return std::ranges::count(TeamConfigurationDataContainer::innerNode, point) > 0;
}

/// All who play but the keeper and the opening bowler.
std::vector<int> GenerateEligibleFielderIds(const TeamConfiguration& team) {
    std::vector<int> ids = team.tmChar;
    // The minimum lets this only shorten the list; a plain resize would pad a short team with id
    // 0.
    ids.resize(std::min(ids.size(), kPlayingCharacters));
    std::erase(ids, team.wkpId);
    if (const std::vector<int> bowlers = team.GetCompleteBowlingOrder(); !bowlers.empty()) std::erase(ids, bowlers[0]);
    return ids;
}

/// Takes `wanted` out of `eligible`, or failing that the last one.
int TakeFielder(std::vector<int>& eligible, int wanted) {
    // From {4, 7, 9}, wanting 7 gives 7 and leaves {4, 9}; wanting 7 again gives 9. Taking each id
    // out keeps one character off two cards. Once the list is empty, the wanted id is returned
    // unchecked.
    if (eligible.empty()) return wanted;
    const int id = std::ranges::count(eligible, wanted) > 0 ? wanted : eligible.back();
    std::erase(eligible, id);
    return id;
}

}  // namespace

void GroundControllerUI::OnStart() {
    // One index serves both the markers and fieldPoints, so there must be a position for each
    // marker, or at() throws.
    for (int point = 0; point < std::ssize(fieldingPointsHolders); ++point) {
        FieldingPointsHandler& marker = *fieldingPointsHolders[point];
        marker.Init(point);
        RectTransform::Of(*marker.gameObject).SetAnchoredPosition(PositionOfPoint(point));
    }
    ShowUI(Teams().teamConfiguration);
}

void GroundControllerUI::ShowUI(const TeamConfiguration& team) {
    selectedCardId = kNoCard;
    UpdateCharactersOnGround(team, GenerateEligibleFielderIds(team));
}

// Takes the eligible ids by value because placing the cards uses them up.
void GroundControllerUI::UpdateCharactersOnGround(const TeamConfiguration& team, std::vector<int> eligible) {
    for (int i = 0; i < std::ssize(groundCharacterUis); ++i) {
        GroundCharacterUI& card = *groundCharacterUis[i];
        const bool isPlaced = i < std::ssize(team.field);
        card.gameObject->SetActive(isPlaced);
        card.fielderRange->gameObject->SetActive(isPlaced);
        if (!isPlaced) continue;

        card.indexNumber = i;
        card.charId = TakeFielder(eligible, StringExtensions::ToInt(team.field[i].id));
        const int lastPoint = static_cast<int>(fieldingPointsHolders.size()) - 1;
        // With 12 markers a stored 14 becomes 11 and a -1 becomes 0. This needs at least one
        // marker, as the upper bound must not fall below 0.
        card.fieldPositionNumber = std::clamp(team.field[i].GetPositionAngle(), 0, lastPoint);
        card.UpdatePosition(PositionOfPoint(card.fieldPositionNumber));
        card.SelectCard(false);
    }
    // Hidden cards are dropped so that the searches over the cards skip them, and each card left
    // has a placement at its index.
    groundCharacterUis.resize(std::min(groundCharacterUis.size(), team.field.size()));
}

void GroundControllerUI::SaveConfiguration() {
    if (!Teams().teamConfigModified) return;
    Teams().UpdateTeamConfigurationToAccount(Teams().teamConfiguration, true);
    Teams().teamConfigModified = false;
}

void GroundControllerUI::IsCardSelected(int card) {
    if (selectedCardId == kNoCard) {
        selectedCardId = card;
        groundCharacterUis[card]->SelectCard(true);
    } else if (selectedCardId == card) {
        ForgetSelectedCard();
    } else {
        // The selection is cleared as the swap begins, so the next press selects afresh. With card
        // 2 selected, pressing 4 swaps 2 and 4 and leaves none selected.
        Swap(*groundCharacterUis[std::exchange(selectedCardId, kNoCard)], *groundCharacterUis[card]);
        UpdateFieldersInTeamConfiguration();
    }
}

void GroundControllerUI::ForgetSelectedCard() {
    if (selectedCardId != kNoCard) groundCharacterUis[std::exchange(selectedCardId, kNoCard)]->SelectCard(false);
}

bool GroundControllerUI::IsAnyCardHeld() const {
    return std::ranges::any_of(groundCharacterUis, [](const auto& card) { return card->IsHeld(); });
}

void GroundControllerUI::SetNearestFielderPosition(int card) {
    GroundCharacterUI& dropped = *groundCharacterUis[card];
    const std::optional<int> target = FindTargetPoint(dropped);
    // A swap is tried first and needs no HasRoom, since it leaves the number of fielders in each
    // ring as it was. The occupant is never the dropped card, because FindTargetPoint skips that
    // card's own point.
    if (const Ref<GroundCharacterUI> occupant = target ? FindOccupant(*target) : nullptr) {
        Swap(dropped, *occupant);
        AllAnalyticsManager::UpdateFielderSetupUseage();
        return;
    }
    if (target && HasRoom(*target, dropped)) {
        Teams().teamConfigModified = true;
        dropped.fieldPositionNumber = fieldingPointsHolders[*target]->fieldPositionNumber;
        AllAnalyticsManager::UpdateFielderSetupUseage();
    }
    // Without a target or room the number is unchanged, so this sends the card back to its old
    // point.
    dropped.UpdatePosition(PositionOfPoint(dropped.fieldPositionNumber));
}

void GroundControllerUI::Swap(GroundCharacterUI& first, GroundCharacterUI& second) {
    Teams().teamConfigModified = true;
    // The numbers change at once and the cards travel after them: cards on points 2 and 7 already
    // count as 7 and 2 while still moving.
    std::swap(first.fieldPositionNumber, second.fieldPositionNumber);
    for (GroundCharacterUI* card : {&first, &second}) {
        card->PlaySwapAnimationAndUpdatePosition(PositionOfPoint(card->fieldPositionNumber));
    }
}

void GroundControllerUI::UpdateFieldersInTeamConfiguration() {
    for (const Ref<GroundCharacterUI>& card : groundCharacterUis) {
        FieldPlacement& placement = Teams().teamConfiguration.field.at(card->indexNumber);
        const int point = card->fieldPositionNumber;
        placement.SetAngleAndDistance(point, GetNormalizedDistanceFromCenter(PositionOfPoint(point)));
        placement.UpdateCharacterId(card->charId);
    }
}

std::optional<int> GroundControllerUI::FindTargetPoint(const GroundCharacterUI& card) const {
    // The lowest-numbered point in range wins, not the closest one. The distance must be below
    // kSnapDistance: 49 snaps, 50 does not.
    for (int point = 0; point < std::ssize(fieldingPointsHolders); ++point) {
        if (point == card.fieldPositionNumber || !fieldingPointsHolders[point]->isInUse) continue;
        if (Distance(PositionOfPoint(point), card.Position()) < kSnapDistance) return point;
    }
    return std::nullopt;
}

Ref<GroundCharacterUI> GroundControllerUI::FindOccupant(int point) const {
    const auto found =
        std::ranges::find(groundCharacterUis, point, [](const auto& card) { return card->fieldPositionNumber; });
    return found != groundCharacterUis.end() ? *found : nullptr;
}

bool GroundControllerUI::HasRoom(int point, const GroundCharacterUI& newcomer) const {
    const auto sharesRing = [&](const Ref<GroundCharacterUI>& card) {
        // The newcomer is left out of the count, so a card moving within a full ring sees two
        // others and fits, while one from the other ring sees three and is refused.
        return card.Get() != &newcomer && IsInnerPoint(card->fieldPositionNumber) == IsInnerPoint(point);
    };
    return std::ranges::count_if(groundCharacterUis, sharesRing) < kFieldersPerRing;
}

bool GroundControllerUI::IsCharacterOutOfGround(Vector2 position) const {
    // With a radius of 300 and an offset of 15, a card counts as out from 285 onwards.
    return GetDistanceFromCenter(position) >= RadiusOf(*groundImage) - maxDistanceOffset;
}

float GroundControllerUI::GetNormalizedDistanceFromCenter(Vector2 position) const {
    // Relies on groundZones being ordered innermost first and not empty. Beyond the outermost ring
    // the result exceeds 1.
    return GetDistanceFromCenter(position) / RadiusOf(*groundZones.back());
}

int GroundControllerUI::GetUpdatedZoneNumber(Vector2 position) const {
    int zone = 0;
    // With radii 100, 200 and 300, a distance of 100 gives zone 1 and 250 gives zone 2. The first
    // condition stops at the last zone, so 400 gives 2 as well.
    while (zone + 1 < std::ssize(groundZones) && RadiusOf(*groundZones[zone]) <= GetDistanceFromCenter(position))
        ++zone;
    return zone;
}

}  // namespace brix
