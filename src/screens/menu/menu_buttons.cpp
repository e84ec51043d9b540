#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/texts.h"
#include "engine/ui/ui.h"
#include "foundation/flow/mission_progress.h"
#include "foundation/scene_names.h"
#include "screens/menu/menu_sounds.h"

namespace kordo {
namespace {

enum class Receiver { Canvas, Itself, VolumePanel };

/// What a button of that name does.
struct MenuCommand {
  Name button;
  Name message;
  Receiver receiver = Receiver::Canvas;
  std::optional<Color> colorAfterPress = kWhite;
};

constexpr Name kQuitButton = "Salir";

constexpr MenuCommand kCommands[] = {
    {"Jugar", "Jugar"},
    {"Seleccion", "Jugar"},
    {"Menu Dificultad", "MenuDificultad"},
    {"Dificultad Easy", "Easy"},
    {"Dificultad Hard", "Hard"},
    {"Creditos Boton", "Creditos"},
    {"Menu", "Menu"},
    {"Volver", "Menu"},
    {"Audio", "Audio"},
    {"Menu Audio", "MenuAudio"},
    {"Idioma", "Idioma"},
    {"High Score Button", "HighScores", Receiver::Canvas, std::nullopt},
    {kQuitButton, "Salir", Receiver::Canvas, std::nullopt},
    {"t", "Twitter"},
    {"f", "Facebook"},
    {"Brevel Games", "BrevelGames"},
    {"2 Players Provisional", "PlayersCoop", Receiver::Canvas, Color{0, 0, 0}},
    {"Noticias", "MostrarURL", Receiver::Itself},
    {"Kordo Ficha 1", "Boton", Receiver::Itself},
    {"Kordo Ficha 2", "Boton", Receiver::Itself},
    {"Kordo Ficha 3", "Boton", Receiver::Itself},
    {"Kordo Ficha 4", "Boton", Receiver::Itself},
    {"Music +", "MusicPlus", Receiver::VolumePanel},
    {"Music -", "MusicMinus", Receiver::VolumePanel},
    {"FX +", "FxPlus", Receiver::VolumePanel},
    {"FX -", "FxMinus", Receiver::VolumePanel},
};

/// A menu button that sends the message its name stands for: as the pointer presses it, or on a key or a pad.
class BotonMenu : public Component {
public:
  static void describe(Type<BotonMenu>& type) {
    type.field("fondoAudio", &BotonMenu::fondoAudio, optional);
    type.field("salirSprite", &BotonMenu::salirSprite);
  }

private:
  void onCreate() override {
    get<Button>().clicked.add(this, &BotonMenu::onClick);
    const MenuCommand* found = std::ranges::find(kCommands, object().name(), &MenuCommand::button);
    if (found != std::end(kCommands)) command = found;
  }

  void onEnable() override {
    setOver(false);
    pressedByPointer = false;
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Puntero)) setOver(true);
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Puntero)) setOver(false);
  }

  void onFrame() override {
    if (!input().pointer().held) pressedByPointer = false;
    if (!input().pointer().down) return;
    playMenuClick();
    // The pointer also overlaps buttons that are disabled or behind another screen.
    if (!over || !command || !ui().isPressed(get<Button>())) return;
    pressedByPointer = true;
    if (command->colorAfterPress) setNormalColor(*command->colorAfterPress);
    showQuitPicture(false);
    sendCommand();
  }

  /// The release of a press that has already acted is a click too.
  void onClick() {
    if (pressedByPointer) return;
    playMenuClick();
    if (command) sendCommand();
  }

  void sendCommand() const {
    if (command->receiver == Receiver::Itself) return object().send(command->message);
    const bool toVolumePanel = command->receiver == Receiver::VolumePanel && sceneName() == scene::Menu;
    (toVolumePanel ? fondoAudio : object().parent().parent()).send(command->message);
  }

  void setOver(bool isOver) {
    over = isOver;
    setNormalColor(over ? get<Button>().colors().highlighted : kWhite);
    showQuitPicture(over);
  }

  void setNormalColor(Color color) {
    ColorBlock colors = get<Button>().colors();
    colors.normal = color;
    get<Button>().setColors(colors);
  }

  void showQuitPicture(bool lit) {
    if (object().name() == kQuitButton) get<Image>().setSprite(salirSprite[lit ? 1 : 0]);
  }

  ObjectRef fondoAudio;
  List<Sprite> salirSprite;
  const MenuCommand* command = nullptr;
  bool over = false;
  bool pressedByPointer = false;
};

