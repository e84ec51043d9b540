/*
 * Checks what holds a level together around the hero: checkpoints, loaders, fades, the camera,
 * music and the sound settings, and the relays of animation events. Many tests call load(), which
 * builds a small mission 2 scene, then move the hero with walkTo() or send the camera messages by
 * name, and let time pass before they look. Progress lives in RunState, outside the scene, so a
 * second load() plays the part of a death.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/scene/data_check.h"
#include "engine/storage/storage.h"
#include "foundation/checkpoints/checkpoints.h"
#include "foundation/flow/level_loader.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/scene_names.h"
#include "foundation/sound/level_music.h"
#include "foundation/sound/volume_settings.h"
#include "foundation/state/run_state.h"
#include "support/game_test.h"

namespace kordo {
namespace {

/// A camera and the outline of a hero, in mission 2.
class LevelFlowTest : public GameTest {
protected:
  // The extra objects are spliced into the same YAML list. With none, the list ends in a comma,
  // which YAML allows. There is no restart() here, so progress carries over from an earlier
  // load().
  void load(const std::string& more = "") {
    nameScene(scene::Nivel2);
    hero = add(R"([{name: Kordo, tag: Player, children: [{tag: Caida, CircleCollider: {radius: 0.1, trigger: true}}]},
                   {use: kit/main_camera}, )" +
               more + "]");
    camera = findByName("Main Camera");
    step();
  }

  // The hero is put there at once, and two steps give checkpoints time to notice his feet.
  void walkTo(Vec2 place) {
    hero.setPosition(place);
    step(2);
  }

  ObjectRef hero;
  ObjectRef camera;
};

TEST_F(LevelFlowTest, ADeathReturnsToTheLastCheckpointWithItsScoreAndEnemies) {
  const std::string level = R"({use: kit/checkpoint_mid, at: [0, 20], with: {flag: respawnNivel2}},
                               {use: kit/checkpoint_late, at: [0, 40], with: {flag: respawnFinal2}},
                               {name: Early}, {name: Middle},
                               {GameManager: {enemysBeforeRespawn: Early, enemigosOffTrasSegundoCP: [Early, Middle]}})";
  load(level);
  RunState::score = 300;
  walkTo({0, 20});
  // These points come after the checkpoint, so the death takes them away and the score goes back
  // to 300.
  RunState::score = 450;
  load(level);
  EXPECT_EQ(hero.position(), Vec2(0, 20));
  // The camera rides 1.2 above the hero.
  EXPECT_NEAR(camera.position().y, 21.2f, 0.01f);
  EXPECT_EQ(RunState::score, 300);
  EXPECT_FALSE(findByName("Early"));
  EXPECT_TRUE(findByName("Middle"));
  EXPECT_TRUE(findByName("CheckPoint1").get<Animator>().getBool("izar"));

  RunState::score = 900;
  walkTo({0, 40});
  // Going back through the earlier checkpoint must not undo the later one.
  walkTo({0, 20});
  load(level);
  EXPECT_EQ(hero.position(), Vec2(0, 40));
  EXPECT_EQ(RunState::score, 900);
  EXPECT_FALSE(findByName("Middle"));
}

// A loader starts a level's progress afresh, and a death reloads the level. So a level may hold the loader that leads
// on once its result is shown, but none that runs while it is played.
TEST_F(LevelFlowTest, LevelsAreLoadedFromTheScenesBeforeThemAndNotFromThemselves) {
  const DataReport report = checkData();
  const std::vector<std::string>& levels = report.components.at("PlayerPcAnimationManager");
  // With no levels the loops below would check nothing and still pass. The same goes for the
  // scenes with CargarNivel.
  ASSERT_FALSE(levels.empty());
  EXPECT_FALSE(report.components.at("CargarNivel").empty());
  for (const std::string& scene : report.components.at("CargarNivel2"))
    EXPECT_THAT(levels, testing::Not(testing::Contains(scene)));
  for (const std::string& level : levels) {
    openScene(Name(level));
    step();
    // A loader that waits inactive in the level is allowed, so the scene is opened and run to see
    // which are live.
    EXPECT_THAT(findComponents<CargarNivel>(), testing::IsEmpty()) << level;
  }
}

TEST_F(LevelFlowTest, AFadeTurnsRoundFromWhereItIs) {
  SceneFade& fade = place("kit/scene_fade").get<SceneFade>();
  int blackouts = 0;
  fade.onFadeOut.add(&fade, [&] { ++blackouts; });
  for (const bool withPicture : {false, true}) {
    fade.FadeIn();
    advance(1.2s);
    // The message fades out with the loading picture, and the direct call asks for black without
    // it.
    withPicture ? fade.object().send("FadeOut") : fade.FadeOut(SceneFade::kPlainBlack);
    advance(1.1s);
    // The fade in had run for 1.2 seconds, and the way back takes about as long: it is still going
    // after 1.1 and has arrived by 1.3.
    EXPECT_TRUE(fade.Fading());
    advance(0.2s);
    EXPECT_EQ(fade.object().child("Loading").isActive(), withPicture);
  }
  EXPECT_EQ(blackouts, 2);
}

TEST_F(LevelFlowTest, TheCameraLooksAheadAndStopsAtItsLimits) {
  load("{use: kit/camera_limit, at: [2, 0], with: {side: Right}}");
  walkTo({5, 3});
  advance(5s);
  // The height follows at 3 + 1.2, but x stays at 0 until the camera is set free.
  EXPECT_THAT(camera.position(), IsNear(Vec2(0, 4.2f), 0.01f));
  camera.send("CamaraLibreTrue");
  advance(5s);
  // The hero is at x = 5, and the limit on the right stops the camera short of him. Nothing holds
  // it on the left, so later it reaches his -3.
  EXPECT_NEAR(camera.position().x, 1.65f, 0.1f);
  walkTo({-3, 3});
  advance(8s);
  EXPECT_NEAR(camera.position().x, -3, 0.01f);
}

TEST_F(LevelFlowTest, ACameraWithNoRobotToWatchKeepsToTheHero) {
  load();
  // No robot is in this scene, so the camera must go on following the hero at 1.2 above him, both
  // after this message and after the one that ends it.
  camera.send("TargetRobotNivel2");
  walkTo({0, 6});
  advance(5s);
  EXPECT_NEAR(camera.position().y, 7.2f, 0.05f);
  camera.send("TargetRobotNivel2Fin");
  walkTo({0, 2});
  advance(5s);
  EXPECT_NEAR(camera.position().y, 3.2f, 0.05f);
}

// In co-op the camera follows the point between the heroes, holds still while they are too far apart, and follows
// sideways only where the camera is free.
TEST_F(LevelFlowTest, InCoopTheCameraKeepsBetweenTheHeroesAndWaitsForTheOneBehind) {
  RunState::cooperativo = true;
  nameScene(scene::Nivel2);
  add("[{name: Kordo, tag: Player}, {name: KordoTrix, tag: Player2, active: false}, {use: kit/coop_target}, "
      "{use: kit/main_camera}]");
  camera = findByName("Main Camera");
  const ObjectRef kordo = findByName("Kordo");
  const ObjectRef partner = findByName("KordoTrix");
  // He was added inactive and findByName() passes over inactive objects, so finding him shows that
  // co-op switched him on.
  ASSERT_TRUE(partner);
  const auto placeBoth = [&](Vec2 first, Vec2 second) {
    kordo.setPosition(first);
    partner.setPosition(second);
    advance(6s);
  };
  placeBoth({2, 2}, {2, 4});
  EXPECT_THAT(camera.position(), IsNear(Vec2(0, 4.2f), 0.02f));
  placeBoth({2, 2}, {2, 8});
  // Six apart is too far. Following the middle at y = 5 would have put the camera at 6.2.
  EXPECT_THAT(camera.position(), IsNear(Vec2(0, 4.2f), 0.02f));
  camera.send("CamaraLibreTrue");
  placeBoth({2, 6}, {2, 8});
  EXPECT_THAT(camera.position(), IsNear(Vec2(2, 8.2f), 0.02f));
  placeBoth({-6, 7}, {4, 7});
  // The heroes are now ten apart sideways, so the camera stays where it was and does not go to
  // their middle at x = -1.
  EXPECT_THAT(camera.position(), IsNear(Vec2(2, 8.2f), 0.02f));
}

TEST_F(LevelFlowTest, ZoomsAndOverlappingShakesLeaveTheCameraAsItWas) {
  load();
  const Camera& lens = camera.get<Camera>();
  camera.send("CameraShakeFuerte");
  step(2);
  EXPECT_GT(std::abs(camera.position().x), 0.5f);
  // The second shake starts while the first has the camera off its place. If it took that place
  // for its rest, x would not come back to 0 at the end.
  camera.send("CameraShakeDebil");
  camera.send("ZoomTrue");
  advance(2s);
  EXPECT_FLOAT_EQ(lens.size(), 1.8f);
  camera.send("ZoomFalse");
  // This wider view ends by itself: it is at 4.5 after four seconds and back at the usual 3.035
  // three seconds later.
  camera.send("ZoomMostrarZonaTrue");
  advance(4s);
  EXPECT_FLOAT_EQ(lens.size(), 4.5f);
  advance(3s);
  EXPECT_FLOAT_EQ(lens.size(), 3.035f);
  EXPECT_NEAR(camera.position().x, 0, 1e-4f);
}

TEST_F(LevelFlowTest, MusicKeepsToThePlayersSettingThroughDucksAndChanges) {
  store().setFloat("music", 0.5f);
  auto& music = add(R"({AudioSource#a: {clip: music/mission_3, volume: 0.8}, AudioSource#b: {}, AudioSource#c: {},
                        AudioSource#d: {clip: music/mission_3_chase},
                        AudioMusicLevelManager: {audioMusic: ".#{a,b,c,d}"}})")
                    .get<AudioMusicLevelManager>();
  const AudioSource& theme = *music.audioMusic[0];
  // A second is enough for the volume to reach its new level.
  const auto volumeAfter = [&](Name message) {
    music.object().send(message);
    advance(1s);
    return theme.volume();
  };
  EXPECT_FLOAT_EQ(volumeAfter("SusurroVolumeOn"), 0.1f);
  // The source's own 0.8 times the setting of 0.5 gives 0.4, and the duck above takes it down to a
  // quarter of that.
  EXPECT_FLOAT_EQ(volumeAfter("SusurroVolumeOff"), 0.4f);
  store().setFloat("music", 0);
  EXPECT_EQ(volumeAfter("RefrescarMusic"), 0);

  music.CambiarMusicaFondo();
  advance(2.1s);
  EXPECT_FALSE(theme.isPlaying());
  EXPECT_TRUE(music.audioMusic[3]->isPlaying());
  // The new theme plays, but its fade in must not lift it above a setting of 0.
  EXPECT_EQ(music.audioMusic[3]->volume(), 0);

  music.PlayFinalBossMusic();  // The boss's theme takes over from the alternative one too.
  EXPECT_FALSE(music.audioMusic[3]->isPlaying());
}

// A door's creak follows the effects setting once, whether or not a hero has already set the scene's mix by it.
TEST_F(LevelFlowTest, ASoundTakesThePlayersSettingOnce) {
  // Static, so that it is still there if the audio service uses its pointer after the test body.
  // Each play() replaces what was heard before.
  static struct : SoundDevice {
    void play(std::span<const Voice> voices) override { heard.assign(voices.begin(), voices.end()); }
    std::vector<Voice> heard;
  } device;
  const struct {
    bool heroSetsTheMix;
    const char* clip;
    bool fx;
  } cases[] = {{false, "props/metal_door", true}, {true, "props/metal_door", true}, {true, "music/mission_3", false}};
  for (const auto& each : cases) {
    restart();
    audio().setDevice(&device);
    store().setFloat("fx", 0.5f);
    store().setFloat("music", 0.5f);
    if (each.heroSetsTheMix) audio().setEffectsVolume(storedFxLevel());
    add(fmt::format("{{AudioSource: {{clip: {}, volume: 0.8, playOnEnable: true}}, PlayAudio: {{fx: {}}}}}", each.clip,
                    each.fx));
    step(2);
    ASSERT_EQ(device.heard.size(), 1u) << each.clip;
    // One use of the setting gives 0.8 * 0.5 = 0.4. Two would give 0.2, and none 0.8. The music
    // row also shows that the effects mix leaves music alone.
    EXPECT_FLOAT_EQ(device.heard[0].gain, 0.4f) << each.clip;
  }
}

// Soldiers' cries, their shots and a tank's blast go through the same effects mix: none scales itself by the setting
// again, which would make them fall away twice as fast as the slider.
TEST_F(LevelFlowTest, EnemySoundsLeaveTheEffectsSettingToTheMix) {
  const auto volumesAt = [&](const char* templateName, float fx) {
    restart();
    store().setFloat("fx", fx);
    RunState::__fx = fx;
    // The setting is in place before the object is created, so a component that scaled its own
    // volume at the start would be caught.
    const ObjectRef placed = place(templateName, {0, 20});
    step();
    std::vector<float> volumes;
    for (const Ref<AudioSource>& source : placed.findAllInChildren<AudioSource>()) {
      volumes.push_back(source->volume());
    }
    return volumes;
  };
  for (const char* templateName : {"soldiers/rifleman", "combat/enemy_bullet", "heavy/tank"}) {
    SCOPED_TRACE(templateName);
    const std::vector<float> full = volumesAt(templateName, 1);
    // Two empty lists would be equal and prove nothing.
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(volumesAt(templateName, 0.25f), full);
  }
}

TEST_F(LevelFlowTest, RelaysPassAnimationEventsOn) {
  // The two lists go in pairs: the relay itself gets ObjetoOn1, which switches Lamp on, and the
  // camera gets ZoomTrue.
  load(R"({name: Lamp, active: false}, {name: Relay, EventObjetoOnOff1: {objeto: Lamp},
           EventMensaje2: {objeto: [., Main Camera], metodoName: [ObjetoOn1, ZoomTrue]}})");
  findByName("Relay").send("Mensaje1");
  // EventMensaje2 does not answer to Mensaje1, so Lamp is still off.
  EXPECT_FALSE(findByName("Lamp"));
  findByName("Relay").send("Mensaje2");
  advance(1s);
  EXPECT_TRUE(findByName("Lamp"));
  EXPECT_LT(camera.get<Camera>().size(), 2);
}

}  // namespace

}  // namespace kordo
