/*
 * Scene components that choose their text, picture or object by language. Most choose once, on
 * creation or on the first frame, so a later change of language doesn't reach objects that already
 * exist. The language therefore has to be settled before they are created.
 */
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/texts.h"
#include "foundation/state/run_state.h"
#include "foundation/switches.h"

namespace kordo {
namespace {

/// Lays the English pieces over the Spanish signs.
class IdiomaCarteles : public Component {
public:
  static void describe(Type<IdiomaCarteles>& type) { type.field("tramosIngles", &IdiomaCarteles::tramosIngles); }

private:
  void onCreate() override {
    // In French too the pieces stay as the scene has them, which leaves the Spanish signs visible.
    if (RunState::idioma == kEnglish) setAllActive(tramosIngles, true);
  }

  List<ObjectRef> tramosIngles;
};

/// Switches on one object out of one for each language.
class IdiomaPack : public Component {
public:
  static void describe(Type<IdiomaPack>& type) { type.field("cartel", &IdiomaPack::cartel); }

private:
  // Nothing here switches the other objects off, so they have to start inactive for just one to
  // show.
  void onCreate() override { inCurrentLanguage(cartel).setActive(true); }

  List<ObjectRef> cartel;
};

/// The prompt of the traps that hold a hero.
class IdiomaTexto : public Component {
  void onCreate() override { get<Text>().setText(textOf("prompts.escape")); }
};

/// An image that takes its language's picture each time it is shown.
class ImagenIdioma : public Component {
public:
  static void describe(Type<ImagenIdioma>& type) { type.field("spriteFondo", &ImagenIdioma::spriteFondo); }

private:
  void onEnable() override { get<Image>().setSprite(inCurrentLanguage(spriteFondo)); }

  List<Sprite> spriteFondo;
};

/// A sign in Spanish or English, which may blink.
class SpriteIdioma : public Component {
public:
  static void describe(Type<SpriteIdioma>& type) {
    type.field("rotuloSprite", &SpriteIdioma::rotuloSprite);
    type.field("_Image", &SpriteIdioma::_Image);
    type.field("_intermitente", &SpriteIdioma::_intermitente);
    // Takes the parent down, and with it whatever else hangs there; the next message takes down
    // only the sign.
    type.message("ApagarObjeto", [](SpriteIdioma& sign) { sign.switchOff(sign.object().parent()); });
    type.message("ApagarEsteObjeto", [](SpriteIdioma& sign) { sign.switchOff(sign.object()); });
  }

private:
  static constexpr Seconds kBlinkPeriod = 1.5s;

  void onFirstFrame() override {
    const Sprite picture = rotuloSprite[spanishOrEnglish()];
    _Image ? get<Image>().setSprite(picture) : sprite().setSprite(picture);
    // The first call flips this, so it has to start false for the sign to appear at once. A
    // blinking sign is shown at 0 s, hidden at 1.5 s and shown again at 3 s.
    intermitente = false;
    callRepeating(0s, _intermitente ? kBlinkPeriod : 0s, &SpriteIdioma::ImagenIntermitente);
  }

  // Switches only the drawing component; the object itself stays active.
  void ImagenIntermitente() {
    intermitente = !intermitente;
    _Image ? get<Image>().setEnabled(intermitente) : sprite().setEnabled(intermitente);
  }

  // The blinking is started on the first frame only, so a sign that is activated again later
  // doesn't resume it.
  void switchOff(ObjectRef what) {
    cancelCalls();
    intermitente = false;
    what.setActive(false);
  }

  List<Sprite> rotuloSprite;
  // Says whether the picture is on an Image or on a sprite renderer. It has to match the object,
  // as both setting the picture and blinking go by it.
  bool _Image = true;
  bool _intermitente = false;
  bool intermitente = false;
};

KORDO_COMPONENT(IdiomaCarteles);
KORDO_COMPONENT(IdiomaPack);
KORDO_COMPONENT(IdiomaTexto);
KORDO_COMPONENT(ImagenIdioma);
KORDO_COMPONENT(SpriteIdioma);

}  // namespace

}  // namespace kordo
