#pragma once

#include "engine/scene/event.h"
#include "foundation/state/hero_side.h"

namespace kordo {

/// What Kordo starts each life with, on easy.
inline constexpr int kHearts = 6;

/// What a hold may keep around him while it lasts, or a while after: the shield that enemy shots pass by (which also
/// silences them), and god mode.
enum Guard : unsigned { kShield = 1, kGodMode = 2, kBothGuards = kShield | kGodMode };

/// What both heroes are at heart: someone who walks, faces where he aims, and can be taken out of the player's hands.
/// Everything else that he does is a `HeroPart` on the same object.
class Hero : public Component {
public:
  static void describe(Type<Hero>& type);

  const HeroSide& side() const { return side_; }
  bool isFirst() const { return side_.number == 1; }
  /// The first hero fights the prison mission bare-handed.
  bool hasWeapons() const;

  void suspend(Hold holder);
  /// Ends a hold. A living hero whom nobody else holds gets his input back.
  void resume(Hold holder);
  bool isHeldBy(Hold holder) const { return side_.isHeldBy(holder); }
  /// Takes input, weapons and momentum away.
  void seize(Hold holder);
  /// The reverse of `seize`: his weapons come back with his input, when the last hold ends.
  void release(Hold holder);
  /// Nothing holds or guards him any more: a new life.
  void releaseAll();

  /// Guards him for `holder`'s sake, until it calls `unguard`. Each guard lasts while any holder keeps it.
  void guard(Hold holder, unsigned guards);
  void unguard(Hold holder, unsigned guards = kBothGuards);
  /// The power-up's god mode ends; a hold's stays.
  void endPowerUpGodMode();
  /// Stops him until input is read again.
  void ResetAxis();
  void standIdle();

  bool canBeHurt() const;

  void setVisible(bool visible);
  /// Takes him along, unseen and unhurt, on a ride that only Kordo can take: the boat, the zip line.
  void rideAlongUnseen();
  /// Sets him down from such a ride at `where`, seen and in the player's hands again.
  void stepOff(Vec2 where);
  /// Draws him among the things that stand again.
  void restoreOrder();
  void showMarker(bool shown);
  void showFace(Name expression) const;
  void tellCamera(Name message) const;
  void tellHud(Name message, const Value& argument = {}) const;
  void FinSpeed() { speed = walkingSpeed; }

  /// Whether the player asks for a roll in this frame. Asking uses the request up.
  virtual bool takeRollRequest() = 0;

  /// He has come to rest under the player's hand.
  Event<> onRest;
  /// He moves, or something takes hold of him.
  Event<> onStir;

  const float walkingSpeed;  ///< Units a second.
  float speed = walkingSpeed;
  Vec2 directionVector{0, 0};
  bool controlModoDios = false;  ///< God mode belongs to the power-up.

  ObjectRef GUICamara;
  ObjectRef rifle;
  ObjectRef caida;  ///< His feet.
  ObjectRef colisionadorSpecialMove;

protected:
  static constexpr Seconds kOpeningTime = 2s;

  Hero(const HeroSide& side, float walkingSpeed) : walkingSpeed(walkingSpeed), side_(side) {}

  void onCreate() override;
  void onPhysicsStep() override;
  void onFrame() override;

  /// Reads the player's steering into `directionVector` and the shared axes.
  virtual void steer() = 0;

private:
  Routine opening();
  Routine ControlJugadorOff();
  void followInput();
  void faceAim();

  const HeroSide& side_;
  ObjectRef kordoCara;
  ObjectRef indicador;
  unsigned shieldHolders = 0;
  unsigned godModeHolders = 0;
  bool gateOwed = false;  // A hold that took his weapons has ended while another still holds him.
  int ordenInicial = 0;
};

/// One concern of a hero, on his object and written after him.
class HeroPart : public Component {
protected:
  Hero& hero() const { return get<Hero>(); }
  const HeroSide& side() const { return hero().side(); }
};

/// The facing, 1 to 32, that an aim sector's name stands for; 0 for any other name.
int facingOfSector(Name sector);

}  // namespace kordo
