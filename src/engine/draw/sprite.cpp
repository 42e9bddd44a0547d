/*
 * Resolves sprite names to entries of an atlas index and converts the index's pixel boxes into
 * texture coordinates. The index is parsed once, when the current stage first shares it, and the
 * pointers handed out point into it. Both lookup functions therefore need a current stage.
 */
#include "engine/draw/sprite.h"

#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/host/host.h"
#include "engine/scene/stage.h"

namespace mg {
namespace {

using nlohmann::json;

Vec2 Pair(const json& numbers, size_t first = 0) {
  return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

// The baker's index of every atlas.
class SpriteIndex {
 public:
  // Pages are read before sprites, because each region takes the address of its page. Without an
  // index file the index stays empty and every lookup finds nothing.
  SpriteIndex() {
    const auto text = ReadAsset("atlases/index.json");
    if (!text) return;
    const json index = json::parse(*text);
    for (const json& page : index.at("pages")) {
      pages_.push_back(
          {page.at("width"), page.at("height"), AssetPath("atlases/" + page.at("file").get<std::string>())});
    }
    for (const json& entry : index.at("sprites")) sprites_.emplace(entry.at("name"), Read(entry));
  }

  const Sprite* Find(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
  }

  void ReportMissing(std::string_view name) {
    if (reported_.emplace(name).second) log::Error("Missing sprite \"{}\"", name);
  }

 private:
  Sprite Read(const json& entry) const {
    Sprite sprite{entry.at("name"), Pair(entry.at("size")), Pair(entry.at("origin"))};
    // Unlike a region, `content` holds two corners; the second pair starts at number 2.
    sprite.content = {Pair(entry.at("content")), Pair(entry.at("content"), 2)};
    if (const auto slice = entry.find("slice"); slice != entry.end()) {
      sprite.slice = {slice->at(0), slice->at(1), slice->at(2), slice->at(3)};
    }
    sprite.region = ReadRegion(entry.at("region"));
    sprite.grey = entry.contains("grey") ? ReadRegion(entry.at("grey")) : sprite.region;
    return sprite;
  }

  // A region is [page, x, y, width, height]. On a page of 1024 by 512, [0, 256, 128, 64, 32] gives
  // uv from (0.25, 0.25) to (0.3125, 0.3125).
  Sprite::Region ReadRegion(const json& region) const {
    const Vec2 corner = Pair(region, 1), size = Pair(region, 3);
    // The null texture of an empty region tells that there is nothing to draw.
    if (size.x == 0 || size.y == 0) return {};
    const Texture& page = pages_.at(region.at(0));
    const Vec2 pageSize(page.width, page.height);
    return {&page, {corner / pageSize, (corner + size) / pageSize}};
  }

  // Regions keep pointers to these pages. A deque does not move its elements when it grows at the
  // end; a vector would.
  std::deque<Texture> pages_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::set<std::string> reported_;
};

}  // namespace

Sprite Sprite::Of(const Texture& texture) {
  const Vec2 size(texture.width, texture.height);
  const Region whole{&texture, {Vec2(0), Vec2(1)}};
  return {.size = size, .content = {Vec2(0), size}, .region = whole, .grey = whole};
}

const Sprite* FindSprite(std::string_view name) {
  if (name.empty()) return nullptr;
  auto& index = Stage::Current().Shared<SpriteIndex>();
  const Sprite* sprite = index.Find(name);
  if (!sprite) index.ReportMissing(name);
  return sprite;
}

// Asks without reporting, so a missing name leaves no error in the log.
bool HasSprite(std::string_view name) { return Stage::Current().Shared<SpriteIndex>().Find(name) != nullptr; }

}  // namespace mg
