// How the restaurant looks: the world under its camera, each piece of furniture with its bubbles and skins,
// and the two screens of the renovation.
#include "core/audio/audio_controller.h"
#include "core/data/data_controller.h"
#include "engine/path/walk_grid.h"
#include "engine/tween/tween.h"
#include "meta/decoration/decoration_btn.h"
#include "meta/decoration/decoration_data_controller.h"
#include "meta/decoration/decoration_item.h"
#include "meta/decoration/decoration_skin_panel.h"
#include "meta/decoration/piece_drawing.h"
#include "meta/decoration/renovate_bubble_frame.h"
#include "meta/decoration/restaurant_camera.h"
#include "meta/decoration/restaurant_layout.h"
#include "meta/decoration/restaurant_world.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

using theme::Tone;

constexpr Vec2 kDepthAxis{0, 1};
constexpr Vec2 kTaskBubbleSize{172, 172};
constexpr float kTaskProgressWidth = 176, kTaskProgressY = -14;
// The renovate bubble, in stage units whatever the zoom: its round face, and its tail below it.
constexpr float kRenovateBubbleSize = 104;
constexpr Vec2 kRenovateTailSize{44, 36};
constexpr float kRenovateTailLength = 26;  // Of the tail that shows below the face.
// Between the middles of two renovate bubbles: a face, a tail and a little gap, so that no tail reaches
// into another bubble.
constexpr float kRenovateBubbleSpacing = kRenovateBubbleSize + kRenovateTailLength + 8;
// Stage units under the top of the screen that the top bar and the energy timer take.
constexpr float kTopBarRoom = 190;
constexpr float kHoldMarkerSize = 150;
constexpr float kAppearSeconds = 0.45f, kDisappearSeconds = 0.3f;
constexpr float kLongestRandomDelay = 1.2f;
constexpr int kDelaySteps = 7;
constexpr Vec2 kSkinCellSize{300, 372};

// ---- The world.

Node& AddDrawing(Node& parent, std::string name, std::string_view sprite, Vec2 position, bool mirrored,
                 std::vector<Vec2> repeats) {
  Node& node = parent.AddChild(std::move(name)).At(position);
  auto& drawing = node.Add<PieceDrawing>();
  drawing.sprite = FindSprite(sprite);
  drawing.mirrored = mirrored;
  drawing.repeats = std::move(repeats);
  return node;
}

void AddScenery(const RestaurantLayout& layout, RestaurantWorld& world, Node& ground, Node& wallDecorations) {
  for (const ScenerySprite& sprite : layout.scenery) {
    if (sprite.layer == RestaurantLayer::Standing) {
      // Each tree is sorted on its own among the furniture.
      for (const Vec2 offset : sprite.repeats)
        AddDrawing(*world.standing, sprite.sprite, sprite.sprite, sprite.position + offset, sprite.mirrored,
                   {Vec2(0)});
    } else {
      Node& parent = sprite.layer == RestaurantLayer::WallDecoration ? wallDecorations : ground;
      AddDrawing(parent, sprite.sprite, sprite.sprite, sprite.position, sprite.mirrored, sprite.repeats);
    }
  }
}

// Passes the presses on a skin to its piece, for the long press.
class SkinTouch : public Component, public IPressHandler {
 public:
  Ref<DecorationItem> item;
  void OnPointerDown(const PointerEvent& event) override {
    if (item) item->OnSelect(event);
  }
  void OnPointerUp(const PointerEvent& event) override {
    if (item) item->OnDeselected(event);
  }
};

