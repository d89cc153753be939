/*
 * Turns tuning.json into the one Tuning object that the match code shares. Get loads the file on
 * its first call, and Read fills the structure through small helpers for boxes, shot families and
 * number lists. Inside each group the values are matched to fields by position, so their order
 * here must follow the declarations in the header.
 */
#include "content/match/Tuning.h"

#include "engine/core/Json.h"

namespace brix {
namespace {

Tuning::Box ReadBox(const Json& box) {
    return {box["center"].Vec3(), box["size"].Vec3()};
}

// Index 0 is for the easy levels and 1 for the others. The edge widths below use the same order,
// so one index serves both.
Tuning::AssistBoxes ReadAssistBoxes(const Json& volume) {
    return {ReadBox(volume["easy"]), ReadBox(volume["normal"])};
}

Tuning::AssistFamily ReadAssistFamily(const Json& family) {
    Tuning::AssistFamily read{.clean = ReadAssistBoxes(family["clean"])};
    // A family may have any number of edges, and an empty list leaves it with the clean box alone.
    for (const Json& edge : family["edges"].Items()) {
        const Json width = edge["width"];
        read.edges.push_back({edge["outside"].Bool(), edge["side"].Vec3(), {width.At(0).Float(), width.At(1).Float()}});
    }
    return read;
}

// N comes from the field being filled, and just the first N entries are read: ReadNumbers<4> takes
// items 0 to 3.
template <std::size_t N>
std::array<float, N> ReadNumbers(const Json& list) {
    std::array<float, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) numbers[i] = list.At(i).Float();
    return numbers;
}

std::vector<PauseLevelData> ReadSlowedLevels(const Json& list) {
    std::vector<PauseLevelData> levels;
    for (const Json& level : list.Items()) levels.push_back({level["levelIndex"].Int(), level["ballCount"].Int()});
    return levels;
}

// Swapping two floats within a group still compiles and quietly exchanges their meaning, as with
// bounceGrip and restitution.
Tuning Read(const Json& file) {
    const Json footwork = file["footwork"];
    const Json assist = file["assistVolumes"];
    const Json edges = file["edges"];
    const Json stumps = file["stumps"];
    const Json keeper = file["keeper"];
    const Json ball = file["hitBall"];
    const Json fielder = file["fielder"];
    const Json delivery = file["delivery"];
    return {
        .footwork{footwork["min"].Vec3(), footwork["max"].Vec3(), footwork["speed"].Float()},
        .assistVolumes{ReadAssistFamily(assist["drive"]), ReadAssistFamily(assist["pull"]),
                       ReadAssistFamily(assist["cut"]), ReadAssistBoxes(assist["cutFollow"])},
        .edges{edges["drive"].Vec3(), edges["pull"].Vec3(), edges["cut"].Vec3(), edges["inside"].Vec3()},
        .cleanCut = file["cleanCut"].Vec3(),
        .stumps{stumps["strikerZ"].Float(), stumps["bowlerZ"].Float(), stumps["spacing"].Float(),
                stumps["thickness"].Float(), stumps["height"].Float()},
        .keeper{keeper["z"].Float(), ReadBox(keeper["volume"]), keeper["reach"].Float(),
                keeper["startsMovingAtZ"].Float()},
        .hitBall{ball["baseForce"].Float(), ball["radius"].Float(), ball["gravity"].Float(),
                 ball["restitution"].Float(), ball["bounceGrip"].Float(), ball["rollingDeceleration"].Float()},
        .fielder{ReadBox(fielder["middle"]), ReadBox(fielder["top"]), ReadBox(fielder["back"]),
                 ReadBox(fielder["dive"]), ReadBox(fielder["slide"])},
        .delivery{delivery["ballRadius"].Float(), ReadNumbers<4>(delivery["bounceByLength"]),
                  ReadNumbers<5>(delivery["spinTurn"]), ReadNumbers<5>(delivery["swing"]),
                  ReadSlowedLevels(delivery["slowedLevels"])},
    };
}

}  // namespace

const Tuning& Tuning::Get() {
    // A function-local static is built once, even with several threads calling. If reading throws,
    // it stays unbuilt and the next call tries again.
    static const Tuning tuning = Read(Json::LoadAsset("tuning.json"));
    return tuning;
}

}  // namespace brix
