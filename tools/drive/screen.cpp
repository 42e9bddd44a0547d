#include "tools/drive/screen.h"

#include "engine/input/pointer.h"
#include "engine/input/stand_in.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"

namespace mg {
namespace {

// Fractions of a rectangle's side, from the middle outwards.
constexpr float kProbes[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.04f, 0.96f};

// Matches from the last part of the name upwards. For "Shop/Row/Buy" the node must be Buy, and
// some ancestor must itself match "Shop/Row". A Row outside Shop does not end the search, since
// ancestors further up are tried as well.
bool HasName(const Node& node, std::string_view name) {
  const size_t slash = name.rfind('/');
  if (slash == name.npos) return node.name == name;
  if (node.name != name.substr(slash + 1)) return false;
  for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
    if (HasName(*ancestor, name.substr(0, slash))) return true;
  }
  return false;
}

void CollectNamed(Node& node, std::string_view name, std::vector<Node*>& found) {
  // A hidden node ends the walk for its whole subtree, whereas a doomed one is only left out
  // itself.
  if (!node.IsShown()) return;
  if (HasName(node, name) && !node.IsDoomed()) found.push_back(&node);
  for (size_t i = 0; i < node.ChildCount(); ++i) CollectNamed(node.Child(i), name, found);
}

bool AnswersToTouch(const Node& node) {
  return node.Get<IClickHandler>() || node.Get<IPressHandler>() || node.Get<IDragHandler>() ||
         node.Get<IDropHandler>();
}

Rect VisibleRect(const DrawOrder::Entry& entry) {
  return entry.toWorld.Bounds(entry.rect).Intersection(entry.clip);
}

// Turns "<color=red>5</color> left" into "5 left". After an erase the search resumes at the same
// place, where the following text has moved up. A tag with no closing bracket is left in the text.
std::string WithoutTags(std::string text) {
  for (const std::string_view tag : {"<color=", "</color"}) {
    for (size_t at = text.find(tag); at != text.npos; at = text.find(tag, at)) {
      const size_t end = text.find('>', at);
      if (end == text.npos) break;
      text.erase(at, end + 1 - at);
    }
  }
  return text;
}

}  // namespace

Screen::Screen(Stage& stage) : stage_(stage), scale_(stage.PixelScale()) {
  // Settling comes before collecting, so that the order is taken from the settled tree.
  stage.Settle();
  order_.Collect(stage.Root());
}

std::vector<Node*> Screen::Find(std::string_view name) const {
  std::vector<Node*> found;
  CollectNamed(stage_.Root(), name, found);
  return found;
}

std::optional<Vec2> Screen::Reach(const Node& node) const {
  // The node's own rectangle is tried first, clipped to the stage so that no point off the screen
  // is returned.
  if (const auto point = ReachWithin(node.WorldRect().Intersection({Vec2(0), stage_.Size()}), node))
    return point;
  // Its parts may lie outside its own rectangle, or only a sliver of it may show in a list.
  for (const DrawOrder::Entry& entry : order_.Entries()) {
    if (!entry.node->hittable || !entry.touchable || !Reaches(entry.node, node)) continue;
    if (const auto point = ReachWithin(VisibleRect(entry), node)) return point;
  }
  return std::nullopt;
}

bool Screen::Reaches(const Node* hit, const Node& node) const {
  if (!hit) return false;
  if (hit == &node || hit->IsInside(node)) return true;
  const auto [found, isNew] = standIns_.try_emplace(hit, nullptr);
  if (isNew) found->second = hit->GetInParent<IStandIn>();
  return found->second && found->second->StandsInFor() == &node;
}

std::optional<Vec2> Screen::ReachWithin(const Rect& area, const Node& node) const {
  // A negative side means that the intersection was empty.
  if (area.Size().x < 0 || area.Size().y < 0) return std::nullopt;
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      // The point is rounded before it is tested, so the pixel returned is the very one that was
      // hit. The middle comes first, and at most 49 points are tried.
      const Vec2 pixel = glm::round(area.At({x, y}) * scale_);
      if (Reaches(HitAt(pixel), node)) return pixel;
    }
  }
  return std::nullopt;
}

std::vector<Screen::Target> Screen::Targets() const {
  std::vector<Target> targets;
  for (const DrawOrder::Entry& entry : order_.Entries()) {
    if (!entry.touchable || !AnswersToTouch(*entry.node)) continue;
    if (const auto point = Reach(*entry.node)) {
      const Rect rect = VisibleRect(entry);
      targets.push_back({entry.node, {rect.min * scale_, rect.max * scale_}, *point});
    }
  }
  return targets;
}

std::vector<std::string> Screen::Texts() const {
  std::vector<std::string> texts;
  for (const DrawOrder::Entry& entry : order_.Entries()) {
    Label* label = entry.node->Get<Label>();
    // Only the label's own state, its transparency, clipping and scale count here. A text covered
    // by something drawn later is still listed.
    if (!label || !label->IsEnabled() || label->GetText().empty() || entry.alpha <= 0) continue;
    const Vec2 visible = VisibleRect(entry).Size();
    if (visible.x < 0 || visible.y < 0 || entry.toWorld.Determinant() == 0) continue;
    texts.push_back(label->readsTags ? WithoutTags(label->GetText()) : label->GetText());
  }
  return texts;
}

std::string PathOf(const Node& node) {
  const Node* parent = node.Parent();
  // The root's name is left out: a node directly below it gives just its own name.
  return parent && parent->Parent() ? PathOf(*parent) + "/" + node.name : node.name;
}

}  // namespace mg
