// Components that put their own node away when a delay, an animation or a particle effect is over, and one
// that fills a pool ahead of its first use.
#pragma once

#include "core/pool/smart_pool.h"

namespace mg {

class Animator;
class ParticleSystem;

// Goes back to the pool `delay` seconds after each show.
class AutoDeActiveAfterDelay : public Component {
 public:
  float delay = 0;

 private:
  void OnEnable() override;
};

// Hides its node, or its parent, when the node's particles are over.
class AutoDeactiveParticle : public Component {
 public:
  bool isGotParrent = false;

 private:
  virtual void Dispose(Node& target) { target.SetActive(false); }
  void Start() override;
  void Update() override;

  Ref<ParticleSystem> particles_;
};

// The same, but back to the pool.
class AutoDespawnParticle : public AutoDeactiveParticle {
  void Dispose(Node& target) override { SmartPool::Instance()->Despawn(target); }
};

// Plays a state at each show and goes back to the pool after `delay`, or with none after the state's length.
class AutoDespawnAfterFinishAnimation : public Component {
 public:
  float delay = 0;
  std::string animationName;
  bool PlayOnAwake = true;
  Ref<mg::Animator> Animator;

  Routine PlayAnimation();

 private:
  void Awake() override;
  void OnEnable() override;
};

class PreloadSpawnTemplate : public Component {
 public:
  PoolTemplate item;

 private:
  void Start() override { SmartPool::Instance()->Preload(item, 1); }
};

}  // namespace mg
