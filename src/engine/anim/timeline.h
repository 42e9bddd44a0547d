// Plays one clip over any number of nodes, in game time, and can be paused and resumed.
#pragma once

#include "engine/anim/clip.h"

namespace mg {

class Timeline : public Component {
 public:
  Clip clip;
  // Otherwise it stops at the end and holds the last pose.
  bool loops = true;

  // Starts from the beginning.
  void Play();
  void Pause() { playing_ = false; }
  // Goes on from where it was paused.
  void Resume() { playing_ = true; }
  bool IsPlaying() const { return playing_; }
  float Duration() const { return clip.Length(); }

  void Update() override;

 private:
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace mg
