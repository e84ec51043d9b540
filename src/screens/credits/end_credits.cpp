/*
 * Scrolls the credits to their end, then shows a closing picture and fades the music out. The
 * saved progress, the unlock and the scores are all dealt with on the first frame, so they do not
 * depend on the player watching to the end. After that onFrame runs in two stages: it lowers the
 * scroll bar until it reaches zero, and a delayed call then lets the music fade begin.
 */
#include "engine/audio/audio_source.h"
#include "engine/storage/storage.h"
#include "engine/ui/scroll_view.h"
#include "foundation/state/run_state.h"
#include "services/achievement_manager.h"

namespace kordo {
namespace {

/// The credits after the last mission. Finishing the game starts the campaign afresh on that difficulty, and on easy
/// opens the nightmare.
class EndCredits : public Component {
public:
  static void describe(Type<EndCredits>& type) {
    type.field("_scroll", &EndCredits::_scroll);
    type.field("_creditsSpeed", &EndCredits::_creditsSpeed);
    type.field("_endImage", &EndCredits::_endImage);
    type.field("_audioSource", &EndCredits::_audioSource);
    type.field("_volumeSpeed", &EndCredits::_volumeSpeed);
    type.field("_creditsSP", &EndCredits::_creditsSP);
    type.field("_creditsEN", &EndCredits::_creditsEN);
  }

private:
  static constexpr Seconds kMusicFadeDelay = 1.5s;
  static constexpr int kFirstFiveMissions = 5;

  void onFirstFrame() override {
    _scrollBar = _scroll->verticalBar();
    logWarning("Credits in language {}", RunState::idioma);
    if (RunState::idioma == 1) {
      for (const ObjectRef& each : _creditsEN) each.setActive(true);
    } else if (RunState::idioma == 0) {
      for (const ObjectRef& each : _creditsSP) each.setActive(true);
    }
    const char* const difficulty = RunState::easy ? "Easy" : "Hard";
    // On easy this resets nivel1EasyHecho to nivel5EasyHecho. The other difficulty's flags keep
    // their values.
    for (int mission = 1; mission <= kFirstFiveMissions; ++mission) {
      store().setString(fmt::format("nivel{}{}Hecho", mission, difficulty), "false");
    }
    if (RunState::easy) store().setString("modoPesadillaDesbloqueado", "true");
    reportToTheGameService();
  }

  // Without an achievement manager nothing is reported, and the progress saved before this call
  // still stands.
  void reportToTheGameService() const {
    if (!AchievementManager::I) return;
    AchievementManager& games = *AchievementManager::I;
    const std::string board = RunState::easy ? "Easy. Lvl 6" : "Nightmare. Lvl 6";
    // The time goes out as whole seconds: 12 minutes and 5 seconds become 725.
    const std::int64_t seconds = RunState::misionTimeMinutos * 60 + RunState::misionTimeSegundos;
    if (RunState::easy) games.Unlock("Joystick Legend");
    games.ReportScore(RunState::score, "High Score - " + board);
    games.ReportScore(seconds, "SpeedRun - " + board);
    if (!RunState::easy) games.Unlock("Supreme Commander");
  }

  void onFrame() override {
    // This comes before the early return because the fade starts only after _exit is set. At the
    // default speed, full volume takes 5 seconds to reach zero.
    if (_fadeMusic) _audioSource->setVolume(_audioSource->volume() - _volumeSpeed * frameSeconds());
    if (_exit || !_scrollBar) return;
    // The bar runs down towards 0, the end of the text. At the default speed, going from 1 to 0
    // takes 50 seconds.
    _scrollBar->setValue(_scrollBar->value() - _creditsSpeed * frameSeconds());
    if (_scrollBar->value() > 0) return;
    // Set once, so the swap and the delayed call below happen a single time.
    _exit = true;
    _scroll->object().setActive(false);
    _endImage.setActive(true);
    callLater(kMusicFadeDelay, [this] { _fadeMusic = true; });
  }

  Ref<ScrollView> _scroll;
  Ref<ScrollBar> _scrollBar;
  float _creditsSpeed = 0.02f;
  ObjectRef _endImage;
  Ref<AudioSource> _audioSource;
  float _volumeSpeed = 0.2f;
  List<ObjectRef> _creditsSP;
  List<ObjectRef> _creditsEN;
  bool _exit = false;
  bool _fadeMusic = false;
};

KORDO_COMPONENT(EndCredits);

}  // namespace
}  // namespace kordo
