// Stand-ins that note what the game would have played or opened.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_output.h"
#include "platform/url_opener.h"

namespace mg {

// An effect is over as soon as it begins; a loop plays until it is stopped.
class SoundRecorder : public IAudioOutput {
 public:
  Voice Play(const std::string& clip, float volume, bool loop) override;
  void Stop(Voice voice) override { loops_.erase(voice); }
  void SetVolume(Voice voice, float volume) override;
  void SetPaused(Voice voice, bool paused) override;
  bool HasEnded(Voice voice) const override { return !loops_.contains(voice); }

  // The clips that began audibly since the last call, oldest first.
  std::vector<std::string> Take() { return std::exchange(heard_, {}); }
  // The loops that can be heard now.
  std::vector<std::string> Looping() const;

 private:
  struct Loop {
    std::string clip;
    float volume;
    bool paused = false;
  };

  std::vector<std::string> heard_;
  std::map<Voice, Loop> loops_;
  int voicesPlayed_ = 0;
};

class UrlRecorder : public IUrlOpener {
 public:
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  bool Launch(const std::string& url) override {
    opened_.push_back(url);
    return true;
  }

  std::vector<std::string> opened_;
};

}  // namespace mg
