/*
 * Keeps the stack of showing panels, one per stage, that OnShow adds to and OnHide takes from.
 * Queries look at the same stack, and each access first drops panels that were destroyed without
 * being hidden.
 */
#include "ui/panels/base_panel.h"

#include "engine/scene/stage.h"

namespace mg {
namespace {

using PanelStack = std::vector<Ref<BasePanel>>;

// The stack, less the panels that have been destroyed.
PanelStack& CurrentUI() {
  auto& stack = Stage::Current().Shared<PanelStack>();
  std::erase_if(stack, [](const Ref<BasePanel>& panel) { return !panel; });
  return stack;
}

bool IsTutorial(const BasePanel* panel) { return panel && panel->PanelType == PanelType::Tutorial; }

}  // namespace

void BasePanel::OnShow(mg::PanelType type) {
  // Passing `none` keeps the type that the panel already has.
  if (type != mg::PanelType::none) PanelType = type;
  if (!IsTutorial(GetCurrentBasePanel())) CurrentUI().push_back(this);
}

void BasePanel::OnHide() {
  const BasePanel* top = GetCurrentBasePanel();
  // A panel that OnShow kept out because of a tutorial must not remove that tutorial when it
  // hides, so only a tutorial may pop one.
  if (top && (!IsTutorial(top) || IsTutorial(this))) CurrentUI().pop_back();
}

bool BasePanel::IsShowing(mg::PanelType type) {
  return std::ranges::any_of(CurrentUI(),
                             [=](const Ref<BasePanel>& panel) { return panel->PanelType == type; });
}

BasePanel* BasePanel::GetCurrentBasePanel() {
  return CurrentUI().empty() ? nullptr : CurrentUI().back().Get();
}

void BasePanel::ClearStack() { CurrentUI().clear(); }

}  // namespace mg
