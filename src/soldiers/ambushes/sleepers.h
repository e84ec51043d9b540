#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace kordo {

/// A soldier asleep on duty. He is worth no points.
class EnemyDurmiendo : public Component {
public:
  static void describe(Type<EnemyDurmiendo>& type);

  void onCreate() override;
  void onTriggerEnter(Collider& other) override;
  Routine enemyDead();

private:
  Seconds timeAnimation = 1s;
  Ref<AudioSource> ronquido;
  Ref<AudioSource> muerteAudio;
  List<Sound> clipMuerteAudio;
  bool _muerteEnemy = false;
};

}  // namespace kordo
