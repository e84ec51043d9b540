#pragma once

#include "engine/audio/audio_source.h"
#include "hero/body/hero.h"

namespace kordo {

/// The moment of a hero's death. What follows is up to `SoloDeath` or `CoopDeath`.
class HeroDeath : public HeroPart {
public:
  static void describe(Type<HeroDeath>& type);

  void die();
  void bleed(Vec2 offset = {0, 0}) const;
  /// Swaps him for the burnt figure that a blast leaves, or back.
  void showCinder(bool shown);
  /// Draws what is left of him among the things that lie on the ground.
  void layFlat();
  /// Undoes `die`.
  void rise();

  ObjectRef actorMuerte;  ///< Stages the end of the run.
  int opciom = 0;         ///< The pose that he last died in, 1 to 8.

private:
  void MuertePlayerConEasy();
  void collapse();

  ObjectRef actorMuerteOnaExpansiva;
  TemplateRef sangrePrefab;
  Ref<AudioSource> muerteAudio;
  List<Sound> muertesVarias;
};

/// A death in a one-player game: a tombstone and the level again, or the end of the run.
class SoloDeath : public HeroPart {
public:
  static void describe(Type<SoloDeath>& type);

  /// Gives a checkpoint's score back, and stores the total if it is a record.
  void settleScore();
  Routine sequence();

private:
  Routine burst();
  Routine leaveTombstone();
  void WayRip(int number);
  void LimpiarLapidas();
  void FinPartida();

  ObjectRef WaypointRipManager;
  List<ObjectRef> waypointRip;  // In order of preference; a spot found to be blocked is emptied.
  TemplateRef ripPref;
};

/// A death in co-op: he comes back beside his partner for as long as either has a life to spend.
class CoopDeath : public HeroPart {
public:
  Routine sequence();

private:
  void setSolid(bool solid);
  void revive(const HeroSide& payer);
  Routine endRun();
};

}  // namespace kordo
