#pragma once

namespace brix {

/// The settings of both menus, and the statistics panel.
void RegisterSettingsScreens();

}  // namespace brix
