/*
 * Builds the store address from the bundle id, and a support mail from the player's and the
 * device's data.
 */
#include "ui/rating/contact.h"

#include "core/data/data_controller.h"
#include "engine/data/percent_encoding.h"
#include "engine/host/settings.h"
#include "engine/text/localization.h"
#include "monetization/ads/player_classify_controller.h"
#include "platform/url_opener.h"

namespace mg {

std::string StoreUrl() { return "market://details?id=" + Settings::GetString("bundleId"); }

void OpenSupportMail(std::string_view separator) {
  const DeviceInfo& device = Host::Current().Device();
  // With "###" the subject has the form user###device###model###version###Type:n.
  const std::string subject =
      fmt::format("{1}{0}{2}{0}{3}{0}{4}{0}Type:{5}", separator, Data().GetGameData().userID, device.id,
                  device.model, device.version, PlayerClassifyController::Instance()->GetPlayerType());
  // Subject and body are encoded because a raw "&" or "#", such as those in the separator, would
  // cut the mail address's query short.
  OpenUrl("mailto:?subject=" + PercentEncoded(subject) +
          "&body=" + PercentEncoded(Loc("setting_contactus_detail")));
}

}  // namespace mg
