/*
 * Takes the volumes set in the scene as a base and scales them by the stored music and effects
 * levels, at creation and again whenever a Refrescar message says that a level has changed.
 */
#include "engine/audio/audio_source.h"
#include "foundation/run_start.h"
#include "foundation/sound/volume_settings.h"
#include "foundation/state/run_state.h"

namespace kordo {
namespace {

/// On the menu's camera: sets that scene's sounds to the stored volumes, which start at full on the first run.
class AudioMenu : public Component {
public:
  static void describe(Type<AudioMenu>& type) {
    type.field("menuAudio", &AudioMenu::menuAudio);
    type.field("fxAudio", &AudioMenu::fxAudio);
    type.field("canvasMenu", &AudioMenu::canvasMenu);
    type.message("RefrescarMusic", &AudioMenu::RefrescarMusic);
    type.message("RefrescarFx", &AudioMenu::RefrescarFx);
  }

  void onCreate() override {
    storeFirstRunSettings();
    // The base is read before the first scaling and never updated, so changes do not pile up: a
    // base of 0.5 gives 0.4 at level 0.8, and later 0.25 at level 0.5.
    volumen = menuAudio->volume();
    // The last effects source supplies the base for the whole list; with an empty list it stays 1.
    if (!fxAudio.empty()) volumenFx = fxAudio.back()->volume();
    RefrescarMusic();
    RefrescarFx();
    canvasMenu.send("AudioGlobal");
  }

private:
  void RefrescarMusic() {
    RunState::__music = storedMusicLevel();
    menuAudio->setVolume(volumen * RunState::__music);
  }

  void RefrescarFx() {
    RunState::__fx = storedFxLevel();
    for (const Ref<AudioSource>& source : fxAudio) source->setVolume(volumenFx * RunState::__fx);
  }

  Ref<AudioSource> menuAudio;
  List<Ref<AudioSource>> fxAudio;
  ObjectRef canvasMenu;
  float volumen = 1;
  float volumenFx = 1;
};

KORDO_COMPONENT(AudioMenu);

}  // namespace
}  // namespace kordo
