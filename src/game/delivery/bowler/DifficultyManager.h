#pragma once

#include "engine/scene/Component.h"
#include "game/delivery/tables/BowlerType.h"

namespace brix {

/// The computer bowler. It picks a kind of bowler and six deliveries for each over, by career level, and announces each
/// ball's key shortly after the ball is called.
class DifficultyManager : public Component {
public:
    static inline Ref<DifficultyManager> Instance;
    /// The `BowlerDataType` value of the current over.
    static inline int bowlerType = 0;

    BowlerType::Over deliveryKeys{"0_1_25", "0_1_25", "0_1_23", "0_1_53", "0_1_53", "0_1_53"};

    /// The first field of a delivery key; throws unless that is an integer.
    static int GetDeliveryType(std::string_view deliveryKey);
    /// One of the three difficulties of the level's band, at random.
    static int GetDifficultyType(int levelNumber);

    void SetNextBowler();
    void SetBowlerType();
    void SetCurrentOverDeliveryKeys();
    void BroadcastNextDeliveryKey();

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
};

}  // namespace brix
