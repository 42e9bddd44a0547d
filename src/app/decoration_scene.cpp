/*
 * Puts the restaurant scene together. The world comes first, since the character needs its
 * standing node, walk grid and wander points. The home screen follows, since the renovation states
 * join the state machine on its parent, and the promotions look up button columns by name.
 */
#include "app/decoration_scene.h"

#include <set>

#include "engine/path/walk_grid.h"
#include "engine/scene/state_machine.h"
#include "meta/character/character_view.h"
#include "meta/decoration/decoration_data_controller.h"
#include "meta/decoration/restaurant_layout.h"
#include "meta/decoration/restaurant_world.h"
#include "monetization/cross_promo/cross_promo_view.h"
#include "monetization/inhouse/inhouse_view.h"
#include "ui/home/home_view.h"
#include "ui/home/main_menu_state.h"

namespace mg {
namespace {

// The first area, and every other in which something has been renovated.
std::vector<Vec2> OpenWanderPoints(const RestaurantWorld& world) {
  constexpr int kFirstArea = 1, kIdsPerArea = 100;
  std::set<int> open{kFirstArea};
  const auto decor = DecorationDataController::Instance();
  for (const RestaurantPiece& piece : world.layout->pieces) {
    const DecorationState* state = decor ? decor->GetDecorationState(piece.id) : nullptr;
    // The area is the id divided by a hundred: piece 305 with a skin above 0 opens area 3. Without
    // a controller each state is null and just the first area stays open.
    if (state && state->Skin() > 0) open.insert(piece.id / kIdsPerArea);
  }
  std::vector<Vec2> points;
  for (const int area : open) std::ranges::copy(world.WanderPoints(area), std::back_inserter(points));
  return points;
}

}  // namespace

void BuildDecorationScene(Node& scene) {
  RestaurantWorld& world = BuildRestaurant(scene);
  BuildRestaurantCharacter(*world.standing, *world.walkGrid, OpenWanderPoints(world));
  MainMenuState& home = BuildHomeScreen(scene);
  AddRenovationStates(*Ref(home.node().Parent()->Get<StateMachine>()));
  BuildCrossPromotion(scene, scene.Find("RightButtons"));
  Zelt::BuildInHouseAds(scene, scene.Find("LeftButtons"));
}

}  // namespace mg
