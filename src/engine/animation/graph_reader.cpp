/*
 * Turns the data of an animator's file into the Graph that animators play. The constructor stacks
 * the file on those it uses, so that a lookup in file_ finds the uppermost map with the key.
 * read() then keeps a fixed order: parameters, the names of the states, the states themselves, the
 * rules. Conditions and targets are stored as indexes into the first two, so both lists must be
 * complete before a transition is read. Wrong input ends the reading through Data::fail.
 */
#include "engine/animation/graph_reader.h"

#include <fmt/format.h>

#include "engine/animation/clip_reader.h"
#include "engine/scene/service.h"

namespace kordo::animation {
namespace {

// The file itself counts as one map, so 16 used files may lie under it and the 17th fails. Without
// a limit, files that use each other would be followed forever.
constexpr std::size_t kLongestUseChain = 16;

using Keys = std::initializer_list<Name>;
const Keys kFileKeys{"use", "bools", "ints", "floats", "triggers", "states", "rules", "randomStart", "scenery"};
const Keys kInheritedKeys{"sheet", "prefix", "fps", "on", "ease", "pose"};
const Keys kStateKeys{"clips", "then", "when", "keep"};
const Keys kClipKeys{"loop", "once", "time", "tracks", "events"};

void allowKeys(const Data& map, std::initializer_list<Keys> groups) {
  std::vector<Name> known;
  for (const Keys& group : groups) known.insert(known.end(), group);
  for (const auto& [key, value] : map.entries()) {
    if (std::ranges::count(known, key) > 0) continue;
    value.fail(fmt::format("unknown key \"{}\"; expected one of: {}", key, fmt::join(known, ", ")));
  }
}

/// A state or a clip may be written as its frames alone.
Data asMap(const Data& clip) { return clip.isScalar() || clip.isList() ? clip.underKey("loop") : clip; }

std::vector<std::string> split(const std::string& text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (std::size_t from = 0;;) {
    const auto to = text.find(separator, from);
    pieces.push_back(text.substr(from, to - from));
    if (to == std::string::npos) return pieces;
    from = to + separator.size();
  }
}

class GraphReader {
public:
  explicit GraphReader(const Data& data) {
    graph_.file = data.where();
    file_.addBelow(data);
    // Each step takes "use" from the file just reached; asking file_ would find the uppermost one
    // again.
    for (Data used = data["use"]; used; used = animatorFile(used)["use"]) {
      if (file_.maps().size() > kLongestUseChain) used.fail("this animator uses itself");
      file_.addBelow(animatorFile(used));
    }
  }

  Graph read() {
    for (const Data& map : file_.maps()) {
      // When no file in the stack has states, the top level stands for the single state, so clip
      // keys are allowed there too.
      file_["states"] ? allowKeys(map, {kFileKeys, kInheritedKeys})
                      : allowKeys(map, {kFileKeys, kInheritedKeys, kClipKeys, {"clips"}});
    }
    readParameters("bools", ParameterKind::Bool);
    readParameters("ints", ParameterKind::Int);
    readParameters("floats", ParameterKind::Float);
    readParameters("triggers", ParameterKind::Trigger);
    gatherStates();
    for (const auto& [name, data] : states_) graph_.states.push_back(readState(name, data));
    graph_.rules = readTransitions(file_["rules"], false);

    graph_.isScenery = file_.isOn("scenery");
    graph_.randomStart = graph_.isScenery || file_.isOn("randomStart");
    if (graph_.isScenery && (states_.size() > 1 || file_.under(states_[0].second)["events"])) {
      file_["scenery"].fail("scenery has one state and no events; use \"randomStart\" for more");
    }
    return std::move(graph_);
  }

private:
  // A map gives each parameter its initial value, with true as 1; a list gives names that start at
  // 0, where `slot{1..3}` adds slot1, slot2 and slot3. A name may appear once over all four kinds,
  // as a condition names a parameter without its kind.
  void readParameters(Name key, ParameterKind kind) {
    const Data& list = file_[key];
    const auto add = [&](Name name, float initial) {
      if (graph_.parameterCalled(name) >= 0) list.fail(fmt::format("there are two parameters \"{}\"", name));
      graph_.parameters.push_back({name, kind, initial});
    };
    if (list.isMap()) {
      for (const auto& [name, value] : list.entries()) {
        add(name, kind == ParameterKind::Bool ? static_cast<float>(value.boolean()) : value.number());
      }
    } else {
      for (const Data& name : list.expandedItems()) add(name.name(), 0);
    }
  }

  // Goes from the lowest file up, so a state of an upper file replaces its namesake whole but
  // keeps its place. With Idle and Run below, and Run and Jump above, the order is Idle, Run,
  // Jump, and Run is the upper one.
  void gatherStates() {
    for (auto map = file_.maps().rbegin(); map != file_.maps().rend(); ++map) {
      for (const auto& [name, data] : (*map)["states"].entries()) {
        auto place = std::ranges::find(states_, name, &Data::Entry::first);
        if (place == states_.end()) place = states_.insert(place, {name, {}});
        place->second = asMap(data);
      }
    }
    if (states_.empty()) states_.push_back({"Default", {}});
  }

  State readState(Name name, const Data& data) {
    allowKeys(data, {kStateKeys, kClipKeys, kInheritedKeys});
    const Settings settings = file_.under(data);
    State state;
    state.name = name;
    state.keepsValues = settings.isOn("keep");
    state.exits = readTransitions(data["when"], true);
    if (const Data& then = data["then"]) {
      // A default Comparison reads as done != 0, so this exit holds once the clip has played
      // through. It comes after the exits of "when".
      state.exits.push_back({{{{Comparison{}}}}, target(then, true)});
      state.returnsToRules = state.exits.back().target == Transition::kToRules;
    }
    readPoses(settings, state, static_cast<bool>(data["pose"]));
    return state;
  }

