/*
 * Exercises the life of nodes and components on a running stage: callbacks, routines, tweens,
 * state machines and changes of parent. Components write their callbacks into a shared journal or
 * count them in shared counters, which outlive the nodes, so a test can still read what happened
 * after the owner is gone. A test prepares nodes, lets frames or seconds pass, and then compares
 * the journal or the values. Much of it turns on timing: new components wake when frames run, and
 * destroyed nodes stay until the end of the frame.
 */
#include "engine/input/input.h"
#include "engine/scene/state_machine.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "tests/support/stage_test.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

// Journals its callbacks as the node's name followed by the callback's, such as "aAwake". The name
// is read at the time of the call, so the node must still be there in OnDestroy.
class Witness : public Component {
 public:
  explicit Witness(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

 private:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  void Note(const std::string& what) { journal_->push_back(node().name + what); }

  std::shared_ptr<Journal> journal_;
};

// Runs `action` from inside each kind of callback, and counts what runs afterwards.
class Actor : public Component, public IDragHandler {
 public:
  std::function<void()> action;
  // Shared, so that a test can keep it and read it after the actor has been destroyed.
  std::shared_ptr<int> lateCalls = std::make_shared<int>();

  // Waits for the nested routine first, so that `action` runs two routines deep. Should this outer
  // one survive its owner, it would count a late call each frame.
  Routine Act() {
    co_await Nested();
    for (;; co_await NextFrame()) ++*lateCalls;
  }
  void OnBeginDrag(const PointerEvent&) override { action(); }
  void OnDrag(const PointerEvent&) override { ++*lateCalls; }
  void OnEndDrag(const PointerEvent&) override { ++*lateCalls; }

 private:
  Routine Nested() {
    // Too long to be kept inside the string object, so the suspended routine owns heap memory that
    // must be released when it is dropped halfway.
    const std::string local(100, 'x');
    co_await NextFrame();
    action();
    co_await NextFrame();
  }
};

Routine Count(std::shared_ptr<int> count, Wait wait) {
  for (;;) {
    co_await wait;
    ++*count;
  }
}

Routine Fail() {
  co_await NextFrame();
  throw std::runtime_error("a faulty routine");
}

// An exception in the awaited routine must pass through here, so the flag stays false unless the
// failure was swallowed.
Routine AwaitFailure(bool& wentOn) {
  co_await Fail();
  wentOn = true;
}

Routine Receive(Completion<int> completion, int& into) { into = co_await completion; }

class SceneTest : public StageTest {
 protected:
  // Empties the journal as it returns it, so that each expectation sees just what was noted since
  // the last call.
  Journal Take() { return std::exchange(*journal, {}); }

  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(SceneTest, ComponentsWakeTogetherAndEndWithTheFrame) {
  const Ref<Node> a = scene().AddChild("a");
  a->Add<Witness>(journal);
  const Ref<Node> b = a->AddChild("b");
  b->Add<Witness>(journal);
  // Hidden before the witness is added, so its callbacks never show up in the lists below.
  a->AddChild("hidden").SetActive(false).Add<Witness>(journal);
  EXPECT_THAT(Take(), IsEmpty());
  RunFrames();
  // Awake and Enable run as a pair for one component after another; Start follows once both are
  // awake, and Update comes last.
  EXPECT_THAT(Take(), ElementsAre("aAwake", "aEnable", "bAwake", "bEnable", "aStart", "bStart", "aUpdate",
                                  "bUpdate"));

  // These two calls take effect at once, without a frame, and showing a node again repeats neither
  // Awake nor Start.
  b->SetActive(false).SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("bDisable", "bEnable"));
  b->Destroy();
  a->Destroy();
  // Destroying only marks the node: the reference holds until the frame ends, and both nodes still
  // get their Update in that frame.
  EXPECT_TRUE(b);
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("aUpdate", "bUpdate", "bDisable", "aDisable", "bDestroy", "aDestroy"));
  EXPECT_FALSE(a || b);
  EXPECT_THROW(a->Destroy(), NullReference);
}

// Dooms another node as it goes, as a last callback may.
class Dooming : public Component {
 public:
  Ref<Node> next;

 private:
  void OnDestroy() override { next->Destroy(); }
};

