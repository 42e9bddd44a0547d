/*
 * Draws one step by comparing its index with the count of steps climbed: below the count it is
 * done, equal to it comes next, above it lies ahead.
 */
#include "monetization/relax/relax_reward_element.h"

#include "engine/draw/image.h"
#include "engine/text/label.h"
#include "meta/rewards/reward_element.h"
#include "monetization/relax/relax_corner_controller.h"

namespace mg {

void RelaxRewardElement::Init(const Pack& step) {
  const int climbed = RelaxCornerController::CurrentRewardIndex();
  if (!step.Items.empty()) cell->SetReward(step.Items.front());
  light->SetActive(index == climbed);
  light2->SetActive(index == climbed);
  doneMark->SetActive(index < climbed);
  indexText->SetText(std::to_string(index + 1));
  // With 3 climbed, steps 0 to 3 look reached, the next one included.
  indexBackground->sprite = indexSprites[index <= climbed];
}

}  // namespace mg
