#include "app/merge_scene.h"

#include "board/view/merge_layout.h"
#include "core/data/data_controller.h"
#include "core/resource_helper.h"

namespace mg {

void BuildMergeScene(Node& scene) {
  scene.Add<ResourceHelper>();
  BuildMergeLayout(scene, Data().CurrentBoard);
}

}  // namespace mg
