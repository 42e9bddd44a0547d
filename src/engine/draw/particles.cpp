/*
 * Runs a particle effect: Play emits the burst and starts the steady flow, Update ages and moves
 * the particles, drops the expired ones and emits new ones, and Draw fades and scales each by the
 * share of its life that has passed.
 */
#include "engine/draw/particles.h"

#include "engine/host/random.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace mg {
namespace {

float Roll(ParticleStyle::Range range) { return Random::Range(range.min, range.max); }

}  // namespace

void ParticleSystem::Play() {
  // Particles still in flight are kept, so playing again adds to them.
  time_ = owed_ = 0;
  emitting_ = style.rate > 0;
  for (int i = 0; i < style.burst; ++i) Emit();
}

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(node().GetAllInChildren<ParticleSystem>(), [](const ParticleSystem* system) {
    return system->emitting_ || !system->particles_.empty();
  });
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  particles_.clear();
}

void ParticleSystem::Update() {
  const float seconds = Time::Delta(style.realTime);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity.y += style.gravity * seconds;
    // The limit at zero matters in long frames: a drag of 5 over 0.3 seconds would give -0.5 and
    // turn the particle round.
    particle.velocity *= std::max(0.f, 1 - style.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (!emitting_) return;
  time_ += seconds;
  // The fraction left over is carried on: at a rate of 25, a frame of 0.1 seconds owes 2.5, emits
  // two and keeps 0.5. A negative duration never ends the flow.
  for (owed_ += style.rate * seconds; owed_ >= 1; --owed_) Emit();
  emitting_ = style.duration < 0 || time_ < style.duration;
}

void ParticleSystem::Draw(Painter& painter) {
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life;
    // Fades in over the first tenth of the life and out over the last third: 0.5 at t = 0.05 and
    // 0.3 at t = 0.9.
    const float opacity = std::min({1.f, t * 10, (1 - t) * 3});
    // `size` is the width to draw: 20 for a sprite 100 wide gives a scale of 0.2 at the start.
    const float scale = particle.size * std::lerp(1.f, style.endScale, t) / particle.sprite->size.x;
    Painter part = painter;
    part.transform = painter.transform * Affine::From(particle.position, particle.rotation, Vec2(scale));
    part.Draw(*particle.sprite, Rect::Around(Vec2(0), particle.sprite->size),
              particle.color * kWhite.WithAlpha(opacity));
  }
}

void ParticleSystem::Emit() {
  const Sprite* sprite = FindSprite(Random::Pick(style.sprites));
  if (!sprite) return;
  // Heading 0 is up and 90 degrees is right.
  const float heading = Radians(Roll(style.direction));
  particles_.push_back({.sprite = sprite,
                        .color = Random::Pick(style.colors),
                        .position = style.area * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})},
                        .velocity = Vec2(std::sin(heading), -std::cos(heading)) * Roll(style.speed),
                        .age = 0,
                        .life = Roll(style.life),
                        .size = Roll(style.size),
                        .rotation = 0,
                        .spin = Roll(style.spin)});
}

}  // namespace mg
