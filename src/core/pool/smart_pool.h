// Reuses short-lived nodes: copies of a template are taken from its pool and given back hidden, instead of
// being built and destroyed. A template's pool is known by the name that is given with it.
//
//   Node& item = SmartPool::Instance()->Spawn({"Item", BuildItem}, cell);
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace mg {

struct PoolTemplate {
  std::string name;
  Template<> build;
};

class Pool : public std::enable_shared_from_this<Pool> {
 public:
  Pool(PoolTemplate source, int initQuantify);

  // Under the active scene.
  Node& Spawn(Vec2 position, float rotation);
  // At the parent's origin, unscaled.
  Node& Spawn(Node& parent);
  void Despawn(Node& copy);

 private:
  // A hidden copy under `parent`.
  Node& Take(Node& parent);

  PoolTemplate source_;
  int nextId = 0;
  std::vector<Ref<Node>> inactive;
};

// Marks a copy with the pool it came from.
class PoolIdentify : public Component {
 public:
  std::weak_ptr<Pool> pool;
};

class SmartPool : public Singleton<SmartPool> {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 5;

  Node& Spawn(const PoolTemplate& source, Vec2 position, float rotation = 0);
  Node& Spawn(const PoolTemplate& source, Node& parent);
  // Only hides a node that did not come from a pool.
  void Despawn(Node& copy);
  // Makes sure that at least so many copies wait in the pool.
  void Preload(const PoolTemplate& source, int quantify);
  // Preloads every template that `resources` lists under the folder.
  void PreloadResource(const std::string& pathFolder, int numberPreload);
  Node& Container() const { return node(); }

  std::multimap<std::string, PoolTemplate> resources;

 private:
  Pool& PoolOf(const PoolTemplate& source, int capacity = DEFAULT_POOL_SIZE);

  std::map<std::string, std::shared_ptr<Pool>> pools;
};

}  // namespace mg