// A skin's look: the piece's drawing in that look, which pops up when it appears and sways while its panel is
// open. Ground and walls fade in over the old look instead.
Template<> SkinTemplate(const RestaurantPiece& piece, int skin, DecorationItem& item) {
  const std::string sprite = RestaurantLayout::SkinSprite(piece.drawing, skin);
  if (!HasSprite(sprite)) return {};
  return [&piece, sprite, item = Ref(&item)](Node& parent) -> Node& {
    Node& instance = parent.AddChild("Skin");
    auto& drawing = instance.Add<PieceDrawing>();
    drawing.sprite = FindSprite(sprite);
    drawing.mirrored = piece.mirrored;
    drawing.repeats = piece.repeats;
    instance.hitShape = [&drawing](Vec2 local) { return drawing.Contains(local); };
    instance.Add<SkinTouch>().item = item;

    const bool tiled = piece.layer == RestaurantLayer::Floor || piece.layer == RestaurantLayer::Wall ||
                       piece.layer == RestaurantLayer::Rug;
    if (tiled) instance.Add<TileMapRenderer>();
    auto& animator = instance.Add<Animator>();
    animator.AddState("Idle")
        .LeaveWhen([](const Animator& a) { return a.GetBool(DecorationItem::IS_FOCUS); }, "Focus")
        .Key(instance, Track::Scale, {{0, 1}})
        .Key(instance, Track::Alpha, {{0, 1}});
    animator.AddState("Focus")
        .Loop()
        .LeaveWhen([](const Animator& a) { return !a.GetBool(DecorationItem::IS_FOCUS); }, "Idle")
        .Key(instance, Track::Alpha, {{0, 1}, {0.5f, 0.78f, Ease::InOut}, {1, 1, Ease::InOut}});
    if (tiled) {
      animator.AddState("Appear").Then("Idle").Key(instance, Track::Alpha, {{0, 0}, {kAppearSeconds, 1}});
      animator.AddState("Disappear").Lasting(kDisappearSeconds);
    } else {
      animator.AddState("Appear")
          .Then("Idle")
          .Key(instance, Track::Scale, {{0, 0.4f}, {kAppearSeconds, 1, Ease::OutBack}})
          .Key(instance, Track::Alpha, {{0, 0}, {0.15f, 1}});
      animator.AddState("Disappear")
          .Key(instance, Track::Scale, {{0, 1}, {kDisappearSeconds, 0.6f, Ease::In}})
          .Key(instance, Track::Alpha, {{0, 1}, {kDisappearSeconds, 0}});
    }
    return instance;
  };
}

Node& BuildTaskBubble(Node& bubbles, const RestaurantPiece& piece, DecorationItem& item) {
  Node& bubble =
      bubbles.AddChild(fmt::format("TaskBubble_{}", piece.id)).At(piece.bubble).Sized(kTaskBubbleSize);
  bubble.pivot = anchor::kBottom;
  Node& look = bubble.AddChild("Look").Fill();
  theme::Picture(look, "speech_tail", {56, 44}).node().Anchor(anchor::kBottom).At(0, -8);
  theme::Picture(look, "circle_white", kTaskBubbleSize - Vec2(16)).node().At(0, -16);
  theme::Picture(look, "ui_hammer", {108, 108}).node().At(0, -18);
  item.taskProgress = BuildDecorationBtn(look, kTaskProgressWidth);
  item.taskProgress->node().Anchor(anchor::kBottom).At(0, kTaskProgressY);
  theme::MakeButton(bubble).OnClick(item, &DecorationItem::OnClickTaskBtn);

  auto& animator = bubble.Add<Animator>();
  // Each state sets every track, so that none is left halfway by the one before.
  animator.AddState("Idle")
      .Loop()
      .Key(look, Track::Y, {{0, 0}, {0.8f, -10, Ease::InOut}, {1.6f, 0, Ease::InOut}})
      .Key(look, Track::Scale, {{0, 1}})
      .Key(look, Track::Rotation, {{0, 0}});
  // Bubbles that show up together pop in one after another.
  const float delay = kLongestRandomDelay * static_cast<float>(piece.id % kDelaySteps) / kDelaySteps;
  animator.AddState("RandomDelay")
      .Then("Idle")
      .Key(look, Track::Scale, {{0, 0}, {delay + 0.01f, 0.2f}, {delay + 0.31f, 1, Ease::OutBack}});
  animator.AddState("TaskComplete")
      .Loop()
      .Key(look, Track::Scale, {{0, 1}, {0.3f, 1.18f, Ease::Out}, {0.6f, 1, Ease::In}})
      .Key(look, Track::Rotation, {{0, 0}, {0.15f, -8}, {0.45f, 8}, {0.6f, 0}});
  bubble.SetActive(false);
  return bubble;
}

// A round button floating over the piece, with a tail that points at it: a brush, how many of its looks are
// owned, and a red mark when one can be taken now. The renovation menu places it, clear of every other.
Node& BuildRenovateBubble(Node& bubbles, const RestaurantPiece& piece, DecorationItem& item) {
  Node& bubble = bubbles.AddChild(fmt::format("Renovate_{}", piece.id))
                     .At(piece.bubble)
                     .Sized(Vec2(kRenovateBubbleSize));
  Node& look = bubble.AddChild("Look").Fill();
  // Turned about the face's middle towards the piece, and drawn under the face's rim.
  Node& tail = look.AddChild("Tail");
  theme::Picture(tail, "speech_tail", kRenovateTailSize)
      .node()
      .At(0, kRenovateBubbleSize / 2 + kRenovateTailLength - kRenovateTailSize.y / 2);
  theme::Picture(look, "button_round", Vec2(kRenovateBubbleSize));
  theme::Picture(look, "ui_brush", Vec2(52)).node().At(0, -17);
  item.decorationCount = theme::Write(bubble, {}, theme::kCaption.Sized(28), {84, 34});
  item.decorationCount->node().At(0, 26);
  // Tucked onto the rim, so that it stays clear of a neighbour.
  theme::AlertBadge(bubble).At(-22, 22);
  theme::MakeButton(bubble).OnClick(item, &DecorationItem::OnClickRenovateBtn);
  // Round, and as wide as the spacing allows, so that no two bubbles share a touch.
  bubble.hitShape = [](Vec2 local) { return glm::length(local) <= kRenovateBubbleSpacing / 2; };
  bubble.SetActive(false);
  return bubble;
}

