/*
 * Builds the nodes of both gifts and hands the controllers the references they work on. In each
 * case the controller sits on a keeper node beside the visible part, which starts hidden and is
 * switched on by the controller. The order in which children are added matters, both for what
 * covers what and for what the controller finds.
 */
#include "monetization/lucky_gift/lucky_gift_view.h"

#include "engine/draw/particles.h"
#include "monetization/lucky_gift/ingame_lucky_gift.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

// The controller outlasts its gift's showings, so it has a node of its own.
template <class Gift>
Gift& AddKeeper(Node& icons) {
  Node& keeper = icons.AddChild("LuckyGiftKeeper");
  // The keeper is always in the row or column, so it must not take up a place there.
  keeper.ignoresLayout = true;
  return keeper.Add<Gift>();
}

// Pops the holder in whenever it is shown, and then rocks it.
void Sway(Node& holder, float degrees) {
  auto& animator = holder.Add<Animator>();
  // The scale grows from 0 to 1 in 0.3 seconds, going a little past 1 on the way.
  animator.AddState("Appear").Then("Idle").Key(holder, Track::Scale, {{0, 0}, {0.3f, 1, Ease::OutBack}});
  // With 5 degrees the holder leans to 5 at 0.6 seconds, to -5 at 1.8 and is upright at 2.4.
  // Starting and ending at 0 keeps the loop free of jumps.
  animator.AddState("Idle").Loop().Key(
      holder, Track::Rotation, {{0, 0}, {0.6f, degrees, Ease::Out}, {1.8f, -degrees}, {2.4f, 0, Ease::In}});
}

}  // namespace

CharacterGift& BuildCharacterGift(Node& icons) {
  auto& gift = AddKeeper<CharacterGift>(icons);
  Node& popup = icons.AddChild("LuckyGiftPopup").Sized(140, 230).SetActive(false);
  // Picture must stay the popup's first child, because CharacterGift scales Child(0). The animator
  // works on the inner Sway node, so its scale and the controller's bounce don't overwrite each
  // other.
  Node& holder = popup.AddChild("Picture").Fill().AddChild("Sway").Fill();
  Sway(holder, 5);
  Button& button = theme::IconButton(holder, "LuckyGift", "lucky_balloon");
  button.OnClick(gift, &CharacterGift::OnClickFreeGift);
  theme::Picture(button.node(), "ui_video", {56, 56}).node().Anchor(anchor::kBottomRight).At(-22, -22);
  theme::Sparkles(popup, popup.size);
  gift.giftPopUp = popup;
  return gift;
}

IngameLuckyGift& BuildIngameLuckyGift(Node& icons) {
  auto& gift = AddKeeper<IngameLuckyGift>(icons);
  Button& button = theme::IconButton(icons, "LuckyGift", "button_round", {120, 120});
  // OnClickFreeGift is virtual, so this base-class pointer still reaches the IngameLuckyGift
  // version.
  Node& root = button.OnClick(gift, &CharacterGift::OnClickFreeGift).node().SetActive(false);
  gift.goGift = root;
  gift.sound = "sfx_star";
  gift.MaskClock = theme::Picture(root, "circle_white", {100, 100});
  gift.MaskClock->color = theme::kGold;
  // UpdateShowing sets fillAmount every second, and the radial fill makes that a sweep around the
  // circle.
  gift.MaskClock->fill = Image::Fill::Radial;
  gift.MaskClock->node().At(0, -3);
  // Only the present rocks; the ring and the count are outside this node and stay upright.
  Sway(theme::Picture(root, "ui_gift", {84, 84}).node().At(0, -8), 8);
  theme::Picture(root, "ui_video", {46, 46}).node().Anchor(anchor::kTopRight).At(-14, 16);
  // Under the count, which no sparkle may hide.
  theme::Sparkles(root, root.size);
  Node& pill = theme::Card(root, "Seconds", {72, 44}, "pill_dark").Anchor(anchor::kBottom).At(0, -8);
  // The text starts empty, and UpdateShowing writes the seconds before it shows the gift.
  gift.txtCoolDown = theme::Write(pill, {}, theme::kCaption.Sized(28).Colored(kWhite), {60, 40});
  return gift;
}

}  // namespace mg
