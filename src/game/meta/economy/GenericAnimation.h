#pragma once

#include <deque>
#include <map>

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace brix {

enum class SpriteTypes { Coin = 0, Trophy = 1, Star = 2, Energy = 3 };

using AnimationSprites = std::map<SpriteTypes, Sprite>;

/// Flies reward icons, one after another, to a destination that bumps as each arrives. The icons are pooled.
class GenericAnimation : public Component {
public:
    static inline Ref<GenericAnimation> Instance;

    /// Several flights may run at once.
    void StartAnimation(SpriteTypes spriteType, Ref<GameObject> startPoint, Ref<GameObject> endPoint, int count);
    static void BumpCashIcon(GameObject& destination);

    AnimationSprites m_sprites;
    Template templateObject;  ///< Its root has an Image.

private:
    void OnCreate() override;
    void OnStart() override;

    Routine MoveObjects(Sprite sprite, Ref<GameObject> startPoint, Ref<GameObject> endPoint, int count);
    GameObject& GetInactiveObjectFromPool();
    void ReturnToPool(GameObject& icon);

    std::deque<Ref<GameObject>> objectPool;
};

/// For a test button: flies a handful of stars from its object to another.
class StarAnimationTest : public Component {
public:
    void ButtonClicked(Ref<GameObject> destination);
};

}  // namespace brix
