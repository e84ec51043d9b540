/*
 * Reads a whole script when constructed and feeds it to the devices as the frames pass. Times
 * become frame numbers, so play() only compares integers. next_ moves forward only, which feeds
 * each step once and relies on steps_ staying sorted.
 */
#include "rig/script_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "rig/frames.h"

namespace kordo::rig {
namespace {

/// Reads "<Keyboard>/w 1", "<Gamepad>/leftStick 0 1" or "<Touch>/0 up".
Feed readFeed(std::istream& words) {
  std::string path;
  words >> path;
  const std::optional<Control> control = Control::parse(path);
  if (!control) throw std::invalid_argument(fmt::format("unknown control \"{}\"", path));

  Feed feed{*control};
  std::string word;
  // Only peeks, as reading a word here would swallow the number. A word such as "use" is read but
  // is not "up", and leaves `word` filled, which both branches below reject.
  if ((words >> std::ws).peek() == 'u' && words >> word && word == "up") {
    feed.released = true;
  } else if (control->isButton() || control->part != Control::Part::Whole) {
    if (!word.empty() || !(words >> feed.value.x)) throw std::invalid_argument("expected a number");
  } else if (!word.empty() || !(words >> feed.value.x >> feed.value.y)) {
    throw std::invalid_argument("expected two numbers");
  }
  if (words >> word) throw std::invalid_argument(fmt::format("expected the end of the line, not \"{}\"", word));
  return feed;
}

}  // namespace

ScriptPlayer::ScriptPlayer(const std::filesystem::path& file) {
  std::ifstream lines(file);
  if (!lines) throw std::runtime_error(fmt::format("cannot read {}", file.string()));

  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Without a `#`, find() gives npos and the whole line is kept.
    std::istringstream words(line.substr(0, line.find('#')));
    // Blank and comment lines are skipped but still counted, so error messages name the right
    // line.
    if ((words >> std::ws).eof()) continue;
    try {
      double seconds = 0;
      if (!(words >> seconds)) throw std::invalid_argument("expected SECONDS CONTROL VALUE...");
      steps_.push_back({framesIn(seconds), readFeed(words)});
    } catch (const std::invalid_argument& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
    }
  }
  // Stable, so that steps on the same frame are fed in the order of the file, such as a press
  // before its release.
  std::ranges::stable_sort(steps_, {}, &Step::frame);
}

void ScriptPlayer::play(int frame, VirtualDevices& devices) {
  // Catches up on steps from earlier frames as well, should a frame number be skipped.
  for (; next_ < steps_.size() && steps_[next_].frame <= frame; ++next_) devices.feed(steps_[next_].feed);
}

}  // namespace kordo::rig
