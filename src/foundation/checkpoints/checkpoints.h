#pragma once

#include <array>

#include "engine/scene/component.h"

namespace kordo {

class AudioSource;

/// One level's two checkpoint flags, and the names by which data chooses them.
struct CheckpointFlags {
  int mission;
  Name midName;
  Name lateName;
  bool& mid;
  bool& late;
};

const std::array<CheckpointFlags, 6>& checkpointFlags();
/// Those of the level being played; null in any other scene.
const CheckpointFlags* checkpointFlagsOfScene();

/// What both of a level's checkpoints do: hoist a flag when reached, and take the hero back after a death.
class Checkpoint : public Component {
public:
  static void describe(Type<Checkpoint>& type);

protected:
  void onFirstFrame() override;
  void bringHeroBack(const CheckpointFlags& level, ObjectRef respawnPoint);
  void hoistFlag();
  void cheer();
  void CargarKordoCara();

  Ref<AudioSource> respawnAudio;

private:
  Routine leavePrison();
  void PararAlegria();

  ObjectRef checkPoint1;
  ObjectRef interiorPrisionNivel3, interiorPrisionNivel3Hard;
  ObjectRef exteriorPrisionNivel3, exteriorPrisionNivel3Hard;
  List<ObjectRef> _enemyGroupRespawn;
  List<ObjectRef> _enemyGroupRespawnInactive;
  ObjectRef kordoCara;
};

/// A level's mid checkpoint.
class PlayerRespawn : public Checkpoint {
public:
  /// The score when it was first taken; 0 until then.
  static inline int& respawnScore = shared(0);

  static void describe(Type<PlayerRespawn>& type);

private:
  void onCreate() override;
  void onTriggerEnter(Collider& other) override;

  Name nombreRespawnNivel = "respawnNivel1";
  ObjectRef _respawnPlayer;
  ObjectRef cameraTr;
};

/// A level's late checkpoint, which takes over from the mid one.
class PlayerRespawnFinal : public Checkpoint {
public:
  static inline int& respawnScoreFinal = shared(0);

  static void describe(Type<PlayerRespawnFinal>& type);

private:
  void onCreate() override;
  void onTriggerEnter(Collider& other) override;
  void RespawnZone();

  Name nombreRespawnFinal = "respawnFinal";
  ObjectRef respawnPlayer;
  ObjectRef montania;
  ObjectRef parallaxBox;
  List<Ref<Collider>> colider;
};

}  // namespace kordo
