#pragma once

#include "monkey/Ledger.h"

namespace brix::monkey {

/// Compares what the player owns now with `last`, which it brings up to date. Call it after every frame. Throws if a
/// star has gone, or if coins have come or gone for anything but a first win, the one welcome pack or a saved wicket.
void Audit(Belongings& last, bool couldSaveWicket);

}  // namespace brix::monkey
