/*
 * Watches for the end of a delay, effect or animation and then returns or hides the node, with the
 * animator looked up in Awake before a show can use it.
 */
#include "core/pool/self_disposing.h"

#include "engine/anim/animator.h"
#include "engine/draw/particles.h"

namespace mg {

void AutoDeActiveAfterDelay::OnEnable() {
  After(Seconds(delay), [this] { SmartPool::Instance()->Despawn(node()); });
}

void AutoDeactiveParticle::Start() { particles_ = node().Get<ParticleSystem>(); }

void AutoDeactiveParticle::Update() {
  if (particles_ && !particles_->IsAlive()) Dispose(isGotParrent ? *node().Parent() : node());
}

Routine AutoDespawnAfterFinishAnimation::PlayAnimation() {
  Animator->Play(animationName);
  // The state's length is stored in the field, so later shows reuse it.
  if (delay == 0) delay = Animator->CurrentLength();
  co_await Seconds(delay);
  SmartPool::Instance()->Despawn(node());
}

void AutoDespawnAfterFinishAnimation::Awake() { Animator = node().GetInChildren<mg::Animator>(); }

void AutoDespawnAfterFinishAnimation::OnEnable() {
  if (PlayOnAwake) StartRoutine(PlayAnimation());
}

}  // namespace mg
