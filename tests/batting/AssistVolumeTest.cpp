#include <array>
#include <iostream>
#include <map>
#include <set>

#include "MatchTest.h"
#include "content/match/DeliveryFlight.h"
#include "content/match/Tuning.h"
#include "engine/physics/Collider.h"
#include "game/batting/bat/BatControllerBase.h"
#include "game/batting/bat/CollisionHandler.h"
#include "game/delivery/tables/DeliveryData.h"
#include "game/delivery/tables/DeliveryKey.h"

namespace brix {
namespace {

using enum FakeCollisionType;

/// Late is the follower of the cut, met behind its volumes.
enum class Met { Clean, Late, Edge, Miss };

struct Volume {
    Vector3 min, max;
    FakeCollisionType kind;
};

/// Where every delivery meets the assist volumes of each shot, worked out from the volumes of the real scene and the
/// clips' own paths, as the batsman stands at his mark.
class AssistVolumes : public MatchTest {
protected:
    struct Family {
        const char* name;
        ShotType shot;
        /// Of the first drag that picks it, in degrees clockwise from up.
        float way;
    };
    static constexpr std::array kFamilies{Family{"drive", ShotType::Drives, 180}, Family{"pull", ShotType::Pulls, 68},
                                          Family{"cut", ShotType::Cuts, 296}};
    /// A level of each difficulty: easy, then normal.
    static constexpr std::array kLevels{0, 6};

    /// What each ball of release point 1 meets, by key, for each shot at each difficulty.
    using Meetings = std::map<std::string, Met>;
    std::map<std::pair<int, ShotType>, Meetings> meetings;

    AssistVolumes() {
        for (std::size_t difficulty = 0; difficulty < kLevels.size(); ++difficulty) {
            StartNets(kLevels[difficulty]);
            for (const auto& [name, shot, way] : kFamilies) {
                HoldStill(way);
                EXPECT_EQ(BatControllerBase::Instance->SelectedShot(), shot);
                const std::vector<Volume> volumes = ActiveVolumes();
                thumb.Lift();
                for (const DeliveryKey& key : DeliveryKey::All()) {
                    if (key.releasePoint == 1) meetings[{difficulty, shot}][key.ToString()] = FirstMet(volumes, key);
                }
            }
        }
    }

    /// Picks the shot with a short drag and holds the stick there, as a ball is called.
    void HoldStill(float way) {
        HalvEventHandler::TriggerEvent(EventID::EVENT_BOTH_READY_DELIVERY);
        const float angle = way * math::kDegToRad;
        thumb.Start({.from = kOpenSpace,
                     .to = kOpenSpace + Vector2{std::sin(angle), std::cos(angle)} * kPick,
                     .travel = 2 * frame,
                     .hold = 5});
        Play(0.3);
    }

    static std::vector<Volume> ActiveVolumes() {
        std::vector<Volume> volumes;
        for (const auto& handler : GameObject::Find("batsmanParent")->GetAllInChildren<CollisionHandler>()) {
            const GameObject& object = *handler->gameObject;
            if (!object.IsActiveInHierarchy()) continue;
            const Collider& box = *object.Get<Collider>();
            const Vector3 center = object.Position() + box.center;
            volumes.push_back({center - box.size / 2, center + box.size / 2, handler->collisionType});
        }
        return volumes;
    }

    static Met FirstMet(const std::vector<Volume>& volumes, const DeliveryKey& key) {
        constexpr float kStep = 0.002F;
        const float radius = Tuning::Get().delivery.ballRadius;
        const DeliveryFlight flight(key);
        for (float time = 0;; time += kStep) {
            const Vector3 ball = flight.At(time);
            if (ball.z < Tuning::Get().stumps.strikerZ) return Met::Miss;
            for (const auto& [min, max, kind] : volumes) {
                const Vector3 nearest{math::Clamp(ball.x, min.x, max.x), math::Clamp(ball.y, min.y, max.y),
                                      math::Clamp(ball.z, min.z, max.z)};
                if (Distance(ball, nearest) > radius) continue;
                if (kind == FC_CUTS_FOLLOW) return Met::Late;
                return kind == FC_Drives || kind == FC_Pulls || kind == FC_Cuts ? Met::Clean : Met::Edge;
            }
        }
    }

