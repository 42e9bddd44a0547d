/*
 * Plays clips through audio sources and compares what the driver reports as looping, played or
 * logged. Empty overlay files are enough for a clip to count as present.
 */
#include "engine/audio/audio_source.h"

#include "tests/support/stage_test.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using AudioSourceTest = StageTest;

TEST_F(AudioSourceTest, MusicFollowsItsSourceAndEndsWithIt) {
  OverlayAsset("sound/tune.wav", "");
  AudioSource& music = scene().AddChild("Music").Add<AudioSource>();
  music.clip = "tune";
  music.loop = music.playOnEnable = true;
  RunFrames();
  // The source already plays because of playOnEnable, and a second start must not add a second
  // loop.
  music.Play();
  EXPECT_THAT(driver().Sounds().Looping(), ElementsAre("tune"));

  // Muting takes the loop away from the driver but leaves the source playing, so unmuting brings
  // it back without Play.
  music.SetMuted(true);
  EXPECT_THAT(driver().Sounds().Looping(), IsEmpty());
  EXPECT_TRUE(music.IsPlaying());
  music.SetMuted(false);
  EXPECT_THAT(driver().Sounds().Looping(), ElementsAre("tune"));

  music.node().Destroy();
  RunFrames();
  EXPECT_THAT(driver().Sounds().Looping(), IsEmpty());
}

TEST_F(AudioSourceTest, AMissingSoundIsLoggedOnce) {
  OverlayAsset("sound/pop.wav", "");
  AudioSource& effects = scene().Add<AudioSource>();
  // The empty name neither sounds nor logs.
  for (const char* clip : {"absent", "pop", "", "absent"}) effects.PlayOneShot(clip);
  EXPECT_THAT(TakeSounds(), ElementsAre("pop"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("absent")));
}

}  // namespace
}  // namespace mg
