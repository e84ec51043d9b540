/*
 * Starts a new run whenever the menu's object is created, turning the fields set in the scene into
 * the shared state of RunState and into stored settings. Creation resets the run and the first
 * frame finishes the language and the platform flags. A separate component compares the stored
 * format's name with its own and, where they differ, empties the store and loads the scene again.
 */
#include "foundation/run/global_state.h"

#include "engine/host/host.h"
#include "engine/storage/storage.h"
#include "foundation/state/hero_state.h"

namespace kordo {

void VariablesGlobales::describe(Type<VariablesGlobales>& type) {
  type.field("numeroVidas", &VariablesGlobales::numeroVidas);
  type.field("audioMenu", &VariablesGlobales::audioMenu);
  type.field("audioMenuExplosion", &VariablesGlobales::audioMenuExplosion);
  type.field("_forceEnglish", &VariablesGlobales::_forceEnglish);
  type.field("_recreativa", &VariablesGlobales::_recreativa);
  type.field("_debugVersion", &VariablesGlobales::_debugVersion);
  type.field("deleteAll", &VariablesGlobales::deleteAll);
  type.field("nivel1", &VariablesGlobales::nivel1);
  type.field("nivel2", &VariablesGlobales::nivel2);
  type.field("nivel3", &VariablesGlobales::nivel3);
  type.field("nivel4", &VariablesGlobales::nivel4);
  type.field("nivel5", &VariablesGlobales::nivel5);
  type.field("nivel6", &VariablesGlobales::nivel6);
  type.field("_pc", &VariablesGlobales::_pc);
  type.field("_linux", &VariablesGlobales::_linux);
  type.field("_mac", &VariablesGlobales::_mac);
  type.field("_swicth", &VariablesGlobales::_swicth);
  type.field("_playStation", &VariablesGlobales::_playStation);
  type.field("_xbox", &VariablesGlobales::_xbox);
  type.field("_mobile", &VariablesGlobales::_mobile);
  type.message("AudioMenu", [](VariablesGlobales& self) { self.audioMenu->playUnlessPlaying(); });
  type.message("AudioMenuExplosion", [](VariablesGlobales& self) { self.audioMenuExplosion->playUnlessPlaying(); });
}

// Gives false without any request when no address is configured. Otherwise the caller waits for
// the fetch, and any page counts as a connection, whatever it contains.
bool VariablesGlobales::conexionOn() {
  const Data& address = dataFile("settings.yaml")["connectivityProbe"];
  if (address.isNothing()) return false;
  const std::optional<std::string> page = host().fetch(address.text());
  if (page) logInfo("{} answered with {} bytes", address.text(), page->size());
  return page.has_value();
}

void VariablesGlobales::onCreate() {
  // Has to come first: resetRun(), the mission below and chooseLanguage() all write to the store,
  // and clearing it later would lose their values.
  if (deleteAll) store().clear();
  debugVersion = _debugVersion;
  resetRun(numeroVidas, _recreativa);
  int mission = 0;
  // A later level overwrites an earlier one: with nivel2 and nivel5 set, "nivel5" is stored. With
  // none set, the stored mission stays.
  for (const bool finished : {nivel1, nivel2, nivel3, nivel4, nivel5, nivel6}) {
    ++mission;
    if (finished) store().setString("mision", fmt::format("nivel{}", mission));
  }
  // The menu's canvas stores a language as it is created, which would hide the system's from the first frame.
  forceEnglish = _forceEnglish;
  // Reads forceEnglish, which therefore has to be set before this call.
  chooseLanguage();
}

void VariablesGlobales::onFirstFrame() {
  HeroState::_muerte = false;
  // Repeated because the stored language may have changed since onCreate().
  chooseLanguage();
  // These only ever switch a flag on. If mobile is already true, an unset _mobile leaves it true.
  pc |= _pc;
  linux |= _linux;
  mac |= _mac;
  swicth |= _swicth;
  playStation |= _playStation;
  xbox |= _xbox;
  mobile |= _mobile;
}

namespace {

/// Wipes the stored settings and progress when their format has changed.
class TavinKordoVersion : public Component {
public:
  static void describe(Type<TavinKordoVersion>& type) {
    type.field("nombreVersion", &TavinKordoVersion::nombreVersion);
  }

private:
  void onFirstFrame() override {
    if (store().getString("version") == nombreVersion) return;
    // Another format always names itself in text; a number there was edited by hand, and costs only itself.
    if (store().has("version") && !store().hasString("version")) {
      logWarning("The stored version is no name, and is taken for this one");
      return store().setString("version", nombreVersion);
    }
    // Clearing comes before storing the name, which would otherwise be wiped too. After the reload
    // the names match and the function returns at its first line, so the scene is loaded again
    // only once.
    store().clear();
    store().setString("version", nombreVersion);
    store().save();
    loadSceneAsync(sceneName());
  }

  std::string nombreVersion;
};

KORDO_COMPONENT(VariablesGlobales);
KORDO_COMPONENT(TavinKordoVersion);

}  // namespace

}  // namespace kordo
