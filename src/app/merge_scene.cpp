#include "app/merge_scene.h"

#include "board/game_play_controller.h"
#include "board/view/board_view.h"
#include "board/view/merge_layout.h"
#include "core/data/data_controller.h"
#include "core/resource_helper.h"

namespace mg {

void BuildMergeScene(Node& scene) {
  auto& resources = scene.Add<ResourceHelper>();
  const MergeLayout layout = BuildMergeLayout(scene, Data().CurrentBoard);
  GamePlayController& board = BuildBoard(layout.board, resources);
  // WIRE(GamePlayState): remove the next line once the scene has its GamePlayState, which starts the build.
  board.After(NextFrame(), [&board] { board.StartRoutine(board.InitGameBoard()); });
}

}  // namespace mg
