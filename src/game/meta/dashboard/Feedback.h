#pragma once

/// What the feedback buttons of the top bars and the settings share.
namespace brix {

/// The menu that is showing, as analytics name it.
const char* CurrentMenuName();
/// Opens the players' community in the browser.
void OpenCommunityLink();

}  // namespace brix
