/*
 * Decides who gets the developer tools and attaches them under one node. The setting outranks the
 * stored preference throughout.
 */
#include "core/developer/developer_mode.h"

#include "core/developer/debugger_window.h"
#include "core/developer/fps_display.h"
#include "core/developer/table_validators.h"
#include "core/developer/test_file.h"
#include "engine/host/prefs.h"
#include "engine/host/settings.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr const char* kCheatKey = "IsCheatActive";

}  // namespace

bool IsDeveloper() { return Settings::GetBool("developer"); }

// The stored preference counts only for a developer, so a "true" left in the preferences has no
// effect once the setting is off.
bool IsCheatActive() { return IsDeveloper() && Prefs::GetString(kCheatKey, "false") == "true"; }

void SetCheatActive(bool active) { Prefs::SetString(kCheatKey, active ? "true" : "false"); }

void AddDeveloperTools(Node& parent) {
  if (!IsDeveloper()) return;
  Node& tools = parent.AddChild("DeveloperTools").Fill().SetSorting(layer::kDeveloper);
  tools.AddChild("DebuggerWindow").Add<DebuggerWindow>();
  tools.AddChild("FPSDisplay").Add<FPSDisplay>().Version = Host::Current().Device().version;
  // Both validators are needed: the item check starts the task check through its instance, and the
  // task check looks its ids up in the item check.
  tools.Add<CheckValidTask>();
  tools.Add<CheckValidItemdatabase>();
  tools.Add<TestFile>();
}

}  // namespace mg
