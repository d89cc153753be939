#pragma once

namespace brix {

class Camera;
class GameObject;
struct Stadium;

/// The career's camera with its controller. Add it after the game cycle, which sets the game mode.
Camera& AddCareerCamera();
/// The two-player camera, whose opening move starts the first innings.
Camera& AddTwoPlayerCamera();
/// Sizes the ground and writes the chase on its sight screen. `ground` carries the ground's collider.
void AddStadiumControllers(const Stadium& stadium, GameObject& ground);

}  // namespace brix
