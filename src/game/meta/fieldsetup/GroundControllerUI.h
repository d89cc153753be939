#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brix {

class FieldingPointsHandler;
class GroundCharacterUI;
class RectTransform;
struct TeamConfiguration;

/// The ground of the field editor and its rules: a fielder stands on a point, two never share one, and a ring holds
/// three at most. Positions are measured from the ground's centre, and cards are given by their index.
class GroundControllerUI : public Component {
public:
    static constexpr int kNoCard = -1;

    /// The parent of the cards and the points.
    Ref<RectTransform> centerTransform;
    std::vector<Ref<GroundCharacterUI>> groundCharacterUis;
    std::vector<Ref<FieldingPointsHandler>> fieldingPointsHolders;
    Ref<RectTransform> groundImage;
    /// Innermost first.
    std::vector<Ref<RectTransform>> groundZones;
    /// How far inside the picture's edge the ground ends.
    float maxDistanceOffset = 15;

    void ShowUI(const TeamConfiguration& team);
    /// Sends the field to the backend if it has changed.
    void SaveConfiguration();

    /// A press on a card: selects it, lets go of it, or swaps it with the selected one.
    void IsCardSelected(int card);
    void ForgetSelectedCard();
    int SelectedCardId() const { return selectedCardId; }
    bool IsAnyCardHeld() const;
    /// A dragged card has been dropped: it takes a point close by, swaps with whoever stands there, or goes back.
    void SetNearestFielderPosition(int card);
    void UpdateFieldersInTeamConfiguration();

    bool IsCharacterOutOfGround(Vector2 position) const;
    static float GetDistanceFromCenter(Vector2 position) { return position.Length(); }
    /// As a share of the outermost ring's radius.
    float GetNormalizedDistanceFromCenter(Vector2 position) const;
    int GetUpdatedZoneNumber(Vector2 position) const;

private:
    void OnStart() override;

    void UpdateCharactersOnGround(const TeamConfiguration& team, std::vector<int> eligible);
    std::optional<int> FindTargetPoint(const GroundCharacterUI& card) const;
    Ref<GroundCharacterUI> FindOccupant(int point) const;
    bool HasRoom(int point, const GroundCharacterUI& newcomer) const;
    void Swap(GroundCharacterUI& first, GroundCharacterUI& second);

    int selectedCardId = kNoCard;
};

}  // namespace brix
