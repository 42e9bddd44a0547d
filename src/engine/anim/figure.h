// An animated cut-out figure: sprites on bones, moved by keyed clips. It is drawn at its own size with its
// origin on the node's pivot; scale the node to resize or mirror it.
//
//   auto& customer = card.AddChild("Customer").Add<Figure>("customer", "ruby");
//   customer.Play("idle", true);
#pragma once

#include "engine/anim/rig.h"
#include "engine/draw/graphic.h"

namespace mg {

// Unknown figures, skins and clips are logged once and otherwise ignored.
class Figure : public Graphic {
 public:
  Figure() = default;
  explicit Figure(std::string_view name, std::string_view skin = {}) { Load(name, skin); }

  float timeScale = 1;
  bool realTime = false;
  Color color;

  // Shows another figure, at rest, in the given skin or else its default one. An empty name shows nothing.
  void Load(std::string_view name, std::string_view skin = {});
  void SetSkin(std::string_view skin);

  // Replaces what is playing and what is queued, easing out of the present pose. A clip that does not loop
  // holds its last pose.
  void Play(std::string_view clip, bool loop = false, float speed = 1);
  // Plays the clip `delay` seconds after the one before it has ended, or has finished the loop it is in.
  void Queue(std::string_view clip, bool loop = false, float delay = 0);
  // Jumps within the current clip: keeps a crowd from breathing and blinking as one.
  void Seek(float seconds);

  // Empty while at rest.
  std::string_view CurrentClip() const { return playing_.clip ? playing_.clip->name : std::string_view(); }
  float ClipLength(std::string_view clip) const;

  // Where the figure draws in its current pose, in its node's coordinates: the visible parts of its sprites.
  // Empty when nothing shows.
  Rect DrawnBounds();

  void Update() override;
  void Draw(Painter& painter) override;

 private:
  struct Entry {
    const Rig::Clip* clip = nullptr;
    bool loop = false;
    float speed = 1;
    float delay = 0;
  };

  const Rig::Clip* FindClip(std::string_view clip) const;
  void Begin(const Entry& entry);
  float SecondsToEnd() const;
  void Advance(float seconds);
  void ComputePose();
  // The bones' places from their poses.
  void PlaceBones();

  const Rig* rig_ = nullptr;
  const Rig::Skin* skin_ = nullptr;
  Entry playing_;
  float time_ = 0;
  std::vector<Entry> queue_;
  float untilNext_ = 0;
  float fadeLeft_ = 0;
  // One for each bone, sized on loading so that a frame allocates nothing.
  std::vector<BonePose> pose_, fadeFrom_;
  std::vector<Affine> placed_;
};

}  // namespace mg
