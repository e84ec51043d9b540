#pragma once

#include "engine/scene/component.h"

namespace kordo {

/// A building that lets soldiers out until it runs dry or the hero wrecks it.
class Spawner : public Component {
public:
  static void describe(Type<Spawner>& type);

  void onCreate() override;

protected:
  static constexpr Name kOpen = "puerta";
  static constexpr Name kExplosion = "explosion";
  /// What nightmare adds to the count of a door or a hatch.
  static constexpr int kNightmareExtra = 5;
  /// What it multiplies the count by, where the hero's nearness sets the pace.
  static constexpr int kNightmareFactor = 2;

  /// Calls the method in a moment and then every few seconds, unless that is already so.
  template <class Method>
  void keepReleasing(Method method) {
    if (!isPending(method)) callRepeating(kFirstRelease, kReleasePeriod, method);
  }

  /// Nobody comes out of a wreck, or after the level's end.
  bool canRelease() const;
  void release() const;

  /// The fire and the blast wave, but not the death.
  void blowUp();
  void becomeWreck(Name wreckTag);
  void award() const { object().send("SumarPuntos", 1); }
  void logMissingLinks(int count) const;

  ObjectRef ondaExpansivaPP;
  ObjectRef parentOfSoldiers;
  bool _enemyDead = false;

private:
  static constexpr Seconds kFirstRelease = 0.2s;
  static constexpr Seconds kReleasePeriod = 3s;

  List<TemplateRef> EnemyRespawn;
  ObjectRef puntoRespawn;
};

}  // namespace kordo
