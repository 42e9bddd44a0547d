// Stands in for the game's own servers on loopback: the backend (login, event batches, gift codes), the
// tracking log, the in-house ads and the cross-promotion campaigns. Tests start it on a free port; a
// developer starts `marigold-devserver` and points the hosts of the settings at it.
//
// Each ad network runs one campaign: an icon, and a picture and a video for either orientation, drawn and
// encoded when the server is made and served under "/creatives/".
//
// It can be told to misbehave, for every call or for one path: answer 401 or 500, send garbage, say nothing
// until the caller gives up, or hold its answers until it is told how to answer them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace mg {

enum class Answer { Normal, Unauthorized, ServerError, Garbage, Nothing, Held };

// Parses "normal", "401", "500", "garbage", "nothing" or "hold".
std::optional<Answer> ParseAnswer(std::string_view word);

class DevServer {
 public:
  struct Received {
    std::string path;
    std::string body;
    std::string token;                               // the bearer token it carried, if any
    std::multimap<std::string, std::string> params;  // of the query, decoded
  };

  DevServer();
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // Listens on 127.0.0.1 and gives the port; 0 picks a free one. Throws when it cannot listen.
  int Start(int port = 0);
  void Stop();
  int Port() const { return port_; }
  std::string Address() const;

  // How the server answers from now on: every call, or only the calls of one path.
  void SetAnswer(Answer answer, const std::string& path = "");
  // Forgets every token handed out, so that the next call that needs one is answered 401.
  void ExpireTokens();
  // A gift code that pays these rewards, as JSON of the reward list: [{"Key":"Coin","Value":"100"}].
  void AddGiftCode(const std::string& code, const std::string& rewardsJson);

  // ---- Ad campaigns.
  static constexpr char kCreatives[] = "/creatives/";
  // The files of the two campaigns, by name.
  std::vector<std::string> CreativeNames() const;
  std::string CreativeBytes(const std::string& name) const;
  // Replaces a file, or adds one, such as a damaged picture.
  void SetCreative(const std::string& name, std::string bytes);
  // Answers the download of that file with a redirect.
  void RedirectCreative(const std::string& name, const std::string& location);
  // A new version of the cross-promotion campaign, which a game then downloads again.
  void SetCampaignVersion(int64_t time);
  // Replaces the reply of "/api/camp/get" or "/api/ads"; "{server}" in it stands for the server's address.
  void SetCampaignReply(const std::string& path, std::string json);

  // What has come in so far, oldest first.
  std::vector<Received> Log() const;
  int Count(const std::string& path) const;
  // The token that the last login handed out; empty before.
  std::string LastIssuedToken() const;
  // Backend events accepted in batches so far.
  int EventsAccepted() const { return eventsAccepted_; }

 private:
  void Route();
  // False when the call has been answered by a fault.
  bool Misbehave(const httplib::Request& request, httplib::Response& response);
  bool Authorized(const httplib::Request& request, httplib::Response& response);
  void Record(const httplib::Request& request);
  std::string NewToken();

  void Login(const httplib::Request& request, httplib::Response& response);
  void EventBatch(const httplib::Request& request, httplib::Response& response);
  void GiftCode(const httplib::Request& request, httplib::Response& response);
  void Control(const httplib::Request& request, httplib::Response& response);
  void Campaigns(const httplib::Request& request, httplib::Response& response);
  void InHouseCampaign(const httplib::Request& request, httplib::Response& response);
  void Creative(const httplib::Request& request, httplib::Response& response);
  std::string Reply(const std::string& path, const std::string& fallback) const;

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<int> eventsAccepted_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable woken_;  // when the server stops, and when it is told to answer otherwise
  bool stopped_ = false;
  std::map<std::string, Answer> answers_;  // by path; "" for every path
  std::set<std::string> tokens_;
  std::string lastToken_;
  std::map<std::string, std::string> giftCodes_;            // code to reward list
  std::set<std::pair<std::string, std::string>> redeemed_;  // device and code
  std::vector<Received> log_;
  std::map<std::string, std::string> creatives_;  // name to bytes
  std::map<std::string, std::string> redirects_;  // name to location
  std::map<std::string, std::string> replies_;    // path to JSON
  int64_t campaignVersion_ = 1;
};

}  // namespace mg
