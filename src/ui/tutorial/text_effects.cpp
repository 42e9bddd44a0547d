/*
 * Drives two label animations as routines. The reveal keeps its own byte colours in colors_,
 * raises the alpha of a moving window of characters at each step and uploads the result as the
 * label's per-character colours; finishing or being stopped raises OnCompleteAnimationFadeIn, on
 * which an owner can wait. The dots rewrite the label's text in a loop until hidden, and each new
 * showing first stops the loop before it.
 */
#include "ui/tutorial/text_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/text/label.h"
#include "engine/text/localization.h"

namespace mg {
namespace {

constexpr int kOpaque = 255;

// A byte times a fraction, back to a byte, halves to even.
uint8_t Tint(uint8_t channel, float tint) {
  const float value = std::clamp(channel / 255.0f * tint, 0.0f, 1.0f) * 255.0f;
  // With a tint of 0.5, 255 becomes 127.5 and rounds to 128. The clamp above keeps a tint over 1
  // from overflowing the byte.
  return static_cast<uint8_t>(std::nearbyint(value));
}

Color ToColor(const VertexRevealAnimation::Rgba& rgba) {
  return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}

// Each entry is three characters long. The loop joins the blank last frame to the blank first one,
// so at 0.5 seconds a frame the dots are gone for a whole second in a cycle of 3.5.
constexpr std::array<const char*, TextAnimation::kFrames> kDots = {"   ", ".  ", ".. ", "...",
                                                                   ".. ", ".  ", "   "};

}  // namespace

uint8_t VertexRevealAnimation::StepSize(int spread) {
  // A spread of 0 would divide by nothing; it counts as 1.
  const int quotient = kOpaque / (spread == 0 ? 1 : spread);
  // A spread of 10 gives 25. Above 255 the quotient is 0, and below zero it is negative; both
  // become 1, so each step still makes progress.
  return static_cast<uint8_t>(std::clamp(quotient, 1, kOpaque));
}

void VertexRevealAnimation::Awake() {
  if (!m_TextComponent) m_TextComponent = node().Get<Label>();
}

void VertexRevealAnimation::StartAnimateVertexFadeInColors() {
  if (!m_TextComponent) m_TextComponent = node().Get<Label>();
  if (!m_TextComponent) return;
  revealing_ = StartRoutine(AnimateVertexFadeInColors());
}

Routine VertexRevealAnimation::AnimateVertexFadeInColors() {
  const auto& characters = m_TextComponent->Layout().characters;
  colors_.assign(characters.size(), Rgba{255, 255, 255, 255});
  for (size_t i = 0; i < characters.size(); ++i) {
    // Only visible characters start transparent; blanks are skipped by the loop below and never
    // need raising.
    if (characters[i].IsVisible()) colors_[i][3] = 0;
  }
  Upload();

  int currentCharacter = 0, startingCharacterRange = 0;
  while (true) {
    // The text may have changed since the last step.
    const auto& shown = m_TextComponent->Layout().characters;
    const int count = static_cast<int>(shown.size());
    // Characters added while the text is revealing start transparent; those already there keep the
    // alpha they have reached.
    colors_.resize(shown.size(), Rgba{255, 255, 255, 0});
    const uint8_t step = StepSize(RolloverCharacterSpread);
    for (int i = startingCharacterRange; i <= currentCharacter && i < count; ++i) {
      if (!shown[i].IsVisible()) continue;
      Rgba& color = colors_[i];
      // Added up as an int, since a byte would wrap: 248 + 31 is 279, which is then capped at 255.
      const int raised = color[3] + step;
      color[3] = static_cast<uint8_t>(std::min(raised, kOpaque));
      for (int channel = 0; channel < 4; ++channel) {
        const float tint = channel == 0   ? ColorTintFadeIn.r
                           : channel == 1 ? ColorTintFadeIn.g
                           : channel == 2 ? ColorTintFadeIn.b
                                          : ColorTintFadeIn.a;
        color[channel] = Tint(color[channel], tint);
      }
      // Moves the window's start by one for each opaque letter met. Blanks are not counted, so the
      // start can lag; a letter still in the window is then counted again at the next step, which
      // carries the start past them.
      if (raised >= kOpaque) ++startingCharacterRange;
    }
    // Done once the last visible character is opaque, whatever blanks follow it.
    const auto lastVisible =
        std::find_if(shown.rbegin(), shown.rend(), [](const auto& c) { return c.IsVisible(); });
    // The distance to rend is one more than the index: with the last visible character at index 3
    // it is 4. A text with no visible character ends here at the first step.
    if (lastVisible == shown.rend() || colors_[std::distance(lastVisible, shown.rend()) - 1][3] == kOpaque) {
      co_return Complete();
    }
    Upload();
    if (currentCharacter + 1 < count) ++currentCharacter;
    co_await Seconds(StepSeconds());
  }
}

void VertexRevealAnimation::Upload() {
  if (!m_TextComponent) return;
  m_TextComponent->characterColors.resize(colors_.size());
  std::ranges::transform(colors_, m_TextComponent->characterColors.begin(), ToColor);
}

void VertexRevealAnimation::Complete() {
  // The text shows its own colours again.
  colors_.clear();
  if (m_TextComponent) m_TextComponent->characterColors.clear();
  OnCompleteAnimationFadeIn();
}

void VertexRevealAnimation::StopAnimateVertexFadeInColors() {
  // The routine must end first, or a later step would carry on from these colours and report
  // completion again. As Complete is then not reached, the signal is raised here, also when no
  // reveal was running.
  StopAllRoutines();
  for (Rgba& color : colors_) color[3] = kOpaque;
  Upload();
  OnCompleteAnimationFadeIn();
}

// ---- Dots.

void TextAnimation::Start() {
  if (OnShowAtStart) OnShow();
}

void TextAnimation::SetText(std::string text) {
  ShowText = std::move(text);
  OnShow();
}

void TextAnimation::OnShow() {
  // The class name is qualified because the member Label, the text's key, hides it here.
  if (!txt) txt = node().Get<mg::Label>();
  if (isUseLanguage) ShowText = LocOr(Label, "");
  // Both OnEnable and SetText lead here; without this stop two loops would write to the label by
  // turns.
  StopAllRoutines();
  StartRoutine(Dots());
}

void TextAnimation::OnHide() {
  if (txt) txt->SetText({});
  StopAllRoutines();
}

Routine TextAnimation::Dots() {
  while (txt) {
    for (const char* dots : kDots) {
      txt->SetText(ShowText + dots);
      co_await Seconds(Time);
    }
  }
}

}  // namespace mg
