// The marker on a recipe container. It shows the ingredient that the container wants, and lights up while
// there is one on either board.
#pragma once

#include "core/bus/message.h"
#include "core/pool/smart_pool.h"

namespace mg {

struct ItemType8Config;

class ItemTy8EffectController : public Component, public IMessageHandle {
 public:
  PoolTemplate Type8_9EffectCanPutin;
  PoolTemplate Type8_9Effect;

  // The row must name an ingredient.
  void SetUpData(const ItemType8Config& config);
  void SetEffect();
  void Handle(const Message& message) override;

 private:
  void Start() override;

  const ItemType8Config* it8c = nullptr;
  Ref<Node> go1;  // the ingredient is missing
  Ref<Node> go2;  // it is there
};

}  // namespace mg
