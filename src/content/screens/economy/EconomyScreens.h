#pragma once

namespace brix {

/// The welcome pack and the out-of-energy popup.
void RegisterEconomyScreens();

}  // namespace brix
