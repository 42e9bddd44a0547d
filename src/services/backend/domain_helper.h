// The addresses of the backend, from the settings. A host that is not set is empty, and nothing is sent to
// it.
#pragma once

#include <string>
#include <string_view>

namespace mg {

enum class Environment { Production, Development };
// It only chooses the paths; bodies are always JSON.
enum class RequestContentType { Json, MessagePack };

struct DomainHelper {
  DomainHelper() { SetDomain(Environment::Production); }
  static DomainHelper& Current();

  // In development one host stands for all three.
  void SetDomain(Environment environment);
  // Empty when the domain is.
  static std::string FormatUrl(std::string_view domain, std::string_view api);
  std::string GetLoginUrl() const;
  std::string GetLogEventUrl() const;

  std::string domainZelt;  // login and events
  std::string domainGame;
  std::string domainAds;
};

}  // namespace mg
