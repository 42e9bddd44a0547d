/*
 * Runs an HTTP server on a thread of its own and answers the game's calls from built-in replies
 * and state kept in memory. Each route outside "/dev/" takes the same path: Record logs the call,
 * Misbehave may answer it with a fault, and otherwise the handler runs, asking Authorized first
 * where a token is needed. Tokens come from Login, so a client has to log in before those calls.
 * The owner's setters and the server's threads share the state under mutex_, and woken_ releases
 * waiting calls when an answer changes or the server stops.
 */
#include "tools/devserver/dev_server.h"

#include <httplib.h>
#include <chrono>
#include <nlohmann/json.hpp>

#include "core/helpers/utils.h"
#include "core/records/pack.h"
#include "engine/data/record.h"
#include "services/api/gift_code.h"
#include "services/backend/login_info.h"
#include "tools/devserver/creatives.h"

namespace mg {
namespace {

constexpr char kJson[] = "application/json";
// Limits how long a call answered with Nothing can occupy one of the server's threads.
constexpr auto kLongestSilence = std::chrono::seconds(60);
constexpr int64_t kTicksPerSecond = 10'000'000;

// The backend's clock: ticks of 100 ns since 1970.
int64_t UtcTicks() {
  using namespace std::chrono;
  // Cut to whole seconds before scaling, so 1.9 seconds after the epoch gives 10,000,000 ticks,
  // not 19,000,000.
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count() * kTicksPerSecond;
}

// Gives an empty text when the header is missing or has another scheme. The prefix is matched
// exactly, so "bearer" in lower case does not count.
std::string BearerToken(const httplib::Request& request) {
  constexpr std::string_view kBearer = "Bearer ";
  const std::string header = request.get_header_value("Authorization");
  return header.starts_with(kBearer) ? header.substr(kBearer.size()) : "";
}

// The campaigns' files: what the formats of both networks show, in both orientations.
std::map<std::string, std::string> MakeCreatives() {
  using namespace creatives;
  constexpr double kVideoSeconds = 2;
  constexpr int kFps = 15;
  // Each name is "promo_" or "house_" followed by a file of kKinds, because the two lists below
  // build their links that way. A name changed in one place only would make the link end in 404.
  return {
      {"promo_icon.png", EncodePng(Draw(192, 192, kSunrise))},
      {"promo_portrait.png", EncodePng(Draw(540, 900, kSunrise, 0.3))},
      {"promo_landscape.png", EncodePng(Draw(900, 540, kSunrise, 0.7))},
      {"promo_portrait.mp4", EncodeVideo(360, 640, kSunrise, kVideoSeconds, kFps)},
      {"promo_landscape.mp4", EncodeVideo(640, 360, kSunrise, kVideoSeconds, kFps)},
      {"house_icon.png", EncodePng(Draw(192, 192, kSeaside))},
      {"house_portrait.png", EncodePng(Draw(540, 900, kSeaside, 0.3))},
      {"house_landscape.png", EncodePng(Draw(900, 540, kSeaside, 0.7))},
      {"house_portrait.mp4", EncodeVideo(360, 640, kSeaside, kVideoSeconds, kFps)},
      {"house_landscape.mp4", EncodeVideo(640, 360, kSeaside, kVideoSeconds, kFps)},
  };
}

// Both networks number their kinds alike: 1 icon, 4 and 5 pictures, 6 and 7 videos.
constexpr std::pair<int, const char*> kKinds[] = {
    {1, "icon.png"}, {4, "portrait.png"}, {5, "landscape.png"}, {6, "portrait.mp4"}, {7, "landscape.mp4"}};

std::string CampaignList(int64_t version) {
  std::string elements;
  for (const auto& [type, file] : kKinds) {
    // The doubled braces leave a literal {server} in the text, which Reply later replaces with the
    // address. The type is a JSON text here, "1", while InHouseList writes it as a number.
    elements += fmt::format(R"({}{{"type":"{}","url":"{{server}}/creatives/promo_{}","name":"promo_{}"}})",
                            elements.empty() ? "" : ",", type, file, file);
  }
  // The elements go in as an argument, not as part of the format, so the {server} inside them is
  // left as it is.
  return fmt::format(R"({{"code":0,"result":[{{"id":"camp-seaside","pknId":"org.marigold.seaside",)"
                     R"("targetUrl":"https://play.google.com/store/apps/details?id=org.marigold.seaside",)"
                     R"("arrImages":[{}],"time":{}}}]}})",
                     elements, version);
}

std::string InHouseList() {
  std::string ads;
  for (const auto& [type, file] : kKinds) {
    ads += fmt::format(R"({}{{"type":{},"url":"{{server}}/creatives/house_{}","name":"house_{}"}})",
                       ads.empty() ? "" : ",", type, file, file);
  }
  return fmt::format(R"({{"id":"house-bistro","ads":[{}],"targetUrl":"https://marigold.example/bistro"}})",
                     ads);
}

// Made once for all the servers of a run.
const std::map<std::string, std::string>& Creatives() {
  // The first caller pays for the encoding; should several threads arrive at once, the others wait
  // until it is done.
  static const std::map<std::string, std::string> made = MakeCreatives();
  return made;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement that contains `from` is not
  // replaced again. `from` must not be empty, or the loop would not end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

std::optional<Answer> ParseAnswer(std::string_view word) {
  if (word == "normal") return Answer::Normal;
  if (word == "401") return Answer::Unauthorized;
  if (word == "500") return Answer::ServerError;
  if (word == "garbage") return Answer::Garbage;
  if (word == "nothing") return Answer::Nothing;
  if (word == "hold") return Answer::Held;
  return std::nullopt;
}

// creatives_ is a copy of the shared set, so SetCreative changes the files of this server alone.
DevServer::DevServer() : server_(std::make_unique<httplib::Server>()), creatives_(Creatives()) {
  AddGiftCode("MARIGOLD", R"([{"Key":"Coin","Value":"200"},{"Key":"Gem","Value":"20"}])");
  AddGiftCode("SWEETTOOTH", R"([{"Key":"Energy","Value":"50"}])");
  Route();
}

DevServer::~DevServer() { Stop(); }

int DevServer::Start(int port) {
  // A fixed port that cannot be bound becomes -1, which is also what bind_to_any_port gives on
  // failure, so one check covers both cases.
  port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                    : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
  if (port_ <= 0) throw std::runtime_error(fmt::format("cannot listen on 127.0.0.1:{}", port));
  // The port is bound before the thread starts, so a failure reaches the caller as an exception.
  // The wait that follows matters to Stop: httplib's stop() does nothing until the loop is
  // running, and a Stop that came too early would then join a thread that never ends.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port_;
}

// Calls waiting in Misbehave are released first, because the listening thread ends only when its
// workers have finished, and join would otherwise wait for them. A second call, such as the
// destructor's after an explicit Stop, finds no thread left to join.
void DevServer::Stop() {
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  woken_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string DevServer::Address() const { return fmt::format("http://127.0.0.1:{}", port_); }

void DevServer::SetAnswer(Answer answer, const std::string& path) {
  {
    const std::lock_guard lock(mutex_);
    answers_[path] = answer;
  }
  // Held calls look up their answer again on this signal.
  woken_.notify_all();
}

void DevServer::ExpireTokens() {
  const std::lock_guard lock(mutex_);
  tokens_.clear();
}

// Adding a known code replaces its rewards but leaves redeemed_ alone, so a device that has used
// the code is still refused. The JSON is not parsed until somebody redeems the code.
void DevServer::AddGiftCode(const std::string& code, const std::string& rewardsJson) {
  const std::lock_guard lock(mutex_);
  giftCodes_[code] = rewardsJson;
}

// Returns a copy, because the server's threads may append to the log while the caller reads.
std::vector<DevServer::Received> DevServer::Log() const {
  const std::lock_guard lock(mutex_);
  return log_;
}

// Counts calls of exactly this path, the query left out. Calls that were answered with a fault
// count too, since they are logged before Misbehave runs.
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
    // The method is captured by value, because the server keeps the handler long after Route has
    // returned. The handlers below copy the small lambdas for the same reason.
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
  server_->Get("/api/ads", handle(&DevServer::InHouseCampaign));
  server_->Post("/api/ads/action", [=, this](const httplib::Request& request, httplib::Response& response) {
    Record(request);
    if (Misbehave(request, response)) authorizedNothing(request, response);
  });
  server_->Get("/api/camp/get", handle(&DevServer::Campaigns));
  // Matches a single path segment and captures it for Creative; a name with a slash in it finds no
  // route.
  server_->Get(R"(/creatives/([^/]+))", handle(&DevServer::Creative));
  server_->Post("/api/camp/update", [=, this](const httplib::Request& request, httplib::Response& response) {
    Record(request);
    if (Misbehave(request, response)) nothingToRead(request, response);
  });
  // The controls read no body, so that a POST that has none and gives no length is answered at once
  // rather than once the server has waited for the body to end.
  server_->Post("/dev/answer", [this](const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader&) { Control(request, response); });
  server_->Post("/dev/expire",
                [this](const httplib::Request&, httplib::Response& response, const httplib::ContentReader&) {
                  ExpireTokens();
                  response.set_content("{}", kJson);
                });
}

void DevServer::Record(const httplib::Request& request) {
  const std::lock_guard lock(mutex_);
  log_.push_back(
      {request.path, request.body, BearerToken(request), {request.params.begin(), request.params.end()}});
}

bool DevServer::Misbehave(const httplib::Request& request, httplib::Response& response) {
  // A unique_lock, since waiting on woken_ has to release the mutex. Otherwise SetAnswer and Stop
  // could not get in to end the wait.
  std::unique_lock lock(mutex_);
  // Looked up afresh on each use, so a held call gets the answer that is set when it wakes. An
  // entry for the path wins over the general one, even when it is Normal: with "" at 500 and
  // "/api/ads" at normal, "/api/ads" still works.
  const auto answer = [&] {
    const auto found = answers_.contains(request.path) ? answers_.find(request.path) : answers_.find("");
    return found == answers_.end() ? Answer::Normal : found->second;
  };
  woken_.wait(lock, [&] { return stopped_ || answer() != Answer::Held; });
  // A stopping server treats each call as Nothing, and the wait in that case then ends at once
  // with 503.
  switch (stopped_ ? Answer::Nothing : answer()) {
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
      woken_.wait_for(lock, kLongestSilence, [this] { return stopped_; });
      response.status = 503;
      return false;
    case Answer::Held:
      break;  // waited out above
  }
  return true;
}

// On refusal the 401 is already set, so a handler just returns. It locks mutex_ itself and must be
// called before the handler does, because std::mutex cannot be locked twice by one thread.
bool DevServer::Authorized(const httplib::Request& request, httplib::Response& response) {
  const std::lock_guard lock(mutex_);
  if (tokens_.contains(BearerToken(request))) return true;
  response.status = 401;
  return false;
}

std::string DevServer::NewToken() {
  constexpr int kTokenLength = 48;
  return Utils::GenerateRandomString(kTokenLength);
}

void DevServer::Login(const httplib::Request& request, httplib::Response& response) {
  // A login names the game, the device and the version.
  const auto info = nlohmann::json::parse(request.body, nullptr, /*allow_exceptions=*/false);
  // Gives an empty text for a field that is absent or not a text, and for each field when the body
  // is broken JSON or no object. All these cases therefore end in the same 400 below.
  const auto text = [&](const char* field) {
    const auto found = info.is_object() ? info.find(field) : info.end();
    return found != info.end() && found->is_string() ? found->get<std::string>() : "";
  };
  if (text("appId").empty() || text("deviceId").empty() || text("version").empty()) {
    response.status = 400;
    return;
  }
  // The user id follows from the device, so device "abc" is "dev-abc" at each login, while the
  // token is made anew.
  LoginResponse reply{.accessToken = NewToken(), .utcTime = UtcTicks(), .userId = "dev-" + text("deviceId")};
  {
    // The token is registered before the reply goes out, so the client's next call cannot arrive
    // ahead of it. Earlier tokens stay valid until ExpireTokens.
    const std::lock_guard lock(mutex_);
    tokens_.insert(reply.accessToken);
    lastToken_ = reply.accessToken;
  }
  response.set_content(ToJson(reply), kJson);
}

void DevServer::EventBatch(const httplib::Request& request, httplib::Response& response) {
  if (!Authorized(request, response)) return;
  const auto batch = nlohmann::json::parse(request.body, nullptr, /*allow_exceptions=*/false);
  // With exceptions turned off, broken JSON parses to a discarded value, which is no array either
  // and gets the same 400.
  if (!batch.is_array()) {
    response.status = 400;
    return;
  }
  // Counts events, not batches: an array of three adds 3. The counter is atomic because mutex_ is
  // not held here.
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
  // A refusal is an ordinary reply whose body carries the reason; 400 is kept for a body that
  // cannot be read.
  const auto refuse = [&](std::string reason) {
    response.set_content(ToJson(GiftCodeResponse{GiftCodeResponse::kRefused, std::move(reason)}), kJson);
  };
  const std::lock_guard lock(mutex_);
  const auto gift = giftCodes_.find(asked.code);
  // Checked before redeemed_ is touched, so trying an unknown code leaves no mark. If the code is
  // added later, the same device can still use it.
  if (gift == giftCodes_.end()) return refuse("This code does not exist.");
  // One step both checks and marks: emplace reports false when this device has already used this
  // code. Other devices may still redeem it.
  if (!redeemed_.emplace(asked.deviceId, asked.code).second)
    return refuse("This code has already been used.");
  GiftCodeSuccess success{.code = 0,
                          .result = {.gift = {.PackID = "gift_" + asked.code,
                                              .PackName = "Gift",
                                              .Items = FromJson<RewardList>(gift->second)},
                                     .message = "Enjoy your gift!"}};
  response.set_content(ToJson(success), kJson);
}

std::vector<std::string> DevServer::CreativeNames() const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const auto& [name, bytes] : creatives_) names.push_back(name);
  return names;
}

// An unknown name gives an empty text, where a download of it would get 404.
std::string DevServer::CreativeBytes(const std::string& name) const {
  const std::lock_guard lock(mutex_);
  const auto found = creatives_.find(name);
  return found == creatives_.end() ? "" : found->second;
}

void DevServer::SetCreative(const std::string& name, std::string bytes) {
  const std::lock_guard lock(mutex_);
  creatives_[name] = std::move(bytes);
}

void DevServer::RedirectCreative(const std::string& name, const std::string& location) {
  const std::lock_guard lock(mutex_);
  redirects_[name] = location;
}

// Goes out as the "time" of the built-in reply. A reply set with SetCampaignReply carries whatever
// time its own text holds.
void DevServer::SetCampaignVersion(int64_t time) {
  const std::lock_guard lock(mutex_);
  campaignVersion_ = time;
}

void DevServer::SetCampaignReply(const std::string& path, std::string json) {
  const std::lock_guard lock(mutex_);
  replies_[path] = std::move(json);
}

// Reads replies_ without locking, so the caller must hold mutex_. The address is filled in at each
// call because the port is not known until Start has bound it.
std::string DevServer::Reply(const std::string& path, const std::string& fallback) const {
  const auto found = replies_.find(path);
  return ReplaceAll(found == replies_.end() ? fallback : found->second, "{server}", Address());
}

void DevServer::Campaigns(const httplib::Request& request, httplib::Response& response) {
  // This list asks for an app id but no token, unlike the in-house one.
  if (request.get_param_value("appId").empty()) {
    response.status = 400;
    return;
  }
  const std::lock_guard lock(mutex_);
  response.set_content(Reply(request.path, CampaignList(campaignVersion_)), kJson);
}

void DevServer::InHouseCampaign(const httplib::Request& request, httplib::Response& response) {
  if (!Authorized(request, response)) return;
  const std::lock_guard lock(mutex_);
  response.set_content(Reply(request.path, InHouseList()), kJson);
}

void DevServer::Creative(const httplib::Request& request, httplib::Response& response) {
  const std::string name = request.matches[1];
  const std::lock_guard lock(mutex_);
  // Looked up first, so a redirect wins over a file of the same name and also works for a name
  // that has no file.
  if (const auto redirect = redirects_.find(name); redirect != redirects_.end()) {
    response.set_redirect(redirect->second);
    return;
  }
  const auto found = creatives_.find(name);
  if (found == creatives_.end()) {
    response.status = 404;
    return;
  }
  // The type follows the ending alone: a file added under a name that does not end in ".mp4" is
  // sent as a PNG, whatever its bytes are.
  response.set_content(found->second, name.ends_with(".mp4") ? "video/mp4" : "image/png");
}

// Reached without Record or Misbehave, so the server can be set right even while each other call
// is held or failing, and these calls stay out of the log. With answer=500 and path=/api/ads only
// that path fails; without a path the answer applies to every path that has none of its own.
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
