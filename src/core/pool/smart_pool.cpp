/*
 * Keeps one pool per template name and reuses hidden copies before building new ones. Each built
 * copy carries a weak link to its pool, which is how Despawn finds the way back from a bare node.
 * A spawned copy belongs to its user until it is despawned.
 */
#include "core/pool/smart_pool.h"

#include "core/helpers/tool_helper.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween.h"

namespace mg {

Pool::Pool(PoolTemplate source, int initQuantify) : source_(std::move(source)) {
  inactive.reserve(initQuantify);
}

Node& Pool::Spawn(Vec2 position, float rotation) {
  Node& copy = Take(ActiveScene());
  copy.SetWorldPosition(position);
  copy.rotation = rotation;
  // Shown last, so the copy is already in place when it becomes active.
  return copy.SetActive(true);
}

Node& Pool::Spawn(Node& parent) {
  Node& copy = Take(parent);
  ToolHelper::SetDefaultTransform(copy);
  return copy;
}

void Pool::Despawn(Node& copy) {
  // A copy despawned twice is listed once. Otherwise two later spawns would share the same node.
  if (std::ranges::find(inactive, &copy, &Ref<Node>::Get) == inactive.end()) inactive.push_back(copy);
  copy.SetActive(false);
}

Node& Pool::Take(Node& parent) {
  while (!inactive.empty()) {
    const Ref<Node> copy = inactive.back();
    inactive.pop_back();
    // Copies destroyed while waiting are discarded here.
    if (!copy || copy->IsDoomed()) continue;
    // A slide left over from its last use would carry it off again.
    tween::StopAll(*copy);
    copy->SetParent(parent);
    return *copy;
  }
  Node& copy = source_.build(parent).SetActive(false);
  copy.name = fmt::format("{}_{:02}", source_.name, nextId++);
  // A weak link needs the pool to be owned by a shared pointer, as PoolOf arranges.
  copy.Add<PoolIdentify>().pool = weak_from_this();
  return copy;
}

Node& SmartPool::Spawn(const PoolTemplate& source, Vec2 position, float rotation) {
  return PoolOf(source).Spawn(position, rotation);
}

Node& SmartPool::Spawn(const PoolTemplate& source, Node& parent) { return PoolOf(source).Spawn(parent); }

void SmartPool::Despawn(Node& copy) {
  copy.SetActive(false);
  const auto* identify = copy.Get<PoolIdentify>();
  // A node that came from no pool, or whose pool is gone, just stays hidden.
  if (const auto pool = identify ? identify->pool.lock() : nullptr) {
    copy.SetParent(Container());
    pool->Despawn(copy);
  }
}

void SmartPool::Preload(const PoolTemplate& source, int quantify) {
  Pool& pool = PoolOf(source, quantify);
  std::vector<Node*> copies;
  // All are spawned before any goes back. Returning each at once would make the next spawn reuse
  // it, and the pool would gain one copy at most.
  for (int i = 0; i < quantify; ++i) copies.push_back(&pool.Spawn(Vec2(0), 0));
  for (Node* copy : copies) Despawn(*copy);
}

void SmartPool::PreloadResource(const std::string& pathFolder, int numberPreload) {
  for (const auto& [folder, source] : resources) {
    if (folder == pathFolder) Preload(source, numberPreload);
  }
}

Pool& SmartPool::PoolOf(const PoolTemplate& source, int capacity) {
  // Templates with equal names share the pool of whichever came first.
  auto& pool = pools[source.name];
  if (!pool) pool = std::make_shared<Pool>(source, capacity);
  return *pool;
}

}  // namespace mg
