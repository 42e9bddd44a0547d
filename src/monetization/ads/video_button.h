// A button that offers a rewarded video and keeps itself up to date: it shows the views left, and goes grey
// while its placement cools down, has used up its quota or has no video. What a tap does is the owner's:
//
//   BuildVideoButton(card, "Watch", "Ad_EnergyItem").button->OnClick(panel, &Panel::OnWatch).node().At(0,
//   200);
#pragma once

#include <optional>
#include <string>

#include "ui/theme/theme.h"

namespace mg {

class VideoButton : public Component {
 public:
  enum class State { Ready, CoolingDown, UsedUp, NoVideo };

  std::string placement;        // May change at any time. When empty, only the video's readiness counts.
  bool heedsQuota = true;       // Also whether the views left are shown.
  bool showsQuotaOnly = false;  // The views left are shown, but a used-up quota holds nothing back.
  bool heedsCooldown = true;
  // Without heedsCooldown: a loaded video is offered whatever the cool-down, and while none is loaded the
  // button counts down what is left of it.
  bool waitShowsCooldown = false;
  bool cooldownShowsHours = false;  // "00:04:59" rather than "04:59"
  Ref<Button> button;
  Ref<Label> viewsLeft;  // Its parent is the tag on the button's corner.

  // What it reads while a video can be watched.
  void SetCaption(Text caption);
  State GetState() const;
  void Refresh();

 private:
  struct Shown {
    State state;
    int seconds = 0, views = 0, quota = 0;
    bool operator==(const Shown&) const = default;
  };

  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }
  Text CaptionFor(const Shown& shown) const;

  Text caption_;
  std::optional<Shown> shown_;
};

VideoButton& BuildVideoButton(Node& parent, std::string name, std::string placement,
                              Text caption = Key("txt_video_watch"), Vec2 size = theme::kButtonSize,
                              theme::Tone tone = theme::Tone::Blue);

}  // namespace mg
