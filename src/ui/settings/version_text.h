// The game's version: a label that shows it, and the record in which a server may describe the newest one.
#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"
#include "engine/host/host.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace mg {

struct VersionApp {
  std::string androidVersion;
  std::string iosVersion;
  int RateUs = 1;
  std::vector<std::string> CheatIDs;

  RECORD(androidVersion, iosVersion, RateUs, CheatIDs)
};

class VersionText : public Component {
 public:
  static std::string Line() { return "Ver " + Host::Current().Device().version; }

 private:
  void Start() override { Ref(node().Get<Label>())->SetText(Line()); }
};

}  // namespace mg
