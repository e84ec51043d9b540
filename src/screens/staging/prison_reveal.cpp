/*
 * Turns the prison's inside into its yard when a collider tagged Caida enters the trigger, then
 * walks the player to a way point while the zoom runs. Two flags steer it: repetir is set by the
 * first entry and lets the physics step move the player, and hecho ends that movement. Control
 * stays held until the DevolverControlKordo message.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "foundation/sound/level_music.h"
#include "foundation/state/hero_side.h"
#include "foundation/state/weapon_state.h"
#include "foundation/switches.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// The prison's door: the inside gives way to the yard while a camera zooms and the hero strolls out.
class ActivadorExteriorPrision : public Component {
public:
  static void describe(Type<ActivadorExteriorPrision>& type) {
    using Self = ActivadorExteriorPrision;
    type.field("interior", &Self::interior);
    type.field("interiorHard", &Self::interiorHard, optional);
    type.field("exterior", &Self::exterior);
    type.field("exteriorHard", &Self::exteriorHard, optional);
    type.field("camaraZoom", &Self::camaraZoom);
    type.field("fondosBlancos", &Self::fondosBlancos);
    type.field("_audioMusicLevelManager", &Self::_audioMusicLevelManager);
    type.field("wayPoint", &Self::wayPoint);
    type.field("sonidoAmbiental", &Self::sonidoAmbiental);
    type.message("DevolverControlKordo", &Self::DevolverControlKordo);
  }

private:
  static constexpr float kStrollSpeed = 0.2f;  // Units a second.
  static constexpr float kArrived = 0.05f;

  void onFirstFrame() override { player = findByTag(tag::Player); }

  void onTriggerEnter(Collider& other) override {
    // The tag is tested first, so other colliders do not use up the single run. The exchange
    // returns false only the first time, which makes any later entry return here.
    if (!other.hasTag(tag::Caida) || std::exchange(repetir, true)) return;
    _audioMusicLevelManager->CambiarMusicaFondo();
    setAllActive({exterior, exteriorHard, fondosBlancos, camaraZoom}, true);
    setAllActive({interior, interiorHard}, false);
    get<PolygonCollider>().setEnabled(true);
    // Taken back in DevolverControlKordo, as is the hold that ZoomPrision places on the hero.
    WeaponState::_punteroOff = true;
    start(ZoomPrision());
    sonidoAmbiental->play();
  }

  Routine ZoomPrision() {
    firstHero().hold(Hold::PrisonGate);
    player.send("ResetAxis");
    // The hold and the axis reset come a physics step ahead of the zoom and its sound.
    co_await nextPhysicsStep();
    camaraZoom.get<Animator>().setBool("StartZoom", true);
    get<AudioSource>().play();
  }

  void onPhysicsStep() override {
    if (!repetir || hecho) return;
    // Within 0.05 units he counts as arrived; at 0.2 units a second, a way point one unit off
    // takes about five seconds.
    if (player.distanceTo(wayPoint) > kArrived) {
      player.setPosition(moveTowards(player.position(), wayPoint.position(), kStrollSpeed * frameSeconds()));
      return;
    }
    player.get<Animator>().setBool("run", false);
    player.get<Animator>().setBool("idle", true);
    // From here on the step returns at once, so the animator is switched to idle just once.
    hecho = true;
  }

  void DevolverControlKordo() {
    setAllActive({camaraZoom, fondosBlancos}, false);
    WeaponState::_punteroOff = false;
    firstHero().letGo(Hold::PrisonGate);
    hecho = true;  // A hero who has not arrived by now must not be pulled back for ever.
  }

  ObjectRef interior, interiorHard, exterior, exteriorHard, camaraZoom, fondosBlancos, wayPoint, player;
  Ref<AudioMusicLevelManager> _audioMusicLevelManager;
  Ref<AudioSource> sonidoAmbiental;
  bool repetir = false;
  bool hecho = false;
};

KORDO_COMPONENT(ActivadorExteriorPrision);

}  // namespace
}  // namespace kordo
