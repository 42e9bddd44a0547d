/*
 * Plans the campaign from the design and compares the shipped tables and texts with what the
 * content tools derive from it. The fixture reads and plans afresh for each test, so one can alter
 * a copy and compare the two plans.
 */
#include <nlohmann/json.hpp>

#include "tests/support/base_test.h"
#include "tools/content/pace.h"
#include "tools/content/tables.h"
#include "tools/content/texts.h"

namespace mg::content {
namespace {

class DesignTest : public testing::Test {
 protected:
  Design design = ReadDesign(AssetPath("../design"));
  Campaign campaign = PlanCampaign(design);
};

TEST_F(DesignTest, TheShippedTablesAndTextsAreTrueToIt) {
  for (const auto& [name, table] : DeriveTables(design, campaign)) {
    EXPECT_TRUE(ReadJson(AssetPath("tables/" + name + ".json")) == table) << name << ": run marigold-content";
  }
  for (const auto& language : std::filesystem::directory_iterator(AssetPath("text"))) {
    const Json texts = ReadJson(language);
    // Deriving the texts again must change nothing; any difference means that the shipped file is
    // out of date.
    EXPECT_TRUE(WithDerivedTexts(texts, design, campaign) == texts) << language << ": run marigold-content";
  }
}

TEST_F(DesignTest, TheOpeningNeedsNoRefillOfEnergy) {
  // The list counts from 0, so index 4 is the fifth entry.
  EXPECT_LT(EstimatePace(design, campaign).at(5 - 1).energySpent, design.pace.energyPerSitting);
}

TEST_F(DesignTest, ThePaceSetsTheLengthOfTheGameAndLeavesTheTitlesAlone) {
  Design longer = design;
  for (auto& [level, worth] : longer.pace.worth) worth *= 1.5;
  const Campaign longerCampaign = PlanCampaign(longer);

  const double stretch = EstimatePace(longer, longerCampaign).back().energySpent /
                         EstimatePace(design, campaign).back().energySpent;
  // Half as much worth again must give between 1.35 and 1.65 times the energy.
  EXPECT_NEAR(stretch, 1.5, 0.15);
  const Json texts = ReadJson(AssetPath("text/en.json"));
  EXPECT_TRUE(WithDerivedTexts(texts, longer, longerCampaign) == WithDerivedTexts(texts, design, campaign));
}

}  // namespace
}  // namespace mg::content
