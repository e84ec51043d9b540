/*
 * Moves the selection frame along a hero's weapon bar and records the weapon under it. A press
 * schedules a step to the next slot in use, and the frame's contact with that slot then writes the
 * slot's name into the hero's selectedWeapon. The index in posicion serves only for stepping, so
 * whoever moves the frame from outside must also send ResetearPosion.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/input/input_interpreter.h"
#include "hero/weapons/weapon_slot.h"

namespace kordo {
namespace {

/// The frame on a weapon bar. The slot that it lies on is the weapon in hand.
class WeaponSelector : public Component {
public:
  static void describe(Type<WeaponSelector>& type) {
    type.field("container", &WeaponSelector::container);
    type.message("DesplazarSelect", &WeaponSelector::DesplazarSelect);
    type.message("ResetearPosion", &WeaponSelector::ResetearPosion);
  }

protected:
  explicit WeaponSelector(const HeroSide& hero) : hero(hero) {}

  virtual bool takeNextPress() = 0;

  void moveTo(int slot) {
    object().setPosition(container[slot].position());
    // The sound plays only if the slot really changes; with a single weapon in use, stepping stays
    // silent.
    if (std::exchange(posicion, slot) != slot) get<AudioSource>().play();
  }

private:
  static constexpr Seconds kStepDelay = 0.1s;

  void onFrame() override {
    // The press is taken first, so it is used up even when the current slot turns out to be
    // inactive.
    if (takeNextPress() && container[posicion].isActive()) callLater(kStepDelay, &WeaponSelector::DesplazarSelect);
  }

  void onTriggerStay(Collider& other) override {
    // WeaponSlot::show gives the slot its weapon's name. Reading it for as long as contact lasts
    // also catches a slot that receives another weapon under a resting frame.
    if (other.object().find<WeaponSlot>()) hero.selectedWeapon = other.name();
  }

  void DesplazarSelect() {
    const auto inUse = std::ranges::count_if(container, &ObjectRef::isActiveSelf);
    // With three slots in use the frame goes 0, 1, 2 and back to 0. This counts on the slots in
    // use having no gap between them.
    moveTo(posicion + 1 < inUse ? posicion + 1 : 0);
  }

  // Neither moves the frame nor plays the sound, as WeaponBar has already placed it.
  void ResetearPosion(int slot) { posicion = slot; }

  const HeroSide& hero;
  List<ObjectRef> container;
  int posicion = 0;
};

/// Steps with the weapon-change action, on whatever device, and jumps to a slot that is tapped.
class SelectWeapon : public WeaponSelector, public SelectionState {
public:
  static void describe(Type<SelectWeapon>& type) {
    type.inherit<WeaponSelector>();
    type.message("DesplazarToWeaponSelected", &SelectWeapon::DesplazarToWeaponSelected);
  }

  SelectWeapon() : WeaponSelector(firstHero()) {}

private:
  void onFirstFrame() override { sistemaContolMovilTarget = SistemaControlMovil::findAimInstance(); }

  bool takeNextPress() override {
    // Reading clears the state, so one press gives one step. Until onFirstFrame has found the
    // controls, there is no press to take.
    return sistemaContolMovilTarget && std::exchange(sistemaContolMovilTarget->rightActionState, false);
  }

  void DesplazarToWeaponSelected(int slot) {
    if (sistemaContolMovilTarget->claimButtonPress()) moveTo(slot);
  }

  Ref<SistemaControlMovil> sistemaContolMovilTarget;
};

class SelectWeapon2 : public WeaponSelector, public Selection2State {
public:
  SelectWeapon2() : WeaponSelector(secondHero()) {}

private:
  bool takeNextPress() override { return !RunState::pausa && input().mouseButton(MouseButton::Right).down; }
};

KORDO_COMPONENT(SelectWeapon);
KORDO_COMPONENT(SelectWeapon2);

}  // namespace
}  // namespace kordo
