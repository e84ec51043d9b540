/*
 * Keeps a table of three scores and names for each difficulty in the engine's store, shows it, and
 * inserts new records. Place turns a rank and a difficulty into store keys, and both components go
 * through it. HighScoreMenu only reads; LeaderboardTestGUI finds the rank, moves the lower places
 * down, writes the new one and fades to the menu.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/scene_names.h"
#include "foundation/state/run_state.h"

namespace kordo {
namespace {

constexpr int kPlaces = 3;

/// One line of the first mission's stored top three.
struct Place {
  int number;
  // Unless a difficulty is given, the place belongs to the table of the current run, read at the
  // moment the object is made.
  bool easy = RunState::easy;

  int score() const { return store().getInt(scoreKey()); }
  std::string name() const { return store().getString(nameKey()); }

  void set(int score, const std::string& name) const {
    store().setInt(scoreKey(), score);
    store().setString(nameKey(), name);
  }

  const char* difficulty() const { return easy ? "Easy" : "Hard"; }
  // For second place on easy the keys are "Nivel 1ScoreEasy2" and "Nivel 1scoreEasy2Name". The
  // capital S differs between them, and both spellings must stay, or stored records would no
  // longer be found.
  std::string scoreKey() const { return fmt::format("Nivel 1Score{}{}", difficulty(), number); }
  std::string nameKey() const { return fmt::format("Nivel 1score{}{}Name", difficulty(), number); }
};

/// Of UTF-8 text in the game's languages, whose accented small letters lie as far above their capitals as plain ones.
std::string upperCase(std::string text) {
  constexpr int kToCapital = 'a' - 'A';
  constexpr unsigned char kAccentLead = 0xC3, kFirstSmall = 0xA0, kLastSmall = 0xBE;
  unsigned char previous = 0;
  for (char& each : text) {
    const auto byte = static_cast<unsigned char>(each);
    // An accented letter takes two bytes, and only the second changes: é is C3 A9, and A9 less 32
    // is 89, which gives É. The range stops before BF, ÿ, whose capital does not lie 32 below it.
    const bool accented = std::exchange(previous, byte) == kAccentLead && byte >= kFirstSmall && byte <= kLastSmall;
    if (accented || (byte >= 'a' && byte <= 'z')) each = static_cast<char>(byte - kToCapital);
  }
  return text;
}

/// Shows the line that its object is named after: "1Easy" to "3Hard".
class HighScoreMenu : public Component {
  void onCreate() override {
    for (const bool easy : {true, false}) {
      for (int number = 1; number <= kPlaces; ++number) {
        const Place place{number, easy};
        // Tries all six rank and difficulty pairs against the object's name. A place without a
        // positive score is skipped, so the text set in the scene stays.
        if (object().name().str() != fmt::format("{}{}", number, place.difficulty()) || place.score() <= 0) continue;
        get<Text>().setText(fmt::format("{} {}....{}", number, place.name(), place.score()));
      }
    }
  }
};

/// Asks for a name to go with a score that makes the top three. A touch anywhere takes the name as it stands.
class LeaderboardTestGUI : public Component {
public:
  static void describe(Type<LeaderboardTestGUI>& type) {
    type.field("campoInput", &LeaderboardTestGUI::campoInput);
    type.field("record", &LeaderboardTestGUI::record);
    type.field("letraAudio", &LeaderboardTestGUI::letraAudio);
    type.message("InsertarRecord", &LeaderboardTestGUI::InsertarRecord);
  }

private:
  void onCreate() override {
    if (RunState::FinNivel) record = RunState::score;
    // Matching third place is not enough: with 500 stored there, a record of 500 goes straight
    // back to the menu.
    if (Place{kPlaces}.score() >= record) loadScene(scene::Menu);
    campoInput->setText("AAA");
  }

  void onFrame() override {
    const std::vector<Touch>& touches = input().touches();
    // Reacts to the first touch in its opening phase, so holding a finger down does not count
    // again.
    if (touches.empty() || touches.front().phase != TouchPhase::Began) return;
    letraAudio->play();
    InsertarRecord();
  }

  void InsertarRecord() {
    // A touch and the InsertarRecord message can both arrive. A second pass would find the next
    // lower place and enter the same record again.
    if (std::exchange(hecho, true)) return;
    logInfo("Grabando Record");
    for (int number = 1; number <= kPlaces; ++number) {
      // The first place with a lower score is taken, so an equal older score keeps its higher
      // rank.
      if (Place{number}.score() < record) return Reposicionar(number);
    }
  }

  void Reposicionar(int posicionRecord) {
    // Moves from the bottom up, so each place is copied before it is overwritten. For a new first
    // place, 2 goes to 3, then 1 to 2; the other way round, the old first would fill them all.
    for (int number = kPlaces; number > posicionRecord; --number) {
      const Place above{number - 1};
      Place{number}.set(above.score(), above.name());
    }
    Place{posicionRecord}.set(record, upperCase(campoInput->text()));
    SceneFade::find().FadeOut();
    callLater(SceneFade::kDuration, [] { loadSceneAsync(scene::Menu); });
  }

  Ref<TextField> campoInput;
  Ref<AudioSource> letraAudio;
  int record = 0;
  bool hecho = false;
};

KORDO_COMPONENT(HighScoreMenu);
KORDO_COMPONENT(LeaderboardTestGUI);

}  // namespace
}  // namespace kordo
