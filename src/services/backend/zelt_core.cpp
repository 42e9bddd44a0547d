/*
 * Sees to it that one real client exists, kept across scenes, with a decoy standing in when none
 * was set up. Awake settles which client stays, and BuildZeltCore makes one from the settings.
 */
#include "services/backend/zelt_core.h"

#include "engine/host/settings.h"
#include "engine/scene/stage.h"

namespace mg {

ZeltCore& ZeltCore::Instance() {
  if (!instance) {
    log::Error("Zelt is NOT set up!!! Please drag ZeltObject to the scene and fill in appId");
    instance = Stage::Current().Persistent().AddChild("Zelt Decoy").Add<ZeltCore>();
    instance->isDecoy = true;
  }
  return *instance;
}

void ZeltCore::Awake() {
  // Returning here skips ZeltClient::Awake, so a decoy never logs in and never becomes
  // ZeltClient's instance.
  if (isDecoy) return;
  if (instance && !instance->isDecoy) {
    // Disabled first, so that it does not start and load the counters over the running ones.
    SetEnabled(false);
    return node().Destroy();
  }
  // What is left here is a decoy, which gives way to the real client.
  if (instance) instance->node().Destroy();
  instance = this;
  if (!node().IsInside(Stage::Current().Persistent())) Stage::Current().KeepAcrossScenes(node());
  SetRequestContentType(RequestContentType::Json);
  ZeltClient::Awake();
}

ZeltCore& BuildZeltCore(Node& parent) {
  auto& client = parent.AddChild("ZeltCore").Add<ZeltCore>();
  // ZeltClient::Awake reads these fields, so they have to be set before the client wakes.
  client.appId = Settings::GetString("appId");
  client.loginRetry = Settings::GetInt("backend.loginRetry", client.loginRetry);
  client.logRuntime = Settings::GetBool("backend.logRuntime");
  if (Settings::GetBool("backend.development")) client.environment = Environment::Development;
  return client;
}

}  // namespace mg