// A ring that fills under the finger while a long press is held.
Node& BuildHoldMarker(Node& parent) {
  Node& marker = parent.AddChild("HoldMarker").Sized(Vec2(kHoldMarkerSize));
  theme::Picture(marker, "circle_white", Vec2(kHoldMarkerSize)).node().alpha = 0.45f;
  Image& ring = theme::Picture(marker, "ring_white", Vec2(kHoldMarkerSize));
  ring.fill = Image::Fill::Radial;
  ring.fillAmount = 0;
  ring.color = theme::kGold;
  tween::Value(ring.node(), 0, 1, 1, [&ring](float amount) { ring.fillAmount = amount; });
  return marker;
}

DecorationItem& BuildFurniture(RestaurantWorld& world, Node& layer, const RestaurantPiece& piece) {
  Node& node = layer.AddChild(fmt::format("Furniture_{}", piece.id)).At(piece.position);
  node.sortingBias = piece.sortOffset;
  auto& item = node.Add<DecorationItem>();
  item.id = piece.id;
  item.taskBubble = BuildTaskBubble(*world.bubbles, piece, item);
  item.decorationBubble = BuildRenovateBubble(*world.bubbles, piece, item);
  item.fingerHoldTemplate = BuildHoldMarker;
  item.holdLayer = world.bubbles;
  item.loadSkin = [&piece, &item](int skin) { return SkinTemplate(piece, skin, item); };
  return item;
}

// ---- The renovation menu and the skin panel.

void BuildMenuDecoration(Node& state) {
  auto& menu = state.Add<MenuDecorationState>();
  Node& bar = theme::Card(state, "MenuBar", {1000, 200});
  bar.Anchor(anchor::kBottom).Pivot(anchor::kBottom).At(0, -MenuDecorationState::kBottomWithoutBanner);
  menu.bottomRegions = {&bar};
  auto& frame = state.Add<RenovateBubbleFrame>();
  frame.bottomBar = bar;
  frame.topRoom = kTopBarRoom;
  frame.spacing = kRenovateBubbleSpacing;
  frame.lift = kRenovateBubbleSize / 2 + kRenovateTailLength;
  // Near the size that the home screen starts at: a few pieces are not blown up to fill the screen.
  frame.closest = RestaurantWorld::kStartSize * 0.8f;
  theme::IconButton(bar, "Capture", "ui_camera", {96, 96})
      .OnClick(menu, &MenuDecorationState::OnClickCaptureBtn)
      .node()
      .Anchor(anchor::kLeft)
      .At(86, 0);
  theme::Write(bar, Key("txt_decor_hint"), theme::kBody.Aligned(anchor::kLeft), {520, 150})
      .node()
      .Anchor(anchor::kLeft)
      .At(420, 0);
  theme::TextButton(bar, "Back", Key("txt_decor_done"), Tone::Green, {250, 116})
      .OnClick(menu, &MenuDecorationState::OnClickMenuBtn)
      .node()
      .Anchor(anchor::kRight)
      .At(-150, 0);
}

SkinElement& BuildSkinElement(Node& parent) {
  Node& cell = theme::Card(parent, "Skin", kSkinCellSize, "card");
  auto& element = cell.Add<SkinElement>();
  element.imgBoder = cell.Get<Image>();
  theme::MakeButton(cell).OnClick(element, &SkinElement::OnClick);
  element.skinIcon = theme::Picture(cell, "", {250, 200});
  element.skinIcon->node().Anchor(anchor::kTop).At(0, 124);
  // Which look it is, under the picture.
  element.txtName = theme::Write(cell, {}, theme::kCaption, {260, 50});
  element.txtName->node().Anchor(anchor::kTop).At(0, 252);
  element.lockIcon = theme::Picture(cell, "ui_lock", {70, 70}).node().Anchor(anchor::kTopRight).At(-36, 36);
  element.tickIcon = theme::Picture(cell, "tick", {76, 76}).node().Anchor(anchor::kTopRight).At(-36, 36);
  Button& buy = theme::PriceButton(cell, "Buy", "icon_Coin", {}, Tone::Orange, {236, 88});
  buy.OnClick(element, &SkinElement::OnBtnBuySkinClick).node().Anchor(anchor::kBottom).At(0, -56);
  element.btnUnlock = buy.node();
  element.txtCost = buy.label;
  return element;
}

