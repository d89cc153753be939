#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "game/delivery/tables/DeliveryLogicAsset2.h"

namespace brix {

struct _DeliveryData {  // NOLINT(bugprone-reserved-identifier)
    std::vector<DeliveryLogicAsset2> allDeliveriesFile;
    /// Built: the records by bounce-point key.
    std::unordered_map<std::string, DeliveryLogicAsset2> deliveryDataDict;
};

struct _Ball2Data {  // NOLINT(bugprone-reserved-identifier)
    /// The clip keys, in the order of the clips in the `DelivAnimHolder`.
    std::vector<std::string> animList;
    std::vector<int> bowlerCharacterAnimList;
    /// Built: positions in the two lists, the second counted from 1.
    std::unordered_map<std::string, int> animIndex;
    std::unordered_map<int, int> bowlerCharacterAnimDictonary;
};

/// Builds and answers the look-ups from a bounce-point key to its record and from a clip key to its clip. They are
/// ready a few frames after creation; before that, and for unknown keys, they throw.
class GamePlayDataManager : public Component {
public:
    static inline Ref<GamePlayDataManager> Instance;

    _DeliveryData _deliveryData;
    _Ball2Data _ball2Data;

    Task LoadGamePlayData();
    const DeliveryLogicAsset2& GetDeliverylogicAsset(const std::string& key) const;
    int GetBall2AnimClipIndex(const std::string& key) const;
    /// The whole way from a bounce-point key, which becomes the selected delivery, to the index of its clip.
    static int SelectDeliveryClip(const std::string& bouncePointKey);

private:
    void OnCreate() override;

    Task LoadDeliveryData();
    Task LoadBall2Data();
};

}  // namespace brix
