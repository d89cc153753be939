#pragma once

namespace brix {

class BatRig;
struct BatsmanRig;

/// Gives a bat all that decides contact: each shot's clean and edge volumes, the markers along which edges fly, and the
/// controllers that read them.
void AddAssistVolumes(BatRig& controller, const BatsmanRig& rig);

}  // namespace brix
