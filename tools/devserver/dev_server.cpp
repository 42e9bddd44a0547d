#include "tools/devserver/dev_server.h"

#include <openssl/rand.h>

#include <httplib.h>
#include <chrono>
#include <nlohmann/json.hpp>

#include "core/records/pack.h"
#include "engine/data/record.h"
#include "services/api/gift_code.h"
#include "services/backend/login_info.h"

namespace mg {
namespace {

constexpr char kJson[] = "application/json";
constexpr auto kLongestSilence = std::chrono::seconds(60);
constexpr int64_t kTicksPerSecond = 10'000'000;

// The backend's clock: ticks of 100 ns since 1970.
int64_t UtcTicks() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count() * kTicksPerSecond;
}

std::string BearerToken(const httplib::Request& request) {
  constexpr std::string_view kBearer = "Bearer ";
  const std::string header = request.get_header_value("Authorization");
  return header.starts_with(kBearer) ? header.substr(kBearer.size()) : "";
}

}  // namespace

std::optional<Answer> ParseAnswer(std::string_view word) {
  if (word == "normal") return Answer::Normal;
  if (word == "401") return Answer::Unauthorized;
  if (word == "500") return Answer::ServerError;
  if (word == "garbage") return Answer::Garbage;
  if (word == "nothing") return Answer::Nothing;
  return std::nullopt;
}

DevServer::DevServer() : server_(std::make_unique<httplib::Server>()) {
  AddGiftCode("MARIGOLD", R"([{"Key":"Coin","Value":"200"},{"Key":"Gem","Value":"20"}])");
  AddGiftCode("SWEETTOOTH", R"([{"Key":"Energy","Value":"50"}])");
  Route();
}

DevServer::~DevServer() { Stop(); }

int DevServer::Start(int port) {
  port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                    : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
  if (port_ <= 0) throw std::runtime_error(fmt::format("cannot listen on 127.0.0.1:{}", port));
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port_;
}