/// Carries the collider that menu buttons feel to the mouse or the finger, ahead of the frame's contacts.
class MenuPointer : public Component {
  void onPhysicsStep() override { object().setPosition(Canvas::fromScreen(input().pointerPosition())); }
};

/// Gives a button the pressed picture of the current language.
class ImageSpriteOverCursor : public Component {
public:
  static void describe(Type<ImageSpriteOverCursor>& type) {
    type.field("imagenSprite", &ImageSpriteOverCursor::imagenSprite);
    type.field("boton", &ImageSpriteOverCursor::boton);
  }

private:
  static constexpr Seconds kDelay = 0.1s;

  void onEnable() override {
    callLater(kDelay, [this] {
      StateSprites sprites;
      sprites.pressed = inCurrentLanguage(imagenSprite);
      boton->setSprites(sprites);
    });
  }

  List<Sprite> imagenSprite;
  Ref<Button> boton;
};

/// Selects a button, its own by default, whenever it appears.
class ButtonSelect : public Component {
public:
  static void describe(Type<ButtonSelect>& type) {
    type.field("primaryButton", &ButtonSelect::primaryButton, optional);
  }

private:
  void onEnable() override { (primaryButton ? *primaryButton : get<Button>()).select(); }

  Ref<Button> primaryButton;
};

/// Selects the open panel's main button when none of its other buttons can be pressed.
class MantenerBotonSeleccionado : public Component {
public:
  static void describe(Type<MantenerBotonSeleccionado>& type) {
    type.field("botonesPrincipales", &MantenerBotonSeleccionado::botonesPrincipales);
    type.field("conjuntoBotones1", &MantenerBotonSeleccionado::conjuntoBotones1);
    type.field("conjuntoBotones2", &MantenerBotonSeleccionado::conjuntoBotones2);
    type.field("conjuntoBotones3", &MantenerBotonSeleccionado::conjuntoBotones3);
    type.message("SeleccionDeBotonAutomatica", &MantenerBotonSeleccionado::SeleccionDeBotonAutomatica);
  }

private:
  using Buttons = List<Ref<Button>>;

  /// The press that opens a panel asks before the panel is open: look once the frame's presses have done their work.
  void SeleccionDeBotonAutomatica() { asked = true; }

  void onLateFrame() override {
    if (std::exchange(asked, false)) selectMainButton();
  }

  void selectMainButton() {
    for (int panel = 0; const Buttons* others : {&conjuntoBotones1, &conjuntoBotones2, &conjuntoBotones3}) {
      Button& main = *botonesPrincipales[panel++];
      if (!main.object().isActive()) continue;
      if (std::ranges::none_of(*others, [](const Ref<Button>& each) { return each->isInteractable(); })) main.select();
      return;
    }
  }

  Buttons botonesPrincipales;
  Buttons conjuntoBotones1, conjuntoBotones2, conjuntoBotones3;
  bool asked = false;
};

/// Dims and disables a nightmare button until the game has been finished on easy.
class DeactivateOnEnable : public Component {
  static constexpr float kLockedAlpha = 0.2f;

  void onEnable() override {
    if (store().getString(kNightmareUnlockedKey, "false") != "false") return;
    get<Button>().setInteractable(false);
    get<Image>().setColor(get<Image>().color().withAlpha(kLockedAlpha));
  }
};

KORDO_COMPONENT(BotonMenu);
KORDO_COMPONENT(MenuPointer);
KORDO_COMPONENT(ImageSpriteOverCursor);
KORDO_COMPONENT(ButtonSelect);
KORDO_COMPONENT(MantenerBotonSeleccionado);
KORDO_COMPONENT(DeactivateOnEnable);

}  // namespace
}  // namespace kordo
