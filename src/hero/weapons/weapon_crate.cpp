/*
 * Hands a weapon to the first hero whose feet touch the crate, by sending the weapon's name to
 * that hero's bar, which adds the rounds. The inherited hecho blocks further pick-ups, and leaving
 * the crate flattens it. A crate with respawn set shuts again after a while and shows its bubble
 * once more.
 */
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "hero/weapons/arsenal.h"
#include "hero/weapons/crate.h"

namespace kordo {
namespace {

/// A crate of grenades, TNT or rockets, for whichever hero walks over it.
class GranadasCajon : public Crate {
public:
  static void describe(Type<GranadasCajon>& type) {
    using Self = GranadasCajon;
    type.inherit<Crate>();
    type.field("granada", &Self::granada);
    type.field("tnt", &Self::tnt);
    type.field("bazoka", &Self::bazoka);
    type.field("respawn", &Self::respawn);
    type.field("bocadilloGranada", &Self::bocadilloGranada, optional);
    type.field("bocadilloTnt", &Self::bocadilloTnt, optional);
    type.field("bocadilloBazoka", &Self::bocadilloBazoka, optional);
    type.field("canvasArmas", &Self::canvasArmas, optional);
    type.field("canvasArmas2", &Self::canvasArmas2, optional);
  }

private:
  // Counted from the pick-up, not from the moment the hero steps off.
  static constexpr Seconds kReturnTime = 8s;

  // The flags are tried in a fixed order: grenade wins over TNT, and with neither set the crate
  // holds rockets. bubble must follow the same order, or the picture would not match the contents.
  Weapon weapon() const { return granada ? Weapon::Grenade : tnt ? Weapon::Tnt : Weapon::Bazooka; }
  ObjectRef bubble() const { return granada ? bocadilloGranada : tnt ? bocadilloTnt : bocadilloBazoka; }

  void onCreate() override {
    if (!canvasArmas) logInfo("Debes de Añadir CanvasArmas de la GUICamera en Cajon");
    if (!canvasArmas2) logInfo("Debes de Añadir CanvasArmas2 de la GUICamera en Cajon");
    if (granada + tnt + bazoka > 1) logInfo("No puede ser 2 armas");
    bubble().setActive(true);
  }

  void onTriggerEnter(Collider& other) override {
    const HeroSide* hero = heroWithFeet(other.tag());
    if (!hero || hecho) return;
    open();
    get<AudioSource>().play();
    cheer(*hero);
    bubble().setActive(false);
    const ObjectRef bar = hero->number == 1 ? canvasArmas : canvasArmas2;
    // The weapon travels as a name, which CajonRecogido turns back into a weapon through its own
    // arsenal.
    if (bar) bar.send("CajonRecogido", Arsenal(*hero).nameOf(weapon()));
    if (respawn) callLater(kReturnTime, &GranadasCajon::restock);
  }

  void onTriggerExit(Collider& other) override {
    // Feet leaving a crate that has not been opened change nothing.
    if (!hecho || !heroWithFeet(other.tag())) return;
    flatten();
    if (RunState::cooperativo) sprite().setEnabled(false);
  }

  Routine restock() {
    // The bubble waits until the crate has finished shutting, so it does not announce a weapon too
    // early.
    co_await shut();
    bubble().setActive(true);
  }

  bool granada = false;
  bool tnt = false;
  bool bazoka = false;
  bool respawn = false;  // For where the way on has to be blown open.
  ObjectRef bocadilloGranada;
  ObjectRef bocadilloTnt;
  ObjectRef bocadilloBazoka;
  ObjectRef canvasArmas;
  ObjectRef canvasArmas2;
};

KORDO_COMPONENT(GranadasCajon);

}  // namespace
}  // namespace kordo