void BuildSkinPanel(Node& state) {
  auto& panel = state.Add<DecorationSkinPanel>();
  Node& bar = theme::Card(state, "SkinBar", {1020, 640}, "panel");
  bar.Anchor(anchor::kBottom).Pivot(anchor::kBottom).At(0, -DecorationSkinPanel::kBottomWithoutBanner);
  panel.bottomRegions = {&bar};
  theme::Ribbon(bar, Key("txt_decor_choose"), {520, 100}).node().Parent()->Anchor(anchor::kTop).At(0, 4);
  panel.txtGold = theme::Amount(bar, "icon_Coin", "0", theme::kHeading.Sized(40));
  panel.txtGold->node().Parent()->Anchor(anchor::kTopLeft).At(130, 60);
  theme::IconButton(bar, "Close", "button_close")
      .OnClick(panel, &DecorationSkinPanel::OnClickCloseBtn)
      .node()
      .Anchor(anchor::kTopRight)
      .At(-30, 26);
  panel.content = theme::Row(bar, 24).Fill({30, 108, 30, 150});
  panel.skinElementTemplate = BuildSkinElement;
  panel.applyBtn = theme::TextButton(bar, "Apply", Key("txt_decor_apply"), Tone::Green, {380, 118})
                       .OnClick(panel, &DecorationSkinPanel::OnClickApplyBtn)
                       .node()
                       .Anchor(anchor::kBottom)
                       .At(0, -84);
}

}  // namespace

std::vector<Vec2> RestaurantWorld::WanderPoints(int area) const {
  std::vector<Vec2> points;
  for (const RestaurantArea& each : layout->areas) {
    if (area == 0 || each.number == area) points.insert(points.end(), each.wander.begin(), each.wander.end());
  }
  return points;
}

DecorationItem* RestaurantWorld::FindFurniture(int id) const {
  for (const Ref<DecorationItem>& item : furniture) {
    if (item && item->id == id) return item.Get();
  }
  return nullptr;
}

RestaurantWorld& BuildRestaurant(Node& scene) {
  const RestaurantLayout& layout = RestaurantLayout::Shipped();
  Node& view = scene.AddChild("Restaurant").Fill().SetSorting(layer::kWorld);
  auto& world = view.Add<RestaurantWorld>();
  world.layout = &layout;
  theme::Wash(view, "Lawn", layout.groundColour);

  auto& camera = view.Add<Camera>();
  camera.orthographicSize = RestaurantWorld::kStartSize;
  world.camera = camera;
  world.world = camera.world = view.AddChild("World");
  Node& focusPoint = world.world->AddChild("Focus");
  camera.follow = focusPoint;
  const RestaurantArea* start =
      layout.FindArea(DecorationDataController::Instance()->GetActiveRestaurant() + 1);
  focusPoint.position = start ? start->centre : layout.focusBounds.Centre();

  auto& focus = view.Add<CameraFurnitureFocus>();
  focus.camera = camera;
  world.focus = focus;
  auto& pinch = view.Add<VirtualCameraPinchScale>();
  pinch.virtualCamera = camera;
  world.pinch = pinch;
  auto& pan = view.Add<CameraDragPan>();
  pan.camera = camera;
  pan.pinch = pinch;
  pan.cameraBounds = layout.cameraBounds;
  pan.focusBounds = layout.focusBounds;
  world.pan = pan;

  Node& ground = world.world->AddChild("Ground");
  Node* layers[] = {&ground,
                    &world.world->AddChild("Floors"),
                    &world.world->AddChild("Rugs"),
                    &world.world->AddChild("Walls"),
                    &world.world->AddChild("WallDecorations"),
                    &world.world->AddChild("Standing")};
  world.standing = layers[static_cast<int>(RestaurantLayer::Standing)];
  world.standing->sortingAxis = kDepthAxis;
  world.bubbles = world.world->AddChild("Bubbles");
  AddScenery(layout, world, ground, *layers[static_cast<int>(RestaurantLayer::WallDecoration)]);
  for (const RestaurantPiece& piece : layout.pieces)
    world.furniture.push_back(&BuildFurniture(world, *layers[static_cast<int>(piece.layer)], piece));
  world.walkGrid = layout.SharedWalkGrid();
  return world;
}

void AddRenovationStates(StateMachine& mainCanvas) {
  BuildMenuDecoration(mainCanvas.AddState(screen_state::kMenuDecoration));
  BuildSkinPanel(mainCanvas.AddState(screen_state::kDecorationSkin));
}

}  // namespace mg
