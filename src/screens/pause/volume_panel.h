#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kordo {

/// The music and effects volumes, from 0 to 10, in the pause menu and in the main menu.
class CanvasAudio : public Component {
public:
  static void describe(Type<CanvasAudio>& type);

  void MusicPlus() { setMusic(raised(volumenMusic)); }
  void MusicMinus() { setMusic(lowered(volumenMusic)); }
  void FxPlus() { setFx(raised(volumenFx)); }
  void FxMinus() { setFx(lowered(volumenFx)); }

  void onFirstFrame() override;

private:
  static float raised(float factor);
  static float lowered(float factor);

  void setMusic(float factor);
  void setFx(float factor);
  void show() const;

  float volumenMusic = 0;
  float volumenFx = 0;
  Ref<Text> textoMusic;
  Ref<Text> textoFx;
  Ref<Image> globalMusicImage;
  Ref<Image> globalFxImage;
  Ref<Image> audioMenuImage;
  // Each is on, then off.
  List<Sprite> globalMusicSprite;
  List<Sprite> globalFxSprite;
  List<Sprite> audioMenuSprite;
  ObjectRef guicamara;
};

}  // namespace kordo
