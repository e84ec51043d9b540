#pragma once

#include "engine/scene/event.h"
#include "foundation/state/hero_side.h"

namespace kordo {

/// What Kordo starts each life with, on easy.
inline constexpr int kHearts = 6;

/// Why a hero takes no input for now. Holds overlap: input returns when the last of them ends.
enum class Hold { Opening, Throw, Roll, Wince, KnockDown, Blast, Script, Death, LevelEnd, Aboard };

/// What both heroes are at heart: someone who walks, faces where he aims, and can be taken out of the player's hands.
/// Everything else that he does is a `HeroPart` on the same object.
class Hero : public Component {
public:
  static void describe(Type<Hero>& type);

  const HeroSide& side() const { return side_; }
  bool isFirst() const { return side_.number == 1; }
  /// The first hero fights the prison mission bare-handed.
  bool hasWeapons() const;

  void suspend(Hold hold);
  /// Ends a hold. A living hero with no other gets his input back.
  void resume(Hold hold);
  bool isHeldBy(Hold hold) const { return (holds & bit(hold)) != 0; }
  /// Takes input, weapons and momentum away.
  void seize(Hold hold);
  /// The reverse of `seize`.
  void release(Hold hold);
  /// Stops him until input is read again.
  void ResetAxis();
  void standIdle();

  /// Keeps enemy shots off him, and silences them.
  void setShielded(bool shielded);
  /// Leaves god mode alone while the power-up owns it.
  void endGodMode();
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
  static constexpr unsigned bit(Hold hold) { return 1u << static_cast<unsigned>(hold); }

  Routine opening();
  Routine ControlJugadorOff();
  void followInput();
  void faceAim();

  const HeroSide& side_;
  ObjectRef kordoCara;
  ObjectRef indicador;
  unsigned holds = 0;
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
