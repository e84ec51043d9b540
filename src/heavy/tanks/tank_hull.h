#pragma once

#include "heavy/aiming/aiming.h"

namespace kordo {

/// The hull's poses, clockwise from just right of straight up, and where a shell leaves in each.
inline constexpr AimSector kTankPoses[] = {
    {"A", 1, false, {0.157f, 0.66f}},
    {"B", 2, false, {0.5f, 0.6f}},
    {"C", 3, false, {0.9f, 0.45f}},
    {"D", 4, false, {1.08f, 0.22f}},
    {"E", 5, false, {1.14f, 0}},
    {"F", 6, false, {0.83f, -0.22f}},
    {"G", 7, false, {0.51f, -0.38f}},
    {"H", 8, false, {0.08f, -0.43f}},
    {"HInvertido", 9, false, {-0.26f, -0.43f}},
    {"GInvertido", 10, false, {-0.69f, -0.32f}},
    {"FInvertido", 11, false, {-1, -0.1f}},
    {"EInvertido", 12, false, {-1.05f, 0.105f}},
    {"DInvertido", 13, false, {-0.95f, 0.3f}},
    {"CInvertido", 14, false, {-0.7f, 0.47f}},
    {"BInvertido", 15, false, {-0.43f, 0.55f}},
    {"AInvertido", 16, false, {-0.135f, 0.68f}},
};

// A tank's name says what kind it is.
inline constexpr Name kFullTank = "Enemy Tanque";
inline constexpr Name kFixedGun = "Enemy Tanque (Torreta)";

/// The looks of a tank that watches for the hero: its pose, its tracks and its wreck.
class EnemyTanqueAnimationManager : public Component {
public:
  static void describe(Type<EnemyTanqueAnimationManager>& type);

  void aim(const AimSector& sector);
  /// The gun on a fixed mount has been wrecked, and took the tank with it: the hull neither turns nor dies again.
  void gunLost() {
    dead = true;
    setEnabled(false);
  }

private:
  void setMotion(bool running, bool arming);
  void enemyDead();

  Seconds timeAnimation = 0.4s;
  float distancia = 0;  // With the hero nearer than this, it keeps its pose.
  Ref<class AudioSource> explosion;
  ObjectRef ondaExpansiva;
  bool dead = false;
};

}  // namespace kordo
