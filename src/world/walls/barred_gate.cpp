/*
 * Counts the hero's bullets against a gate and, when it falls, starts the alarm and everything
 * that depends on it. A hit flashes the gate and updates its damage bar; one too many, or the
 * enemyDead message, leads to enemyDead(). That opens the way at once and leaves two timed calls
 * behind, one to freeze the wreck's picture and one to end the alarm.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

/// A barred gate whose fall sounds the alarm, wakes the sleepers and calls out the patrols.
class PuertaReja : public Prop {
public:
  static void describe(Type<PuertaReja>& type) {
    type.field("puertaRoja", &PuertaReja::puertaRoja);
    type.field("animationTime", &PuertaReja::animationTime);
    type.field("ultimoSprite", &PuertaReja::ultimoSprite);
    type.field("sirenaAudio", &PuertaReja::sirenaAudio);
    type.field("impactoBala", &PuertaReja::impactoBala);
    type.field("getorEnemysDurmiendo", &PuertaReja::getorEnemysDurmiendo, optional);
    type.field("fondo3", &PuertaReja::fondo3, optional);
    type.field("top", &PuertaReja::top, optional);
    type.message("enemyDead", &PuertaReja::enemyDead);
    type.message("PuertaRojoFalse", &PuertaReja::PuertaRojoFalse);
    type.message("PararAnimador", &PuertaReja::PararAnimador);
    type.message("DesactivarSirena", &PuertaReja::DesactivarSirena);
  }

  void onTriggerEnter(Collider& other) override {
    // A fallen gate takes no more bullets, so they are not destroyed here.
    if (!other.hasTag(tag::Bullet) || _enemyDead) return;
    impactoBala->play();
    other.object().destroy();
    puertaRoja.setActive(true);
    callLater(kFlash, &PuertaReja::PuertaRojoFalse);
    barraDamage().send("BarraDamageBullet", ++contador);
    // The count is raised before the test, so ten hits are withstood and the 11th fells the gate.
    if (contador > kHitsWithstood) enemyDead();
  }

  // Also removes enemy bullets, which onTriggerEnter() lets by, without counting them as damage.
  void onTriggerStay(Collider& other) override {
    if (!_enemyDead && other.hasTag(tag::Bullet, tag::BulletEnemy)) other.object().destroy();
  }

private:
  static constexpr int kHitsWithstood = 10;
  static constexpr Seconds kFlash = 0.1s;
  static constexpr Seconds kAlarm = 18s;

  // This child and the next are found by name, so renaming either in the scene cuts it off.
  ObjectRef barraDamage() const { return object().child("Barra Damage"); }
  ObjectRef sirena() const { return object().child("SirenaAlarma"); }

  void enemyDead() {
    // The message can arrive after the bullets have done their work, or before; only the first
    // fall counts.
    if (std::exchange(_enemyDead, true)) return;
    playOwnSound();
    sirenaAudio->play();
    setSolid(false);
    animator().setBool("explosion", true);
    // With no sleepers linked, or with them inactive, the light stays off too, though the siren
    // sounds all the same.
    if (getorEnemysDurmiendo && getorEnemysDurmiendo.isActive()) {
      getorEnemysDurmiendo.send("InstanciarEnemys");
      sirena().send("ActivarSirena");
    }
    callLater(animationTime, &PuertaReja::PararAnimador);
    callLater(kAlarm, &PuertaReja::DesactivarSirena);
    object().child("Onda Expansiva").setActive(true);
    sendIfLinked(fondo3, "Continuar");
    barraDamage().setActive(false);
    setActiveIfLinked(top, false);
  }

  void PuertaRojoFalse() { puertaRoja.setActive(false); }

  // Puts up the last picture and turns the animator off, so that no animation replaces it.
  void PararAnimador() {
    sprite().setSprite(ultimoSprite);
    animator().setEnabled(false);
  }

  // Comes 18 s after the fall, or sooner by message. The component is disabled last, its work
  // being done.
  void DesactivarSirena() {
    sirena().send("DesactivarSirena");
    sirenaAudio->setLoop(false);
    setEnabled(false);
  }

  ObjectRef puertaRoja;
  Seconds animationTime = 1.5s;
  Sprite ultimoSprite;
  Ref<AudioSource> sirenaAudio;
  Ref<AudioSource> impactoBala;
  ObjectRef getorEnemysDurmiendo;
  ObjectRef fondo3;
  ObjectRef top;

  int contador = 0;
  bool _enemyDead = false;
};

KORDO_COMPONENT(PuertaReja);

}  // namespace
}  // namespace kordo
