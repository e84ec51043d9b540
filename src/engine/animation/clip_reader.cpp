/*
 * Turns the settings of one clip into keyed tracks and timed events, adding the channels and
 * sprites they need to the graph. read() first fixes the frame time and the length, because frame
 * numbers, percentages and "end" are worked out from them. Named frames become a sprite track,
 * then come the entries under "tracks" and "events"; a later track on the same channel replaces an
 * earlier one. Each key holds a single float, so positions and colours are split over several
 * channels.
 */
#include "engine/animation/clip_reader.h"

#include <unordered_map>

#include "engine/graphics/art.h"
#include "engine/scene/decode.h"

namespace kordo::animation {
namespace {

constexpr float kDefaultFps = 12;
constexpr int kLongestHold = 1000;  // Frames.

/// A track's name in data, and the channels that it drives.
const std::vector<Property>& propertiesCalled(const Data& name) {
  using enum Property;
  static const std::unordered_map<Name, std::vector<Property>> table{
      {"x", {X}},           {"y", {Y}},           {"position", {X, Y}},        {"rotation", {Rotation}},
      {"scaleX", {ScaleX}}, {"scaleY", {ScaleY}}, {"scale", {ScaleX, ScaleY}}, {"color", {Red, Green, Blue, Alpha}},
      {"alpha", {Alpha}},   {"sprite", {Sprite}}, {"flipX", {FlipX}},          {"flipY", {FlipY}},
      {"order", {Order}},   {"active", {Active}}, {"enabled", {Enabled}}};
  const auto found = table.find(name.name());
  if (found == table.end()) name.fail(fmt::format("\"{}\" is nothing that a track can key", name.text()));
  return found->second;
}

Ease easeOf(const Data& name) {
  using enum Ease;
  return choice<Ease>(name, {{"linear", Linear},
                             {"smooth", Smooth},
                             {"in", In},
                             {"out", Out},
                             {"back", Back},
                             {"bounce", Bounce},
                             {"step", Step}});
}

/// Takes what follows the last dot off the end of `text`.
std::string takeLastWord(std::string_view& text) {
  const auto dot = text.rfind('.');
  const std::string word(dot == std::string_view::npos ? text : text.substr(dot + 1));
  // "arm.rotation" gives "rotation" and leaves "arm". Without a dot the whole text is the word and
  // nothing is left, which BoundChannel takes as the animator's own object.
  text = text.substr(0, dot == std::string_view::npos ? 0 : dot);
  return word;
}

/// The time in a key such as "0.4 out".
Data timePart(Name key, const Data& blame) { return blame.withText(key.str().substr(0, key.view().find(' '))); }

float positive(const Data& number) {
  if (number.number() <= 0) number.fail("expected a number above 0");
  return number.number();
}

/// `Message` or `Message(argument)`.
ClipEvent eventAt(float time, const Data& call) {
  const std::string& text = call.text();
  const auto open = text.find('(');
  if (open == std::string::npos) return {time, text, {}};
  if (!text.ends_with(')')) call.fail("expected Message(argument)");
  // Drops both brackets: "Shake(0.5)" has 10 characters with the bracket at 5, so 3 are taken from
  // position 6.
  const Data argument = call.withText(text.substr(open + 1, text.size() - open - 2));
  const Name message = text.substr(0, open);
  // Integers are tried before other numbers, so that 3 is sent as an integer.
  if (argument.isInteger()) return {time, message, argument.integer()};
  if (argument.isNumber()) return {time, message, argument.number()};
  return {time, message, argument.name().isOneOf("true", "false") ? Value(argument.boolean()) : argument.name()};
}

}  // namespace

Settings Settings::under(const Data& top) const {
  Settings result = *this;
  // holderOf() searches from the front, so `top` goes before the maps it overrides.
  result.maps_.insert(result.maps_.begin(), top);
  return result;
}

const Data& Settings::holderOf(Name key, Name alternative) const {
  static const Data absent;
  // One map has to answer for both keys: a "once" in a nearer map thus hides a "loop" in one
  // behind it.
  const auto found = std::ranges::find_if(maps_, [&](const Data& map) { return map[key] || map[alternative]; });
  return found == maps_.end() ? absent : *found;
}

ClipReader::ClipReader(Graph& graph, Settings settings, std::string pose)
    : graph_(graph), settings_(std::move(settings)), pose_(std::move(pose)) {}

Clip ClipReader::read() {
  const Data& holder = settings_.holderOf("loop", "once");
  if (holder["loop"] && holder["once"]) holder.fail("a clip has \"loop\" or \"once\", not both");
  const Data& names = holder["once"] ? holder["once"] : holder["loop"];
  // A bare "true" says how the clip plays but names no frames.
  const bool framesGiven = names && !(names.isScalar() && names.text() == "true");
  const std::vector<Data> pictures = framesGiven ? frames(names) : std::vector<Data>();

  Clip clip;
  // With neither key given, a clip loops unless it has a "then".
  clip.loops = holder["loop"] || (!holder["once"] && !settings_["then"]);
  frameTime_ = 1 / (settings_["fps"] ? positive(settings_["fps"]) : kDefaultFps);
  clip.length = length_ = lengthOf(pictures.size());
  if (!pictures.empty()) {
    // A given "time" stretches the frames: 4 of them in 0.8 s last 0.2 s each, and "f2" in a track
    // or event then means 0.4 s. So this must come before those are read.
    frameTime_ = length_ / static_cast<float>(pictures.size());
    addTrack(clip, {framesPath(), Property::Sprite, {}, names}, flipBook(pictures));
  }
  for (const auto& [target, track] : settings_["tracks"].entries()) addTracks(clip, target.view(), track);
  for (const auto& [time, calls] : settings_["events"].entries()) {
    const float at = timeOf(calls.withText(time.str()));
    for (const Data& call : calls.expandedItems()) clip.events.push_back(eventAt(at, call));
  }
  // Stable, so that events at the same time are sent in the order in which they were written.
  std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
  clip.isStill =
      clip.events.empty() && std::ranges::all_of(clip.tracks, [](const Track& each) { return each.keys.size() == 1; });
  return clip;
}

void ClipReader::mirror(Clip& clip, bool mirrored) {
  const Data& blame = settings_["pose"];
  // The unmirrored clip gets a key as well, so it sets the flip itself. A single key leaves
  // isStill true to its meaning.
  addTrack(clip, {framesPath(), Property::FlipX, {}, blame},
           {{0, Ease::Step, blame.withText(mirrored ? "true" : "false")}});
}

std::string ClipReader::framesPath() const { return settings_["on"] ? settings_["on"].text() : ""; }

float ClipReader::lengthOf(std::size_t frameCount) const {
  // The nearest map with either key decides, so an "fps" there hides a "time" from a map behind
  // it.
  if (const Data& time = settings_.holderOf("time", "fps")["time"]) return positive(time);
  if (frameCount > 0) return static_cast<float>(frameCount) * frameTime_;

  // With no time and no frames, the last key or event sets the length: keys up to 0.4 s and an
  // event at 0.6 s give 0.6 s. If nothing lies after 0, the clip lasts one frame.
  float last = 0;
  const auto consider = [&](const Data& timed) {
    for (const auto& [key, value] : timed.entries()) last = std::max(last, timeOf(timePart(key, value)));
  };
  consider(settings_["events"]);
  for (const auto& [target, track] : settings_["tracks"].entries()) {
    if (track.isMap()) consider(track);
  }
  return last > 0 ? last : frameTime_;
}

float ClipReader::timeOf(const Data& time) const {
  const std::string& text = time.text();
  // "end" keeps this value. At 0.1 s a frame "f3" is 0.3 s, and in a clip of 0.8 s "50%" is 0.4 s;
  // plain numbers are seconds.
  float seconds = length_;
  if (text.starts_with('f')) {
    seconds = time.withText(text.substr(1)).number() * frameTime_;
  } else if (text.ends_with('%')) {
    seconds = time.withText(text.substr(0, text.size() - 1)).number() / 100 * length_;
  } else if (text != "end") {
    seconds = time.number();
  }
  if (seconds < 0 || (length_ > 0 && seconds > length_ + kTimeRounding)) {
    time.fail(fmt::format("{} is outside the clip, which lasts {} s", text, length_));
  }
  return seconds;
}

std::vector<Data> ClipReader::frames(const Data& names) const {
  std::vector<Data> result;
  for (const Data& name : names.expandedItems()) {
    const auto star = name.text().find('*');
    // "walk1*3" yields "walk1" three times, so a held frame takes three equal shares of the clip.
    const int hold = star == std::string::npos ? 1 : name.withText(name.text().substr(star + 1)).integer();
    if (hold < 1 || hold > kLongestHold) name.fail(fmt::format("a frame is held 1 to {} times", kLongestHold));
    result.insert(result.end(), hold, name.withText(name.text().substr(0, star)));
  }
  return result;
}

std::vector<ClipReader::Key> ClipReader::flipBook(const std::vector<Data>& frames) const {
  std::vector<Key> result;
  // Each frame gets an equal share: 4 frames in 0.8 s start at 0, 0.2, 0.4 and 0.6, and the last
  // one holds to the end.
  const float each = length_ / static_cast<float>(frames.size());
  for (const Data& frame : frames) result.push_back({static_cast<float>(result.size()) * each, Ease::Step, frame});
  return result;
}

std::vector<ClipReader::Key> ClipReader::keys(const Data& track, Name property) const {
  const Ease usual = settings_["ease"] ? easeOf(settings_["ease"]) : Ease::Linear;
  std::vector<Key> result;
  if (track.isMap()) {
    for (const auto& [key, value] : track.entries()) {
      const auto space = key.view().find(' ');
      const Ease ease = space == std::string_view::npos ? usual : easeOf(value.withText(key.str().substr(space + 1)));
      result.push_back({timeOf(timePart(key, value)), ease, value});
    }
    std::ranges::stable_sort(result, {}, &Key::time);
    return result;
  }
  if (property == "sprite") return flipBook(frames(track));
  // A position such as [1, 2] is one point and not two keys. For "scale" the same list means 1 at
  // the start and 2 at the end.
  if (track.isScalar() || (property == "position" && !track.items().empty() && track.items()[0].isScalar())) {
    return {{0, usual, track}};
  }
  if (property.isOneOf("flipX", "flipY", "order", "active", "enabled")) return flipBook(track.items());
  // Blended values reach the last one exactly at the end: three values in 0.8 s fall at 0, 0.4 and
  // 0.8. The max avoids a division by zero for a list of one.
  const float gap = length_ / std::max(1.f, static_cast<float>(track.items().size()) - 1);
  for (const Data& value : track.items()) result.push_back({static_cast<float>(result.size()) * gap, usual, value});
  return result;
}

void ClipReader::addTracks(Clip& clip, std::string_view target, const Data& track) {
  const Data property = track.withText(takeLastWord(target));
  // Must follow the line above, as both shorten `target`: "door.Light.enabled" gives the property
  // "enabled", then the component "Light", and leaves the path "door".
  const Name component = property.text() == "enabled" ? takeLastWord(target) : std::string();
  const std::vector<Property>& properties = propertiesCalled(property);
  const std::vector<Key> timed = keys(track, property.name());
  if (timed.empty()) track.fail("this track has no keys");
  for (const Property each : properties) addTrack(clip, {std::string(target), each, component, track}, timed);
}

void ClipReader::addTrack(Clip& clip, const Channel& channel, const std::vector<Key>& keys) {
  auto& channels = graph_.channels;
  auto found = std::ranges::find_if(channels, [&](const Channel& each) {
    return each.property == channel.property && each.path == channel.path && each.component == channel.component;
  });
  // New channels go to the end, because tracks refer to them by index. Clips that drive the same
  // property share one channel, which lets the animator keep it held from clip to clip.
  if (found == channels.end()) found = channels.insert(found, channel);

  Track track{static_cast<int>(found - channels.begin()), {}};
  // Pictures, order and switches have no values in between, so they step whatever ease was given.
  const bool blends = channel.property <= Property::Alpha;
  for (const Key& key : keys) {
    track.keys.push_back({key.time, numberOf(key.value, channel.property), blends ? key.ease : Ease::Step});
  }
  std::erase_if(clip.tracks, [&](const Track& each) { return each.channel == track.channel; });
  clip.tracks.push_back(std::move(track));
}

float ClipReader::numberOf(const Data& value, Property property) {
  switch (property) {
    case Property::X:
    // A plain number serves both axes, so "scale: 2" is even, while a list gives each channel its
    // own part.
    case Property::ScaleX: return value.isList() ? value.vector().x : value.number();
    case Property::Y:
    case Property::ScaleY: return value.isList() ? value.vector().y : value.number();
    case Property::Rotation: return value.number();
    case Property::Red: return value.color().r;
    case Property::Green: return value.color().g;
    case Property::Blue: return value.color().b;
    case Property::Alpha: return value.isNumber() ? value.number() : value.color().a;
    case Property::Sprite: return spriteNumber(value);
    case Property::Order: return static_cast<float>(value.integer());
    default: return value.boolean();
  }
}

float ClipReader::spriteNumber(const Data& name) {
  std::string text = name.text();
  if (const auto mark = text.find('$'); mark != std::string::npos) {
    if (pose_.empty()) name.fail("\"$\" needs a \"pose\" with \"names\"");
    // With the pose "up", "walk_$" becomes "walk_up". Only the first "$" is replaced.
    text.replace(mark, 1, pose_);
    usedPose_ = true;
  }
  if (text != "none" && text.find('/') == std::string::npos) {
    if (!settings_["sheet"]) name.fail(fmt::format("\"{}\" needs a \"sheet\", or its full name", text));
    // A slash marks a full name. Without one, "walk1" with the sheet "hero" and the prefix "big_"
    // becomes "hero/big_walk1".
    text = settings_["sheet"].text() + "/" + (settings_["prefix"] ? settings_["prefix"].text() : "") + text;
  }
  // Every call appends, even for a sprite already there, and the index is the key's value, which
  // BoundChannel::show() turns back into a sprite.
  graph_.sprites.push_back(text == "none" ? Sprite() : service<Art>().read(name.withText(text)));
  return static_cast<float>(graph_.sprites.size() - 1);
}

}  // namespace kordo::animation
