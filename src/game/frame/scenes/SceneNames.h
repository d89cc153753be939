#pragma once

namespace brix {

/// The names under which the scenes are registered and loaded.
inline constexpr char kInitScene[] = "0_InitScene";
inline constexpr char kPersistentScene[] = "1_PersistentManagers";
inline constexpr char kMainMenuScene[] = "2_MainMenu";
inline constexpr char kCricketSimScene[] = "3_CricketSim";
inline constexpr char kMultiplayerMatchScene[] = "3_CricketSim_Multiplayer";
inline constexpr char kOnboardingScene[] = "4_Onboarding";
inline constexpr char kDashboardScene[] = "5_MultiplayerDashboard";
inline constexpr char kBowlingTutorialScene[] = "7_BowlingTutorial";

}  // namespace brix