    /// Whether the shot suits the ball: drives for full balls that are straight, pulls for short ones on the stumps or
    /// the leg side, cuts for short ones wide of the off stump. Nothing where either would do.
    static std::optional<bool> Suits(ShotType shot, const DeliveryKey& key) {
        const bool isShort = key.length == DeliveryKey::kLengths.back();
        if (shot == ShotType::Drives) return !isShort && key.line >= 3;
        if (key.line == 3 && isShort) return std::nullopt;
        if (shot == ShotType::Pulls) return isShort && key.line > 3;
        if (key.line < 3 && key.length == 3) return std::nullopt;
        return isShort && key.line < 3;
    }

    /// The share of the balls that the shot suits, or does not, that it meets so.
    double Share(int difficulty, ShotType shot, bool suits, Met met) const {
        int all = 0;
        int counted = 0;
        for (const auto& [text, meeting] : meetings.at({difficulty, shot})) {
            const DeliveryKey key = KeyOf(text);
            if (Suits(shot, key) != suits) continue;
            ++all;
            counted += meeting == met;
        }
        return static_cast<double>(counted) / all;
    }

    static DeliveryKey KeyOf(const std::string& text) {
        const int lineLength = NumberInKey(text, 2);
        return {NumberInKey(text, 0), NumberInKey(text, 1), lineLength / 10, lineLength % 10};
    }

    /// Clean, late, edged and missed, by length from the fullest and by line from the widest on the off side.
    void PrintTable() const {
        for (std::size_t difficulty = 0; difficulty < kLevels.size(); ++difficulty) {
            for (const auto& [name, shot, way] : kFamilies) {
                std::cout << (difficulty == 0 ? "easy " : "normal ") << name
                          << ", clean/late/edge/miss by line 1 to 6:\n";
                for (const int length : DeliveryKey::kLengths) {
                    std::cout << "  length " << length << ":";
                    for (int line = 1; line <= DeliveryKey::kLineCount; ++line) {
                        std::array<int, 4> counts{};
                        for (const auto& [text, meeting] : meetings.at({difficulty, shot})) {
                            const DeliveryKey key = KeyOf(text);
                            if (key.line == line && key.length == length) ++counts[static_cast<int>(meeting)];
                        }
                        std::cout << "  " << counts[0] << "/" << counts[1] << "/" << counts[2] << "/" << counts[3];
                    }
                    std::cout << '\n';
                }
            }
        }
    }
};

TEST_F(AssistVolumes, MeetEachBallCleanlyWithTheShotThatSuitsItAndOffAnEdgeOrNotAtAllWithAnother) {
    PrintTable();
    for (std::size_t difficulty = 0; difficulty < kLevels.size(); ++difficulty) {
        for (const auto& [name, shot, way] : kFamilies) {
            SCOPED_TRACE(testing::Message() << name << " at difficulty " << difficulty);
            EXPECT_EQ(Share(difficulty, shot, true, Met::Clean), 1) << "the balls that it suits";
            EXPECT_GT(Share(difficulty, shot, false, Met::Edge), 0.5) << "the balls that it does not suit";
            if (difficulty > 0) {
                EXPECT_LT(Share(difficulty, shot, false, Met::Clean), 0.2) << "the balls that it does not suit";
            }
        }
    }
}

TEST_F(AssistVolumes, ForgiveMoreOnTheEasyLevels) {
    for (const auto& [name, shot, way] : kFamilies) {
        for (const auto& [key, normal] : meetings.at({1, shot})) {
            const Met easy = meetings.at({0, shot}).at(key);
            EXPECT_TRUE(normal != Met::Clean || easy == Met::Clean) << name << " " << key;
            EXPECT_TRUE(normal == Met::Miss || easy != Met::Miss) << name << " " << key;
        }
    }
}

TEST_F(AssistVolumes, LetADriveHeldAtRestMeetTheStraightFullBallsOfTheFirstLevels) {
    const auto& overs = DeliveryData::fast.GetDifficultyList(0);
    for (int level = 0; level <= BowlerType::kLastFixedLevelIndex; ++level) {
        const int difficulty = level < kLevels[1] ? 0 : 1;
        for (const std::string& text : overs.at(level)) {
            if (Suits(ShotType::Drives, KeyOf(text)) != true) continue;
            EXPECT_EQ(meetings.at({difficulty, ShotType::Drives}).at(text), Met::Clean)
                << "level " << level + 1 << " " << text;
        }
    }
}

}  // namespace
}  // namespace brix
