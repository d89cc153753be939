#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/Ref.h"

namespace brix {

class Animator;
class GameObject;
class Model;
class SkinnedMeshRenderer;

/// A cricketer in a scene. Every figure has materials of its own.
struct Figure {
    /// Carries the animator. The figure stands on it and faces its +z.
    Ref<GameObject> object;
    Ref<Animator> animator;
    /// Its first material is the jersey, which the hat and any guards share.
    Ref<SkinnedMeshRenderer> outfit;
};

/// Builders of the things that are seen on the field. They add no game components and no colliders.
namespace Rigs {

inline constexpr char kOutfitNode[] = "Body";
inline constexpr int kJerseyCount = 26;
/// Ends the name of a jersey's twin, drawn to be worn by a figure that is mirrored in x.
inline constexpr char kMirroredJerseySuffix[] = "_mirrored";

Texture JerseyTexture(int jerseyId);

/// An animated copy of a cricketer model, with head and arms ready for inverse kinematics. `look` picks his skin tone.
Figure AddFigure(GameObject* parent, const Model& model, std::string name, ControllerPtr controller, int look);

/// A named object of a model; throws when the model lacks it.
GameObject& Node(const GameObject& root, std::string_view name);

}  // namespace Rigs

}  // namespace brix
