/*
 * Turns a folder of YAML routes into Route values, checking them as it reads. readRoutes() hands
 * each file to readRoute(), which builds the steps one by one through readStep(), and that in turn
 * uses readCondition() and readWeapon() for the nested parts. Defaults are filled in here, so that
 * a finished Step holds a weapon, a distance and a patience even where the file gives none.
 */
#include "rig/autopilot/route.h"

namespace kordo::rig {
namespace {

constexpr float kGoWithin = 0.3f;
constexpr float kHoldWithin = 0.8f;
constexpr float kLeastWithin = 0.18f;  // The walk map is no finer.
constexpr Seconds kPatience = 90s;
constexpr Seconds kPatienceInAFight = 240s;

// The words passed over are collected on the way, so a word that matches none is reported along
// with the full list of choices.
template <class T>
T oneOf(const Data& data, Name word, std::initializer_list<std::pair<Name, T>> choices) {
  std::string known;
  for (const auto& [name, choice] : choices) {
    if (name == word) return choice;
    known += fmt::format(" {}", name);
  }
  data.fail(fmt::format("expected one of{}; found \"{}\"", known, word));
}

// A condition takes one of three forms: a bare number of seconds, a single word such as clear, or
// one key with its value, such as destroyed and an object's name.
Condition readCondition(const Data& data) {
  using enum Condition::Kind;
  if (data.isNumber()) return {.kind = Seconds, .number = data.number()};
  if (data.isScalar()) {
    return {oneOf<Condition::Kind>(
        data, data.name(),
        {{"clear", Clear}, {"afloat", Afloat}, {"ashore", Ashore}, {"in_control", InControl}, {"won", Won}})};
  }
  if (data.entries().size() != 1) data.fail("expected one condition");
  const auto& [word, value] = data.entries().front();
  if (word == "above") return {.kind = Above, .number = value.number()};
  return {oneOf<Condition::Kind>(data, word, {{"destroyed", Destroyed}, {"active", Active}, {"inactive", Inactive}}),
          value.text()};
}

Weapon readWeapon(const Data& data) {
  return oneOf<Weapon>(data, data.name(),
                       {{"rifle", Weapon::Rifle},
                        {"fists", Weapon::Rifle},
                        {"grenade", Weapon::Grenade},
                        {"tnt", Weapon::Tnt},
                        {"bazooka", Weapon::Bazooka}});
}

Step readStep(const Data& data) {
  using enum Step::Kind;
  data.allowKeys({"go", "hold", "wait", "destroy", "near", "from", "with", "until", "within", "hurry", "straight",
                  "only", "patience"});
  if (data.entries().empty()) data.fail("expected a step");
  // The verb is whatever key stands first, so a step must open with go, hold, wait or destroy;
  // with hurry in front, it fails as an unknown verb.
  const auto& [verb, subject] = data.entries().front();

  Step step;
  step.kind = oneOf<Step::Kind>(data, verb, {{"go", Go}, {"hold", Hold}, {"wait", Wait}, {"destroy", Destroy}});
  step.where = data.where();
  // What follows the verb depends on it: a wait takes a condition, a go or hold takes either a
  // position or an object's name, and a destroy takes a name alone.
  if (step.kind == Wait) {
    step.until = readCondition(subject);
  } else if (subject.isList() && step.kind != Destroy) {
    step.place = subject.vector();
  } else {
    step.object = subject.text();
  }
  if (data["near"]) step.place = data["near"].vector();
  if (data["from"]) step.from = data["from"].vector();
  if (data["until"] || step.kind == Hold) step.until = readCondition(data.required("until"));
  for (const Data& weapon : data["with"].expandedItems()) step.weapons.push_back(readWeapon(weapon));
  if (step.weapons.empty()) step.weapons = {Weapon::Rifle};
  // The floor applies to what the file asks for: a within of 0.1 becomes 0.18, while the defaults
  // are above it already.
  step.within = data["within"]                           ? std::max(data["within"].number(), kLeastWithin)
                : step.kind == Hold || step.kind == Wait ? kHoldWithin
                                                         : kGoWithin;
  step.hurry = data["hurry"] && data["hurry"].boolean();
  step.straight = data["straight"] && data["straight"].boolean();
  if (const Data& only = data["only"]) {
    step.only = only.name();
    if (!step.only.isOneOf("easy", "nightmare", "solo", "coop")) only.fail("expected easy, nightmare, solo or coop");
  }
  step.patience = data["patience"] ? data["patience"].seconds() : step.kind == Go ? kPatience : kPatienceInAFight;
  return step;
}

}  // namespace

bool Step::suitsThisRun() const {
  // A step without "only" keeps its default Name, which the first choice matches, so it suits any
  // run.
  return only.isOneOf(Name(), RunState::easy ? "easy" : Name("nightmare"),
                      RunState::cooperativo ? "coop" : Name("solo"));
}

Route readRoute(const std::filesystem::path& file) {
  const Data data = Data::read(file, file.filename().string());
  data.allowKeys({"scene", "avoid", "steps"});
  Route route{data.required("scene").name(), {}, {}};
  for (const auto& [what, radius] : data["avoid"].entries()) route.avoided.push_back({what, radius.number()});
  for (const Data& step : data.required("steps").items()) route.steps.push_back(readStep(step));
  return route;
}

std::vector<Route> readRoutes(const std::filesystem::path& folder) {
  std::vector<Route> routes;
  // Subfolders are not entered, and the order in which the files come is unspecified.
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() == ".yaml") routes.push_back(readRoute(file));
  }
  return routes;
}

}  // namespace kordo::rig
