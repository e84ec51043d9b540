#pragma once

#include "hero/body/hero.h"

namespace kordo {

/// The hero's side of a comic scene: he steps aside while the gag's own actor plays him, and is safe until a while
/// after.
class HeroGags : public HeroPart {
public:
  static constexpr Seconds kShortGrace = 2s;
  static constexpr Seconds kLongGrace = 3s;

  static void describe(Type<HeroGags>& type);

  void begin();
  Routine finish(Seconds grace);

private:
  void handOver(ObjectRef gag, Name reply);
  void takeBack(ObjectRef gag, Seconds grace);

  void GagRehen1Nivel2(ObjectRef gag) { handOver(gag, "PlayAccionGag1"); }
  void GagRehen2Nivel2(ObjectRef gag);
  void GagETInicio(ObjectRef gag) { handOver(gag, "PlayAccionGagET"); }
  void GagRehen1Nivel2Fin(ObjectRef gag) { takeBack(gag, kLongGrace); }
  void GagRehen2Nivel2Fin();
  void GagETFin(ObjectRef gag) { takeBack(gag, kShortGrace); }

  int scenes = 0;  // Gags begun.
};

}  // namespace kordo
