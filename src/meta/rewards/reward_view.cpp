/*
 * Builds reward cells, rows of them and the two popups that show them. Both popups come out of
 * BuildPopup, which puts a RewardPanelController on the root, wires its row list, row template and
 * close button, and leaves the cells to the controller. The discovery popup then adds its own
 * component to the same root and fills the taller header. Plain and shining cells share
 * BuildRewardCell.
 */
#include "meta/rewards/reward_view.h"

#include "engine/draw/particles.h"
#include "meta/rewards/discovery_rewards_panel.h"
#include "meta/rewards/reward_element.h"
#include "meta/rewards/reward_panel_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr float kPopupWidth = 860;
constexpr float kPopupCell = 220;
constexpr float kGap = 26;

// A column as high as its children.
LinearLayout& Stack(Node& node, float spacing) {
  auto& layout = node.Add<LinearLayout>(Axis::Vertical, spacing);
  layout.fitsContent = true;
  return layout;
}

Node& BuildPopupRow(Node& parent) {
  return parent.AddChild("Rewards")
      .Sized(kPopupWidth, kPopupCell)
      .Add<LinearLayout>(Axis::Horizontal, kGap)
      .node();
}

// `header` is an empty place of that height above the rewards.
RewardPanelController& BuildPopup(Node& parent, std::string name, Text title, float headerHeight) {
  // The panel starts with no height, and Stack makes it as high as its children. Rays, frame and
  // ribbon ignore the layout, as otherwise they would be stacked like rows.
  Node& panel = theme::Overlay(parent, std::move(name), {kPopupWidth, 0});
  Node& root = *panel.Parent();
  auto& popup = root.Add<RewardPanelController>();
  theme::Rays(panel, 1700, theme::kGold.WithAlpha(0.55f)).ignoresLayout = true;
  theme::Card(panel, "Frame", Vec2(0), "panel").Fill().ignoresLayout = true;
  Stack(panel, 36).padding = {0, 64, 0, 60};

  panel.AddChild("Header").Sized(kPopupWidth, headerHeight);
  popup.rowList = Stack(panel.AddChild("Rows"), kGap).node();
  // SpawnItemReward calls this template on the row list each time the cells need another row.
  popup.rowTemplate = BuildPopupRow;
  popup.openAudio = "sfx_reward";
  theme::TextButton(panel, "Close", Key("txt_collect")).OnClick(popup, &RewardPanelController::OnClickClose);

  Node& ribbon = *theme::Ribbon(panel, std::move(title), {620, 112}).node().Parent();
  ribbon.Anchor(anchor::kTop).At(0, 4).ignoresLayout = true;
  theme::Confetti(root).node().At(0, -200);
  return popup;
}

}  // namespace

RewardElement& BuildRewardCell(Node& parent, const KeyValue& reward, float size, std::string_view frame) {
  auto& cell = theme::Card(parent, "Reward", Vec2(size), frame).Add<RewardElement>();
  cell.rewardIcon = theme::Picture(cell.node(), "", Vec2(size * 0.74f));
  cell.rewardIcon->node().At(0, -size * 0.08f);
  // Small cells keep a readable amount: size 100 would give 22 and is raised to 26, while size 220
  // gives 48.4.
  const float textSize = std::max(26.f, size * 0.22f);
  cell.rewardAmount = theme::Write(cell.node(), {}, theme::kOutlined.Sized(textSize));
  cell.rewardAmount->node().Bottom(textSize * 1.3f, size * 0.03f, 4);
  cell.SetReward(reward);
  return cell;
}

Node& BuildRewardRow(Node& parent, const RewardList& rewards, float cellSize, std::string_view frame) {
  Node& row = parent.AddChild("Rewards").Sized(0, cellSize);
  row.Add<LinearLayout>(Axis::Horizontal, cellSize * 0.12f).fitsContent = true;
  for (const KeyValue& reward : rewards) BuildRewardCell(row, reward, cellSize, frame);
  row.Arrange();
  return row;
}

RewardElement& BuildShiningRewardCell(Node& parent, const KeyValue& reward) {
  constexpr float kStagger = 0.1f;
  // Counted before the new cell joins the parent, so the first in a row waits 0.15 seconds and the
  // third 0.35. Each row counts afresh, so cells in one column appear together.
  const float delay = 0.15f + kStagger * parent.ChildCount();
  RewardElement& cell = BuildRewardCell(parent, reward, kPopupCell, "card_gold");
  Node& root = cell.node();
  cell.rewardAmount->node().position.y -= 8;
  cell.effect = root.AddChild("Effect");
  cell.effect->SetSiblingIndex(0);
  theme::Rays(*cell.effect, kPopupCell * 0.92f);
  theme::Sparkles(*cell.effect, Vec2(kPopupCell));

  auto& animator = root.Add<Animator>();
  animator.realTime = true;
  // The third cell thus grows from nothing between 0.35 and 0.65 seconds, overshooting a little
  // before it settles.
  animator.AddState("Appear").Key(root, Track::Scale, {{delay, 0}, {delay + 0.3f, 1, Ease::OutBack}});
  return cell;
}

RewardPanelController& BuildRewardPopup(Node& parent) {
  return BuildPopup(parent, "RewardPopup", Key("txt_rewards"), 10);
}

DiscoveryRewardsPanel& BuildDiscoveryPopup(Node& parent) {
  Node& root = BuildPopup(parent, "DiscoveryPopup", Key("txt_discovery"), 440).node();
  // The name must match the one that BuildPopup gives this node, as the result is used at once.
  Node& header = *root.Find("Header");
  auto& discovery = root.Add<DiscoveryRewardsPanel>();
  theme::Rays(header, 400).At(0, -60);
  discovery.imgIcon = theme::Picture(header, "", {230, 230});
  discovery.imgIcon->node().At(0, -60);
  discovery.txtItemName = theme::Write(header, {}, theme::kHeading);
  discovery.txtItemName->node().Bottom(64, 60, 60);
  discovery.txtItemDes = theme::Write(header, {});
  discovery.txtItemDes->node().Bottom(56, 0, 60);
  return discovery;
}

}  // namespace mg
