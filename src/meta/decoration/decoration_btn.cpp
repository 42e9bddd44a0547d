/*
 * Counts the current level's finished tasks and shows the result both as text and as the filled
 * part of a bar.
 */
#include "meta/decoration/decoration_btn.h"

#include "core/data/data_controller.h"
#include "ui/theme/theme.h"

namespace mg {

void DecorationBtn::Refresh() {
  const PlayerLevelData* level = Data().GetPlayerLevelData(Data().Level());
  // Without a record for the level, the text and bar keep what they last showed.
  if (!level) return;
  const auto done =
      std::ranges::count_if(level->TaskRequire, [](const std::string& id) { return Data().IsDoneTask(id); });
  const auto total = std::ssize(level->TaskRequire);
  // With 2 of 5 tasks done this reads "2/5" and the bar fills to 0.4; the casts below keep integer
  // division from leaving it at 0 until the last task.
  tmp->SetText(fmt::format("{}/{}", done, total));
  // A level without tasks has nothing left to do.
  sprProcess->fillAmount = total == 0 ? 1 : static_cast<float>(done) / static_cast<float>(total);
}

DecorationBtn& BuildDecorationBtn(Node& parent, float width) {
  constexpr float kHeight = 64, kBarHeight = 52, kTextInset = 20;
  Node& root = parent.AddChild("DecorationBtn").Sized(width, kHeight);
  auto& button = root.Add<DecorationBtn>();
  button.sprProcess = theme::ProgressBar(root, {width, kBarHeight}, "bar_fill_pink");
  button.tmp = theme::Write(root, {}, theme::kOutlined.Sized(34), {width - kTextInset, kBarHeight});
  return button;
}

}  // namespace mg
