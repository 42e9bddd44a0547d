/*
 * Reads a figure's file into a Rig and works out its bones' poses and places. Find asks the
 * stage's cache; on a first request LoadRig reads the file, and ReadRig goes through bones, clips
 * and skins in that order, each step using what the earlier ones left. The readers throw JsonError
 * for what they can't accept, and LoadRig turns that into a log line and an empty result. Figures
 * then keep pointers into the rig and pass in poses of their own.
 */
#include "engine/anim/rig.h"

#include <ranges>

#include "engine/data/json_value.h"
#include "engine/host/host.h"
#include "engine/scene/stage.h"

namespace mg {
namespace {

// Follows the order of BonePose::Channel, as ReadTrack turns the index into the channel.
constexpr std::array<std::string_view, BonePose::kChannelCount> kChannelNames{"x",     "y",      "turn",
                                                                              "scale", "scaleY", "alpha"};
constexpr std::string_view kSpriteChannel = "sprite";
constexpr std::string_view kSkinPlaceholder = "{skin}";

float NumberOr(JsonValue value, float fallback) { return value.IsNull() ? fallback : value.Number(); }
std::string StringOr(JsonValue value, std::string fallback) {
  if (value.IsNull()) return fallback;
  return std::string(value.String());
}

size_t BoneIndex(const Rig& rig, std::string_view name) {
  const auto found = std::ranges::find(rig.bones, name, &Rig::Bone::name);
  if (found == rig.bones.end()) throw JsonError(fmt::format("no bone \"{}\"", name));
  return found - rig.bones.begin();
}

size_t Depth(const Rig& rig, size_t bone) {
  size_t depth = 0;
  for (auto parent = rig.bones[bone].parent; parent; parent = rig.bones[*parent].parent) {
    // Among 3 bones the deepest has 2 above it, so a count beyond 3 can only come from a ring.
    if (++depth > rig.bones.size()) throw JsonError("the bones' parents form a ring");
  }
  return depth;
}

// The sprite at rest becomes picture 0, with an empty name if the file gives none, so BonePose's
// default picture exists for every bone.
Rig::Bone ReadBone(JsonValue json) {
  const JsonValue at = json.Member("at"), mirror = json.Member("mirror");
  return {.name = json.Member("name").String(),
          .at = at.IsNull() ? Vec2(0) : Vec2(at.At(0).Number(), at.At(1).Number()),
          .turn = NumberOr(json.Member("turn"), 0),
          .scale = NumberOr(json.Member("scale"), 1),
          .mirrored = !mirror.IsNull() && mirror.Bool(),
          .pictures = {StringOr(json.Member("sprite"), "")}};
}

void ReadBones(Rig& rig, JsonValue list) {
  for (size_t i = 0; i < list.Size(); ++i) rig.bones.push_back(ReadBone(list.At(i)));
  // Apart from the above, since a bone may be drawn before its parent.
  for (size_t i = 0; i < list.Size(); ++i) {
    const JsonValue parent = list.At(i).Member("parent");
    if (!parent.IsNull()) rig.bones[i].parent = BoneIndex(rig, parent.String());
  }
  // Sorts by depth and leaves the drawing order of `bones` alone. A hand, its arm and the body,
  // listed in that order, have depths 2, 1, 0, so `parentsFirst` is 2, 1, 0.
  std::multimap<size_t, size_t> byDepth;
  for (size_t i = 0; i < rig.bones.size(); ++i) byDepth.emplace(Depth(rig, i), i);
  for (const auto& [depth, bone] : byDepth) rig.parentsFirst.push_back(bone);
}

Curve ReadCurve(JsonValue list, float length) {
  std::vector<Curve::Key> keys;
  // Plain numbers are spread evenly: 5 of them over 2 seconds come 0.5 apart, the last at the end.
  // A pair of time and value brings its own time.
  const float evenStep = list.Size() > 1 ? length / (list.Size() - 1) : 0;
  for (size_t i = 0; i < list.Size(); ++i) {
    const JsonValue key = list.At(i);
    const bool timed = key.GetKind() == JsonValue::Kind::Array;
    const float time = timed ? key.At(0).Number() : i * evenStep;
    const float value = (timed ? key.At(1) : key).Number();
    keys.push_back({time, value});
  }
  return Curve(std::move(keys));
}

size_t InternPicture(Rig::Bone& bone, const std::string& sprite) {
  const size_t index = std::ranges::find(bone.pictures, sprite) - bone.pictures.begin();
  if (index == bone.pictures.size()) bone.pictures.push_back(sprite);
  return index;
}

void ReadTrack(Rig& rig, Rig::Clip& clip, size_t bone, std::string_view channel, JsonValue keys) {
  if (channel == kSpriteChannel) {
    for (size_t i = 0; i < keys.Size(); ++i) {
      const float time = keys.At(i).At(0).Number();
      // Kept in the order of the file; Apply counts on rising times.
      clip.swaps.push_back({bone, time, InternPicture(rig.bones[bone], keys.At(i).At(1).String())});
    }
    return;
  }
  const auto found = std::ranges::find(kChannelNames, channel);
  if (found == kChannelNames.end()) throw JsonError(fmt::format("no channel \"{}\"", channel));
  clip.motions.push_back(
      {bone, static_cast<BonePose::Channel>(found - kChannelNames.begin()), ReadCurve(keys, clip.length)});
}

Rig::Clip ReadClip(Rig& rig, const std::string& name, JsonValue json) {
  Rig::Clip clip{name, static_cast<float>(json.Member("length").Number())};
  // Figure::Seek takes a loop's time modulo the length, which would give NaN for 0.
  if (clip.length <= 0) throw JsonError(fmt::format("the clip \"{}\" takes no time", name));
  json.ForEachMember([&](std::string_view track, JsonValue keys) {
    if (track == "length") return;
    // "arm hand.turn" gives its keys to both bones, arm and hand. The last dot counts, so a bone's
    // name may hold dots but no spaces.
    const size_t dot = track.rfind('.');
    for (const auto bone : std::views::split(track.substr(0, dot), ' ')) {
      ReadTrack(rig, clip, BoneIndex(rig, {bone.begin(), bone.end()}), track.substr(dot + 1), keys);
    }
  });
  return clip;
}

void AddSkin(Rig& rig, const std::string& name, std::optional<JsonValue> changes) {
  Rig::Skin& skin = rig.skins[name];
  for (const Rig::Bone& bone : rig.bones) {
    auto& sprites = skin.emplace_back();
    for (std::string sprite : bone.pictures) {
      // A change under the bone's name wins and covers all its pictures; next comes one under the
      // sprite's name, then the sprite itself.
      if (changes) sprite = StringOr(changes->Member(bone.name), StringOr(changes->Member(sprite), sprite));
      // In the skin "ruby", "{skin}_arm" becomes "ruby_arm". Only the first placeholder is filled
      // in.
      if (const size_t at = sprite.find(kSkinPlaceholder); at != std::string::npos) {
        sprite.replace(at, kSkinPlaceholder.size(), name);
      }
      sprites.push_back(FindSprite(sprite));
    }
  }
}

Rig ReadRig(std::string_view name, JsonValue json) {
  Rig rig{std::string(name)};
  ReadBones(rig, json.Member("bones"));
  json.Member("clips").ForEachMember(
      [&](const std::string& clip, JsonValue tracks) { rig.clips[clip] = ReadClip(rig, clip, tracks); });
  // Skins come last: by now the clips have named every picture.
  if (const JsonValue skins = json.Member("skins"); !skins.IsNull()) {
    skins.ForEachMember([&](const std::string& skin, JsonValue changes) { AddSkin(rig, skin, changes); });
  } else {
    AddSkin(rig, "", std::nullopt);
  }
  rig.defaultSkin = StringOr(json.Member("skin"), "");
  // A file with skins has to name its default, unless one of them has an empty name. Figure::Load
  // relies on finding it.
  if (!rig.skins.contains(rig.defaultSkin)) throw JsonError("\"skin\" must name one of the skins");
  return rig;
}

std::optional<Rig> LoadRig(std::string_view name) {
  const auto text = ReadAsset(fmt::format("figures/{}.json", name));
  if (!text) {
    log::Error("Missing figure \"{}\"", name);
    return std::nullopt;
  }
  try {
    return ReadRig(name, JsonDocument(*text).Root());
  } catch (const JsonError& error) {
    log::Error("Cannot read the figure \"{}\": {}", name, error.what());
    return std::nullopt;
  }
}

// An empty entry remembers a failure, so that the file is neither read nor logged again.
struct RigCache {
  std::map<std::string, std::optional<Rig>, std::less<>> rigs;
};

}  // namespace

Affine Rig::Bone::Place(const BonePose& pose) const {
  const auto& values = pose.values;
  // Mirroring flips the width and the angle but not the offset, so the same turn keyed on a
  // mirrored bone goes the other way.
  const float side = mirrored ? -1 : 1, size = scale * values[BonePose::kScale];
  return Affine::From(at + Vec2(values[BonePose::kX], values[BonePose::kY]),
                      side * (turn + values[BonePose::kTurn]),
                      {side * size, size * values[BonePose::kScaleY]});
}

void Rig::Clip::Apply(float time, std::span<BonePose> pose) const {
  for (const Motion& motion : motions) pose[motion.bone].values[motion.channel] = motion.curve.Evaluate(time);
  for (const Swap& swap : swaps) {
    // The last swap whose time has come wins: with swaps at 0 and 0.5, a time of 0.7 shows the
    // second. Before the first, the picture stays as it was.
    if (swap.time <= time) pose[swap.bone].picture = swap.picture;
  }
}

const Rig* Rig::Find(std::string_view name) {
  auto& rigs = Stage::Current().Shared<RigCache>().rigs;
  auto found = rigs.find(name);
  // A map's entries stay where they are as it grows, so the pointers that Figures hold remain
  // valid.
  if (found == rigs.end()) found = rigs.emplace(name, LoadRig(name)).first;
  return found->second ? &*found->second : nullptr;
}

}  // namespace mg
