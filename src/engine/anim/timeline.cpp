/*
 * Each update moves the time on, wraps or clamps it at the clip's end, and only then samples the
 * pose.
 */
#include "engine/anim/timeline.h"

#include "engine/scene/time.h"

namespace mg {

void Timeline::Play() {
  time_ = 0;
  playing_ = true;
  clip.Sample(0);
}

void Timeline::Update() {
  if (!playing_) return;
  time_ += Time::Delta();
  if (time_ >= Duration()) {
    playing_ = loops && Duration() > 0;
    // Wrapping keeps the overshoot: 2.1 s into a 2 s clip goes on from 0.1 s.
    time_ = playing_ ? std::fmod(time_, Duration()) : Duration();
  }
  clip.Sample(time_);
}

}  // namespace mg
