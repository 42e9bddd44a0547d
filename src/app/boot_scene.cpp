/*
 * Hangs the long-lived services and controllers on the stage's persistent node, not on the boot
 * scene, so that they outlast it. Only the resolution limiter belongs to the scene itself and goes
 * when it does.
 */
#include "app/boot_scene.h"

#include "core/audio/audio_controller.h"
#include "core/core_services.h"
#include "core/developer/developer_mode.h"
#include "core/pool/smart_pool.h"
#include "core/scenes/scene_controller.h"
#include "core/screen_fit/screen_fit.h"
#include "engine/scene/stage.h"
#include "monetization/ads/ads_controller.h"
#include "services/online_services.h"

namespace mg {

void BuildBootScene(Node& scene) {
  scene.Add<ResolutionLimiter>();

  Node& kept = Stage::Current().Persistent();
  AddCoreServices(kept);
  AddAdServices(kept);
  AddOnlineServices(kept);
  BuildAudioController(kept);
  kept.AddChild("SmartPool").Add<SmartPool>();
  BuildSceneController(kept);
  AddDeveloperTools(kept);
}

}  // namespace mg
