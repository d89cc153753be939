/*
 * Assembles a whole match under one root object, for either game mode. `Build` goes in order of
 * need: rules, ground, balls and bowler, then the striker's side, then the fielders, and it passes
 * what the earlier steps return to the later ones. The mode decides which cycle and bat controller
 * are created, the delivered ball's tag, whether a fixed-stick observer is added and how the teams
 * are dressed. The returned struct holds the parts that a scene goes on to use.
 */
#include "content/match/MatchField.h"

#include "content/match/MatchCameras.h"
#include "content/rigs/Jerseys.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/batting/bat/BatControllerMultiplayer.h"
#include "game/batting/bat/BatControllerSinglePlayer.h"
#include "game/batting/batsman/BatsmanMovement.h"
#include "game/batting/fielding/FielderManager.h"
#include "game/batting/stumps/StumpsCollisionHandler.h"
#include "game/delivery/ball/Ball3Controller.h"
#include "game/delivery/ball/BallTags.h"
#include "game/delivery/bowler/BowlerController.h"
#include "game/frame/audio/CricketSimSoundManager.h"
#include "game/frame/effects/IngameParticleController.h"
#include "game/frame/effects/LightingManager.h"
#include "game/match/cycle/GameCycleManagerMultiplayer.h"
#include "game/match/cycle/GameCycleManagerSinglePlayer.h"
#include "game/match/cycle/GameOverTracker.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/match/room/FixedJoystickObserver.h"
#include "game/match/room/JoystickObserver.h"

namespace brix {
namespace {

void AddRules(GameObject& object, bool isCareer) {
    // The cycle comes first: it sets the game mode, which the others read as they are created.
    if (isCareer) {
        object.Add<GameCycleManagerSinglePlayer>();
    } else {
        object.Add<GameCycleManagerMultiplayer>();
    }
    object.Add<ScoreTracker>();
    object.Add<GameOverTracker>();
}

// Both kinds come back as the shared base, so that `Build` need not care which it got. The
// two-player one also gets a `JoystickObserver`, placed on the same object.
BatControllerBase& AddBatController(GameObject& object, bool isCareer) {
    if (isCareer) return object.Add<BatControllerSinglePlayer>();
    auto& controller = object.Add<BatControllerMultiplayer>();
    controller.joystickObserver = object.Add<JoystickObserver>();
    return controller;
}

void AddAtmosphere(GameObject& parent) {
    GameObject& object = parent.AddChild("Atmosphere");
    object.Add<CricketSimSoundManager>();
    // Not the stadium's own lights, which are aimed to model the figures.
    auto& lighting = object.Add<LightingManager>();
    lighting.light1 = object.AddChild("light1");
    lighting.light2 = object.AddChild("light2");
    AddMatchEffects(object);
}

}  // namespace

MatchField MatchField::Build(GameMode mode) {
    const bool isCareer = mode == GameMode::SinglePlayer;
    GameObject& root = GameObject::Create("Match");
    AddRules(root.AddChild("Rules"), isCareer);

    MatchField field{.root = root, .ground = Ground::Add(root)};
    field.deliveredBall = DeliveredBall::Add(root, isCareer ? kTagBall2 : kTagBall2Parent);
    field.deliveredBall.AddDepthMarker(root);
    const Ball3Controller& hitBall = AddHitBall(root, field.ground);
    field.bowler = AddBowlerFigure(root.AddChild("BowlerController").Add<BowlerController>());

    field.bat = AddBatController(root.AddChild("Striker"), isCareer);
    // Takes the bat controller and the moving ball, so both must exist by now.
    field.striker = Striker::Add(*field.bat, *field.deliveredBall.mover);
    // After `Striker::Add`, which supplies `movement`. Career mode gets no such observer here.
    if (!isCareer) field.striker.movement->fixedJoystickObserver = field.bat->gameObject->Add<FixedJoystickObserver>();
    const Figure partner = AddNonStriker(root);
    const Wicket wicket = Wicket::Add(root);
    // Each stump volume gets its own handler, told which stump it is, so that a hit can be
    // attributed.
    for (const auto& [type, volume] : wicket.stumps) volume->Add<StumpsCollisionHandler>().stumpsCollisionType = type;

    field.fielding = AddFieldingSide(root);
    field.fielding->pitchCentre = field.ground.pitchCentre;
    field.fielding->ball2 = field.deliveredBall.mover;
    field.fielding->ball3 = hitBall.ball3;
    field.fielding->ball3Dummy = hitBall.ball3Dummy;
    field.fielding->batsman = field.striker.rig.batsmanParent;
    field.fielding->strikerStumps = wicket.object;

    // After all the players' steps, since the figures must exist to be dressed. The fielders and
    // the keeper hang under the manager's object, so that one ref stands for all of them.
    Jerseys::DressMatch(isCareer, field.striker.rig, partner, {field.bowler.figure.object, field.fielding->gameObject});
    AddStadiumControllers(field.ground.stadium, *field.ground.floor);
    AddAtmosphere(root);
    return field;
}

// `AddAtmosphere` passes its own object, so in a match the particle controller sits beside the
// sound and lighting managers.
void AddMatchEffects(GameObject& parent) {
    const StadiumEffects effects = StadiumEffects::Build(parent);
    auto& particles = parent.Add<IngameParticleController>();
    particles.fireworks = effects.fireworks;
    particles.confetti = effects.confetti;
    particles.batBallCollision = effects.contactBurst;
}

}  // namespace brix
