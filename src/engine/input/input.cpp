/*
 * Follows each finger from press to release and turns its movement into press, click, hover, drag
 * and drop calls on nodes. Down fixes which nodes may be pressed and clicked; Move may hand the
 * finger to a drag, which rules the click out; Release ends whatever is still open. Handlers are
 * called through Send, which settles the stage afterwards. EndFrame has to run once a frame, since
 * PinchScale measures against the positions it saves.
 */
#include "engine/input/input.h"

#include "engine/scene/stage.h"

namespace mg {
namespace {

// How far, in reference pixels, a finger moves before it drags.
constexpr float kDragThreshold = 16;

template <class Handler>
Handler* AsLiveHandler(Component* component) {
  // Handler interfaces do not derive from Component, so the cast goes sideways through the
  // component's real type.
  return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

// The nearest node, from `node` upwards, with a handler that passes the test.
template <class Handler, class Test>
Node* Nearest(Node* node, Test test) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (auto* handler = AsLiveHandler<Handler>(component.get()); handler && test(*handler)) return node;
    }
  }
  return nullptr;
}

template <class Handler>
Node* Nearest(Node* node) {
  return Nearest<Handler>(node, [](Handler&) { return true; });
}

template <class Handler, class Parameter, class Argument>
void Send(Node* node, void (Handler::*callback)(Parameter), const Argument& argument) {
  // The size and the node's components are read anew on each turn, because a callback may add
  // components. A null node is allowed and calls nothing.
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    Component& component = *node->Components()[i];
    if (auto* handler = AsLiveHandler<Handler>(&component)) {
      log::Guarded(typeid(component).name(), [&] { (handler->*callback)(argument); });
    }
  }
  Stage::Current().Settle();
}

Vec2 ToStage(Vec2 pixel) { return pixel / Stage::Current().PixelScale(); }

Node* HitAt(Vec2 point) { return Stage::Current().HitTest(point); }

}  // namespace

void Input::Down(Vec2 pixel, int id) {
  // A finger that is already down under this id is ended first, without a click, so an id has at
  // most one entry.
  Release(id, /*cancelled=*/true);
  if (!multiTouchEnabled && !fingers_.empty()) return;
  const Vec2 point = ToStage(pixel);
  Node* hit = HitAt(point);
  if (keyboardFocus && !(hit && hit->IsInside(keyboardFocus->node()))) keyboardFocus = nullptr;
  // The press and click nodes are looked up separately and may differ: a press handler on an icon
  // does not hide the click handler of the button around it. The finger is listed before any
  // handler runs, so FingerCount already includes it.
  Finger& finger = fingers_.emplace_back(
      Finger{{id, point, point}, point, hit, Nearest<IPressHandler>(hit), Nearest<IClickHandler>(hit)});
  Hover(finger, hit);
  Send(finger.pressed, &IPressHandler::OnPointerDown, finger.event);
}

void Input::Move(Vec2 pixel, int id) {
  Finger* finger = Find(id);
  if (!finger) return;
  PointerEvent& event = finger->event;
  event.delta = ToStage(pixel) - event.position;
  event.position += event.delta;
  // Measured in a straight line from the press: 12 across and 12 down is about 17, which is
  // enough. While no drag has been taken up, each further move tries again.
  if (!finger->dragging && glm::distance(event.position, event.pressPosition) > kDragThreshold)
    BeginDrag(*finger);
  Hover(*finger, HitAt(event.position));
  // `dragged` is empty until BeginDrag fills it, so before that this calls no handler.
  Send(event.dragged, &IDragHandler::OnDrag, event);
}

void Input::Up(int id) { Release(id, /*cancelled=*/false); }

void Input::Wheel(Vec2 pixel, float notches) {
  Send(Nearest<IWheelHandler>(HitAt(ToStage(pixel))), &IWheelHandler::OnWheel, notches);
}

void Input::Type(std::string_view utf8) {
  if (keyboardFocus) Send(&keyboardFocus->node(), &IKeyboardHandler::OnText, utf8);
}

void Input::Press(KeyCode key) {
  if (!keyboardFocus) return keyPressed(key);
  Send(&keyboardFocus->node(), &IKeyboardHandler::OnKey, key);
}

void Input::ReleaseAll() {
  while (!fingers_.empty()) Release(fingers_.back().event.finger, /*cancelled=*/true);
}

