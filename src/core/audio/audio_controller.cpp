/*
 * Plays effects through one audio source and music through another, each with an on/off setting
 * kept in the preferences. Start copies the settings into two mute flags, and the setters write
 * both places, so playback consults only the flags. The free functions at the end reach the
 * current controller and do nothing when there is none.
 */
#include "core/audio/audio_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/host/prefs.h"
#include "engine/tween/tween.h"

namespace mg {
namespace {

constexpr const char* kMusicKey = "music_audio";
constexpr const char* kSfxKey = "sfx_audio";
constexpr float kSfxVolume = 0.7f;
constexpr float kMusicVolume = 0.5f;
constexpr float kFadeSeconds = 1;

}  // namespace

// A key that was never written reads as 1, so music is on until it is switched off.
bool AudioController::Music() const { return Prefs::GetInt(kMusicKey, 1) == 1; }

void AudioController::SetMusic(bool on) {
  Prefs::SetInt(kMusicKey, on);
  isMusicMute = !on;
  // A fade-out that is overtaken must not stop the music when it ends.
  tween::StopAll(*this);
  if (on && !musicSource->IsPlaying()) musicSource->Play();
  // The fade starts from the volume of the moment, not from an end point: music switched back on
  // while a fade-out stands at 0.2 climbs from 0.2 to originVol, without a jump.
  Tween& fade = tween::Value(*this, musicSource->Volume(), on ? originVol : 0, kFadeSeconds,
                             [this](float volume) { musicSource->SetVolume(volume); });
  fade.With(on ? Ease::In : Ease::Out).RealTime();
  if (!on) fade.OnComplete(*this, [this] { musicSource->Stop(); });
}

bool AudioController::SFX() const { return Prefs::GetInt(kSfxKey, 1) == 1; }

void AudioController::SetSFX(bool on) {
  Prefs::SetInt(kSfxKey, on);
  isSfxMute = !on;
}

void AudioController::PlaySfx(const std::string& clip) {
  if (isSfxMute || clip.empty()) return;
  sfxSource->SetVolume(kSfxVolume);
  sfxSource->PlayOneShot(clip);
}

void AudioController::PlaySoundGamePlay(const std::string& soundName) {
  if (std::ranges::find(soundGameplays, soundName) != soundGameplays.end()) PlaySfx(soundName);
}

void AudioController::PlayMusic(const std::string& clip, bool isLoop) {
  // The same clip returns before volume and loop are touched, so a different isLoop has no effect
  // then. While muted, a new clip is only set on the source, and SetMusic(true) starts it later.
  if (musicSource->clip == clip) return;
  musicSource->SetVolume(kMusicVolume);
  musicSource->clip = clip;
  musicSource->loop = isLoop;
  if (!isMusicMute) musicSource->Play();
}

void AudioController::OnEnable() { originVol = musicSource->Volume(); }

void AudioController::Start() {
  isMusicMute = !Music();
  isSfxMute = !SFX();
  if (!isMusicMute) musicSource->Play();
}

AudioController& BuildAudioController(Node& parent) {
  Node& node = parent.AddChild("AudioController");
  auto& audio = node.Add<AudioController>();
  audio.sfxSource = node.Add<AudioSource>();
  audio.musicSource = node.Add<AudioSource>();
  audio.musicSource->clip = "music_cafe";
  audio.musicSource->loop = true;
  audio.musicSource->SetVolume(kMusicVolume);
  audio.soundGameplays = {"sfx_spawn_manual",   "sfx_spawn_auto",     "sfx_cant_spawn",
                          "sfx_bubble_spawn",   "sfx_bubble_break",   "sfx_activate_timeskip",
                          "sfx_oven_complete",  "sfx_cowebbed_break", "sfx_collect_coins",
                          "sfx_collect_gems",   "sfx_collect_energy", "sfx_collect_experience",
                          "sfx_lv_up_available"};
  constexpr int kMergeSounds = 8;
  // Gives sfx_merge_01 to sfx_merge_08. The 0 is literal, so a level 10 would become
  // sfx_merge_010.
  for (int level = 1; level <= kMergeSounds; ++level)
    audio.soundGameplays.push_back(fmt::format("sfx_merge_0{}", level));
  return audio;
}

void PlaySfx(const std::string& clip) {
  if (const auto audio = AudioController::Instance()) audio->PlaySfx(clip);
}

void PlaySoundGamePlay(const std::string& soundName) {
  if (const auto audio = AudioController::Instance()) audio->PlaySoundGamePlay(soundName);
}

}  // namespace mg