// A screen may empty a list of thousands in one frame. All of it goes in one pass, nodes doomed inside doomed
// ones and nodes doomed by a last callback included, and what stays keeps its order.
TEST_F(SceneTest, ManyNodesGoAtOnceAndTheOthersKeepTheirOrder) {
  constexpr int kCount = 20000;
  Node& list = scene().AddChild("list");
  for (int i = 0; i < kCount; ++i) list.AddChild(std::to_string(i));
  // A copy of the list, so that the indexes below keep their meaning while nodes leave the
  // original.
  const std::vector<Node*> children = list.Children();
  children[1]->AddChild("inner");
  children[2]->AddChild("inner").Add<Witness>(journal);
  children[2]->Child(0).AddChild("deeper");
  // Node 4 is among the even ones destroyed below, and its last callback takes node 5 along.
  children[4]->Add<Dooming>().next = children[5];
  RunFrames();
  Take();

  children[1]->Child(0).Destroy();
  children[2]->Child(0).Child(0).Destroy();
  for (int i = 0; i < kCount; i += 2) children[i]->Destroy();
  RunFrames();

  std::vector<std::string> kept;
  for (const Node* child : list.Children()) kept.push_back(child->name);
  // Half of the 20000 are odd and stay, less node 5, which leaves 9999 and a list that begins 1,
  // 3, 7.
  ASSERT_EQ(kept.size(), kCount / 2 - 1);
  EXPECT_THAT(std::vector(kept.begin(), kept.begin() + 3), ElementsAre("1", "3", "7"));
  EXPECT_EQ(kept.back(), std::to_string(kCount - 1));
  EXPECT_TRUE(children[1]->Children().empty());
  // This node goes because its parent does, and its own child was doomed before; still it is
  // disabled and destroyed just once.
  EXPECT_THAT(Take(), ElementsAre("innerUpdate", "innerDisable", "innerDestroy"));
}

TEST_F(SceneTest, AnOwnerMayGoDuringItsOwnHandlerRoutineTweenOrDrag) {
  const Vec2 middle = kReferenceSize / 2.f;
  // Each way starts something that ends up calling `action` from inside a callback of the engine,
  // where the actor or its whole scene is then destroyed while that callback is still running.
  const std::map<std::string, std::function<void(Actor&)>> ways = {
      {"handler",
       [&](Actor& actor) {
         actor.node().Add<Button>().OnClick(actor, actor.action);
         RunFrames();
         Tap(middle);
       }},
      {"routine", [](Actor& actor) { actor.StartTask(actor.Act()); }},
      {"tween",
       [](Actor& actor) {
         tween::Value(actor, 0, 1, 0.1f, [&](float) { actor.action(); })
             .Then(tween::Pause(actor, 0))
             .OnComplete(actor, [calls = actor.lateCalls] { ++*calls; });
       }},
      {"drag", [&](Actor&) {
         RunFrames();
         driver().Down(middle);
         driver().Move(middle + 50.f);
       }}};

  for (const bool wholeScene : {false, true}) {
    for (const auto& [name, begin] : ways) {
      SCOPED_TRACE(name);
      const Ref<Actor> actor = scene().AddChild("Actor").Sized(400, 400).Add<Actor>();
      actor->action = [&] { wholeScene ? stage().UnloadScene("Test") : actor->node().Destroy(); };
      // A second owner of the counter, taken while the actor is there; after the wait below the
      // actor can no longer be asked.
      const auto lateCalls = actor->lateCalls;
      begin(*actor);
      RunUntil([&] { return !actor; });
      *lateCalls = 0;
      // Goes on with the gesture and lets go, so that a drag still tied to the dead actor would
      // show up as a late call.
      stage().GetInput().Move(middle);
      stage().GetInput().Up();
      RunFor(0.5);
      EXPECT_EQ(*lateCalls, 0);
      if (wholeScene) stage().LoadScene("Test");
    }
  }
}

TEST_F(SceneTest, RoutinesFollowTheirClockAndEndOnHidingUnlessTheyAreTasks) {
  auto& owner = scene().AddChild("Owner").Add<Component>();
  const auto game = std::make_shared<int>(), real = std::make_shared<int>(), task = std::make_shared<int>();
  owner.StartRoutine(Count(game, Seconds(1)));
  owner.StartRoutine(Count(real, RealSeconds(1)));
  owner.StartTask(Count(task, RealSeconds(1)));
  RunFor(2);
  Time::SetScale(0);
  RunFor(2);
  Time::SetScale(1);
  owner.node().SetActive(false).SetActive(true);
  RunFor(2);
  // The game clock counts in the first two seconds and then stands still, giving 2. The real clock
  // counts on through the pause to 4, until hiding the node ends both routines. The task is not
  // ended by that and reaches 6.
  EXPECT_THAT((std::array{*game, *real, *task}), ElementsAre(2, 4, 6));
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsRoutine) {
  auto& owner = scene().Add<Component>();
  bool wentOn = false;
  int answer = 0;
  Completion<int> completion;
  owner.StartRoutine(AwaitFailure(wentOn));
  owner.StartRoutine(Receive(completion, answer));
  RunFrames(3);
  // The routine has its own copy of the completion; answering through this one reaches it all the
  // same.
  completion.Callback()(42);
  RunFrames();
  EXPECT_FALSE(wentOn);
  EXPECT_EQ(answer, 42);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a faulty routine")));
}

