#pragma once

#include <memory>

#include "engine/input/virtual_devices.h"
#include "hero/weapons/arsenal.h"
#include "rig/autopilot/footwork.h"

namespace kordo::rig {

/// What a hero's player means to do for the next few frames.
struct Intent {
  Move move{};
  std::optional<Vec2> aim{};  ///< In the world.
  Weapon weapon = Weapon::Rifle;
  bool fire = false;  ///< Once that weapon is in hand and on its aim. Also punches and struggles.
  bool usePowerUp = false;
};

/// Turns intents into presses on one hero's devices.
class Hands {
public:
  /// Alone, Kordo is played with keyboard and mouse. In co-op he has the gamepad, and his partner has those.
  static std::unique_ptr<Hands> of(const HeroSide& hero);
  virtual ~Hands() = default;

  /// Called on every frame.
  void carryOut(const Intent& intent, VirtualDevices& devices);

protected:
  struct Buttons {
    Control fire;
    Control roll;
    Control nextWeapon;
    std::optional<Control> powerUp;
  };

  Hands(const HeroSide& hero, Buttons buttons) : hero_(hero), buttons_(buttons) {}

  virtual void walk(Vec2 way, VirtualDevices& devices) = 0;
  /// False while the fire button would do something else.
  virtual bool aim(const Intent& intent, VirtualDevices& devices) = 0;

  const HeroSide& hero_;

private:
  Buttons buttons_;
  Vec2 way_{0, 0};
  // In frames.
  int sinceTurn_ = 0;
  int sinceFire_ = 0;
  int sinceWeaponChange_ = 0;
  int sincePowerUp_ = 0;
};

/// A press and its release.
void tap(VirtualDevices& devices, Control button);

}  // namespace kordo::rig
