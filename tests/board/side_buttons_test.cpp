#include "engine/base/geometry.h"
#include "engine/draw/particles.h"
#include "tests/monetization/offer_test.h"

namespace mg {
namespace {

// A screen size and the level of a player who has every side button.
class SideButtonsTest : public OfferTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  SideButtonsTest() { options.device.screenSize = GetParam(); }
};

// The buttons beside the orders stand clear of every customer, however the strip scrolls, and lie whole on
// the screen with their marks, also once the gift and the ads' icon have come and gone.
TEST_P(SideButtonsTest, StandClearOfTheCustomersAndWholeOnTheScreen) {
  OpenBoardAt(100);
  WaitFor("LuckyGift", 3);
  // The gift's sparkles are drawn before its count, never over it.
  const std::vector<Node*> parts = Find("LuckyGift").Children();
  const auto count = std::ranges::find(parts, std::string("Seconds"), &Node::name);
  ASSERT_NE(count, parts.end());
  for (auto part = count; part != parts.end(); ++part) EXPECT_FALSE((*part)->Get<ParticleSystem>());
  Find("InHouseIcon").Find("Tile")->SetActive(true);  // as once a creative has come
  const Rect screen = stage().ActiveScene().WorldRect();
  const Rect strip = Find("OrderStrip").WorldRect();
  const auto expectInPlace = [&](const char* name, bool shown) {
    if (!shown) return;
    const Node& button = Find(name);
    EXPECT_TRUE(screen.Contains(button.WorldRect())) << name;
    EXPECT_FALSE(strip.Overlaps(button.WorldRect())) << name << " lies over the customers";
    for (const Node* child : button.Children()) {
      if (child->IsShown()) EXPECT_TRUE(screen.Contains(child->WorldRect())) << name << "/" << child->name;
    }
  };
  for (const double later : {0.0, 30.0}) {
    RunFor(later);
    SCOPED_TRACE(later);
    expectInPlace("Relax", true);
    expectInPlace("LuckyGift", IsShown("LuckyGift"));
    expectInPlace("InHouseIcon", IsShown("InHouseIcon/Tile"));
    expectInPlace("Tasks", true);
    expectInPlace("Missions", true);
    EXPECT_TRUE(Find("Relax").Find("Badge")->IsShown()) << "a video is ready";
  }
}

INSTANTIATE_TEST_SUITE_P(, SideButtonsTest,
                         testing::Values(glm::ivec2(1080, 1920), glm::ivec2(720, 1280),
                                         glm::ivec2(1080, 2340), glm::ivec2(1536, 2048)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace mg
