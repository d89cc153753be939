#pragma once

namespace brix {

/// The batting tutorial.
void RegisterOnboardingScene();

}  // namespace brix
