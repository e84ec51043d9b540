/*
 * Builds the screens that lie over a level and reads back the pictures, words and positions they
 * show. The constructor sets the run state and `loadLevel` adds the objects, so a test that needs
 * another difficulty or number of lives changes it between the two.
 */
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/state/run_state.h"
#include "support/game_test.h"

namespace kordo {

/// The HUD, the pause menu and the result screen, with the aiming input but no hero.
class HudFixture : public GameTest {
protected:
  HudFixture() {
    RunState::easy = true;
    RunState::vidas = RunState::vidas2 = 3;
  }

  void loadLevel(Name name = "Nivel 1") {
    nameScene(name);
    add(R"(
      - {name: Main Camera, tag: MainCamera, Camera: {}, AudioSource: {clip: ui/tick}, MetodosGlobales: {scoreAudio: .}}
      - {use: hud/pause_menu, with: {aim: Kordo/Rifle}}
      - {name: Kordo, children: [{name: Rifle, SistemaControlMovil: {isCursor: true, otherSistemaControlMovil: .}}]}
      - {name: KordoTrix, children: [{name: Rifle2, children: [{name: Puntero2}]}]}
      - {use: hud/gui_camera, with: {aim: Kordo/Rifle}}
      - {use: hud/result_screen})");
    hud = findByName("GUICamera");
    pauseMenu = findByName("Canvas Pause Menu");
    // Found by its place, not by name: the result screen must stay the last root object in the
    // list above.
    results = rootObjects().back();
    step();
  }

  static std::string_view pictureOf(ObjectRef object) { return object.get<Image>().sprite().id(); }
  static const std::string& wordsOf(ObjectRef object) { return object.get<Text>().text(); }
  // The canvas position as a screen pixel, the form in which clicks and touches are fed.
  static Vec2 pixelOf(ObjectRef object) { return Canvas::toScreen().point(object.position()); }

  ObjectRef hud;
  ObjectRef pauseMenu;
  ObjectRef results;
};

}  // namespace kordo
