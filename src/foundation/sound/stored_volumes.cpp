#include "engine/audio/audio_source.h"
#include "foundation/run_start.h"
#include "foundation/sound/volume_settings.h"

namespace kordo {
namespace {

/// Applies the player's volume settings in a scene that has no hero to do it.
class StoredVolumes : public Component {
public:
  static void describe(Type<StoredVolumes>& type) {
    type.field("music", &StoredVolumes::music);
    type.shorthand("music");
  }

private:
  void onCreate() override {
    storeFirstRunSettings();
    music->scaleVolume(storedMusicLevel());
    audio().setEffectsVolume(storedFxLevel());
  }

  Ref<AudioSource> music;
};

KORDO_COMPONENT(StoredVolumes);

}  // namespace
}  // namespace kordo
