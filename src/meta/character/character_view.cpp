/*
 * Builds the character as a small tree and wires its parts by hand. The body node carries the path
 * agent and the CharacterAI, one child carries the figure with its animator, and another the
 * wandering machine. The animator picks clips from the speed it is told, while the machine decides
 * where the agent goes; they meet in the controller that both CharacterAI and MovingState refer
 * to. So the figure is built before the wandering, and the ground is set before the wander points,
 * which are moved to fit it.
 */
#include "meta/character/character_view.h"

#include "engine/anim/animator.h"
#include "engine/anim/figure.h"
#include "engine/path/path_agent.h"
#include "meta/character/character_ai.h"
#include "meta/character/skeleton_animator_controller.h"
#include "meta/character/wander_states.h"

namespace mg {
namespace {

using Parameters = CharacterParameters;

constexpr char kFigure[] = "posy";
constexpr Vec2 kBodySize{150, 270};  // what a tap on her catches, from her feet up
constexpr float kWalkSpeed = 140;    // pixels a second
constexpr float kMoving = 0.01f;     // pixels a second, as in the facing rule
constexpr char kHappyClip[] = "sfx_happy";

bool IsMoving(const Animator& animator) { return animator.GetFloat(Parameters::SPEED) > kMoving; }

// The state is given the length of its clip, so a one-shot state and the clip it shows run equally
// long.
AnimatorState& AddClipState(Animator& animator, Figure& figure, std::string name, std::string clip,
                            bool loop) {
  AnimatorState& state = animator.AddState(std::move(name));
  state.Lasting(figure.ClipLength(clip));
  if (loop) state.Loop();
  // This handler outlives the call, so it holds its own copy of the clip name and a Ref that it
  // tests before use.
  state.OnEnter([shown = Ref(&figure), clip, loop] {
    if (shown) shown->Play(clip, loop);
  });
  return state;
}

// Standing and walking, chosen by her speed; the gestures give way to walking, the celebration does not.
void AddStates(Animator& animator, Figure& figure) {
  // Idle and Walk leave on exactly opposite tests, so they cannot bounce at one speed: 0.01 still
  // counts as standing, 140 as walking.
  AddClipState(animator, figure, "Idle", "idle", true).LeaveWhen(IsMoving, "Walk");
  AddClipState(animator, figure, "Walk", "walk", true)
      .LeaveWhen([](const Animator& self) { return !IsMoving(self); }, "Idle");
  AddClipState(animator, figure, "Gesture", "gesture", false)
      .OnTrigger(Parameters::ACT)
      .Then("Idle")
      .LeaveWhen(IsMoving, "Walk");
  AddClipState(animator, figure, "Hello", "hello", false)
      .OnTrigger(Parameters::HELLO)
      .Then("Idle")
      .LeaveWhen(IsMoving, "Walk");
  // If she is still moving when this ends, she passes through Idle, whose own rule sends her on to
  // Walk.
  AddClipState(animator, figure, "Happy", "happy", false).OnTrigger(Parameters::HAPPY).Then("Idle");
}

// The controller sits on the child because SetFlip scales its own node: the drawing is mirrored
// while the body, its position and its tap area stay as they are. Sorting goes to the body
// instead, which is what stands among the furniture.
SkeletonAnimatorController& BuildFigure(Node& body) {
  Node& shown = body.AddChild("Figure").Anchor(anchor::kBottom);
  auto& figure = shown.Add<Figure>(kFigure);
  auto& animator = shown.Add<Animator>();
  AddStates(animator, figure);
  auto& skeleton = shown.Add<SkeletonAnimatorController>();
  skeleton.skeletonAnimator = animator;
  skeleton.figure = figure;
  skeleton.sortedNode = body;
  return skeleton;
}

// Call it once characterAnimator is set, since MovingState takes the reference as it is now. The
// destinations stay empty until SetCharacterWanderPoints fills them.
void BuildWandering(CharacterAI& character, PathAgent& agent) {
  auto& machine = character.node().AddChild("Wander").Fill().Add<StateMachine>();
  Node& idle = machine.AddState("Idle");
  idle.Add<IdleState>();
  auto& destination = machine.AddState("RandomDestination").Add<RandomDestinationState>();
  destination.destinationSetter = agent;
  auto& moving = machine.AddState("Moving").Add<MovingState>();
  moving.characterAnimator = character.characterAnimator;
  moving.destinationSetter = agent;
  moving.nextState = idle;
}

}  // namespace

CharacterAI& BuildRestaurantCharacter(Node& world, const WalkGrid& ground, std::vector<Vec2> wanderPoints) {
  Node& body = world.AddChild("Posy").Pivot(anchor::kBottom).Sized(kBodySize);
  auto& agent = body.Add<PathAgent>();
  agent.speed = kWalkSpeed;
  agent.canMove = false;  // until she has started

  auto& character = body.Add<CharacterAI>();
  character.characterAnimator = BuildFigure(body);
  character.pathAgent = agent;
  character.happyClip = kHappyClip;
  character.target = world.AddChild("PosyMarker");
  BuildWandering(character, agent);

  SetCharacterGround(character, ground);
  SetCharacterWanderPoints(character, std::move(wanderPoints));
  // Taken from the node and not from the argument, so she starts on the spot after it was moved to
  // walkable floor.
  if (!character.wanderPoints.empty()) body.position = character.wanderPoints.front()->position;
  character.target->position = body.position;
  return character;
}

// The agent gets its own copy of the grid, so later changes to the caller's grid reach her only
// through another call. Wander points already placed are not moved by this; set them again
// afterwards if the floor under them may have changed.
void SetCharacterGround(CharacterAI& character, const WalkGrid& ground) {
  if (character.pathAgent) character.pathAgent->grid = std::make_shared<const WalkGrid>(ground);
}

// The body must already have a parent, as the new points become its siblings and share its
// coordinates.
void SetCharacterWanderPoints(CharacterAI& character, std::vector<Vec2> wanderPoints) {
  for (const Ref<Node>& point : character.wanderPoints) {
    if (point) point->Destroy();
  }
  character.wanderPoints.clear();
  Node& world = *character.node().Parent();
  const auto& grid = character.pathAgent ? character.pathAgent->grid : nullptr;
  for (const Vec2 point : wanderPoints) {
    // A blocked point moves to the nearest walkable one; with no grid, or no walkable spot found,
    // it stays where it was asked for.
    const Vec2 standable =
        grid && !grid->IsWalkable(point) ? grid->NearestWalkable(point).value_or(point) : point;
    character.wanderPoints.push_back(world.AddChild("WanderPoint").At(standable));
  }
  // The state keeps a list of its own, which would still name the destroyed points if it were not
  // replaced too.
  if (auto* destination = character.node().GetInChildren<RandomDestinationState>(true)) {
    destination->destinations = character.wanderPoints;
  }
}

}  // namespace mg
