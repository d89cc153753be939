#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector.h"
#include "game/delivery/ball/Ball2AnimatorPauseTime.h"

namespace brix {

/// The numbers that decide how a match feels, from assets/tuning.json. Lengths are in world units.
struct Tuning {
    struct Box {
        Vector3 center;
        Vector3 size;
    };
    /// One assist volume, in the batsman's space: on the easy levels, then on the others.
    using AssistBoxes = std::array<Box, 2>;
    /// The volumes of one family of shots: where it meets the balls that it suits, and the edges beside that.
    struct AssistFamily {
        struct Edge {
            bool isOutside;
            /// Which face of the clean box it lies against, and how thick it is on the easy levels and the others.
            Vector3 side;
            std::array<float, 2> width;
        };
        AssistBoxes clean;
        std::vector<Edge> edges;
    };

    struct {
        Vector3 min, max;
        float speed;
    } footwork;
    struct {
        AssistFamily drive, pull, cut;
        /// Behind the cut's volumes. It stays level with the bat, so its centre is taken from the bat across the pitch.
        AssistBoxes cutFollow;
    } assistVolumes;
    /// Where edges fly, in the bat's space: x out of its face, y across it, z towards its toe.
    struct {
        Vector3 drive, pull, cut, inside;
    } edges;
    /// Where a clean cut flies off a fully open face, in the batsman's space, which is the world's turned with him: +x
    /// is the off side.
    Vector3 cleanCut;
    struct {
        float strikerZ, bowlerZ, spacing, thickness, height;
    } stumps;
    struct {
        float z;
        Box volume;
        float reach, startsMovingAtZ;
    } keeper;
    struct {
        /// Of the impulse at contact, to which the swipe, the delivery and the spot on the bat add.
        float baseForce;
        float radius, gravity, restitution, bounceGrip, rollingDeceleration;
    } hitBall;
    /// Around his feet, facing the striker; the dive and the slide are those to his right.
    struct {
        Box middle, top, back, dive, slide;
    } fielder;
    struct {
        float ballRadius;
        /// How steeply the ball rises from the pitch, by length in table order.
        std::array<float, 4> bounceByLength;
        /// Sideways movement for each unit travelled, from most to the off side to most to the leg side.
        std::array<float, 5> spinTurn, swing;
        std::vector<PauseLevelData> slowedLevels;
    } delivery;

    /// Reads the file on first use; throws, naming the field, when it is faulty.
    static const Tuning& Get();
};

}  // namespace brix
