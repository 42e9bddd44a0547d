/*
 * Plays clips on a rig's bones and draws the outcome. Update moves time on through Advance, which
 * runs the clip, the fade and the queue. The pose is worked out when it is needed: by PlaceBones
 * for Draw and DrawnBounds, and by Begin for the pose to fade from. `pose_`, `fadeFrom_`,
 * `placed_` and the skin share the rig's bone indices. The clips in `playing_` and `queue_` point
 * into the rig, so Load clears them before it changes rigs.
 */
#include "engine/anim/figure.h"

#include <optional>

#include "engine/host/host.h"
#include "engine/scene/time.h"

namespace mg {
namespace {

constexpr float kFadeSeconds = 0.15f;

template <class Map>
const typename Map::mapped_type* Look(const Rig& rig, const Map& map, std::string_view kind,
                                      std::string_view name) {
  if (const auto found = map.find(name); found != map.end()) return &found->second;
  Host::Current().ReportOnce(fmt::format("The figure \"{}\" has no {} \"{}\"", rig.name, kind, name));
  return nullptr;
}

}  // namespace

void Figure::Load(std::string_view name, std::string_view skin) {
  playing_ = {};
  queue_.clear();
  fadeLeft_ = 0;
  rig_ = name.empty() ? nullptr : Rig::Find(name);
  if (!rig_) return;
  pose_.resize(rig_->bones.size());
  fadeFrom_.resize(rig_->bones.size());
  placed_.resize(rig_->bones.size());
  // The default skin goes first: ReadRig has made sure that it exists, so `skin_` is set even when
  // the one asked for is unknown.
  SetSkin(rig_->defaultSkin);
  if (!skin.empty()) SetSkin(skin);
}

void Figure::SetSkin(std::string_view skin) {
  if (!rig_) return;
  if (const Rig::Skin* found = Look(*rig_, rig_->skins, "skin", skin)) skin_ = found;
}

void Figure::Play(std::string_view clip, bool loop, float speed) {
  const Rig::Clip* found = FindClip(clip);
  if (!found) return;
  queue_.clear();
  Begin({found, loop, speed});
}

void Figure::Queue(std::string_view clip, bool loop, float delay) {
  const Rig::Clip* found = FindClip(clip);
  if (!found) return;
  // With 0.5 seconds to the end and a delay of 0.2, this is 0.7. Later entries are timed once the
  // one before them begins.
  if (queue_.empty()) untilNext_ = SecondsToEnd() + delay;
  queue_.push_back({found, loop, 1, delay});
  Advance(0);
}

void Figure::Seek(float seconds) {
  if (!playing_.clip) return;
  const float length = playing_.clip->length;
  time_ = playing_.loop ? std::fmod(seconds, length) : std::min(seconds, length);
}

float Figure::ClipLength(std::string_view clip) const {
  const Rig::Clip* found = FindClip(clip);
  return found ? found->length : 0;
}

void Figure::Update() { Advance(Time::Delta(realTime) * timeScale); }

void Figure::PlaceBones() {
  ComputePose();
  // A parent's place must be ready before its children multiply by it.
  for (const size_t i : rig_->parentsFirst) {
    const Rig::Bone& bone = rig_->bones[i];
    placed_[i] = bone.parent ? placed_[*bone.parent] * bone.Place(pose_[i]) : bone.Place(pose_[i]);
  }
}

Rect Figure::DrawnBounds() {
  if (!rig_) return {};
  PlaceBones();
  std::optional<Rect> bounds;
  for (size_t i = 0; i < pose_.size(); ++i) {
    const Sprite* sprite = (*skin_)[i][pose_[i].picture];
    if (!sprite || pose_[i].values[BonePose::kAlpha] <= 0) continue;
    const Rect part =
        placed_[i].Bounds({sprite->content.min - sprite->origin, sprite->content.max - sprite->origin});
    // Starts from the first visible part, as an empty rectangle would pull the origin in.
    bounds = bounds ? Rect{glm::min(bounds->min, part.min), glm::max(bounds->max, part.max)} : part;
  }
  return bounds.value_or(Rect{});
}

void Figure::Draw(Painter& painter) {
  if (!rig_) return;
  PlaceBones();
  for (size_t i = 0; i < pose_.size(); ++i) {
    if (const Sprite* sprite = (*skin_)[i][pose_[i].picture]) {
      painter.Draw(*sprite, placed_[i], color.WithAlpha(color.a * pose_[i].values[BonePose::kAlpha]));
    }
  }
}

const Rig::Clip* Figure::FindClip(std::string_view clip) const {
  return rig_ ? Look(*rig_, rig_->clips, "clip", clip) : nullptr;
}

void Figure::Begin(const Entry& entry) {
  if (playing_.clip) {
    // Taken while the old clip and its fade still hold, so that an interrupted fade goes on from
    // what shows.
    ComputePose();
    fadeFrom_ = pose_;
    fadeLeft_ = kFadeSeconds;
  }
  playing_ = entry;
  time_ = 0;
}

float Figure::SecondsToEnd() const {
  // Counts seconds of play, not of the clip: 1 second left at speed 2 takes 0.5.
  return playing_.clip ? (playing_.clip->length - time_) / playing_.speed : 0;
}

void Figure::Advance(float seconds) {
  const auto run = [this](float span) {
    Seek(time_ + span * playing_.speed);
    fadeLeft_ = std::max(0.f, fadeLeft_ - span);
    untilNext_ -= span;
  };
  while (!queue_.empty() && untilNext_ <= seconds) {
    // Must precede `run`, which brings `untilNext_` down to 0. With 0.1 seconds to spend and 0.04
    // to wait, the new clip gets the other 0.06.
    seconds -= untilNext_;
    run(untilNext_);
    Begin(queue_.front());
    queue_.erase(queue_.begin());
    if (!queue_.empty()) untilNext_ = SecondsToEnd() + queue_.front().delay;
  }
  run(seconds);
}

void Figure::ComputePose() {
  // Clips write only the channels they key, so the others must be put back to rest first.
  std::ranges::fill(pose_, BonePose{});
  if (playing_.clip) playing_.clip->Apply(time_, pose_);
  if (fadeLeft_ <= 0) return;
  // The old pose counts for less as the fade runs out; the picture itself changes at once.
  const float weight = Eased(Ease::InOut, fadeLeft_ / kFadeSeconds);
  for (size_t i = 0; i < pose_.size(); ++i) {
    // A part that the new clip brings in has no pose to come from.
    const auto& sprites = (*skin_)[i];
    if (!sprites[fadeFrom_[i].picture] && sprites[pose_[i].picture]) continue;
    for (size_t channel = 0; channel < BonePose::kChannelCount; ++channel) {
      pose_[i].values[channel] = std::lerp(pose_[i].values[channel], fadeFrom_[i].values[channel], weight);
    }
  }
}

}  // namespace mg