TEST_F(SceneTest, TweensWaitChainTakeOverAndSwingBack) {
  Node& node = scene().AddChild("Node");
  bool firstCompleted = false;
  tween::Move(node, {100, 0}, 1)
      .Delay(1)
      .OnComplete(node, [&] { firstCompleted = true; })
      .Then(tween::Fade(node, 0, 1));
  RunFor(1.5);
  // One second of delay and half of the one-second move have passed, so x is halfway. The chained
  // fade has not begun.
  EXPECT_NEAR(node.position.x, 50, 0.1);
  EXPECT_EQ(node.alpha, 1);

  tween::Move(node, {0, 0}, 0.25f);
  // The new move wins the position, yet the first tween runs to its end at 2 seconds, reports it,
  // and starts the fade, which is done at 3 of the 3.1 seconds.
  RunFor(1.6);
  EXPECT_EQ(node.position.x, 0);
  EXPECT_TRUE(firstCompleted);
  EXPECT_EQ(node.alpha, 0);

  tween::Punch(node, 0.5f, 1);
  RunFor(0.15);
  EXPECT_GT(node.scale.x, 1.2);
  // Starts while the first punch still has the node enlarged; the scale must come to rest at 1,
  // not at the size found here.
  tween::Punch(node, 0.5f, 1);
  tween::Rotate(node, 90, 1).PingPong().RealTime();
  RunFor(1.5);
  EXPECT_NEAR(node.scale.x, 1, 1e-4);
  // After 1.5 seconds the swing has gone up to 90 in one second and halfway back in the next half.
  EXPECT_NEAR(node.rotation, 45, 0.1);
}

// Many nodes, each with several tweens, some of them ended and gone: a start overrides only what changes its
// own node's property, and a stop reaches only its own node's tweens, also those still waiting.
TEST_F(SceneTest, ATweenTakesOverAndStopsOnlyItsOwnNodesTweens) {
  std::vector<Node*> nodes;
  for (int i = 0; i < 3; ++i) nodes.push_back(&scene().AddChild(std::to_string(i)));
  for (Node* node : nodes) {
    tween::Punch(*node, 0.5f, 0.1f);
    tween::Rotate(*node, 90, 1).PingPong();
    tween::Move(*node, {100, 0}, 1);
  }
  RunFor(0.5);  // the punches have ended and gone
  for (Node* node : nodes) tween::Scale(*node, 2, 1);
  tween::Rotate(*nodes[0], 0, 0.25f);
  RunFor(0.25);
  EXPECT_NEAR(nodes[0]->rotation, 0, 0.1) << "the take-over has ended its loop";
  // The nodes left alone are at 0.75 seconds: 90 * 0.75 = 67.5 degrees and 100 * 0.75 = 75 along
  // x. Their scaling began at 0.5 seconds and is a quarter of the way from 1 to 2.
  EXPECT_NEAR(nodes[1]->rotation, 67.5, 0.1);
  EXPECT_NEAR(nodes[1]->position.x, 75, 0.1);
  EXPECT_NEAR(nodes[1]->scale.x, 1.25, 0.01);

  bool waitingCompleted = false;
  // The callback belongs to another node, which stays untouched, so it can stay silent only
  // because the waiting tween itself was stopped.
  tween::Fade(*nodes[1], 0, 0.1f).Delay(0.2f).OnComplete(*nodes[2], [&] { waitingCompleted = true; });
  tween::StopAll(*nodes[1]);
  RunFor(0.5);
  EXPECT_FALSE(waitingCompleted);
  EXPECT_EQ(nodes[1]->alpha, 1);
  EXPECT_NEAR(nodes[1]->scale.x, 1.25, 0.01);
  EXPECT_NEAR(nodes[2]->scale.x, 1.75, 0.01);
  EXPECT_NEAR(nodes[2]->position.x, 100, 0.1);
}

TEST_F(SceneTest, AStateMachineShowsOneChildAtATime) {
  auto& machine = scene().Add<StateMachine>();
  for (const char* name : {"a", "b"}) machine.AddState(name).Add<Witness>(journal);
  stage().Settle();
  EXPECT_THAT(Take(), ElementsAre("aAwake", "aEnable", "aStart"));
  machine.Next();
  // The change happens inside the call. No frame has run since, so "b" is awake and enabled but
  // has not had its Start.
  EXPECT_THAT(Take(), ElementsAre("aDisable", "bAwake", "bEnable"));
  EXPECT_FALSE(machine.Next() || machine.ChangeState("c"));
  EXPECT_EQ(machine.CurrentState()->name, "b");
}

TEST_F(SceneTest, ANodeKeepsItsPlaceOnTheStageWhenItChangesParent) {
  Node& turned = scene().AddChild("Turned").Anchor(anchor::kBottomRight).At(-100, -100).Sized(200, 200);
  turned.rotation = 90;
  turned.scale = Vec2(2);
  Node& band = scene().AddChild("Band").Top(100, 20, 40);
  EXPECT_EQ(band.WorldRect(), (Rect{{40, 20}, {1040, 120}}));

  Node& dot = turned.AddChild("Dot").At(10, 0);
  // The pivot of the turned node is at (980, 1820). The offset (10, 0) is doubled to (20, 0) and
  // turned by 90 degrees to (0, 20), which gives (980, 1840).
  EXPECT_LT(glm::distance(dot.WorldPosition(), Vec2(980, 1840)), 0.01);
  dot.SetParent(band);
  EXPECT_LT(glm::distance(dot.WorldPosition(), Vec2(980, 1840)), 0.01);
}

}  // namespace
}  // namespace mg
