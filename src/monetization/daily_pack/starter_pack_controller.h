// The daily-pack panel's boxes: it shows the day's draw, one box of each pool, and counts down to the next
// local noon or midnight, when it renews itself and tells the daily-pack buttons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/bus/message.h"
#include "engine/scene/node.h"
#include "monetization/daily_pack/box_element.h"

namespace mg {

class Label;

class StarterPackController : public Component, public IMessageHandle {
 public:
  std::shared_ptr<mg::Context> Context = std::make_shared<mg::Context>();
  // The candidate cells of the three slots, in draw order. A cell's node is named after its box.
  std::vector<Ref<BoxElement>> pool1, pool2, pool3;
  std::vector<Ref<BoxElement>> packsActive;
  Ref<Label> countdownText;
  bool IsPanel = true;

  void PackUpdate();
  // The first cell of that name, in pool 1, 2 and then 3; else the first cell of pool 1.
  BoxElement* GetBoxElement(const std::string& Name) const;
  void Handle(const Message& message) override;

 private:
  void Start() override;
  void Init();
  Routine CountDown();

  RoutineHandle countdown_;
};

}  // namespace mg
