/*
 * Converts a game record to scrambled JSON and back, and keeps it as a named file in the host's
 * data folder.
 */
#include "core/data/save_file.h"

#include "core/helpers/utils.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/host/settings.h"

namespace mg {
namespace {

DataFolder& Folder() { return Host::Current().Data(); }

// XOR with the same key undoes itself, so Encode and Decode share this; a save is readable only
// under the key that wrote it.
std::string Scramble(std::string text) {
  return Utils::XOROperator(std::move(text), Settings::GetString("save.key"));
}

}  // namespace

std::string SaveFile::Encode(const GameData& data) { return Scramble(GameDataToJson(data)); }

GameData SaveFile::Decode(std::string rawText) { return GameDataFromJson(Scramble(std::move(rawText))); }

bool SaveFile::Exists() const { return Folder().Exists(name_); }

std::string SaveFile::ReadRaw() const { return Folder().Read(name_).value_or(""); }

bool SaveFile::Write(const GameData& data) const { return Folder().Write(name_, Encode(data)); }

void SaveFile::SetAside() const {
  if (Exists() && !Folder().SetAside(name_)) log::Error("Cannot set the unusable {} aside", name_);
}

}  // namespace mg
