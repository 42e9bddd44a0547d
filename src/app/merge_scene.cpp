#include "app/merge_scene.h"

#include "board/game_play_controller.h"
#include "board/view/board_hud_view.h"
#include "board/view/board_view.h"
#include "board/view/merge_layout.h"
#include "core/data/data_controller.h"
#include "core/developer/cheat_controller.h"
#include "core/resource_helper.h"

namespace mg {

void BuildMergeScene(Node& scene) {
  auto& resources = scene.Add<ResourceHelper>();
  const MergeLayout layout = BuildMergeLayout(scene, Data().CurrentBoard);
  GamePlayController& board = BuildBoard(layout.board, resources);
  BuildBoardHud(scene, layout, board, resources);
  resources.cc = BuildCheatPanel(scene);
}

}  // namespace mg
