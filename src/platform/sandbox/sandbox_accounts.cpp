/*
 * Answers sign-in, cloud and secure-storage calls from settings and local files. Calls with a
 * callback look up their mode at once; a silent service drops the call, any other queues an answer
 * for the next Pump, so no callback runs inside the call that asked for it. Cloud records go
 * through ReadRecord, WriteRecord and RemoveRecord, which must agree on the folder and the file
 * name. Secure storage has no queue and works on its file directly.
 */
#include "platform/sandbox/sandbox_accounts.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/host/data_folder.h"
#include "engine/host/settings.h"

namespace mg {
namespace {

constexpr std::string_view kFacebookFile = "sandbox/facebook.json";
constexpr std::string_view kSecureFile = "sandbox/secure_storage.json";
constexpr char kAppleUser[] = "sandbox.apple.user";
constexpr char kFailed[] = "The sandbox is set to fail.";
constexpr size_t kLongestKey = 64;

// Sixteen random bytes become 32 hex digits, two for each byte, so a token with the prefix "fb-"
// is 35 characters long. It throws rather than give a token that is not random.
std::string NewToken(std::string_view prefix) {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no secure random bytes");
  std::string token(prefix);
  for (const unsigned char byte : bytes) token += fmt::format("{:02x}", byte);
  return token;
}

// The folder of the cloud's records; empty for the data folder's own.
std::string CloudFolder() { return Settings::GetString("sandbox.cloudFolder"); }

// The key becomes part of a file name, so path separators and dots are barred: "save_1" passes,
// "a/b" does not, nor does a key of 65 characters.
bool IsPlainKey(std::string_view key) {
  return !key.empty() && key.size() <= kLongestKey &&
         std::ranges::all_of(key, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

std::optional<std::string> ReadRecord(const std::string& key) {
  const std::string name = "sandbox/cloud/" + key + ".json";
  if (CloudFolder().empty()) return Host::Current().Data().Read(name);
  return ReadFile(CloudFolder() + "/" + key + ".json");
}

bool WriteRecord(const std::string& key, const std::string& json) {
  if (CloudFolder().empty()) return Host::Current().Data().Write("sandbox/cloud/" + key + ".json", json);
  std::error_code error;
  std::filesystem::create_directories(CloudFolder(), error);
  return ReplaceFile(CloudFolder() + "/" + key + ".json", json);
}

bool RemoveRecord(const std::string& key) {
  if (CloudFolder().empty()) return Host::Current().Data().Remove("sandbox/cloud/" + key + ".json");
  std::error_code error;
  // A record that does not exist sets no error, so removing it counts as success.
  std::filesystem::remove(std::filesystem::path(CloudFolder()) / (key + ".json"), error);
  return !error;
}

}  // namespace

// ---- Facebook

void SandboxFacebookLogin::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
  if (SandboxModeOf("facebook") == SandboxMode::Silent) return;
  answers_.Add([this, onInitComplete] {
    initialized_ = true;
    // The file holds only a marker, so a remembered player gets a new token here, when the answer
    // is delivered.
    if (ReadTextMap(kFacebookFile).contains("signedIn")) token_ = NewToken("fb-");
    if (onInitComplete) onInitComplete();
  });
}

void SandboxFacebookLogin::LogInWithReadPermissions(std::vector<std::string>,
                                                    std::function<void(Result)> done) {
  const SandboxMode mode = SandboxModeOf("facebook");
  if (mode == SandboxMode::Silent) return;
  answers_.Add([this, mode, done] {
    if (mode == SandboxMode::Fails) return done({.error = kFailed});
    token_ = NewToken("fb-");
    WriteTextMap(kFacebookFile, {{"signedIn", "1"}});
    done({});
  });
}

// Works at once in every mode. Without the marker, the next Init makes no token.
void SandboxFacebookLogin::LogOut() {
  token_.clear();
  Host::Current().Data().Remove(kFacebookFile);
}

// ---- Apple

bool SandboxAppleSignIn::IsSupported() const { return Settings::GetString("sandbox.apple") != "unsupported"; }

void SandboxAppleSignIn::GetCredentialState(std::string userId, std::function<void(CredentialState)> done,
                                            std::function<void(Error)> failed) {
  const SandboxMode mode = SandboxModeOf("apple");
  if (mode == SandboxMode::Silent) return;
  answers_.Add([=] {
    if (mode == SandboxMode::Fails) return failed({"Failed", kFailed});
    // The empty id is ruled out first, since it would match a setting that is empty too.
    const bool known = !userId.empty() && userId == Settings::GetString(kAppleUser);
    done(known ? CredentialState::Authorized : CredentialState::NotFound);
  });
}

void SandboxAppleSignIn::LoginWithAppleId(std::string, std::function<void(Credential)> done,
                                          std::function<void(Error)> failed) {
  const SandboxMode mode = SandboxModeOf("apple");
  if (mode == SandboxMode::Silent) return;
  answers_.Add([=] {
    if (mode == SandboxMode::Fails) return failed({"Canceled", kFailed});
    // The user id comes from the setting while both tokens are new, so a later GetCredentialState
    // with this id finds it authorized as long as the setting stands.
    done({Settings::GetString(kAppleUser), NewToken("apple-id-"), NewToken("apple-code-")});
  });
}

// ---- The cloud

void SandboxCloudAuth::SignInWithCredential(Credential credential, std::function<void(Result)> done) {
  const SandboxMode mode = SandboxModeOf("cloudAuth");
  if (mode == SandboxMode::Silent) return;
  answers_.Add([this, mode, credential = std::move(credential), done] {
    if (mode == SandboxMode::Fails) return done({.error = kFailed});
    if (credential.token.empty()) return done({.error = "The credential holds no token."});
    // Any credential with a token signs in the same account. The user is held in memory only, so a
    // new launch starts signed out.
    user_ = User{Settings::GetString("sandbox.account"), "Test Baker"};
    done({.user = *user_});
  });
}

void SandboxCloudDatabase::Get(std::string key, std::function<void(Read)> done) {
  const SandboxMode mode = SandboxModeOf("cloudDatabase");
  if (mode == SandboxMode::Silent) return;
  answers_.Add([mode, key = std::move(key), done] {
    if (mode == SandboxMode::Fails) return done({.error = kFailed});
    if (!IsPlainKey(key)) return done({.error = "The key is not a plain name."});
    // The file is read when the answer is delivered, so a Set made after this Get but before the
    // Pump is already seen.
    done({.value = ReadRecord(key)});
  });
}

// There is no callback, so a failing and a silent service look alike to the caller: the record is
// dropped. A working one writes before returning.
void SandboxCloudDatabase::Set(std::string key, std::string json) {
  if (SandboxModeOf("cloudDatabase") != SandboxMode::Works) return;
  if (!IsPlainKey(key) || !WriteRecord(key, json)) log::Warning("The cloud could not keep the record");
}

void SandboxCloudDatabase::Remove(std::string key, std::function<void(std::string)> done) {
  const SandboxMode mode = SandboxModeOf("cloudDatabase");
  if (mode == SandboxMode::Silent) return;
  answers_.Add([mode, key = std::move(key), done] {
    if (mode == SandboxMode::Fails) return done(kFailed);
    if (!IsPlainKey(key) || !RemoveRecord(key)) return done("The record could not be removed.");
    done("");
  });
}

// ---- Secure storage

std::optional<std::string> SandboxSecureStorage::Get(const std::string& key) const {
  const TextMap values = ReadTextMap(kSecureFile);
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

void SandboxSecureStorage::Set(const std::string& key, std::string value) {
  // The whole map is written back below, so the other entries have to be read first.
  TextMap values = ReadTextMap(kSecureFile);
  values.insert_or_assign(key, std::move(value));
  WriteTextMap(kSecureFile, values);
  // A new file is made owner-only; a temporary file left by a crash would keep its own mode.
  namespace fs = std::filesystem;
  std::error_code error;
  fs::permissions(Host::Current().Data().PathOf(kSecureFile), fs::perms::owner_read | fs::perms::owner_write,
                  error);
}

}  // namespace mg
