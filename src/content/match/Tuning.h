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
    /// A shot's clean-contact volume around the middle of the bat: on the easy levels, then on the others.
    using AssistBoxes = std::array<Box, 2>;

    struct {
        Vector3 min, max;
        float speed;
    } footwork;
    struct {
        float opensAt, closesAt, shortestStay, longestPause, edgeStay, recovery, baseForce;
    } stroke;
    struct {
        float edgeWidth;
        /// Of the edge under a drive, which digs out a yorker.
        float toeDepth;
        AssistBoxes drive, pull, cut;
        /// Around his feet, not the bat.
        Box deadBat;
    } assistVolumes;
    /// Where edges fly, in the bat's space: x out of its face, y across it, z towards its toe.
    struct {
        Vector3 drive, pull, cut, inside;
    } edges;
    struct {
        float strikerZ, bowlerZ, spacing, thickness, height;
    } stumps;
    struct {
        float z;
        Box volume;
        float reach, startsMovingAtZ;
    } keeper;
    struct {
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
