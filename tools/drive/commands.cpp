/*
 * Reads commands line by line, looks each up in one table of verbs and answers with JSON. The
 * table holds the argument limits, the help text and the function to run, so dispatch, usage
 * errors and the printed help all follow from it. Handlers report by adding fields to the command
 * and fail by throwing; RunCommand turns a standard exception into an error answer, so a bad
 * command does not end the session.
 */
#include "tools/drive/commands.h"

#include <fmt/format.h>

#include <istream>
#include <ostream>

#include "core/data/data_controller.h"
#include "tools/drive/bot.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/drive/monkey.h"

namespace mg {
namespace {

constexpr double kLongestWait = 7 * kSecondsPerDay;
// The factor is a double because the product, about 3.15 billion, does not fit a 32-bit int.
constexpr double kLongestAbsence = 36'500.0 * kSecondsPerDay;
constexpr int kLastFinger = 9;
constexpr int kMostNotches = 100;
// No word count can exceed it, so the upper check in Dispatch never fails for these verbs.
constexpr size_t kAny = SIZE_MAX;
constexpr int kHighestLevel = 1000;

// A rectangle from its top left, and a point of it that a touch reaches.
struct TargetRecord {
  std::string name;
  int x, y, w, h, tapX, tapY;
  RECORD(name, x, y, w, h, tapX, tapY)
};

// Finger 0 when the argument is left out; a fraction is cut off.
int Finger(const Command& command, size_t index) {
  return index < command.Count() ? static_cast<int>(command.Number(index, 0, kLastFinger)) : 0;
}

// Two words of which the first is a number make a point; anything else is one name, spaces
// included. So "tap Play Button" looks for "Play Button", while "tap 3 Stars" is read as a point
// and fails on its second word.
void Tap(Driver& driver, Command& command) {
  const bool atPoint = command.Count() == 2 && command.IsNumber(0);
  driver.Tap(atPoint ? command.Point(0) : driver.Locate(command.Rest()));
}

// Two words are always two names, so a name with spaces cannot be dragged by this command. Three
// words pass the table's limits but fail in Point(2), before any finger goes down.
void Drag(Driver& driver, Command& command) {
  if (command.Count() == 2) return driver.Drag(command.Word(0), command.Word(1));
  driver.Drag(command.Point(0), command.Point(2));
}

void PressKey(Driver& driver, Command& command) {
  const std::string& key = command.Word(0);
  if (key != "enter" && key != "backspace") throw DriverError("the keys are enter and backspace");
  driver.Press(key == "enter" ? KeyCode::Enter : KeyCode::Backspace);
}

// One Look serves both the targets and the texts, so they describe the same frame. No frame runs
// here.
void DescribeUi(Driver& driver, Command& command) {
  const Screen screen = driver.Look();
  std::vector<TargetRecord> targets;
  for (const Screen::Target& target : screen.Targets()) {
    const glm::ivec2 corner = glm::round(target.rect.min), size = glm::round(target.rect.Size());
    // The conversion cuts fractions off, while the corner and size are rounded.
    const glm::ivec2 point = target.point;
    targets.push_back({target.node->name, corner.x, corner.y, size.x, size.y, point.x, point.y});
  }
  command.Answer("scene", driver.GetStage().ActiveScene().name);
  command.Answer("timeScale", Time::Scale());
  command.Answer("targets", targets);
  command.Answer("texts", screen.Texts());
}

void DescribeState(Driver&, Command& command) {
  // Checked first because the next line dereferences the instance.
  if (!DataController::Instance()) throw DriverError("the game has no save record yet");
  command.Answer("save", DataController::Instance()->GetGameData());
}

// The arguments are checked before the bot starts, except the level, which Number checks while the
// call to Play is being prepared.
void Play(Driver& driver, Command& command) {
  if (command.Count() > 1 && command.Word(1) != "sittings")
    throw DriverError(fmt::format("play takes a level and maybe \"sittings\", not {}", command.Word(1)));
  const bool sittings = command.Count() > 1;
  Bot bot(driver, sittings ? Bot::Comeback::kFourTimesADay : Bot::Comeback::kRested);
  const BotTally tally = bot.Play(static_cast<int>(command.Number(0, 1, kHighestLevel)));
  // Rounded to hundredths: 3.14159 days is answered as 3.14.
  command.Answer("days", std::round(tally.days * 100) / 100);
  command.Answer("taps", tally.taps);
  command.Answer("merges", tally.merges);
  command.Answer("sittings", tally.sittings);
}

// The upper limit also keeps the conversion to int in range.
void Monkey(Driver& driver, Command& command) {
  constexpr int kMostActions = 10'000'000;
  const MonkeyTally tally = RunMonkey(driver, static_cast<int>(command.Number(0, 1, kMostActions)));
  command.Answer("taps", tally.taps);
  command.Answer("drags", tally.drags);
  command.Answer("waits", tally.waits);
  command.Answer("absences", tally.absences);
}

void DescribeSounds(Driver& driver, Command& command) {
  command.Answer("sounds", driver.Sounds().Take());
  command.Answer("looping", driver.Sounds().Looping());
}

// Both limits are inclusive. The handler is a plain function pointer, so a lambda in the table
// cannot capture anything.
struct Verb {
  std::string_view name, arguments, effect;
  size_t fewest, most;
  void (*run)(Driver& driver, Command& command);
};

// A new command needs only an entry here. The order is that of the help text.
constexpr Verb kVerbs[] = {
    {"wait", "S", "runs S seconds of frames", 1, 1,
     [](Driver& driver, Command& command) { driver.Wait(command.Number(0, 0, kLongestWait)); }},
    {"away", "S", "pauses the game, moves the wall clock on by S seconds and resumes", 1, 1,
     [](Driver& driver, Command& command) {
       // A negative number is allowed and turns the wall clock back.
       driver.Away(command.Number(0, -kLongestAbsence, kLongestAbsence));
     }},
    {"tap", "X Y | NAME", "presses and releases; NAME may be Ancestor/Name", 1, kAny, Tap},
    {"drag", "X Y X Y | NAME NAME", "presses, moves and releases", 2, 4, Drag},
    {"down", "X Y [F]", "presses finger F", 2, 3,
     [](Driver& driver, Command& command) { driver.Down(command.Point(0), Finger(command, 2)); }},
    {"move", "X Y [F]", "moves finger F", 2, 3,
     [](Driver& driver, Command& command) { driver.Move(command.Point(0), Finger(command, 2)); }},
    {"up", "[F]", "lifts finger F", 0, 1,
     [](Driver& driver, Command& command) { driver.Up(Finger(command, 0)); }},
    {"wheel", "X Y N", "turns the mouse wheel N notches away from the player", 3, 3,
     [](Driver& driver, Command& command) {
       // Notches may be negative, which turns the wheel the other way.
       driver.Wheel(command.Point(0), command.Number(2, -kMostNotches, kMostNotches));
     }},
    {"type", "TEXT", "types into the focused field", 1, kAny,
     [](Driver& driver, Command& command) { driver.Type(command.Rest()); }},
    {"key", "enter | backspace", "presses a key", 1, 1, PressKey},
    {"ui", "", "the scene, the time scale, what can be touched and the texts shown", 0, 0, DescribeUi},
    {"state", "", "the save record as it is in memory", 0, 0, DescribeState},
    {"errors", "", "the errors logged so far", 0, 0,
     [](Driver& driver, Command& command) { command.Answer("errors", driver.Errors()); }},
    {"sounds", "", "the sounds heard since the last time, and those looping now", 0, 0, DescribeSounds},
    {"urls", "", "the addresses opened so far", 0, 0,
     [](Driver& driver, Command& command) { command.Answer("urls", driver.OpenedUrls()); }},
    {"shot", "FILE", "writes a PNG", 1, kAny,
     [](Driver& driver, Command& command) { driver.Shot(command.Rest()); }},
    {"play", "LEVEL [sittings]",
     "the bot plays by touches alone until the player reaches LEVEL, back when energy is full or, with "
     "sittings, four times a day",
     1, 2, Play},
    {"monkey", "N", "N random touches, waits and pauses, checking what must always hold", 1, 1, Monkey},
    {"quit", "", "quits as closing the window does", 0, 0,
     [](Driver& driver, Command&) { driver.GetGame().GetHost().RequestQuit(); }},
};

// Names match exactly, case included. The word count is checked before the handler runs, so
// handlers can rely on it; for instance "play 5 sittings now" gets the usage line.
void Dispatch(Driver& driver, Command& command) {
  const Verb* verb = std::ranges::find(kVerbs, command.Name(), &Verb::name);
  if (verb == std::end(kVerbs)) throw DriverError(fmt::format("unknown command {}", command.Name()));
  if (command.Count() < verb->fewest || command.Count() > verb->most) {
    throw DriverError(fmt::format("usage: {} {}", verb->name, verb->arguments));
  }
  verb->run(driver, command);
}

}  // namespace

// Builds the answer only once the handler has finished, so fields gathered before a failure are
// dropped and the caller gets the error alone.
std::string RunCommand(Driver& driver, const std::string& line) {
  try {
    Command command(line);
    Dispatch(driver, command);
    // Each answer brings its own leading comma, so a command with no fields gives just
    // {"ok":true}. Doubled braces are literal ones in the format string.
    return fmt::format(R"({{"ok":true{}}})", command.Answers());
  } catch (const std::exception& error) {
    return fmt::format(R"({{"ok":false,"error":{}}})", ToJson(error.what()));
  }
}

// The quit request is tested before the next read, so after "quit" the loop ends without waiting
// for more input. It also ends when the output fails.
void RunCommands(Driver& driver, std::istream& in, std::ostream& out) {
  for (std::string line; out && !driver.GetGame().GetHost().QuitRequested() && std::getline(in, line);) {
    // Blank lines get no answer. The flush in std::endl matters to a program that waits on a pipe
    // for each answer before it sends the next command.
    if (line.find_first_not_of(" \t\r") != line.npos) out << RunCommand(driver, line) << std::endl;
  }
}

std::string DescribeCommands() {
  std::string text = "Commands, one a line on standard input:";
  for (const Verb& verb : kVerbs) {
    // Names with arguments are padded to 28 columns so that the effects line up; a longer one
    // pushes its effect to the right.
    text += fmt::format("\n  {:<28}{}", fmt::format("{} {}", verb.name, verb.arguments), verb.effect);
  }
  return text;
}

}  // namespace mg
