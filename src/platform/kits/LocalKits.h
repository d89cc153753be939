#pragma once

namespace brix::platform {

/// Provides the running engine with stand-ins for the analytics, remote-configuration, deep-link, social and
/// notification kits. They write to the data folder; nothing leaves the machine.
void ProvideLocalKits();

}  // namespace brix::platform
