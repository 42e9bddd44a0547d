// The data-consent popup. Consent is taken as given, so the launcher never opens it; built by hand, it keeps
// the player's last answer and closes on it.
#include "engine/host/prefs.h"
#include "engine/scene/stage.h"
#include "services/signin/consent_popup.h"
#include "services/signin/sign_in_view.h"
#include "tests/support/game_test.h"

namespace mg {
namespace {

class ConsentTest : public GameTest {};

TEST_F(ConsentTest, TheLauncherNeverAsks) {
  Start();
  PassOpeningStory();
  WaitFor("Play");
  EXPECT_NE(FindObject<ATTPermissionRequest>(), nullptr) << "it is there, and has run";
  EXPECT_FALSE(IsShown("ConsentPopup"));
}

TEST_F(ConsentTest, EachAnswerReplacesTheLastAndClosesThePopupAtOnce) {
  Start();
  PassOpeningStory();
  WaitFor("Play");
  for (const auto& [button, answer] : {std::pair{"ConsentPopup/Deny", 0}, std::pair{"ConsentPopup/Agree", 1},
                                       std::pair{"ConsentPopup/Deny", 0}}) {
    SCOPED_TRACE(button);
    BuildConsentPopup(stage().ActiveScene());
    WaitFor(button);
    Tap(button);
    EXPECT_EQ(Prefs::GetInt(GDPRPopup::kKey, -1), answer);
    RunFrames(1);
    EXPECT_FALSE(IsShown("ConsentPopup"));
  }
}

}  // namespace
}  // namespace mg
