#pragma once

#include "engine/graphics/sprite.h"
#include "world/props/prop.h"

namespace kordo {

/// A wall that explosives bring down. Its tag decides which blasts reach it.
class IAMuro : public Prop {
public:
  static void describe(Type<IAMuro>& type);

  /// The triggers around it by which the charging boss knows that he has hit it.
  const List<ObjectRef>& WallTriggers() const { return _wallTriggers; }

  void onTriggerEnter(Collider& other) override;

private:
  void enemyDead();
  void Dañado();
  SpriteRenderer& top() const;

  Ref<Collider> coliderTrigger;
  Ref<Collider> colider;
  Sprite topSpriteDañado;
  ObjectRef bunkerAmarillo;
  Ref<AudioSource> explosionAudio;
  Ref<AudioSource> dañoAudio;
  ObjectRef topEspecial;
  List<ObjectRef> _wallTriggers;
};

}  // namespace kordo
