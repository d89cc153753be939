#pragma once

namespace brix {

class GameObject;

/// The ten best in two columns, under a strip that announces the next season.
void BuildTop10Screen(GameObject& root);

}  // namespace brix
