// The list of languages. Choosing one changes every text on the screen at once.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "ui/panels/base_panel.h"

namespace mg {

class Toggle;

// One entry, on the node of its toggle.
class LanguageElement : public Component {
 public:
  std::string language = "en";

  void OnToggleClick(bool on);

 private:
  void Start() override;

  bool isInited = false;
};

class LanguagesPanel : public BasePanel {
 public:
  std::vector<Ref<Toggle>> toogles;

  // Leaves only that toggle on.
  void Choose(Toggle& chosen);
  void OnClickClose();
};

LanguagesPanel& BuildLanguagesPanel(Node& parent);

}  // namespace mg
