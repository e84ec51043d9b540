#pragma once

#include "hero/body/hero.h"

namespace kordo {

class AudioMusicLevelManager;
class SistemaControlMovil;

/// Kordo, the hero of every level. He answers messages; these are the few things that others call directly.
class PlayerPcAnimationManager : public Hero, public HeroState {
public:
  PlayerPcAnimationManager();

  static void describe(Type<PlayerPcAnimationManager>& type);
  /// The scene's hero, who must exist.
  static PlayerPcAnimationManager& find();

  /// Freezes him, and hides the HUD, for a boss's cinematic; false ends it and starts the boss's theme.
  void MidLevel(bool state);
  void PaintCanGag();
  Routine PaintCanGagEnd();

  /// Whether the player holds the trigger.
  bool isFiring() const;
  bool takeRollRequest() override;
  /// Empty in a scene without music.
  Ref<AudioMusicLevelManager> music() const;

  Event<> onCrocFeeding;
  Event<> onCrocDead;

private:
  void onCreate() override;
  void onFirstFrame() override;
  void onPhysicsStep() override;
  void steer() override;

  void putUpFists();
  void Consulta();
  void ActivarGUI();
  void BossAudioOn();
  void RefrescarFx();

  Ref<SistemaControlMovil> sistemaControlMovil;
  Ref<SistemaControlMovil> sistemaContolMovilTarget;
  TemplateRef counterTimePref;
};

}  // namespace kordo