void DevServer::Stop() {
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  stopping_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string DevServer::Address() const { return fmt::format("http://127.0.0.1:{}", port_); }

void DevServer::SetAnswer(Answer answer, const std::string& path) {
  const std::lock_guard lock(mutex_);
  answers_[path] = answer;
}

void DevServer::ExpireTokens() {
  const std::lock_guard lock(mutex_);
  tokens_.clear();
}

void DevServer::AddGiftCode(const std::string& code, const std::string& rewardsJson) {
  const std::lock_guard lock(mutex_);
  giftCodes_[code] = rewardsJson;
}

std::vector<DevServer::Received> DevServer::Log() const {
  const std::lock_guard lock(mutex_);
  return log_;
}

int DevServer::Count(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(std::ranges::count(log_, path, &Received::path));
}

std::string DevServer::LastIssuedToken() const {
  const std::lock_guard lock(mutex_);
  return lastToken_;
}

void DevServer::Route() {
  const auto handle = [this](auto method) {
    return [this, method](const httplib::Request& request, httplib::Response& response) {
      Record(request);
      if (Misbehave(request, response)) (this->*method)(request, response);
    };
  };
  const auto nothingToRead = [](const httplib::Request&, httplib::Response& response) {
    response.set_content("{}", kJson);
  };
  const auto authorizedNothing = [this](const httplib::Request& request, httplib::Response& response) {
    if (Authorized(request, response)) response.set_content("{}", kJson);
  };

  server_->Post("/api/auth/login", handle(&DevServer::Login));
  server_->Post("/api/analytic/log/eventbatch", handle(&DevServer::EventBatch));
  server_->Post("/api/giftcode/check", handle(&DevServer::GiftCode));
  server_->Post("/api/user/event", [=, this](const httplib::Request& request, httplib::Response& response) {
    Record(request);
    if (Misbehave(request, response)) nothingToRead(request, response);
  });
  // No campaign is running: an empty campaign, and an empty list of them.
  server_->Get("/api/ads", [=, this](const httplib::Request& request, httplib::Response& response) {
    Record(request);
    if (Misbehave(request, response)) authorizedNothing(request, response);
  });
  server_->Post("/api/ads/action", [=, this](const httplib::Request& request, httplib::Response& response) {
    Record(request);
    if (Misbehave(request, response)) authorizedNothing(request, response);
  });
  server_->Get("/api/camp/get", [=, this](const httplib::Request& request, httplib::Response& response) {
    Record(request);
    if (Misbehave(request, response)) response.set_content(R"({"code":0,"result":[]})", kJson);
  });
  server_->Post("/api/camp/update", [=, this](const httplib::Request& request, httplib::Response& response) {
    Record(request);
    if (Misbehave(request, response)) nothingToRead(request, response);
  });
  server_->Post("/dev/answer", [this](const httplib::Request& request, httplib::Response& response) {
    Control(request, response);
  });
  server_->Post("/dev/expire", [this](const httplib::Request&, httplib::Response& response) {
    ExpireTokens();
    response.set_content("{}", kJson);
  });
}

void DevServer::Record(const httplib::Request& request) {
  const std::lock_guard lock(mutex_);
  log_.push_back({request.path, request.body, BearerToken(request)});
}

bool DevServer::Misbehave(const httplib::Request& request, httplib::Response& response) {
  std::unique_lock lock(mutex_);
  const auto found = answers_.contains(request.path) ? answers_.find(request.path) : answers_.find("");
  switch (found == answers_.end() ? Answer::Normal : found->second) {
    case Answer::Normal:
      return true;
    case Answer::Unauthorized:
      response.status = 401;
      return false;
    case Answer::ServerError:
      response.status = 500;
      response.set_content(R"({"error":"the server is down for maintenance"})", kJson);
      return false;
    case Answer::Garbage:
      response.set_content("\x01<html>not what you asked for", "text/html");
      return false;
    case Answer::Nothing:
      // Holds the line until the caller gives up or the server stops.
      stopping_.wait_for(lock, kLongestSilence, [this] { return stopped_; });
      response.status = 503;
      return false;
  }
  return true;
}

bool DevServer::Authorized(const httplib::Request& request, httplib::Response& response) {
  const std::lock_guard lock(mutex_);
  if (tokens_.contains(BearerToken(request))) return true;
  response.status = 401;
  return false;
}

std::string DevServer::NewToken() {
  unsigned char bytes[24];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no secure random bytes");
  std::string token;
  for (const unsigned char byte : bytes) token += fmt::format("{:02x}", byte);
  return token;
}

void DevServer::Login(const httplib::Request& request, httplib::Response& response) {
  // A login names the game, the device and the version.
  const auto info = nlohmann::json::parse(request.body, nullptr, /*allow_exceptions=*/false);
  const auto text = [&](const char* field) {
    const auto found = info.is_object() ? info.find(field) : info.end();
    return found != info.end() && found->is_string() ? found->get<std::string>() : "";
  };
  if (text("appId").empty() || text("deviceId").empty() || text("version").empty()) {
    response.status = 400;
    return;
  }
  LoginResponse reply{.accessToken = NewToken(), .utcTime = UtcTicks(), .userId = "dev-" + text("deviceId")};
  {
    const std::lock_guard lock(mutex_);
    tokens_.insert(reply.accessToken);
    lastToken_ = reply.accessToken;
  }
  response.set_content(ToJson(reply), kJson);
}

void DevServer::EventBatch(const httplib::Request& request, httplib::Response& response) {
  if (!Authorized(request, response)) return;
  const auto batch = nlohmann::json::parse(request.body, nullptr, /*allow_exceptions=*/false);
  if (!batch.is_array()) {
    response.status = 400;
    return;
  }
  eventsAccepted_ += static_cast<int>(batch.size());
  response.set_content("{}", kJson);
}

void DevServer::GiftCode(const httplib::Request& request, httplib::Response& response) {
  GiftCodeRequest asked;
  try {
    asked = FromJson<GiftCodeRequest>(request.body);
  } catch (const std::exception&) {
    response.status = 400;
    return;
  }
  const auto refuse = [&](std::string reason) {
    response.set_content(ToJson(GiftCodeResponse{GiftCodeResponse::kRefused, std::move(reason)}), kJson);
  };
  const std::lock_guard lock(mutex_);
  const auto gift = giftCodes_.find(asked.code);
  if (gift == giftCodes_.end()) return refuse("This code does not exist.");
  if (!redeemed_.emplace(asked.deviceId, asked.code).second)
    return refuse("This code has already been used.");
  GiftCodeSuccess success{.code = 0,
                          .result = {.gift = {.PackID = "gift_" + asked.code,
                                              .PackName = "Gift",
                                              .Items = FromJson<RewardList>(gift->second)},
                                     .message = "Enjoy your gift!"}};
  response.set_content(ToJson(success), kJson);
}

void DevServer::Control(const httplib::Request& request, httplib::Response& response) {
  const std::string path = request.get_param_value("path");
  const auto answer = ParseAnswer(request.get_param_value("answer"));
  if (!answer) {
    response.status = 400;
    response.set_content("answer must be normal, 401, 500, garbage or nothing\n", "text/plain");
    return;
  }
  SetAnswer(*answer, path);
  response.set_content("{}", kJson);
}

}  // namespace mg
