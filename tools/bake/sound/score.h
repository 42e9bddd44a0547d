// A sound as its author wrote it: tracks of notes, read from JSON and placed in time.
// README.md in the folder above describes the notation.
#pragma once

#include "tools/bake/files.h"
#include "tools/bake/sound/instrument.h"

namespace mg::bake {

struct Note {
  double start;  // Seconds.
  Tone tone;
  double strength;
};

struct Track {
  const Instrument* instrument;
  double pan;  // -1 is left, 1 is right.
  std::vector<Note> notes;
};

struct Score {
  double loudness = -18;  // Of the loudest moment, in decibels below full scale.
  double reverb = 0.15;
  bool loop = false;
  double seconds = 0;  // The written length of the longest track.
  std::vector<Track> tracks;
};

// Throws a SourceError that names `file` and the word at fault.
Score ParseScore(const std::string& json, const fs::path& file);

}  // namespace mg::bake
