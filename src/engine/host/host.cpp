/*
 * Builds the surroundings of one game in a fixed order, and finds assets and services for it. The
 * registration comes first, so that later steps can already reach the host through Current.
 * Settings are then laid over each other, the seed feeds the random numbers and a new device id,
 * and preferences and localization come last. On the way down the services go first, while the
 * rest of the host still stands.
 */
#include "engine/host/host.h"

#include <fmt/format.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "engine/base/log.h"
#include "engine/data/json_value.h"
#include "engine/host/prefs.h"
#include "engine/host/random.h"
#include "engine/host/settings.h"
#include "engine/host/start_error.h"
#include "engine/text/localization.h"

namespace mg {
namespace {

constexpr std::string_view kShippedSettings = "settings.json";
constexpr std::string_view kDeviceIdFile = "device_id";
constexpr size_t kDeviceIdLength = 32;

// Registration is the host's first member, so this is set before the other members are built and
// cleared after they are gone.
Host* current = nullptr;

// Joins two 32-bit draws into one 64-bit seed.
uint64_t SystemSeed() {
  std::random_device system;
  return uint64_t{system()} << 32 | system();
}

// Its own generator, so that a first launch and a later one draw the same game from one seed.
std::string DeviceId(DataFolder& data, uint64_t seed) {
  // A stored id of the wrong length is replaced by a new one.
  if (auto stored = data.Read(kDeviceIdFile); stored && stored->size() == kDeviceIdLength) return *stored;
  // The inverted seed keeps these numbers apart from those that the game draws from `seed`.
  std::mt19937_64 generator(~seed);
  const uint64_t high = generator(), low = generator();
  // Padding with zeros gives two times 16 digits, always the 32 that the check above expects; a
  // shorter id would be replaced at the next start.
  std::string id = fmt::format("{:016x}{:016x}", high, low);
  data.Write(kDeviceIdFile, id);
  return id;
}

// When `json` is empty, errno must still be that of the failed read, so nothing may come between
// the two.
void ApplySettings(std::string_view source, const std::optional<std::string>& json) {
  if (!json)
    throw StartError(fmt::format("cannot read the settings in {}: {}", source, std::strerror(errno)));
  try {
    Settings::Overlay(*json);
  } catch (const JsonError& error) {
    throw StartError(fmt::format("cannot read the settings in {}: {}", source, error.what()));
  }
}

}  // namespace

Host::Registration::Registration(Host& host) {
  // A throw here leaves `current` with the running game, since the destructor of a half-built
  // Registration does not run.
  if (current) throw std::logic_error("a game is already running in this process");
  current = &host;
}

Host::Registration::~Registration() { current = nullptr; }

Host::Host(HostOptions options)
    : clock_(options.now, options.utcOffset),
      data_(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder, options.flushWrites),
      device_(std::move(options.device)),
      assetOverlay_(std::move(options.assetOverlay)),
      settings_(std::make_unique<Settings>()) {
  // From the weakest to the strongest: a later source overrides single keys of the earlier ones
  // and leaves the others.
  if (AssetExists(kShippedSettings)) ApplySettings(AssetPath(kShippedSettings), ReadAsset(kShippedSettings));
  if (!options.settingsFile.empty()) ApplySettings(options.settingsFile, ReadFile(options.settingsFile));
  if (!options.settingsJson.empty()) ApplySettings("the overlay", options.settingsJson);

  const uint64_t seed = options.seed ? *options.seed : SystemSeed();
  random_ = std::make_unique<Random>(seed);
  if (device_.id.empty()) device_.id = DeviceId(data_, seed);
  prefs_ = std::make_unique<Prefs>(data_);
  localization_ = std::make_unique<Localization>();
}

Host::~Host() {
  while (!services_.empty()) {
    // Off the list before it is destroyed, as its destructor may look for other services.
    const Provided newest = std::move(services_.back());
    services_.pop_back();
  }
}

Host& Host::Current() {
  if (!current) throw std::logic_error("no game is running");
  return *current;
}

bool Host::IsRunning() { return current != nullptr; }

void* Host::Find(const std::type_info& type) const {
  // Searched from the newest back, which lets a later service take the place of an earlier one.
  for (size_t i = services_.size(); i-- > 0;) {
    if (*services_[i].type == type) return services_[i].interface;
  }
  return nullptr;
}

void Host::Pump() {
  // By index: an answer may lead to another service being provided.
  for (size_t i = 0; i < services_.size(); ++i) {
    // This refers to the service itself, not to its slot in the list, so it stays valid when Pump
    // provides another service and the list moves.
    IService& service = *services_[i].service;
    log::Guarded(typeid(service).name(), [&] { service.Pump(); });
  }
  // After the services, so that preferences changed by their answers are already counted in this
  // frame.
  prefs_->Pump();
}

void Host::OverlayAsset(std::string relative, std::string content) {
  assetOverlay_[std::move(relative)] = std::move(content);
}

void Host::ReportOnce(std::string error) {
  // The text has moved into the set, so it is logged from there.
  if (const auto [entry, first] = reported_.insert(std::move(error)); first) log::Error("{}", *entry);
}

void ThrowMissingService(const std::type_info& type) {
  throw std::logic_error(fmt::format("nothing provides the service {}", type.name()));
}

std::string AssetPath(std::string_view relative) {
  // Worked out once from the link to the running program, whatever the working directory:
  // /opt/game/run gives /opt/game/assets.
  static const std::string folder =
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets");
  return fmt::format("{}/{}", folder, relative);
}

std::optional<std::string> ReadAsset(std::string_view relative) {
  // Without a running game there is no overlay, and the file on disk is read.
  if (current) {
    const auto found = current->assetOverlay_.find(relative);
    if (found != current->assetOverlay_.end()) return found->second;
  }
  return ReadFile(AssetPath(relative));
}

bool AssetExists(std::string_view relative) {
  std::error_code error;
  return (current && current->assetOverlay_.contains(relative)) ||
         std::filesystem::exists(AssetPath(relative), error);
}

}  // namespace mg
