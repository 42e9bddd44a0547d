/*
 * Turns a JSON score into notes with times in seconds. ParseScore reads the settings of the whole
 * piece, then AddTrack runs one TrackReader over the lines of each track; its beat and current
 * length carry on from line to line and through repeats. Faults are thrown as plain exceptions
 * along the way, and ParseScore rethrows them as a SourceError with the file's name.
 */
#include "tools/bake/sound/score.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

namespace mg::bake {
namespace {

using Json = nlohmann::json;

// A letter's index is its semitone above C, and the dots hold the places of the altered notes: A
// is at 9.
constexpr std::string_view kOctave = "C.D.EF.G.A.B";
constexpr int kConcertA = 4 * 12 + 9;
constexpr double kConcertHertz = 440;
constexpr double kBeatTolerance = 1e-6;

[[noreturn]] void Refuse(std::string_view text, std::string_view problem) {
  throw std::invalid_argument(fmt::format("'{}' {}", text, problem));
}

// Removes and returns what follows `mark`, when the text has one.
std::optional<std::string_view> CutAfter(std::string_view& text, char mark) {
  // For "C4:2" and ':' this returns "2" and leaves "C4". Both are views into the caller's text,
  // which must outlive them.
  const size_t at = text.find(mark);
  if (at == text.npos) return std::nullopt;
  const std::string_view rest = text.substr(at + 1);
  text = text.substr(0, at);
  return rest;
}

double ParsePositive(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  // The number must use up the whole text, so "2x" is refused. An empty text leaves 0 and fails
  // the second test.
  if (std::from_chars(text.data(), end, number).ptr != end || number <= 0)
    Refuse(text, "is not a number above 0");
  return number;
}

// "A4", "F#5" or "Bb3".
double ParseHertz(std::string_view pitch) {
  const bool altered = pitch.size() == 3 && (pitch[1] == '#' || pitch[1] == 'b');
  if ((pitch.size() != 2 && !altered) || pitch[0] < 'A' || pitch[0] > 'G' || !std::isdigit(pitch.back())) {
    Refuse(pitch, "is not a pitch");
  }
  int semitone = (pitch.back() - '0') * 12 + int(kOctave.find(pitch[0]));
  if (altered) semitone += pitch[1] == '#' ? 1 : -1;
  // F#5 is semitone 5 * 12 + 5 + 1 = 66, nine above concert A at 57, which gives about 740 Hz.
  return kConcertHertz * std::exp2((semitone - kConcertA) / 12.0);
}

// Reads one track's words from left to right.
class TrackReader {
 public:
  TrackReader(const Json& score, const Json& track)
      : secondsPerBeat_(60 / score.value("tempo", 60.0)),
        beatsPerBar_(score.value("bar", 4.0)),
        gain_(track.value("gain", 1.0)),
        strum_(track.value("strum", 0.0)) {}

  void ReadLine(const std::string& line) {
    std::istringstream words(line);
    for (std::string word; words >> word;) word == "|" ? CheckBarLine(line) : ReadWord(word);
  }

  double Seconds() const { return beat_ * secondsPerBeat_; }

  std::vector<Note> notes;

 private:
  void CheckBarLine(std::string_view line) const {
    // The remainder is the signed distance to the nearest bar line, so rounding errors on either
    // side pass. With four beats to a bar, beat 8 gives 0 and beat 7.5 gives -0.5, which is
    // refused.
    if (std::abs(std::remainder(beat_, beatsPerBar_)) > kBeatTolerance)
      Refuse(line, "has a bar of the wrong length");
  }

  void ReadWord(std::string_view word) {
    const double strength = ParsePositive(CutAfter(word, '@').value_or("1"));
    // A length stays in force until the next one: in "C4:2 E4" both notes last two beats.
    if (const auto length = CutAfter(word, ':')) length_ = ParsePositive(*length);
    if (word != "-") ReadChord(word, Seconds(), strength * gain_);
    beat_ += length_;
  }

  void ReadChord(std::string_view chord, double start, double strength) {
    // The other notes go before the glide is looked for, or the target would swallow them.
    // "C4>E4+G4" is a glide from C4 to E4 with G4 beside it.
    const auto others = CutAfter(chord, '+');
    const std::string_view target = CutAfter(chord, '>').value_or("");
    const double hertz = ParseHertz(chord);
    notes.push_back(
        {start, {hertz, target.empty() ? hertz : ParseHertz(target), length_ * secondsPerBeat_}, strength});
    // Each further note starts one strum later than the last, while the beat moves on only once
    // for the whole chord.
    if (others) ReadChord(*others, start + strum_, strength);
  }

  double secondsPerBeat_;
  double beatsPerBar_;
  double gain_;
  double strum_;
  double beat_ = 0;
  double length_ = 1;
};

void AddTrack(Score& score, const Json& json, const Json& track) {
  const std::string name = track.at("instrument");
  const Instrument* instrument = FindInstrument(name);
  if (!instrument) Refuse(name, "is not an instrument");
  TrackReader reader(json, track);
  for (int i = 0; i < track.value("repeat", 1); ++i) {
    for (const Json& line : track.at("notes")) reader.ReadLine(line);  // A lone string iterates as itself.
  }
  // Rests at the end count, but release and reverb do not, so a loop repeats at its written
  // length.
  score.seconds = std::max(score.seconds, reader.Seconds());
  score.tracks.push_back({instrument, track.value("pan", 0.0), std::move(reader.notes)});
}

}  // namespace

Score ParseScore(const std::string& text, const fs::path& file) {
  Score score;
  try {
    const Json json = Json::parse(text);
    // Checked before any TrackReader divides by the tempo.
    if (json.value("tempo", 1.0) <= 0) Refuse("tempo", "must be above 0");
    score.loudness = json.value("loudness", score.loudness);
    score.reverb = json.value("reverb", score.reverb);
    score.loop = json.value("loop", score.loop);
    for (const Json& track : json.at("tracks")) AddTrack(score, json, track);
  } catch (const std::exception& error) {
    throw SourceError(file, error.what());
  }
  // Only notes and rests move the time on, so 0 means that no track had any. CloseLoop could not
  // wrap a piece of no length.
  if (score.seconds == 0) throw SourceError(file, "there are no notes");
  return score;
}

}  // namespace mg::bake
