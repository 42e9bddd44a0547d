/*
 * Builds the whole test purchase sheet in code, under a single root node that covers the parent.
 * The dimmed backdrop, the texts and the three buttons all hang from that root, so destroying it
 * removes everything. Each button carries its own result, and a click hands that result to decide.
 */
#include "platform/sandbox/sandbox_store_view.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"

namespace mg {
namespace {

constexpr int kAboveTheGame = 500;
constexpr Vec2 kSheetSize{1000, 700};
constexpr float kMargin = 50;
constexpr Color kSlate = Color::Hex(0x26323f);
constexpr Color kMist = Color::Hex(0xe6ebf0);
constexpr TextStyle kStrong{44, FontWeight::ExtraBold, kSlate};
constexpr TextStyle kPlain{34, FontWeight::SemiBold, Color::Hex(0x5c6b7a)};

Node& Plate(Node& parent, std::string name, Color color) {
  // The node is returned, not the image, so that callers can chain the layout calls.
  auto& image = parent.AddChild(std::move(name)).Add<Image>("round_white");
  image.color = color;
  return image.node();
}

Node& Line(Node& parent, Text text, TextStyle style) {
  return parent.AddChild("Text").Fill({20, 0, 20, 0}).Add<Label>(std::move(text), style).node();
}

}  // namespace

Node& BuildTestPurchaseSheet(Node& parent, const std::string& title, const std::string& price,
                             std::function<void(std::optional<PurchaseFailure>)> decide) {
  Node& root = parent.AddChild("TestPurchase").Fill().SetSorting(kAboveTheGame);
  root.Add<Image>("white", Image::Fit::Stretch).color = kSlate.WithAlpha(0.6f);
  root.hittable = true;

  Node& sheet = Plate(root, "Sheet", kWhite).Anchor(anchor::kBottom).Pivot(anchor::kBottom);
  sheet.Sized(kSheetSize).At(0, -40);
  auto& animator = root.Add<Animator>();
  animator.realTime = true;
  // The sheet fades in from alpha 0 to 1 over 0.15 seconds.
  animator.AddState("Appear").Key(sheet, Track::Alpha, {{0, 0}, {0.15f, 1}});

  Line(Plate(sheet, "Banner", Color::Hex(0xffe08a)).Top(84, 40, kMargin), Key("txt_test_purchase"), kStrong);
  // Title and price get the same strip and differ only in alignment, so a long title can run into
  // the price.
  Line(sheet, title, kStrong.Aligned(anchor::kLeft)).Top(70, 160, kMargin);
  Line(sheet, price, kStrong.Aligned(anchor::kRight)).Top(70, 160, kMargin);
  Line(sheet, Key("txt_test_purchase_hint"), kPlain.Aligned(anchor::kLeft)).Top(110, 240, kMargin);

  // An empty failure stands for the confirm button, which alone gets the blue plate and white
  // caption.
  const auto choice = [&](std::string name, const char* caption, std::optional<PurchaseFailure> failure) {
    Node& plate = Plate(sheet, std::move(name), failure ? kMist : Color::Hex(0x2f7de1));
    Line(plate, Key(caption), kStrong.Sized(38).Colored(failure ? kSlate : kWhite));
    // The handler outlives this call, so it holds copies of decide and failure; only the root,
    // which lives on in the scene, is held by reference.
    plate.Add<Button>().OnClick(root, [&root, decide, failure] {
      // The first click dooms the root, so a later click on any of the buttons ends here and
      // decide runs once.
      if (root.IsDoomed()) return;
      root.Destroy();
      decide(failure);
    });
    return &plate.Anchor(anchor::kBottom);
  };
  choice("ConfirmPurchase", "txt_test_purchase_confirm", std::nullopt)->Sized(900, 120).At(0, -250);
  // This button and the next are 438 wide and 462 apart, which leaves a gap of 24 and spans 900,
  // the width of the confirm button.
  choice("CancelPurchase", "txt_test_purchase_cancel", PurchaseFailure::Cancelled)
      ->Sized(438, 110)
      .At(-231, -105);
  choice("FailPurchase", "txt_test_purchase_fail", PurchaseFailure::Declined)->Sized(438, 110).At(231, -105);
  return root;
}

}  // namespace mg
