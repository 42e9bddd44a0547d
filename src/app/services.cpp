#include "app/services.h"

#include "engine/host/host.h"
#include "platform/desktop/desktop_url_opener.h"
#include "platform/desktop/mixer.h"
#include "platform/desktop/system_fonts.h"

namespace mg {

void ProvideServices(Host& host) {
  // A service may use those provided before it, also while it is destroyed.
  host.Provide<IFonts>(std::make_unique<SystemFonts>());
}

void ProvideDesktopServices(Host& host) {
  host.Provide<IAudioOutput>(std::make_unique<Mixer>());
  host.Provide<IUrlOpener>(std::make_unique<DesktopUrlOpener>());
}

}  // namespace mg
