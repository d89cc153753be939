#pragma once

#include "game/meta/jerseys/JerseyHandlerBase.h"

namespace brix {

/// Dresses a career match, whose two jerseys never change.
class JerseyHandlerSinglePlayer final : public JerseyHandlerBase {
public:
    int singleplayerJerseyId = 0;

    void UpdateJersey() override;
};

}  // namespace brix
