/*
 * Measures how far the panel must move for each entry, then glides it there a little each frame.
 */
#include "core/widgets/scroll_snap_controller.h"

#include "engine/scene/time.h"

namespace mg {
namespace {

constexpr float kLeadIn = 250;  // Of the entries before the target, this much stays in view.
constexpr float kGlideRate = 2.5f;
constexpr float kCloseEnough = 20;

}  // namespace

void ScrollSnapController::ReDstance() {
  content->Arrange();
  gOs.clear();
  goDistance.clear();
  for (Node* entry : content->Children()) {
    // With the first entry at 0, one at 600 gets 600 - 250 = 350, and the panel's target is -350.
    goDistance.push_back(
        gOs.empty() ? 0 : static_cast<int>(std::abs(entry->position.x - gOs[0]->position.x - kLeadIn)));
    gOs.push_back(entry);
  }
}

void ScrollSnapController::MoveToObject(std::string_view objName) {
  const auto found =
      std::ranges::find_if(gOs, [=](const Ref<Node>& entry) { return entry && entry->name == objName; });
  // An unknown name keeps the earlier index, and the glide goes there.
  if (found != gOs.end()) minGoNum = found - gOs.begin();
  ForceToMove = true;
}

void ScrollSnapController::Update() {
  if (!ForceToMove || minGoNum >= goDistance.size()) return;
  const auto target = static_cast<float>(-goDistance[minGoNum]);
  // The cap at 1 keeps a long frame from overshooting.
  panel->position.x = std::lerp(panel->position.x, target, std::min(Time::Delta() * kGlideRate, 1.f));
  ForceToMove = std::abs(panel->position.x - target) >= kCloseEnough;
}

}  // namespace mg