void Input::EndFrame() {
  for (Finger& finger : fingers_) finger.framePosition = finger.event.position;
}

int Input::FingerCount(const Node& area) const {
  return std::ranges::count_if(
      fingers_, [&](const Finger& finger) { return finger.hit && finger.hit->IsInside(area); });
}

float Input::PinchScale(const Node& area) const {
  // Any other number of fingers has no single distance to compare.
  if (FingerCount(area) != 2) return 1;
  Vec2 before(0), now(0);
  for (const Finger& finger : fingers_) {
    if (!finger.hit || !finger.hit->IsInside(area)) continue;
    // After two turns this holds the second position minus the first: 100 and then 300 give 100,
    // then 200. If the fingers are now 100 apart, the result is 200 / 100 = 2.
    before = finger.framePosition - before;
    now = finger.event.position - now;
  }
  return before == Vec2(0) || now == Vec2(0) ? 1 : glm::length(before) / glm::length(now);
}

Input::Finger* Input::Find(int id) {
  const auto found =
      std::ranges::find(fingers_, id, [](const Finger& finger) { return finger.event.finger; });
  return found == fingers_.end() ? nullptr : &*found;
}

void Input::BeginDrag(Finger& finger) {
  Node* dragged = Nearest<IDragHandler>(
      finger.hit, [&](IDragHandler& handler) { return handler.WantsDrag(finger.event); });
  // When no handler wants the drag, the nearest one gets it all the same.
  if (!dragged) dragged = Nearest<IDragHandler>(finger.hit);
  if (!dragged) return;
  // Cleared before the check for another finger, so a finger refused the drag still cannot click.
  finger.clickable = nullptr;
  if (finger.pressed != dragged)
    Send(std::exchange(finger.pressed, nullptr), &IPressHandler::OnPointerUp, finger.event);
  // A node follows one finger at a time.
  if (std::ranges::any_of(fingers_, [=](const Finger& other) { return other.event.dragged == dragged; }))
    return;
  finger.dragging = true;
  finger.event.dragged = dragged;
  // The drag begins where the finger came down, so what is dragged keeps its place under the finger.
  PointerEvent atPress = finger.event;
  atPress.position = atPress.pressPosition;
  Send(dragged, &IDragHandler::OnBeginDrag, atPress);
}

void Input::Release(int id, bool cancelled) {
  Finger* down = Find(id);
  if (!down) return;
  // Works on a copy that is already off the list, so a handler that calls back into Input does not
  // find this finger again. It also lets the loop in ReleaseAll come to an end.
  Finger finger = *down;
  std::erase_if(fingers_, [=](const Finger& other) { return other.event.finger == id; });

  // A button shrinks while it is pressed, so it is let go before the finger is tested against it.
  Send(finger.pressed, &IPressHandler::OnPointerUp, finger.event);
  Node* hit = cancelled ? nullptr : HitAt(finger.event.position);
  Hover(finger, hit);
  // A cancelled release has no hit, so this matches only when `clickable` is empty too, and then
  // nothing is sent.
  if (Nearest<IClickHandler>(hit) == finger.clickable)
    Send(finger.clickable, &IClickHandler::OnPointerClick, finger.event);
  // A cancelled drag finds no drop handler but still gets its OnEndDrag.
  if (finger.event.dragged) {
    Send(Nearest<IDropHandler>(hit), &IDropHandler::OnDrop, finger.event);
    Send(finger.event.dragged, &IDragHandler::OnEndDrag, finger.event);
  }
  Hover(finger, nullptr);
}

void Input::Hover(Finger& finger, Node* hit) {
  std::vector<Ref<Node>> now;
  for (Node* node = Nearest<IHoverHandler>(hit); node; node = Nearest<IHoverHandler>(node->Parent()))
    now.push_back(node);
  // The new list is stored before any handler is called. Going from a button in a panel to the
  // bare panel, only the button exits; the panel is in both lists and hears nothing.
  const auto before = std::exchange(finger.hovered, now);
  const auto holds = [](const std::vector<Ref<Node>>& list, Node* node) {
    return std::ranges::find(list, node, &Ref<Node>::Get) != list.end();
  };
  for (Node* node : before) {
    if (!holds(now, node)) Send(node, &IHoverHandler::OnPointerExit, finger.event);
  }
  for (Node* node : now) {
    if (!holds(before, node)) Send(node, &IHoverHandler::OnPointerEnter, finger.event);
  }
}

}  // namespace mg
