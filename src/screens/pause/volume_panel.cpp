/*
 * Keeps two volume factors between 0 and 1 and shows them as whole numbers from 0 to 10. Each
 * press computes a limited new factor, stores it, tells the object holding the sounds to refresh,
 * and redraws the panel. In the main menu that object is the main camera; in a level it is
 * guicamara for music and the player for effects.
 */
#include "screens/pause/volume_panel.h"

#include "engine/storage/storage.h"
#include "foundation/scene_names.h"
#include "foundation/sound/volume_settings.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

// One step of the factor is one unit of the number on screen.
constexpr float kStep = 0.1f;

bool inMenu() { return sceneName() == scene::Menu; }

// Rounds to the nearest number because repeated steps leave small float errors: a factor of
// 0.6999999 gives 6.999999, which is shown as 7, where plain truncation would show 6.
int shownNumber(float factor) { return std::max(0, static_cast<int>(std::nearbyint(factor * 10))); }

Sprite onOrOff(const List<Sprite>& sprites, int number) { return sprites[number > 0 ? 0 : 1]; }

/// The menu's camera holds all of that scene's sounds.
void refresh(const ObjectRef& holderInLevel, Name message) {
  // In the menu the holder passed in is ignored. If neither lookup yields an object, nothing is
  // sent.
  if (const ObjectRef holder = inMenu() ? findByTag(tag::MainCamera) : holderInLevel) holder.send(message);
}

}  // namespace

void CanvasAudio::describe(Type<CanvasAudio>& type) {
  type.field("textoMusic", &CanvasAudio::textoMusic);
  type.field("textoFx", &CanvasAudio::textoFx);
  type.field("globalMusicImage", &CanvasAudio::globalMusicImage);
  type.field("globalFxImage", &CanvasAudio::globalFxImage);
  type.field("globalMusicSprite", &CanvasAudio::globalMusicSprite);
  type.field("globalFxSprite", &CanvasAudio::globalFxSprite);
  type.field("audioMenuImage", &CanvasAudio::audioMenuImage, optional);
  type.field("audioMenuSprite", &CanvasAudio::audioMenuSprite);
  type.field("guicamara", &CanvasAudio::guicamara, optional);

  type.message("MusicPlus", &CanvasAudio::MusicPlus);
  type.message("MusicMinus", &CanvasAudio::MusicMinus);
  type.message("FxPlus", &CanvasAudio::FxPlus);
  type.message("FxMinus", &CanvasAudio::FxMinus);
  // Flips the flag alone; the stored levels and the numbers shown are untouched.
  type.message("AudioGlobal", [](CanvasAudio&) { RunState::audioIn = !RunState::audioIn; });
}

void CanvasAudio::onFirstFrame() {
  if (!guicamara && !inMenu()) logInfo("Añade GUICamera a CanvaAudio en Canvas Pause Menu");
  volumenMusic = storedMusicLevel();
  volumenFx = storedFxLevel();
  show();
}

// Rounding can leave the factor a hair under 1, and the next step must not take it to eleven.
float CanvasAudio::raised(float factor) { return std::min(factor + kStep, 1.f); }

// Coming down from 10 it also leaves 1 a hair under one step, so that 2 is followed by 0.
float CanvasAudio::lowered(float factor) { return factor - kStep < kStep ? 0 : factor - kStep; }

void CanvasAudio::setMusic(float factor) {
  volumenMusic = factor;
  // Stored before the message goes out, because the receiver reads the level back from storage:
  // AudioMenu's RefrescarMusic() does so through storedMusicLevel(). The other way round, it would
  // apply the previous volume.
  store().setFloat("music", factor);
  refresh(guicamara, "RefrescarMusic");
  show();
}

void CanvasAudio::setFx(float factor) {
  volumenFx = factor;
  store().setFloat("fx", factor);
  refresh(findByTag(tag::Player), "RefrescarFx");
  show();
}

void CanvasAudio::show() const {
  const int music = shownNumber(volumenMusic);
  const int fx = shownNumber(volumenFx);
  textoMusic->setNumber(music);
  textoFx->setNumber(fx);
  globalMusicImage->setSprite(onOrOff(globalMusicSprite, music));
  globalFxImage->setSprite(onOrOff(globalFxSprite, fx));
  // The numbers are added so that the menu's icon goes off only when both are 0: music 0 with
  // effects 3 still shows it as on.
  if (inMenu() && audioMenuImage) audioMenuImage->setSprite(onOrOff(audioMenuSprite, music + fx));
}

KORDO_COMPONENT(CanvasAudio);

}  // namespace kordo
