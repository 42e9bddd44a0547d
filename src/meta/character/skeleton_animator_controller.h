// The restaurant character's figure and the animator that chooses its clips. Others speak to the animator
// through this wrapper by parameter and trigger names, and mirror the figure to face where it goes.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace mg {

class Animator;
class Figure;

// The animator's parameters: floats "Speed" and "Angle", triggers "Act", "Hello" and "Happy". "Read" is
// named but no state listens for it.
struct CharacterParameters {
  static constexpr char SPEED[] = "Speed";
  static constexpr char ANGLE[] = "Angle";
  static constexpr char ACT[] = "Act";
  static constexpr char READ[] = "Read";
  static constexpr char HELLO[] = "Hello";
  static constexpr char HAPPY[] = "Happy";
};

class SkeletonAnimatorController : public Component {
 public:
  Ref<Animator> skeletonAnimator;
  Ref<Figure> figure;
  // The node that is sorted among the furniture: the character's own.
  Ref<Node> sortedNode;
  bool isFlip = false;

  void SetSortingOrder(int order);
  // Mirrored, she faces left.
  void SetFlip(bool flip);
  void PlayAnimation(std::string_view anim);
  void SetTrigger(std::string triggerName);
  void ResetTrigger();
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

 private:
  // Shows her back while she walks or stands facing away, and paces her steps to her speed.
  void LateUpdate() override;

  const char* shownSkin_ = nullptr;
};

// The facing rule of the character and of her walk: "Speed" is the body's speed, "Angle" the direction it
// moves in, from -1 to 1 (0 right, -0.5 up the screen, 0.5 down, 1 left). Going left mirrors her, going right
// does not, and near straight up or down she keeps the side she had.
void FaceAlong(SkeletonAnimatorController& animator, Vec2 velocity, bool& targetFlip);

}  // namespace mg
