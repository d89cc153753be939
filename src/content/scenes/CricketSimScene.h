#pragma once

namespace brix {

/// The career match.
void RegisterCricketSimScene();

}  // namespace brix
