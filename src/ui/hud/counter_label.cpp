#include "ui/hud/counter_label.h"

#include "core/data/data_controller.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"

namespace mg {
namespace {

// About the time that the first prop of a flight needs.
constexpr float kCountDelay = 0.8f;

}  // namespace

void CounterLabel::Refresh() {
  if (!count_) Show(Saved());
}

void CounterLabel::CountUp() {
  if (count_) count_->Stop();
  // The goal is read at every step, as the player may well spend while the count runs.
  const auto step = [this, from = static_cast<double>(shown_)](float progress) {
    Show(static_cast<int>(from + (Saved() - from) * progress));
  };
  count_ = tween::Value(*this, 0, 1, countSeconds_, step).Delay(kCountDelay).OnComplete(*this, [this] {
    count_ = nullptr;
    Refresh();
  });
}

int CounterLabel::Saved() const { return Data().GetCollectibleById(currencyId_).amount; }

void CounterLabel::Show(int amount) {
  shown_ = amount;
  label->SetText(std::to_string(amount));
}

}  // namespace mg
