// Everything outside the game that the game depends on: clock, random numbers, files, device and services.
// There is one Host for each running game, and nothing outlives it, so a process can run one game after
// another.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/host/data_folder.h"
#include "engine/host/device_info.h"
#include "engine/host/wall_clock.h"

namespace mg {

class Localization;
class Prefs;
class Random;
class Settings;

// The base of every outside service.
class IService {
 public:
  virtual ~IService() = default;
  // Called once a frame on the game thread: the place to deliver answers.
  virtual void Pump() {}
};

struct HostOptions {
  // The user's own data folder when empty.
  std::string dataFolder;
  bool flushWrites = true;
  // Drawn from the system when not given.
  std::optional<uint64_t> seed;
  // A local time makes the wall clock virtual, `utcOffset` seconds ahead of UTC.
  std::optional<DateTime> now;
  int utcOffset = 0;
  // Laid over assets/settings.json: first the file, then the JSON text.
  std::string settingsFile;
  std::string settingsJson;
  // Contents by relative path, read in place of the assets on disk.
  std::map<std::string, std::string, std::less<>> assetOverlay;
  DeviceInfo device;
};

class Host {
 public:
  // Throws StartError when the data folder or the settings cannot be used.
  explicit Host(HostOptions options);
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host();

  static Host& Current();
  static bool IsRunning();

  WallClock& Clock() { return clock_; }
  DataFolder& Data() { return data_; }
  DeviceInfo& Device() { return device_; }

  // Provide<IThing>(std::make_unique<Thing>()). A later one takes the place of an earlier one, which lives
  // on unused. Services are destroyed newest first.
  template <class Interface, class Concrete>
  Concrete& Provide(std::unique_ptr<Concrete> service) {
    Concrete& provided = *service;
    Interface* const interface = service.get();
    services_.push_back({&typeid(Interface), interface, std::move(service)});
    return provided;
  }
  template <class Interface>
  Interface* Find() const {
    return static_cast<Interface*>(Find(typeid(Interface)));
  }
  // Once a frame: lets the services answer, and writes changed preferences.
  void Pump();

  void OverlayAsset(std::string relative, std::string content);
  // Logs an error the first time this game meets it: a missing sprite would otherwise fill the log.
  void ReportOnce(std::string error);

  // Asks whoever runs the frames to close the game after this one.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  friend class Localization;
  friend class Prefs;
  friend class Random;
  friend class Settings;
  friend std::optional<std::string> ReadAsset(std::string_view relative);
  friend bool AssetExists(std::string_view relative);

  struct Registration {
    explicit Registration(Host& host);
    ~Registration();
  };
  struct Provided {
    const std::type_info* type;
    void* interface;
    std::unique_ptr<IService> service;
  };

  void* Find(const std::type_info& type) const;

  Registration registration_{*this};
  WallClock clock_;
  DataFolder data_;
  DeviceInfo device_;
  std::map<std::string, std::string, std::less<>> assetOverlay_;
  std::set<std::string> reported_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<Localization> localization_;
  std::vector<Provided> services_;
  bool quitRequested_ = false;
};

[[noreturn]] void ThrowMissingService(const std::type_info& type);

// Throws when nothing provides the interface.
template <class Interface>
Interface& Service() {
  if (Interface* service = Host::Current().Find<Interface>()) return *service;
  ThrowMissingService(typeid(Interface));
}

// The assets are in "assets" beside the program.
std::string AssetPath(std::string_view relative);
std::optional<std::string> ReadAsset(std::string_view relative);
bool AssetExists(std::string_view relative);

}  // namespace mg
