// A burst or a stream of small sprites that fly, spin and fade, all in the coordinates of the node.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/graphic.h"

namespace mg {

struct ParticleStyle {
  // A value drawn afresh for each particle.
  struct Range {
    float min, max;
  };

  std::vector<std::string> sprites{"fx_sparkle"};
  std::vector<Color> colors{kWhite};
  int burst = 12;      // At the start.
  float rate = 0;      // A second, for `duration`.
  float duration = 0;  // Negative: for ever.
  Vec2 area{0};        // The box in which they are born.
  Range life{0.4f, 0.7f};
  Range speed{150, 350};
  Range direction{0, 360};  // Degrees clockwise from straight up.
  Range size{24, 44};
  Range spin{-180, 180};
  float endScale = 0.3f;
  float gravity = 0;
  float drag = 2;  // The share of speed lost in a second.
  bool realTime = false;
};

class ParticleSystem : public Graphic {
 public:
  explicit ParticleSystem(ParticleStyle style = {}, bool playOnEnable = true)
      : style(std::move(style)), playOnEnable(playOnEnable) {}

  ParticleStyle style;
  bool playOnEnable;

  void Play();
  // Emits no more; the particles in flight live out their time.
  void Stop() { emitting_ = false; }
  // This system, or one below it, still emits or has particles.
  bool IsAlive() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(Painter& painter) override;

 private:
  struct Particle {
    const Sprite* sprite;
    Color color;
    Vec2 position, velocity;
    float age, life, size, rotation, spin;
  };

  void Emit();

  std::vector<Particle> particles_;
  float time_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
};

}  // namespace mg