  void readPoses(const Settings& settings, State& state, bool hasOwnPose) {
    const Data& pose = settings["pose"];
    pose.allowKeys({"by", "from", "at", "names"});
    const std::vector<Data> names = pose["names"].expandedItems();
    const std::vector<Data>& clips = settings["clips"].items();
    const bool mirrors = std::ranges::any_of(names, [](const Data& each) { return each.text().starts_with('~'); });
    if (!clips.empty() && !pose) settings["clips"].fail("\"clips\" needs a \"pose\" to pick among them");

    const std::size_t count = clips.empty() ? std::max<std::size_t>(names.size(), 1) : clips.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Data clip = clips.empty() ? Data() : asMap(clips[i]);
      allowKeys(clip, {kClipKeys, kInheritedKeys});
      const std::string name = i < names.size() ? names[i].text() : "";
      ClipReader reader(graph_, settings.under(clip), name.substr(name.starts_with('~') ? 1 : 0));
      state.poses.push_back({{0, 0}, reader.read()});
      // A state may inherit a pose from the file though its sprites do not depend on it. One clip
      // is then enough, and leaving before placePoses keeps poseBy empty.
      if (clips.empty() && !reader.usedPose() && !hasOwnPose) return;
      // Once any name has a `~`, each pose says whether it is mirrored. With the names [side,
      // ~side] both read the sprites of side, the first held unmirrored and the second mirrored.
      if (mirrors) reader.mirror(state.poses.back().clip, name.starts_with('~'));
    }
    placePoses(pose, state);
  }

  // Without "at" the poses stand one apart, starting at "from": three poses from 1 lie at 1, 2 and
  // 3. With it, each value is a number for one parameter or [x, y] for two.
  void placePoses(const Data& pose, State& state) const {
    for (const Data& name : pose.required("by").expandedItems()) state.poseBy.push_back(parameter(name));
    if (state.poseBy.size() > 2) pose.fail("a pose is picked by one parameter or two");
    const std::vector<Data>& points = pose["at"].items();
    if (pose["at"] && points.size() != state.poses.size()) pose["at"].fail("expected as many values as poses");
    const float first = pose["from"] ? pose["from"].number() : 0;
    for (std::size_t i = 0; i < state.poses.size(); ++i) {
      if (points.empty()) {
        state.poses[i].at.x = first + static_cast<float>(i);
      } else {
        state.poses[i].at = state.poseBy.size() == 2 ? points[i].vector() : Vec2{points[i].number(), 0};
      }
    }
  }

  // Splitting by " or " first makes " and " bind tighter: `done and grounded or hurt` becomes the
  // alternatives {done, grounded} and {hurt}. An "else" stays without comparisons and so holds at
  // all times.
  std::vector<Transition> readTransitions(const Data& map, bool mayLeadToRules) const {
    std::vector<Transition> transitions;
    for (const auto& [text, to] : map.entries()) {
      Condition condition;
      for (const std::string& alternative : split(text.str(), " or ")) {
        auto& all = condition.alternatives.emplace_back();
        if (alternative == "else") continue;
        for (const std::string& test : split(alternative, " and ")) all.push_back(comparison(to.withText(test)));
      }
      transitions.push_back({std::move(condition), target(to, mayLeadToRules)});
    }
    return transitions;
  }

  // The signs include their spaces, so " < " is not found inside " <= ". `speed >= 2` compares
  // with 2; a bare name means unequal to 0, and `not grounded` means equal to 0.
  Comparison comparison(const Data& test) const {
    using enum Comparison::Is;
    constexpr std::pair<std::string_view, Comparison::Is> kSigns[] = {
        {" < ", Less}, {" <= ", AtMost}, {" == ", Equal}, {" != ", Unequal}, {" >= ", AtLeast}, {" > ", More}};
    for (const auto& [sign, is] : kSigns) {
      const std::vector<std::string> sides = split(test.text(), sign);
      if (sides.size() == 2) return {parameter(test.withText(sides[0])), is, test.withText(sides[1]).number()};
    }
    constexpr std::string_view kNot = "not ";
    const bool negated = test.text().starts_with(kNot);
    const Data name = test.withText(test.text().substr(negated ? kNot.size() : 0));
    return {name.text() == "done" ? Comparison::kDone : parameter(name), negated ? Equal : Unequal, 0};
  }

  int parameter(const Data& name) const {
    const int index = graph_.parameterCalled(name.name());
    if (index < 0) name.fail(fmt::format("there is no parameter \"{}\"", name.text()));
    return index;
  }

  int target(const Data& name, bool mayLeadToRules) const {
    if (mayLeadToRules && name.text() == "rules") return Transition::kToRules;
    const auto found = std::ranges::find(states_, name.name(), &Data::Entry::first);
    if (found == states_.end()) name.fail(fmt::format("there is no state \"{}\"", name.text()));
    return static_cast<int>(found - states_.begin());
  }

  Graph graph_;
  Settings file_;
  // In the same order as graph_.states, so an index that target() finds here holds there too.
  std::vector<Data::Entry> states_;
};

}  // namespace

const Data& animatorFile(const Data& name) {
  const std::string path = fmt::format("animators/{}.yaml", name.text());
  if (!dataFileExists(path)) name.fail(fmt::format("there is no file data/{}", path));
  return dataFile(path);
}

Graph readGraph(const Data& data) { return GraphReader(data).read(); }

}  // namespace kordo::animation
