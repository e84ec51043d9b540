/*
 * Catches the hero by his feet in two traps, a spike pit and a trip wire. The pit hides him, shows
 * a figure in his place and sends the death message a second later. If he survives, the figure
 * climbs out, and a DevolverControlKordo message puts him back in play.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// A covered pit. Its first child plays the hero among the spikes; its second is where he climbs out.
class TrampaPinchos : public Component {
public:
  static void describe(Type<TrampaPinchos>& type) {
    type.message("DevolverControlKordo", &TrampaPinchos::DevolverControlKordo);
  }

  void onTriggerEnter(Collider& other) override {
    // While he is held, a second touch is ignored. The pit can catch him again later; hecho only
    // keeps the cover from breaking twice.
    if (other.hasTag(tag::Caida) && !holding && !HeroState::_muerte) start(MatarAKordo());
  }

private:
  static constexpr Seconds kAgony = 1s;

  ObjectRef figure() const { return object().childAt(0); }

  Routine MatarAKordo() {
    if (!std::exchange(hecho, true)) {
      animator().setTrigger("romper");
      get<AudioSource>().play();
    }
    figure().get<Animator>().setTrigger("activado");
    figure().get<AudioSource>().play();
    PerderControlKordo();
    co_await wait(kAgony);
    firstHero().body().send("muertePlayer");
    // Whatever saves him, a spare heart or a shield, he has to get out.
    if (!HeroState::_muerte) figure().get<Animator>().setTrigger("salir");
  }

  void PerderControlKordo() {
    const ObjectRef player = firstHero().body();
    firstHero().hold(Hold::SpikePit);
    player.send("ResetAxis");
    player.get<Animator>().setBool("run", false);
    player.get<Animator>().setBool("idle", true);
    hold(true);
  }

  void DevolverControlKordo() {
    // A dead hero stays held and hidden.
    if (HeroState::_muerte) return;
    firstHero().letGo(Hold::SpikePit);
    // He is moved while still invisible, so he never shows at the spot where he fell in.
    firstHero().body().setPosition(object().childAt(1).position());
    hold(false);
  }

  // Keeps the flag and both sprites in step, so that just one of the two figures is drawn.
  void hold(bool held) {
    holding = held;
    firstHero().body().get<SpriteRenderer>().setEnabled(!held);
    figure().get<SpriteRenderer>().setEnabled(held);
  }

  bool hecho = false;
  bool holding = false;
};

/// A trip wire, on nightmare only.
class Caida : public Component {
public:
  void onCreate() override {
    if (RunState::easy) object().setActive(false);
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Caida)) start(trip());
  }

private:
  static constexpr Seconds kRest = 30s;

  Routine trip() {
    firstHero().body().send("ejecutarCaida");
    // Only the collider goes off, since the component still has to run the 30 s until the wire is
    // set again.
    get<Collider>().setEnabled(false);
    co_await wait(kRest);
    get<Collider>().setEnabled(true);
  }
};

KORDO_COMPONENT(TrampaPinchos);
KORDO_COMPONENT(Caida);

}  // namespace
}  // namespace kordo
