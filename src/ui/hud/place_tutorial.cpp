/*
 * Tests the template before recording, so a scene without one leaves the tutorial for a scene that
 * has it.
 */
#include "ui/hud/place_tutorial.h"

#include "core/data/data_controller.h"
#include "engine/scene/stage.h"

namespace mg {

bool PlaceTutorialOnce(const std::string& id, const Template<>& tutorial) {
  if (!tutorial || Data().IsDoneTutorial(id)) return false;
  Data().AddDoneTutorial(id);
  Instantiate(tutorial, ActiveScene());
  return true;
}

}  // namespace mg
