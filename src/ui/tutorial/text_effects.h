// Two small animations of a label. VertexRevealAnimation fades a text in letter by letter, a window of
// characters rolling forward one character a step, and tells its owner when the whole text shows;
// TextAnimation follows a label with dots that come and go for as long as it is shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace mg {

class Label;

class VertexRevealAnimation : public Component {
 public:
  using Rgba = std::array<uint8_t, 4>;

  Signal<> OnCompleteAnimationFadeIn;
  Ref<Label> m_TextComponent;
  // The step lasts 0.25 - 0.01 x FadeSpeed seconds of game time: 0.24 at 1, a frame from 25.
  float FadeSpeed = 1;
  // Steps a character takes to become opaque.
  int RolloverCharacterSpread = 10;
  // Multiplies the colour of every character in the window, at every step.
  Color ColorTintFadeIn;

  void StartAnimateVertexFadeInColors();
  // Shows the whole text at once and reports the reveal complete.
  void StopAnimateVertexFadeInColors();

  // How much a step adds to a character's alpha.
  static uint8_t StepSize(int spread);
  float StepSeconds() const { return 0.25f - 0.01f * FadeSpeed; }
  bool IsRevealing() const { return revealing_.IsRunning(); }

 private:
  void Awake() override;
  Routine AnimateVertexFadeInColors();
  void Upload();
  void Complete();

  std::vector<Rgba> colors_;
  RoutineHandle revealing_;
};

class TextAnimation : public Component {
 public:
  static constexpr int kFrames = 7;

  float Time = 0.5f;  // game seconds each frame of the dots shows
  Ref<mg::Label> txt;
  bool OnShowAtStart = false;
  std::string ShowText = "Loading";
  bool isUseLanguage = false;
  std::string Label;  // the key of the text, with isUseLanguage

  void OnShow();
  void OnHide();
  void SetText(std::string text);

 private:
  void OnEnable() override { OnShow(); }
  void Start() override;
  Routine Dots();
};

}  // namespace mg
