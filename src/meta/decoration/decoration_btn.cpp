#include "meta/decoration/decoration_btn.h"

#include "core/data/data_controller.h"
#include "ui/theme/theme.h"

namespace mg {

void DecorationBtn::OnEnable() {
  const PlayerLevelData* level = Data().GetPlayerLevelData(Data().Level());
  if (!level) return;
  const auto done =
      std::ranges::count_if(level->TaskRequire, [](const std::string& id) { return Data().IsDoneTask(id); });
  const auto total = std::ssize(level->TaskRequire);
  tmp->SetText(fmt::format("{}/{}", done, total));
  // A level without tasks has nothing left to do.
  sprProcess->fillAmount = total == 0 ? 1 : static_cast<float>(done) / static_cast<float>(total);
}

DecorationBtn& BuildDecorationBtn(Node& parent) {
  Node& root = parent.AddChild("DecorationBtn").Sized(300, 64);
  auto& button = root.Add<DecorationBtn>();
  button.sprProcess = theme::ProgressBar(root, {300, 52}, "bar_fill_pink");
  button.tmp = theme::Write(root, {}, theme::kOutlined.Sized(34), {280, 52});
  return button;
}

}  // namespace mg
