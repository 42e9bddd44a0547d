/*
 * Bakes small asset trees, written to a temporary root, and reads the index and atlas pages back
 * from disk to check trimming, colours, looks, caching and error messages. The Baker fixture
 * carries these tests: Put writes a source, Bake runs the whole bake, and Entry and Texel look up
 * the result. The remaining tests call the page packer and the sound mixer directly, with no files
 * at all.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/bake/art/packer.h"
#include "tools/bake/baker.h"
#include "tools/bake/sound/mixer.h"

namespace mg::bake {
namespace {

using Json = nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Spans 4 to 12 in the default 20 unit view box, which leaves an empty rim for the baker to trim.
constexpr const char* kRedSquare = R"(<rect x="4" y="4" width="8" height="8" fill="red"/>)";

// `root` becomes the attributes of the svg tag, so passing "" yields a drawing without a viewBox.
std::string Drawing(std::string_view body, std::string_view root = R"(viewBox="0 0 20 20")") {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", root, body);
}

// `settings` is pasted in front of "tracks", so text passed there must end with a comma, as in
// "tempo": 120, for the result to parse.
std::string Tune(std::string_view notes, std::string_view settings = "") {
  return fmt::format(R"({{{} "tracks": [{{"instrument": "bell", "notes": "{}"}}]}})", settings, notes);
}

// Sources, output and cache sit side by side under one root, which each test has to itself. Entry
// and Texel parse the index anew at each call, so they show the latest bake.
class Baker : public testing::Test {
 protected:
  Baker() {
    std::string name = testing::TempDir() + "bake-XXXXXX";
    root = mkdtemp(name.data());
  }
  ~Baker() override { fs::remove_all(root); }

  void Put(const std::string& name, std::string_view text) {
    const fs::path file = root / "assets" / name;
    fs::create_directories(file.parent_path());
    WriteFile(file, text);
  }

  // How many atlases and sounds were out of date.
  std::pair<int, int> Bake(const std::string& version = "1") {
    // The Cache object is new at each call but its folder stays, so whatever a second bake skips
    // was remembered on disk.
    const BakeReport report = BakeAssets(root / "assets", root / "out", Cache(root / "cache", version));
    return {report.atlases, report.sounds};
  }

  Json Index() const { return Json::parse(ReadFile(root / "out/atlases/index.json")); }

  Json Entry(const std::string& name) const {
    // The index is a named variable of the loop because the range refers into it; a temporary
    // would be gone before the first sprite was read.
    for (const Json index = Index(); const Json& sprite : index["sprites"]) {
      if (sprite["name"] == name) return sprite;
    }
    // Becomes a JSON null, which the tests ask for with is_null().
    return nullptr;
  }

  // A region starts with its page number, left and top. The offsets count from that corner, so -1
  // reaches the texel just outside it.
  Pixel Texel(const Json& region, int x, int y) const {
    const std::string page = Index()["pages"][region[0].get<int>()]["file"];
    return DecodePng(ReadFile(root / "out/atlases" / page))
        .At(region[1].get<int>() + x, region[2].get<int>() + y);
  }

  fs::path root;
};

TEST_F(Baker, TrimsBleedsAndGreysWithStraightAlpha) {
  Put("art/A/first.svg", Drawing(kRedSquare));
  Put("art/B/atlas.json", R"({"scale": 2, "grey": true})");
  // The view starts at (-6, -10), so the drawing's zero lies at (6, 10) from the corner and the
  // rectangle covers 6 to 15 by 10 to 15. At scale 2 a texel is half a unit, and one texel of
  // margin makes the content 5.5, 9.5 to 15.5, 15.5: ten units, or 20 texels, wide.
  Put("art/B/deep/glass.svg",
      Drawing(R"(<rect width="9" height="5" fill="red" opacity=".5"/>)", R"(viewBox="-6 -10 20 20")"));
  Bake();

  const Json glass = Entry("glass");
  EXPECT_EQ(glass["size"], Json({20, 20}));
  EXPECT_EQ(glass["origin"], Json({6, 10}));
  EXPECT_EQ(glass["content"], Json({5.5, 9.5, 15.5, 15.5}));
  EXPECT_EQ(glass["region"][3], 20);
  EXPECT_EQ(glass["grey"][3], 15);
  // With straight alpha the half-transparent red keeps its full 255; premultiplied it would be
  // about 128.
  EXPECT_EQ(Texel(glass["region"], 5, 5), (Pixel{255, 0, 0, 128}));
  // The margin is fully transparent but still red, so smoothing at the edge blends in no black.
  EXPECT_EQ(Texel(glass["region"], 0, 0), (Pixel{255, 0, 0, 0}));
  // Red's share of the brightness is 0.299, and 0.299 * 255 rounds to 76.
  EXPECT_EQ(Texel(glass["grey"], 5, 5), (Pixel{76, 76, 76, 128}));
  EXPECT_NE(glass["grey"][0], glass["region"][0]) << "a scene that shows no grey loads no grey page";
  EXPECT_FALSE(Entry("first").contains("grey"));
}

TEST_F(Baker, KeepsSolidEdgesSolidAndNineSlicesWhole) {
  // Eight units at scale 1.3 come to 10.4 texels, so the edge does not fall on a texel border, yet
  // no edge texel may turn out half-transparent.
  Put("art/A/white.svg",
      Drawing(R"(<rect width="8" height="8" fill="#fff"/>)", R"(viewBox="0 0 8 8" data-scale="1.3")"));
  Put("art/A/frame.svg", Drawing(kRedSquare, R"(viewBox="0 0 20 20" data-slice="1 2 3 4")"));
  Bake();

  // Texel -1 lies outside the region and must repeat the edge, so that sampling across the border
  // stays solid.
  for (const int at : {-1, 0, 9, 10})
    EXPECT_EQ(Texel(Entry("white")["region"], at, at), (Pixel{255, 255, 255, 255}));
  // The square alone would be trimmed to its surroundings; a sliced sprite keeps its whole box, as
  // the slice widths are measured from the box's edges.
  EXPECT_EQ(Entry("frame")["content"], Json({0, 0, 20, 20}));
  EXPECT_EQ(Entry("frame")["slice"], Json({1, 2, 3, 4}));
}

TEST_F(Baker, BakesEachLookAndSharesEqualOnes) {
  // Each stylesheet beside the drawing makes a sprite of its own, named drawing.stylesheet, and
  // none is made under the bare name. The rug's folder has no stylesheet, so the rug keeps its
  // plain name.
  Put("art/A/table.svg", Drawing(R"(<rect class="top" width="9" height="9"/>)"));
  Put("art/A/blue.css", ".top{fill:blue}");
  Put("art/A/twin.css", ".top{fill:#00f}");
  Put("art/A/gone.css", ".top{display:none}");
  Put("art/A/plain/rug.svg", Drawing(kRedSquare));
  Bake();

  EXPECT_EQ(Texel(Entry("table.blue")["region"], 3, 3), (Pixel{0, 0, 255, 255}));
  // blue and #00f paint the same picture, so both names share one place on the page.
  EXPECT_EQ(Entry("table.blue")["region"], Entry("table.twin")["region"]);
  // A look that paints nothing keeps its entry, with a region of zeros.
  EXPECT_EQ(Entry("table.gone")["region"], Json({0, 0, 0, 0, 0}));
  EXPECT_FALSE(Entry("rug").is_null());
  EXPECT_TRUE(Entry("table").is_null());
}

TEST_F(Baker, RedoesOnlyWhatChangedAndDropsWhatWasRemoved) {
  Put("art/A/a.svg", Drawing(kRedSquare));
  Put("art/B/b.svg", Drawing(kRedSquare));
  Put("sound/ding.json", Tune("C5:0.1"));
  Put("tables/items.json", "[]");
  EXPECT_EQ(Bake(), std::pair(2, 1));
  EXPECT_EQ(Bake(), std::pair(0, 0));
  EXPECT_EQ(ReadFile(root / "out/tables/items.json"), "[]");
  // A new version puts everything out of date, though no source has changed.
  EXPECT_EQ(Bake("2"), std::pair(2, 1));

  Put("art/B/b.svg", Drawing(R"(<rect width="20" height="20" fill="blue"/>)"));
  // The sound's source is untouched; the missing output alone must get it baked again.
  fs::remove(root / "out/sound/ding.wav");
  EXPECT_EQ(Bake("2"), std::pair(1, 1));

  for (const char* name : {"art/A", "sound", "tables"}) fs::remove_all(root / "assets" / name);
  Bake("2");
  EXPECT_TRUE(Entry("a").is_null());
  // With the first atlas gone the list of pages is shorter, and the page number in b's region must
  // still lead to b's picture.
  EXPECT_EQ(Texel(Entry("b")["region"], 5, 5), (Pixel{0, 0, 255, 255}));
  for (const char* name : {"atlases/A_0.png", "sound/ding.wav", "tables"}) {
    // symlink_status does not follow links, so a link whose target is gone would still count as
    // left behind.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "out" / name))) << name;
  }
}

TEST_F(Baker, NamesTheFileAndTheFault) {
  // Each row holds a file, its text and a part of the expected message. The file is removed after
  // its turn, so each bake meets a single fault.
  const std::array<std::string, 3> cases[] = {
      {"art/B/good.svg", Drawing(kRedSquare), "already taken"},
      {"art/A/torn.svg", "<svg><g></svg>", "XML"},
      {"art/A/boxless.svg", Drawing("", ""), "viewBox"},
      {"art/A/slice.svg", Drawing("", R"(viewBox="0 0 9 9" data-slice="1 2 3")"), "four numbers"},
      {"art/A/huge.svg", Drawing("", R"(viewBox="0 0 9000 9")"), "too large"},
      {"art/A/atlas.json", R"({"scale": "big"})", "number"},
      {"sound/pitch.json", Tune("C4 H4"), "'H4' is not a pitch"},
      {"sound/bar.json", Tune("C4:3 |"), "wrong length"},
  };
  // Makes the first case a clash: a sprite's name must be unique across atlases, not just within
  // its folder.
  Put("art/A/good.svg", Drawing(kRedSquare));
  for (const auto& [file, text, fault] : cases) {
    Put(file, text);
    EXPECT_THAT([&] { Bake(); }, ThrowsMessage<SourceError>(AllOf(HasSubstr(file), HasSubstr(fault))));
    fs::remove(root / "assets" / file);
  }
}

TEST(BakePacker, OverflowsToMorePagesWithoutOverlapOrSplitGroups) {
  constexpr int kSide = 128;
  std::vector<RegionGroup> groups;
  // Widths run from 10 to 59 and heights from 10 to 49. For i = 9, 63 % 50 gives a width of 23 and
  // 99 % 40 a height of 29. The second rectangle makes each group a pair that must share a page.
  for (int i = 0; i < 40; ++i) groups.push_back({{0, 0, 10 + i * 7 % 50, 10 + i * 11 % 40}, {0, 0, 12, 9}});
  const auto pages = PackPages(groups, kSide, 1);

  EXPECT_GT(pages.size(), 1u);
  size_t placed = 0;
  for (const PageLayout& page : pages) {
    ASSERT_LE(std::max(page.width, page.height), kSide);
    Image used(page.width, page.height);
    // A page owns a run of consecutive groups, so the runs must add up to the number of groups.
    for (const RegionGroup& group : std::span(groups).subspan(page.firstGroup, page.groupCount)) {
      ++placed;
      for (const auto [left, top, width, height] : group) {
        ASSERT_TRUE(left > 0 && top > 0 && left + width < page.width && top + height < page.height);
        // Alpha serves as a counter: each region marks its texels and a rim of one around them,
        // and a texel marked twice fails. The bounds checked before keep the rim inside the page.
        for (int y = top - 1; y <= top + height; ++y) {
          for (int x = left - 1; x <= left + width; ++x) ASSERT_EQ(used.At(x, y).a++, 0);
        }
      }
    }
  }
  EXPECT_EQ(placed, groups.size());
}

TEST(BakeSound, ReadsLengthsRestsChordsAndGlides) {
  // At tempo 120 a beat is half a second. A4 takes two beats, the rest takes over that length, and
  // the chord starts at 2 s and lasts half a second, which makes 2.5. The chord counts as two
  // notes, the second gliding from C#5 to Bb5.
  const Score score = ParseScore(Tune("A4:2 - A3+C#5>Bb5:1@0.5", R"("tempo": 120,)"), "tune");
  const auto& notes = score.tracks.at(0).notes;
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(score.seconds, 2.5);
  EXPECT_EQ(notes[1].tone.fromHertz, 220);
  EXPECT_EQ(notes[2].start, 2);
  EXPECT_EQ(notes[2].strength, 0.5);
  EXPECT_NEAR(notes[2].tone.fromHertz, 554.37, 0.01);
  EXPECT_NEAR(notes[2].tone.toHertz, 932.33, 0.01);
}

TEST(BakeSound, AnEffectNeitherClicksNorClips) {
  // Starting and ending on zero leaves no jump to be heard as a click. Three notes at once must
  // stay below full level without becoming faint.
  const Samples left = Mix(ParseScore(Tune("C4+E4+G4:0.1", R"("loudness": 0,)"), "tune"))[0];
  EXPECT_EQ(left.front(), 0);
  EXPECT_EQ(left.back(), 0);
  EXPECT_THAT(std::ranges::max(left), AllOf(testing::Gt(0.3), testing::Lt(1)));
  EXPECT_GT(std::ranges::min(left), -1);
}

TEST(BakeSound, ALoopPlayedTwiceIsTheTuneWrittenTwice) {
  const Samples once = Mix(ParseScore(Tune("C4:0.25 G4", R"("loop": true,)"), "tune"))[0];
  const Samples twice = Mix(ParseScore(Tune("C4:0.25 G4 C4 G4", R"("loop": true,)"), "tune"))[0];
  // Four notes of a quarter beat fill one second at the default tempo.
  ASSERT_EQ(twice.size(), size_t(kSampleRate));
  // A note that rings past the loop's end has to sound on at its start, or the short loop would
  // differ from the long one at the seam.
  for (size_t i = 0; i < twice.size(); ++i) ASSERT_NEAR(twice[i], once[i % once.size()], 1e-3) << i;
}

}  // namespace
}  // namespace mg::bake
