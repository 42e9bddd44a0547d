// The daily-pack button of the menus: from level 5, while a box of the day is still for sale, with the time
// to the next renewal. A tap opens the daily-pack panel. The board's copy shows nothing, and keeps the draw.
#pragma once

#include <string>
#include <vector>

#include "core/bus/message.h"
#include "engine/scene/node.h"
#include "monetization/daily_pack/daily_pack_draw.h"

namespace mg {

class Label;

class DailyOfferIcon : public Component, public IMessageHandle {
 public:
  bool isInGameMerge = false;
  Ref<Node> go;
  daily_pack::Pools pools = daily_pack::CataloguePools();
  Ref<Label> countdownText;
  PackStaterData psd;

  void OnClick();
  void PackUpdate();
  bool CheckCanBuyone() const;
  void Handle(const Message& message) override;

 private:
  void Start() override;
  Routine CountDown();

  RoutineHandle countdown_;
};

}  // namespace mg
