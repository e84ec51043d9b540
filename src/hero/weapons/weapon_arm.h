#pragma once

#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "hero/weapons/arsenal.h"

namespace kordo {

inline constexpr int kFacings = 32;

constexpr bool isFacing(int facing) { return facing >= 1 && facing <= kFacings; }

/// What both heroes' weapon arms do: turn to the aim, fire the rifle, throw, and pull the face on the HUD. Each says
/// for itself where the aim is and what counts as a press.
class WeaponArm : public Component {
public:
  static void describe(Type<WeaponArm>& type);

protected:
  WeaponArm(const HeroSide& side, Seconds fireInterval) : hero(side), arsenal(side), tiempoEspera(fireInterval) {}

  void onCreate() override;
  void onPhysicsStep() override;
  void onFrame() override;

  /// Turns the arm and sets the hero's aim point.
  virtual void aim() = 0;
  /// Called on every frame on which the rifle has cooled and the hero can act.
  virtual void pullTrigger() = 0;
  /// Whether the player asks for a throw. Asking uses the press up.
  virtual bool takeThrowPress() = 0;
  virtual bool hasThrowMeter() const = 0;
  virtual const TemplateRef& shotTemplate() const = 0;
  virtual const TemplateRef& casingTemplate() const { return casquillo; }
  /// The point that a shot from this muzzle flies to.
  virtual Vec2 shotTarget(Vec2 muzzle) const;

  void pointAt(Vec2 target);
  void attemptShot();
  bool holds(Weapon weapon) const { return arsenal.selected() == weapon; }
  bool isRocketLoading() const { return isPending(&WeaponArm::InstanciarBazoka); }

  const HeroSide& hero;
  const Arsenal arsenal;
  Ref<Animator> animadorPlayer;
  ObjectRef kordoCara;

private:
  int facing() const { return static_cast<int>(hero.facing); }
  bool isFalling() const;
  void InstanciarBala();
  void flashAt(Vec2 muzzle);
  void showFacing();
  void AnimarHud();
  void relaxFace();
  void pullFace(Name expression) const;

  // weapon_arm_throws.cpp
  void throwIfAsked();
  void attemptGrenade();
  void workThrowMeter();
  void swingMeter();
  void beginThrow(Weapon weapon);
  Routine throwRoutine(Weapon weapon);
  ObjectRef releaseGrenade();
  void InstanciarTnt();
  void InstanciarBazoka();

  Seconds tiempoEspera;
  Seconds contador{};
  bool venga = true;  // He holds his fire while he shouts.
  List<ObjectRef> tranformBullet;
  List<ObjectRef> tranformPoint;
  TemplateRef casquillo;
  ObjectRef muzzleFlash;
  Ref<AudioSource> disparoAudio;
  List<Sprite> facingSprites;
  int valorGranada = 0;  // Which of those fits his facing.
  Seconds tiempoHud{};
  bool normalHecho = false;

  TemplateRef granadaPrefabs;
  TemplateRef tntPrefabs;
  TemplateRef bazokaPrefabs;
  float granadaRate = 4.5f;
  Ref<AudioSource> errorGranada;
  Ref<AudioSource> throwAudio;

  // Arcade aiming, where a meter picks one of the fixed landing points ahead.
  ObjectRef granadaRecreativas;
  List<ObjectRef> transformParabola;  // For each group of facings, the parent of its landing points.
  float fuerzaGranadaRecreativas = 0;
  bool fuerzaPositiva = false;
  float speedMiraRec = 6;
  int valorFuerza = 0;
};

}  // namespace kordo
