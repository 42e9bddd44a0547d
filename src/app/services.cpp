/*
 * Fills the host with one implementation for each interface, which the rest of the game asks for
 * by type. Fonts, web requests, pictures and video get working desktop versions, while the store,
 * ads, accounts and cloud get sandbox ones. ProvideServices runs in Game's constructor; DesktopApp
 * adds the desktop set after that and before it starts the game.
 */
#include "app/services.h"

#include "app/sandbox/test_ad_screens.h"
#include "engine/host/host.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_url_opener.h"
#include "platform/desktop/libav_video_source.h"
#include "platform/desktop/mixer.h"
#include "platform/desktop/sdl_picture_decoder.h"
#include "platform/desktop/system_fonts.h"
#include "platform/local_notifications.h"
#include "platform/sandbox/sandbox_accounts.h"
#include "platform/sandbox/sandbox_ads.h"
#include "platform/sandbox/sandbox_analytics.h"
#include "platform/sandbox/sandbox_attribution.h"
#include "platform/sandbox/sandbox_consent.h"
#include "platform/sandbox/sandbox_native_preferences.h"
#include "platform/sandbox/sandbox_remote_config.h"
#include "platform/sandbox/sandbox_store.h"

namespace mg {

void ProvideServices(Host& host) {
  // A service may use those provided before it, also while it is destroyed.
  host.Provide<IFonts>(std::make_unique<SystemFonts>());
  host.Provide<Http>(std::make_unique<CurlHttp>());
  host.Provide<PictureDecoder>(std::make_unique<SdlPictureDecoder>());
  host.Provide<VideoSource>(std::make_unique<LibavVideoSource>());
  host.Provide<NativePreferences>(std::make_unique<SandboxNativePreferences>());
  host.Provide<RemoteConfig>(std::make_unique<SandboxRemoteConfig>());
  host.Provide<Store>(std::make_unique<SandboxStore>());
  host.Provide<Analytics>(std::make_unique<SandboxAnalytics>());
  host.Provide<Attribution>(std::make_unique<SandboxAttribution>());
  // Ahead of the mediation, the app-open ads and the consent form, which by the rule above may use
  // these screens. Moving it below them would break that.
  host.Provide<AdScreens>(std::make_unique<TestAdScreens>());
  host.Provide<AdMediation>(std::make_unique<SandboxAdMediation>());
  host.Provide<AppOpenAds>(std::make_unique<SandboxAppOpenAds>());
  host.Provide<ConsentForm>(std::make_unique<SandboxConsent>());
  // Kept, and shown by nobody, until a desktop shows them.
  host.Provide<LocalNotifications>(std::make_unique<LocalNotifications>());
  host.Provide<FacebookLogin>(std::make_unique<SandboxFacebookLogin>());
  host.Provide<AppleSignIn>(std::make_unique<SandboxAppleSignIn>());
  host.Provide<CloudAuth>(std::make_unique<SandboxCloudAuth>());
  host.Provide<CloudDatabase>(std::make_unique<SandboxCloudDatabase>());
  host.Provide<SecureStorage>(std::make_unique<SandboxSecureStorage>());
}

void ProvideDesktopServices(Host& host) {
  // ProvideServices offers neither sound nor an address opener, so a run that skips this function
  // has to bring its own. DesktopApp relies on the sound when it pauses.
  host.Provide<IAudioOutput>(std::make_unique<Mixer>());
  host.Provide<IUrlOpener>(std::make_unique<DesktopUrlOpener>());
  // The second provision of this interface: the plain version from ProvideServices is there
  // already, so this function has to run after that one.
  host.Provide<LocalNotifications>(std::make_unique<DesktopNotifications>());
}

}  // namespace mg
