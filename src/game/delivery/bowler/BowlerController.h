#pragma once

#include "game/delivery/bowler/BowlerRunUp.h"

namespace brix {

/// The bowler of a match. The computer runs up as soon as a ball is called; a person's bowler waits for his input.
class BowlerController : public BowlerRunUp {
public:
    static inline Ref<BowlerController> Instance;

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;

    void Callback_Both_Ready_Delivery();
    Routine RunUpForComputer();
};

}  // namespace brix
