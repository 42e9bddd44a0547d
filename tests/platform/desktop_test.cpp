/*
 * Exercises the desktop parts against the real libraries: glyph boxes from the system's fonts,
 * SDL's allocator under a cap, a picture rendered offscreen and read back, and a mixer on a dummy
 * device. The rendering test takes the full path from scene to draw list to captured pixels, so a
 * change to the texture has to pass through every stage. The glyph and picture checks allow a
 * small tolerance for rounding.
 */
#include <filesystem>
#include <thread>

#include "engine/draw/draw_list.h"
#include "engine/draw/image.h"
#include "platform/desktop/mixer.h"
#include "platform/desktop/renderer.h"
#include "platform/desktop/sdl_block_cap.h"
#include "platform/desktop/system_fonts.h"
#include "tests/support/stage_test.h"

namespace mg {
namespace {

using testing::ElementsAre;

using DesktopTest = StageTest;

TEST(SystemFonts, GlyphsSitOnTheBaselineInTheMiddleOfTheirOutline) {
  constexpr int kSize = 100, kOutline = 8;
  SystemFonts fonts;
  for (const char32_t character : {U'H', U'j', U'Ñ', U'_'}) {
    SCOPED_TRACE(static_cast<int>(character));
    const GlyphBitmap fill = fonts.Rasterize(FontWeight::ExtraBold, character, kSize, 0);
    const GlyphBitmap outline = fonts.Rasterize(FontWeight::ExtraBold, character, kSize, kOutline);
    // The outline adds its width on every side: the left edge moves 8 pixels out, and the box
    // grows by 16.
    EXPECT_NEAR(outline.left, fill.left - kOutline, 1);
    EXPECT_NEAR(outline.top, fill.top - kOutline, 1);
    EXPECT_NEAR(outline.width, fill.width + 2 * kOutline, 1);
    EXPECT_NEAR(outline.height, fill.height + 2 * kOutline, 1);
  }
  for (const char32_t character : {U'H', U'Ñ'}) {
    const GlyphBitmap glyph = fonts.Rasterize(FontWeight::SemiBold, character, kSize, 0);
    // Top is measured downwards from the baseline, so top plus height is the bottom edge, which is
    // 0 for letters that stand on the line.
    EXPECT_NEAR(glyph.top + glyph.height, 0, 1);
    // Equal margins on both sides make twice the left margin plus the width equal the advance: 10,
    // 50 and 10 give 70. Doubling the margin doubles its rounding error, hence the tolerance of 2.
    EXPECT_NEAR(2 * glyph.left + glyph.width, fonts.Advance(FontWeight::SemiBold, character) * kSize, 2);
  }
  EXPECT_EQ(fonts.Rasterize(FontWeight::SemiBold, U' ', kSize, kOutline).width, 0);
}

TEST(ThreadedSdlBlockCapTest, RefusesLargerBlocksOnItsOwnThreadWhileItLasts) {
  constexpr size_t kLargest = size_t{1} << 20;
  const auto takes = [](size_t size) {
    void* block = SDL_malloc(size);
    SDL_free(block);
    return block != nullptr;
  };
  {
    const SdlBlockCap cap(kLargest);
    EXPECT_TRUE(takes(kLargest));
    EXPECT_FALSE(takes(kLargest + 1));
    // The cap applies to the product, here 2 MiB, and a product too large for size_t is refused as
    // well.
    EXPECT_EQ(SDL_calloc(kLargest, 2), nullptr);
    EXPECT_EQ(SDL_calloc(SIZE_MAX / 2, 4), nullptr);
    void* block = SDL_malloc(16);
    // A failed realloc leaves the old block allocated, so it still has to be freed.
    EXPECT_EQ(SDL_realloc(block, 2 * kLargest), nullptr);
    SDL_free(block);
    bool otherThread = false;
    std::thread([&] { otherThread = takes(2 * kLargest); }).join();
    EXPECT_TRUE(otherThread);
  }
  EXPECT_TRUE(takes(2 * kLargest));
}

TEST_F(DesktopTest, TheRendererBlendsAndFollowsAChangingTexture) {
  Texture texture{.width = 1, .height = 1, .pixels = {255, 0, 0, 255}};
  const Sprite sprite = Sprite::Of(texture);
  Image& image = scene().AddChild("Band").Top(kReferenceSize.y / 2).Add<Image>();
  image.sprite = &sprite;
  image.fit = Image::Fit::Stretch;
  const glm::ivec2 size{9, 16};
  driver().GetGame().Resize(size);

  const Window window = Window::Offscreen();
  Renderer renderer(window);
  // Draws and captures anew at each call, so it sees changes made in between. It reads the
  // leftmost pixel and steps by pitch, as rows may be padded.
  const auto colorAt = [&](int row) {
    DrawList list;
    RunFrames();
    stage().Draw(list);
    const OwnedSurface picture = renderer.Capture(list, size);
    const auto* pixel = static_cast<const uint8_t*>(picture->pixels) + row * picture->pitch;
    return std::array<int, 3>{pixel[0], pixel[1], pixel[2]};
  };
  EXPECT_THAT(colorAt(2), ElementsAre(255, 0, 0));
  EXPECT_THAT(colorAt(13), ElementsAre(0, 0, 0));

  texture.width = 2;
  texture.pixels = {0, 0, 255, 51, 0, 0, 255, 51};
  // The texture changes in place, at the same address, and the raised revision is what marks it as
  // changed.
  ++texture.revision;
  // Alpha 51 of 255 is a fifth, so blue over black comes to 51, or 50 when rounded down.
  EXPECT_THAT(colorAt(2), ElementsAre(0, 0, testing::AnyOf(50, 51)));
  EXPECT_THROW(renderer.SavePng({}, size, folder.Path() + "/absent/shot.png"), std::runtime_error);
}

TEST_F(DesktopTest, ABurstOfEffectsNeverCutsTheMusic) {
  // Has to be set before the mixer opens its device, so that the test needs no sound hardware.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const std::string clip = std::filesystem::directory_iterator(AssetPath("sound"))->path().stem();
  Mixer mixer;
  // Held, so that nothing ends by itself.
  mixer.SetSuspended(true);
  const Voice music = mixer.Play(clip, 1, true), oldest = mixer.Play(clip, 1, false);
  Voice newest = Voice::None;
  // The burst uses up the voices. Room is made by ending the oldest effect, although the music
  // started before it.
  for (int i = 0; i < 100; ++i) newest = mixer.Play(clip, 1, false);
  EXPECT_TRUE(mixer.HasEnded(oldest));
  EXPECT_FALSE(mixer.HasEnded(newest));
  EXPECT_FALSE(mixer.HasEnded(music));
  mixer.Stop(music);
  EXPECT_TRUE(mixer.HasEnded(music));
}

}  // namespace
}  // namespace mg
