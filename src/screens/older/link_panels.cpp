#include "engine/input/input.h"
#include "foundation/flow/links.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/scene_names.h"
#include "foundation/state/run_state.h"

namespace kordo {
namespace {

/// The panel that asks for the campaign to be shared, and the way back to the menu.
class Thunderclap : public Component {
public:
  static void describe(Type<Thunderclap>& type) {
    type.field("sceneFade", &Thunderclap::sceneFade);
    type.message("ThunderclapWeb",
                 [](Thunderclap& self) { self.callLaterUnlessPending(kLinkDelay, &Thunderclap::Web); });
    type.message("Menu", &Thunderclap::Menu);
  }

private:
  void onEnable() override { input().showSystemPointer(true); }
  void Web() { openLink(page::Campaign); }

  void Menu() {
    if (std::exchange(hecho, true)) return;
    sceneFade.send("FadeOut");
    callLater(SceneFade::kDuration, [] { loadScene(scene::Menu); });
  }

  ObjectRef sceneFade;
  bool hecho = false;
};

/// The pages where the game can be voted for and funded.
class FinanciaciomCode : public Component {
public:
  static void describe(Type<FinanciaciomCode>& type) {
    type.message("SteamGreenLight", [](FinanciaciomCode& self) { openLinkSoon(self, page::StoreVote); });
    type.message("Crowdfunding", [](FinanciaciomCode& self) { openLinkSoon(self, page::Crowdfunding); });
  }
};

/// The studio's own pages.
class AbrirEnlace : public Component {
public:
  static void describe(Type<AbrirEnlace>& type) {
    type.message("AbrirTwitter", [](AbrirEnlace&) { openLink(page::Microblog); });
    type.message("AbrirFacebook", [](AbrirEnlace&) { openLink(page::SocialNetwork); });
    type.message("AbrirPaginaWeb", [](AbrirEnlace&) { openLink(page::Website); });
  }
};

/// The main menu's news tile. Its picture has no words to translate.
class MenuNews : public Component {
public:
  static void describe(Type<MenuNews>& type) {
    type.ignore("ComprobarIdioma");
    type.message("MostrarURL", [](MenuNews& self) {
      if (RunState::internet) openLinkSoon(self, page::GamePage);
    });
  }
};

KORDO_COMPONENT(Thunderclap);
KORDO_COMPONENT(FinanciaciomCode);
KORDO_COMPONENT(AbrirEnlace);
KORDO_COMPONENT(MenuNews);

}  // namespace
}  // namespace kordo
