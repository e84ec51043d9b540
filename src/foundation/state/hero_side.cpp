/*
 * Gives both heroes one shape, so that rules can be written once for either. Each `HeroSide` binds
 * references to the shared state of its hero, and the holds kept there decide whether he takes
 * input. The functions after them choose which hero enemies and trigger zones should mind: Kordo,
 * or his partner in co-op while Kordo is down. That choice is worked out anew at each call and
 * stored nowhere.
 */
#include "foundation/state/hero_side.h"

#include "foundation/tags.h"

namespace kordo {
namespace {

// The member pointer chooses which tag to compare. The result points into the static array, so it
// stays valid and must not be freed.
const HeroSide* heroWith(Name HeroSide::*which, Name tag) {
  const auto found = std::ranges::find(bothHeroes(), tag, which);
  return found == bothHeroes().end() ? nullptr : &*found;
}

}  // namespace

const std::array<HeroSide, 2>& bothHeroes() {
  // Built on the first call and then shared. The members are references, so a later change of
  // state shows here at once, and a new reference member needs an entry for both heroes, in the
  // order of declaration.
  static const std::array heroes{
      HeroSide{.number = 1,
               .bodyTag = tag::Player,
               .feetTag = tag::Caida,
               .faceTag = tag::KordoCara,
               .dead = HeroState::_muerte,
               .inControl = HeroState::controlJugador,
               .holds = HeroState::holds,
               .running = HeroState::_movement,
               .godMode = HeroState::modoDios,
               .immortal = HeroState::inmortal,
               .bumped = HeroState::_golpe,
               .runOver = HeroState::finPartidaCoop1,
               .heldByCrocodile = RunState::cocodrilo,
               .axisH = HeroState::axisH,
               .axisV = HeroState::axisV,
               .facing = HeroState::_valorAnimacionIdle,
               .spareLives = RunState::vidas,
               .firingGate = WeaponState::_clickDisparoActive,
               .throwing = WeaponState::_lanzaGranada,
               .inGrenadeRange = WeaponState::RangoGranada,
               .grenadesAllowed = WeaponState::granadasActivas,
               .aimPoint = WeaponState::mouseScreenPosition,
               .aimSector = AimSectorState::direccionBullet,
               .selectedWeapon = SelectionState::armaSeleccionada},
      HeroSide{.number = 2,
               .bodyTag = tag::Player2,
               .feetTag = tag::Caida2,
               .faceTag = tag::KordoCara2,
               .dead = Hero2State::_muerte2,
               .inControl = Hero2State::controlJugador2,
               .holds = Hero2State::holds2,
               .running = Hero2State::_movement2,
               .godMode = Hero2State::modoDios2,
               .immortal = Hero2State::inmortal2,
               .bumped = Hero2State::_golpe2,
               .runOver = Hero2State::finPartidaCoop2,
               .heldByCrocodile = RunState::cocodrilo2,
               .axisH = Hero2State::axisH2,
               .axisV = Hero2State::axisV2,
               .facing = Hero2State::_valorAnimacionIdle2,
               .spareLives = RunState::vidas2,
               .firingGate = Weapon2State::_clickDisparoActive,
               .throwing = Weapon2State::_lanzaGranada,
               .inGrenadeRange = Weapon2State::RangoGranada2,
               .grenadesAllowed = Weapon2State::granadasActivas2,
               .aimPoint = Weapon2State::mouseScreenPosition2,
               .aimSector = AimSector2State::direccionBullet2,
               .selectedWeapon = Selection2State::armaSeleccionada2},
  };
  return heroes;
}

void HeroSide::hold(Hold holder) const {
  // Setting a bit twice changes nothing, so one release ends any number of holds by the same
  // holder. The method is const, yet writes through the references.
  holds |= bit(holder);
  inControl = false;
}

bool HeroSide::letGo(Hold holder) const {
  holds &= ~bit(holder);
  // Assigns and returns the same value. With Roll (bit 2) and Gag (bit 10) `holds` is 1028; when
  // Roll lets go, 1024 is left and he stays held. A dead hero gets no input even at 0.
  return inControl = holds == 0 && !dead;
}

void HeroSide::letGoOfAll() const {
  holds = 0;
  // `dead` has to be cleared before this call for a new life to begin with input.
  inControl = !dead;
}

const HeroSide& HeroSide::partner() const { return number == 1 ? secondHero() : firstHero(); }
const HeroSide* heroWithFeet(Name tag) { return heroWith(&HeroSide::feetTag, tag); }
const HeroSide* heroWithBody(Name tag) { return heroWith(&HeroSide::bodyTag, tag); }

namespace {

/// The partner's tag that answers to one of Kordo's: his feet for Kordo's, and his body for any other.
Name partnersLike(Name kordosTag) { return kordosTag == tag::Caida ? tag::Caida2 : tag::Player2; }

}  // namespace

bool partnerStandsForKordo() { return RunState::cooperativo && HeroState::_muerte && !Hero2State::_muerte2; }

ObjectRef heroToWatch(Name kordosTag) { return heroToWatch(findByTag(kordosTag), kordosTag); }

ObjectRef heroToWatch(const ObjectRef& kordosPart, Name kordosTag) {
  if (!partnerStandsForKordo()) return kordosPart;
  const ObjectRef partner = secondHero().body();
  // A partner who is not in the scene leaves the enemy with Kordo's part.
  if (!partner) return kordosPart;
  if (kordosTag == tag::Caida) return secondHero().feet();
  if (kordosTag == tag::PlayerWeapon) {
    // Without that arm, the partner's body is the target.
    if (const ObjectRef arm = partner.child("Rifle2")) return arm;
  }
  return partner;
}

bool isHeroToWatch(Name tag, Name kordosTag) {
  // Kordo's own tag matches even while he is down; the partner's matches only while he stands in.
  return tag == kordosTag || (partnerStandsForKordo() && tag == partnersLike(kordosTag));
}

bool HeroesInside::count(Name tag, Name kordosTag, int change) {
  const bool kordos = tag == kordosTag;
  if (!kordos && tag != partnersLike(kordosTag)) return false;
  // Both are counted whoever is being watched, so the answer is right as soon as Kordo falls
  // inside the zone.
  int& heroInside = inside[kordos ? 0 : 1];
  // An exit with no entry before it stays at 0, so the next entry counts as 1 and is not cancelled
  // out.
  heroInside = std::max(0, heroInside + change);
  return true;
}

}  // namespace kordo
