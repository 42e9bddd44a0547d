/*
 * Picks the backend hosts for an environment and joins them with paths. The login and event paths
 * also depend on the client's content type, which is looked up at each call, so a change shows in
 * the next address.
 */
#include "services/backend/domain_helper.h"

#include "engine/host/settings.h"
#include "engine/scene/stage.h"
#include "services/backend/zelt_client.h"

namespace mg {
namespace {

bool UsesMessagePack() {
  // Without a client the JSON paths are used.
  const ZeltClient* client = ZeltClient::GetInstance();
  return client && client->GetRequestContentType() == RequestContentType::MessagePack;
}

}  // namespace

DomainHelper& DomainHelper::Current() { return Stage::Current().Shared<DomainHelper>(); }

void DomainHelper::SetDomain(Environment environment) {
  if (environment == Environment::Production) {
    domainZelt = Settings::GetString("apiHost");
    domainGame = Settings::GetString("gameHost");
    domainAds = Settings::GetString("adsHost");
  } else if (environment == Environment::Development) {
    domainZelt = domainGame = domainAds = Settings::GetString("apiDevHost");
  }
}

std::string DomainHelper::FormatUrl(std::string_view domain, std::string_view api) {
  // One closing slash is dropped because the paths bring their own; a host that is only a slash
  // thus counts as empty.
  if (domain.ends_with('/')) domain.remove_suffix(1);
  return domain.empty() ? std::string() : std::string(domain).append(api);
}

std::string DomainHelper::GetLoginUrl() const {
  return FormatUrl(domainZelt, UsesMessagePack() ? "/api/auth/sdk/login" : "/api/auth/login");
}

std::string DomainHelper::GetLogEventUrl() const {
  return FormatUrl(domainZelt,
                   UsesMessagePack() ? "/api/analytic/log/event/batch" : "/api/analytic/log/eventbatch");
}

}  // namespace mg
