/*
 * Holds separate aids for development: jumping between scenes, toggling an overlay, reporting
 * sounds that play and removing rigid bodies. They share no state with one another. The jump is
 * the one that spans several steps: a key release stores the target and starts a fade, and the end
 * of the fade loads the scene.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/scene_names.h"
#include "foundation/state/run_state.h"
#include "foundation/switches.h"

namespace kordo {
namespace {

/// In a developer's build, F1 to F7 jump to each mission and to the credits.
class LevelJumper : public Component {
  static constexpr std::pair<Key, Name> kJumps[] = {
      {Key::F1, scene::Nivel1}, {Key::F2, scene::Nivel2},      {Key::F3, scene::Nivel3},     {Key::F4, scene::Nivel4},
      {Key::F5, scene::Nivel5}, {Key::F6, scene::Nivel6Intro}, {Key::F7, scene::EndCredits},
  };

  void onFrame() override {
    if (!RunState::debugVersion) return;
    for (const auto& [key, level] : kJumps) {
      if (!input().key(key).up) continue;
      _levelToLoad = level;
      StartFadeOut();
    }
  }

  void StartFadeOut() {
    logInfo("Start fade out...");
    // Subscribed before the fade starts, so that its end cannot be missed.
    SceneFade::find().onFadeOut.add(this, &LevelJumper::LoadLevel);
    SceneFade::find().FadeOut();
  }

  void LoadLevel() {
    logInfo("Loading level...");
    // Unsubscribes first; otherwise a later fade-out begun by other code would load _levelToLoad
    // again.
    SceneFade::find().onFadeOut.remove(this, &LevelJumper::LoadLevel);
    loadSceneAsync(_levelToLoad);
  }

  // Carries the choice from the key release to the callback at the end of the fade.
  Name _levelToLoad;
};

/// A button's switch for a performance overlay, if the scene has one.
class ActiveDeactiveGameobject : public Component {
public:
  static void describe(Type<ActiveDeactiveGameobject>& type) {
    type.message("ToggleObject", &ActiveDeactiveGameobject::ToggleObject);
  }

private:
  static constexpr Name kOverlay = "Performance Monitor";

  void onFirstFrame() override {
    targetObject = findByName(kOverlay);
    if (!targetObject) logWarning("There is no \"{}\" in this scene.", kOverlay);
  }

  void ToggleObject() {
    if (!targetObject) return logWarning("El targetObject no está asignado.");
    // Flips the object's own switch, using the reference kept since the first frame.
    targetObject.setActive(!targetObject.isActiveSelf());
  }

  ObjectRef targetObject;
};

/// Finds out what is making that noise.
class AudioSourceFinder : public Component {
  // Listed once, so sources created later are not reported. The list may also outlast its sources,
  // hence the test of each reference in onFrame.
  void onFirstFrame() override { audioSources = findComponents<AudioSource>(); }

  void onFrame() override {
    for (const Ref<AudioSource>& source : audioSources) {
      if (source && source->isPlaying()) logWarning("{} is playing", source->object().name());
    }
  }

  List<Ref<AudioSource>> audioSources;
};

/// Strips rigid bodies from the objects that can do without, to see what they cost.
class ComponentFinder : public Component {
public:
  static void describe(Type<ComponentFinder>& type) {
    type.field("gameObjectToAnalize", &ComponentFinder::gameObjectToAnalize);
  }

private:
  // The two branches work in opposite ways. In mission 5 the names listed are the ones to keep and
  // all others lose their body; elsewhere only the names listed lose it. "Barril 3" therefore
  // keeps its body in both, while "Enemy 2" loses it in both. Prefixes match numbered copies, but
  // isOneOf needs the exact name: "Colisionador 2" is not spared.
  static bool canDoWithout(Name name) {
    const auto startsWith = [&](auto... words) { return (name.view().starts_with(words) || ...); };
    if (sceneName() == scene::Nivel5) {
      return !startsWith("Tramo", "Barril", "Kordo") && !name.isOneOf("Colisionador", "SpawnActivator", "PunteroFinal");
    }
    return startsWith("Mina", "Enemy", "Palmera") || name.isOneOf("Onda Expansiva", "Gallina");
  }

  void onEnable() override {
    setAllActive(gameObjectToAnalize, true);
    for (const Ref<RigidBody>& body : findComponents<RigidBody>()) {
      if (canDoWithout(body->object().name())) body->remove();
    }
    // The groups end up inactive whatever state they were in before.
    setAllActive(gameObjectToAnalize, false);
  }

  List<ObjectRef> gameObjectToAnalize;
};

/// Has no behaviour.
class DebugLoggerController : public Component {};

KORDO_COMPONENT(LevelJumper);
KORDO_COMPONENT(ActiveDeactiveGameobject);
KORDO_COMPONENT(AudioSourceFinder);
KORDO_COMPONENT(ComponentFinder);
KORDO_COMPONENT(DebugLoggerController);

}  // namespace

}  // namespace kordo
