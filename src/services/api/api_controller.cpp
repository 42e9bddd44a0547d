/*
 * Sends the game's own requests and hands the results on. A gift code runs as a routine that waits
 * for the server's answer, has it read into a gift or a text, and calls success or error
 * accordingly. Tracking records go out as JSON, and their answers are only looked at to log a
 * failure. A completed purchase is reported twice, as an analytics event and as revenue for
 * attribution.
 */
#include "services/api/api_controller.h"

#include "engine/host/settings.h"
#include "engine/text/localization.h"
#include "platform/attribution.h"
#include "platform/http.h"
#include "services/api/gift_code.h"
#include "services/backend/domain_helper.h"
#include "services/backend/zelt_analytics.h"
#include "services/firebase/firebase_service_controller.h"

namespace mg {
namespace {

constexpr int kPurchaseCompleted = 8;

std::string UrlOn(const char* hostSetting, const char* path) {
  // Empty when the host setting is, which callers take as the sign to send nothing.
  return DomainHelper::FormatUrl(Settings::GetString(hostSetting), path);
}

void LogFailure(const HttpResponse& response) {
  if (!response.Ok()) log::Warning("Error : {}", response.error);
}

template <class Record>
void PostTracking(const Record& record) {
  // The tracking host is the same for testers; isTester only steers gift codes.
  std::string url = UrlOn("trackingHost", "/api/user/event");
  if (!url.empty()) Service<Http>().Send(HttpRequest::PostJson(std::move(url), ToJson(record)), LogFailure);
}

}  // namespace

void APIController::OnRegistration() { isTester = Settings::GetBool("backend.development"); }

void APIController::RedeemGiftCode(std::string code, std::function<void(const Pack&)> success,
                                   std::function<void(const std::string&)> error) {
  StartRoutine(Redeem(std::move(code), std::move(success), std::move(error)));
}

// The parameters are taken by value because the routine outlives its caller: they live in its own
// frame across each wait.
Routine APIController::Redeem(std::string code, std::function<void(const Pack&)> success,
                              std::function<void(const std::string&)> error) {
  std::string url = UrlOn(isTester ? "apiDevHost" : "apiHost", "/api/giftcode/check");
  if (url.empty()) {
    // Waits a frame so that error is not called from inside RedeemGiftCode, as the header
    // promises.
    co_await NextFrame();
    co_return error(Loc("txt_gift_code_no_server"));
  }

  const GiftCodeRequest question{"", Host::Current().Device().id, PlatformNumber(), std::move(code)};
  // Waited for however late it comes: the server counts the code as it answers, so an answer given up is a
  // gift lost.
  HttpRequest request = HttpRequest::PostJson(std::move(url), ToJson(question));
  request.longestSilenceSeconds = 0;
  const Completion<HttpResponse> answer;
  Service<Http>().Send(std::move(request), answer.Callback());
  const HttpResponse response = co_await answer;

  LogFailure(response);
  // The request itself failed, so there is no reply to read and the transport's error text is
  // passed on.
  if (!response.Ok()) co_return error(response.error);
  const auto outcome = ReadGiftCodeReply(response.body);
  // The gift lives in this routine's frame, so success must copy whatever it wants to keep after
  // it returns.
  if (const Pack* gift = std::get_if<Pack>(&outcome)) co_return success(*gift);
  // The outcome holds a text here: the server's reason for refusing, or a localized message when
  // the reply gave nothing payable.
  error(std::get<std::string>(outcome));
}

void APIController::TrackFirstChoice(const FirstChoiceTracking& record) { PostTracking(record); }

void APIController::TrackInApp(const InAppTracking& record) { PostTracking(record); }

void APIController::TrackTask(const TaskTracking& record) { PostTracking(record); }

void APIController::LogZeltCompletedPuchase(const CompletedPurchase& product) {
  // The product id goes out as orderId, and the store's transaction id as storeOrderId.
  ZeltAnalytics::LogEvent("iap_progress", {{"orderId", product.productId},
                                           {"storeOrderId", product.transactionId},
                                           {"productName", ""},
                                           {"status", kPurchaseCompleted}});
  Service<Attribution>().TrackEvent({
      .token = FirebaseServiceController::EventToken("completedPurchaseRevenue"),
      .revenue = Attribution::Revenue{product.localizedPrice, product.isoCurrencyCode},
  });
}

}  // namespace mg
