#pragma once

#include "hero/weapons/weapon_arm.h"

namespace kordo {

class SistemaControlMovil;

/// The first hero's weapon arm. It also follows which device is in use, draws the crosshair, and punches.
class Rifle2D : public WeaponArm, public WeaponState {
public:
  static void describe(Type<Rifle2D>& type);
  Rifle2D();

  /// Chooses the long shot for as long as shots fly over scenery. The argument has no say.
  void CambiarLongBullet(bool /*unused*/) { _longBullet = true; }

private:
  void onCreate() override;
  void onFrame() override;
  void onLateFrame() override;

  void aim() override;
  void pullTrigger() override;
  bool takeThrowPress() override;
  bool hasThrowMeter() const override { return !isDesktopLike; }
  const TemplateRef& shotTemplate() const override;
  const TemplateRef& casingTemplate() const override;
  Vec2 shotTarget(Vec2 muzzle) const override;

  void detectPlatform();
  void detectDevice();
  void useDevice(Name kind);
  void showRollButton(bool shown);
  Vec2 cursor() const;
  void drawCrosshair() const;
  bool canPunch() const;
  void punch();

  void CambiarTipoBullet(bool overScenery);
  void ActivarPowerUp();
  void FinPowerUpRAtioFire() { puBulllet = false; }

  Ref<SistemaControlMovil> sistemaContolMovilTarget;
  bool isStorePC = false;
  bool isDesktopLike = false;
  ObjectRef rollButton;
  bool rodarButtonIsOmited = false;

  TemplateRef bulletNivel3PrefabsSiColision;
  TemplateRef bulletNivel3PrefabsNoColision;
  TemplateRef _bulletNoCollisionHelicopter;
  TemplateRef BulletPu;
  TemplateRef BulletPuNoCollision;
  TemplateRef casquilloPu;
  bool bulletNoColision = false;
  bool _longBullet = false;

  Ref<AudioSource> punioVacioAudio;
  List<Sound> punioVacioClip;
  Ref<AudioSource> punioGolpeaAudio;
  List<Sound> punioGolpeaClip;

  Sprite cursorTexture;
  List<Sprite> granadaTexture;  // Out of range, in range.
  float CrosshairSizeX = 50;    // Pixels of the reference screen.
  float CrosshairSizeY = 50;
  bool punteroReseted = false;
};

}  // namespace kordo
