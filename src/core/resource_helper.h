// The registry of a scene: the templates, sprites and figures that the board and the order strip share, set
// by whoever builds the scene. It also offers the value tables of the reward chains, which need no instance.
#pragma once

#include <string>
#include <vector>

#include "core/pool/smart_pool.h"
#include "core/rewards/reward_values.h"
#include "engine/scene/node.h"

namespace mg {

class BoardController;
class CheatController;
class GamePlayState;

class ResourceHelper : public Singleton<ResourceHelper>, public RewardValues {
 public:
  Ref<mg::GamePlayState> GamePlayState;
  Ref<mg::BoardController> BoardController;
  Ref<CheatController> cc;

  Template<> pfInQueueItem;
  Template<> pfItemDoneTask;
  PoolTemplate pfSubTypeController;
  PoolTemplate pfItemSourceController;
  Template<> pfItemType8Effect;
  std::vector<PoolTemplate> ItemsEffect;

  std::vector<std::string> itemStaus;                 // sprite names of the status overlays
  std::vector<std::string> EffectItemHightLightBlue;  // item ids
  std::vector<std::string> SDACustomer;               // figure names
  std::vector<std::string> SDACustomerDaily;

  // As it was when the scene started.
  bool IsDoneTask0_1_12 = false;

  bool CanEffectItemHightLightBlue(const std::string& ID) const;
  // Any number picks a figure, round and round the list. Empty when the scene has none.
  std::string GetCustomerFigure(int ID) const;
  std::string GetCustomerFigureDaily(int ID) const;

 private:
  void Start() override;
};

}  // namespace mg
