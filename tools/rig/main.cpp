/*
 * Turns the command line into option structs and hands them to one of three commands. The add
 * functions bind each option to a field, or to a callback that splits and checks its text, and
 * parsing fills the structs that main owns. Bad text is thrown as a CLI::ValidationError, which
 * ends the parse before any command starts. Exceptions that a command throws later become a
 * message on standard error and exit status 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/log.h"
#include "rig/commands.h"

namespace kordo::rig {
namespace {

// The upper bound for either side given to `--size`.
constexpr float kLargestScreenSide = 8192;

/// The text before and after the first `separator`; the second is empty without one.
std::pair<std::string, std::string> split(const std::string& text, char separator) {
  // Later separators stay in the second part: "2:a:b.png" gives "2" and "a:b.png".
  const std::size_t at = text.find(separator);
  return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

double numberIn(const std::string& text) {
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use, so "12px" leaves `end` at the p and is
  // refused. Empty text leaves `end` at the terminator and needs its own test. The last test
  // refuses "inf", "nan" and numbers too large for a double.
  if (text.empty() || *end != '\0' || !std::isfinite(number)) {
    throw CLI::ValidationError(fmt::format("expected a number, found \"{}\"", text));
  }
  return number;
}

// Both halves are required: "1280" without a separator leaves the second empty, and numberIn
// refuses it.
Vec2 pairIn(const std::string& text, char separator) {
  const auto [x, y] = split(text, separator);
  return {numberIn(x), numberIn(y)};
}

/// An option whose text `read` takes apart.
CLI::Option* addParsed(CLI::App& command, const char* name, const char* form, const char* help,
                       std::function<void(const std::string&)> read) {
  // trigger_on_parse runs `read` at every occurrence, so a repeated option such as `--place` or
  // `--shot` appends an entry each time.
  return command.add_option_function<std::string>(name, std::move(read), help)->type_name(form)->trigger_on_parse();
}

// The callbacks hold `start` by reference, so it must outlive the parse.
void addStartOptions(CLI::App& command, StartOptions& start) {
  command.add_option("--scene", start.scene, "Start here, as if by way of the menu")->type_name("NAME");
  command.add_flag("--nightmare", start.choices.nightmare, "On the nightmare difficulty");
  command.add_flag("--coop", start.choices.coop, "With the second hero");
  command.add_option("--language", start.language)->check(CLI::IsMember({"es", "en", "fr"}));
  command.add_option("--rules", start.rules, "A rule set of data/settings.yaml")->type_name("NAME");
  command.add_option("--seed", start.seed)->capture_default_str();
  command.add_option("--data-dir", start.playerFolder, "The player's folder; without it nothing is kept")
      ->type_name("DIR");
  addParsed(command, "--size", "WxH", "Of the screen, 1280x720 by default", [&](const std::string& text) {
    // Rounding comes before the range check, so 1279.6x720 is checked and kept as 1280x720.
    start.screenSize = glm::round(pairIn(text, 'x'));
    const Rect sizes{{1, 1}, Vec2(kLargestScreenSide)};
    if (!sizes.contains(start.screenSize)) throw CLI::ValidationError("no screen is " + text);
  });
  addParsed(command, "--place", "TEMPLATE@X,Y", "Add a template at the start", [&](const std::string& text) {
    const auto [name, position] = split(text, '@');
    // "NAME@3,4" gives the position (3, 4); without the part after `@` the template goes to the
    // origin.
    start.placements.push_back({name, position.empty() ? Vec2{} : pairIn(position, ',')});
  });
  addParsed(command, "--hero-at", "X,Y", "Move the hero and the camera there at the start",
            [&](const std::string& text) { start.heroAt = pairIn(text, ','); });
}

void addPhotoOptions(CLI::App& command, PhotoOptions& photos) {
  addParsed(command, "--shot", "T:FILE.png", "A screenshot at T seconds, or at the `end`",
            [&](const std::string& text) {
              const auto [time, file] = split(text, ':');
              if (file.empty()) throw CLI::ValidationError("--shot needs T:FILE.png");
              // No time stands for the end of the run: "end:last.png" stores nullopt, "2.5:a.png"
              // stores 2.5.
              photos.shots.push_back({time == "end" ? std::nullopt : std::optional(numberIn(time)), file});
            });
  // Kept so that `--sheet` can be refused when `--shots` is not given.
  CLI::Option* series =
      addParsed(command, "--shots", "N[:DIR]", "A screenshot every N seconds", [&](const std::string& text) {
        // "5:out" sets a period of 5 and the folder "out"; plain "5" leaves the folder empty.
        const auto [period, folder] = split(text, ':');
        photos.everySeconds = numberIn(period);
        photos.folder = folder;
      });
  command.add_option("--sheet", photos.sheet, "Tile the pictures of --shots")->type_name("FILE.png")->needs(series);
}

void addRunOptions(CLI::App& command, RunOptions& options) {
  command.add_option("--seconds", options.seconds, "Stop after this long")->check(CLI::NonNegativeNumber);
  CLI::Option* until =
      command.add_option("--until", options.until, "Stop when this scene loads; fail if it never does")
          ->type_name("SCENE");
  command.add_option("--after", options.after, "Count --until only once this scene has loaded")
      ->type_name("SCENE")
      ->needs(until);
  command.add_option("--script", options.script, "Timed input")->type_name("FILE");
  CLI::Option* autopilot =
      command.add_flag("--autopilot", options.autopilot, "Play by the routes in tests/playthroughs");
  command.add_option("--route", options.route, "A route to use in place of its scene's own")
      ->type_name("FILE")
      ->needs(autopilot);
  command.add_option("--expect", options.expectations, "Fail unless this is stored at the end")
      ->type_name("KEY[=VALUE]");
  command.add_flag("--monkey", options.monkey, "Random input on all devices");
  command.add_flag("--immortal", options.immortal, "Hold the debug immortality on");
  addPhotoOptions(command, options.photos);
}

void addMapOptions(CLI::App& command, MapOptions& options) {
  command.add_option("--out", options.file)->type_name("FILE.png")->required();
  command.add_flag("--colliders", options.colliders, "Outline solids in red and triggers in cyan");
  command.add_flag("--grid", options.grid, "Rule and number the world's units");
  command.add_option("--from", options.from, "The lowest y");
  command.add_option("--to", options.to, "The highest y");
  command.add_option("--width", options.width, "In units, around x = 0")->capture_default_str();
  command.add_option("--scale", options.pixelsPerUnit, "Pixels to a unit")->capture_default_str();
}

}  // namespace
}  // namespace kordo::rig

int main(int argc, char** argv) {
  using namespace kordo;
  // `run` and `map` both write into this one struct, which works because a command line names
  // exactly one subcommand.
  rig::StartOptions start;
  rig::RunOptions runOptions;
  rig::MapOptions mapOptions;
  bool verbose = false;

  CLI::App app("Drives Kordo without hands, a display or loudspeakers.", "kordo-rig");
  // Subcommands inherit fallthrough when they are added, so it must be set before them. It lets
  // `--verbose` also stand after the subcommand.
  app.require_subcommand(1)->fallthrough();
  app.add_flag("--verbose", verbose, "Log information too, not only warnings and errors");
  const CLI::App* check = app.add_subcommand("check", "Load every scene, template, animator and asset");
  CLI::App* run = app.add_subcommand("run", "Play, and report what happened");
  rig::addStartOptions(*run, start);
  rig::addRunOptions(*run, runOptions);
  CLI::App* map = app.add_subcommand("map", "Draw a whole level in one picture");
  rig::addStartOptions(*map, start);
  rig::addMapOptions(*map, mapOptions);
  // Returns from main on a parse error and also after printing the help.
  CLI11_PARSE(app, argc, argv);

  logToStandardError(verbose ? LogLevel::Info : LogLevel::Warning);
  try {
    if (check->parsed()) return rig::check();
    // With `check` ruled out and one subcommand required, whatever is not `run` must be `map`.
    return run->parsed() ? rig::run(start, runOptions) : rig::map(start, mapOptions);
  } catch (const std::exception& failure) {
    std::cerr << "kordo-rig: " << failure.what() << '\n';
    return 1;
  }
}
