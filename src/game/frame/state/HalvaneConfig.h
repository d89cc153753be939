/*
 * Gathers the tuning values and switches that the game's code shares, all reachable without an
 * instance. The `constexpr` members are fixed when the program is built, while the `static inline`
 * ones are single variables for the whole program that can change while it runs. The links are in
 * the second group because they stay empty until `ProjectSetting::InitializeProjectSetting` fills
 * them.
 */
#pragma once

#include <array>
#include <string>

#include "engine/math/Vector.h"

namespace brix {

/// The game's constants and switches. Times are in seconds unless marked otherwise.
class HalvaneConfig {
public:
    HalvaneConfig() = delete;

    // Links, from the settings file.
    static inline std::string BRIX_ICON_LINK;
    // Receives the same promotion link as `BRIX_ICON_LINK`.
    static inline std::string BRIX_INTERSTITIAL_LINK;
    static inline std::string BRIX_APP_LINK_PLAYSTORE;

    // Economy and career.
    static constexpr int DEFAULT_COIN_BALANCE = 100;
    static constexpr int STARTING_COIN_BALANCE = 5000;
    static constexpr int STARTING_ENERGY_BALANCE = 5;
    static constexpr int MAX_SAVE_ME_COST = 3000;
    // Page i, counted from 0, starts at level 5 * i + 1, so the last of the ten pages covers
    // levels 46 to 50. Keep this in step with `LevelsPerMapPage` and `TotalLevelsInGame` in
    // `GlobalVariables`, which state the same layout as 5 and 50.
    static constexpr std::array PAGE_START_LEVELS = {1, 6, 11, 16, 21, 26, 31, 36, 41, 46};
    static constexpr int STAR_COUNT_MULTIPLIER_FOR_LEADERBOARD = 5;
    static constexpr int STARS_FOR_CROSSING_A_LEVEL = 1;
    static constexpr int EASY_LEVELS_CAP = 5;
    static constexpr int LEVEL_NUMBER_TO_SWITCH_TO_FASTER_BOWLER = 10;
    static constexpr int MULTIPLAYER_UNLOCK_LEVEL = 8;

    // Interface.
    static constexpr float MENU_SCREEN_FADE_IN_DURATION = 0.3f;
    static constexpr float MENU_SCREEN_FADE_OUT_DURATION = 0.5f;
    static constexpr Vector2 MAP_UNLOCKED_TEXT_POS_ADJUSTMENT{0.0f, 50.0f};
    static constexpr float GAMEOVER_UI_SHOW_DELAY = 3.0f;
    static constexpr float TUTORIAL_FIRST_INSTRUCTION_DELAY = 2.2f;
    static constexpr float TUTORIAL_SECOND_INSTRUCTION_DELAY = 2.3f;
    static constexpr float TUTORIAL_OVER_INSTRUCTION_DELAY = 0.005f;
    static constexpr int COIN_SPRITE_INDEX = 50;
    static constexpr int ENERGY_SPRITE_INDEX = 0;
    static constexpr int FLAMELOOPS = 3;

    // The match.
    static constexpr float STADIUM_SCALE = 1.0f;
    static constexpr int MAX_BALLS_PER_OVER = 6;
    static constexpr float MAX_BALL3_SPEED = 17.0f;
    static constexpr float BALL2_ACTIVATION_DELAY = 0.05f;
    static constexpr float GAME_START_CAM_TIME = 4.0f;
    static constexpr float SWIPE_INPUT_WAIT_TIME = 0.5f;
    static constexpr int RUNRATE_FOR_SWITCH_TO_CROWD_MURMUR = 10;
    static constexpr int BOWLER_RELEASE_POINT = 1;
    static constexpr int IS_BOWLER_SPINNER = 1;

    // Two-player matches.
    static constexpr int MAX_PLAYER_COUNT = 2;
    // Writable, unlike the limits around it, and empty until something assigns it.
    static inline std::string PLAYER_NAME;
    static constexpr int PHOTON_PLAYER_ROOM_TTL = 0;
    static constexpr int PHOTON_EMPTY_ROOM_TTL = 0;
    static constexpr int MULTIPLAYER_DRAW_REWARD_TROPHY = 1;
    static constexpr int MULTIPLAYER_WIN_REWARD_TROPHY = 2;
    static constexpr int MULTIPLAYER_LOSE_REWARD_TROPHY = 0;
    // The results are texts because `GlobalVariables::MultiplayerGameResult` is a `std::string`,
    // whose initial "0" equals the losing result. Comparing that string with one of these arrays
    // compares characters; comparing two of the arrays directly would compare addresses.
    static constexpr char GAME_RESULT_DRAW[] = "-1";
    static constexpr char GAME_RESULT_WIN[] = "1";
    static constexpr char GAME_RESULT_LOSE[] = "0";
    // An integer in milliseconds, so 300 is 0.3 seconds; convert it before combining it with the
    // `float` times of this class.
    static constexpr int BOTH_READY_TRASITION_SCREEN_DELAY = 300;  ///< Milliseconds.
    static constexpr int READY_TRASITION_SCREEN_DELAY = 300;       ///< Milliseconds.
    static constexpr float TIMEOUT_MATCH_MAKING = 21.0f;
    // 900 seconds are 15 minutes.
    static constexpr float TIMEOUT_MINIMSE_IN_DASHBOARD = 900.0f;

    // Preference keys of the notification switches.
    static constexpr char RECOVRY_NOTIF_ON[] = "RECOVRYNOTIF";
    static constexpr char REWARD_NOTIF_ON[] = "REWARDNOTIF";

    // Switches.
    static inline bool USE_FRONT_CAM = true;
    static inline bool USE_SINGLE_JOYSTICK = true;  ///< The remote configuration overwrites it.
    static inline bool SKIP_TUTORIAL = false;
    static inline bool SKIP_MVP_ONBOARDING = false;
    static inline bool ENABLE_MVP_ONBOARDING_SIMULATION = false;
    static inline bool BATTER_FORCE_FEEDBACK_UI_ENABLE = false;
};

}  // namespace brix
