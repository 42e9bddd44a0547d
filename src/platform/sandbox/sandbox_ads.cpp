/*
 * Plays test ads through AdScreens and reports how they went. Results of loading and displaying
 * wait in the queue that the owning service delivers on Pump, while closing is reported straight
 * from the screen's callback. An ad is good for one Show, which uses it up even when it fails, so
 * another Load must come before the next.
 */
#include "platform/sandbox/sandbox_ads.h"

#include "engine/host/settings.h"

namespace mg {
namespace {

struct KindInfo {
  const char* setting;
  const char* format;
  double revenue;  // US dollars
};

// In the order of TestAdKind.
constexpr KindInfo kKinds[] = {
    {"rewarded", "REWARDED", 0.012}, {"interstitial", "INTER", 0.006}, {"appOpen", "APPOPEN", 0.003}};
constexpr double kMicrosPerUnit = 1e6;
constexpr char kToldToFail[] = "the sandbox is set to fail";

const KindInfo& InfoOf(TestAdKind kind) { return kKinds[static_cast<int>(kind)]; }
SandboxMode ModeOf(TestAdKind kind) { return SandboxModeOf(InfoOf(kind).setting); }

// "failToShow" is no mode of its own: SandboxModeOf takes it for a service that works, so the ad
// loads and only its Show fails. An ad already on screen has the same effect.
bool FailsToShow(TestAdKind kind) {
  return Settings::GetString(fmt::format("sandbox.{}", InfoOf(kind).setting)) == "failToShow" ||
         Service<AdScreens>().IsAdShowing();
}

void Present(TestAdKind kind, std::function<void(bool)> closed) {
  Service<AdScreens>().ShowAd(kind, Settings::GetNumber("sandbox.adSeconds"), std::move(closed));
}

class TestAppOpenAd : public AppOpenAd, public std::enable_shared_from_this<TestAppOpenAd> {
 public:
  explicit TestAppOpenAd(PendingAnswers& answers) : answers_(answers) {}

  bool CanShow() const override { return !used_ && !Service<AdScreens>().IsAdShowing(); }
  std::string ResponseInfo() const override { return "a test ad"; }

  void Show() override {
    // The queued answers and the screen's callback hold this pointer, so the ad outlives a caller
    // that lets go of it early.
    const auto self = shared_from_this();
    if (std::exchange(used_, true) || FailsToShow(TestAdKind::AppOpen)) {
      return answers_.Add([self] { self->failedToShow(kToldToFail); });
    }
    Present(TestAdKind::AppOpen, [self](bool) { self->closed(); });
    answers_.Add([self] {
      self->opened();
      self->impressionRecorded();
      // Revenue is passed in millionths: 0.003 dollars become 3000.
      self->paid(std::llround(InfoOf(TestAdKind::AppOpen).revenue * kMicrosPerUnit));
    });
  }

 private:
  // The queue of the SandboxAppOpenAds that loaded the ad, which must still exist when Show is
  // called.
  PendingAnswers& answers_;
  bool used_ = false;
};

}  // namespace

void SandboxAdSlot::Load(const std::string& unit) {
  const SandboxMode mode = ModeOf(kind_);
  if (mode == SandboxMode::Silent) return;
  answers_.Add([this, mode, unit] {
    if (mode == SandboxMode::Fails) return loadFailed();
    loadedUnit_ = unit;
    loaded();
  });
}

// Telling the sandbox to misbehave also withholds the ad that it has loaded.
bool SandboxAdSlot::IsReady(const std::string& unit) const {
  return loadedUnit_ == unit && ModeOf(kind_) == SandboxMode::Works;
}

void SandboxAdSlot::Show(const std::string& unit) {
  // IsReady compares with loadedUnit_, so this must be worked out before the reset.
  const bool shows = IsReady(unit) && !FailsToShow(kind_);
  loadedUnit_.reset();
  if (!shows) return answers_.Add([this] { displayFailed(); });
  Present(kind_, [this](bool finished) { OnClosed(finished); });
  answers_.Add([this, unit] {
    displayed();
    revenuePaid({InfoOf(kind_).revenue, "Sandbox", unit, "", InfoOf(kind_).format});
  });
}

void SandboxAdSlot::OnClosed(bool finished) {
  // A reward needs a countdown that ran out, and it comes before hidden, so a listener to hidden
  // can already count on it.
  if (finished && kind_ == TestAdKind::Rewarded) rewarded();
  hidden();
}

void SandboxAdMediation::Initialize(const std::string&, std::function<void()> done) {
  answers_.Add(std::move(done));
}

void SandboxAppOpenAds::Load(const std::string&,
                             std::function<void(std::shared_ptr<AppOpenAd>, AdError)> done) {
  const SandboxMode mode = ModeOf(TestAdKind::AppOpen);
  if (mode == SandboxMode::Silent) return;
  answers_.Add([this, mode, done] {
    if (mode == SandboxMode::Fails) return done(nullptr, kToldToFail);
    done(std::make_shared<TestAppOpenAd>(answers_), std::nullopt);
  });
}

}  // namespace mg
