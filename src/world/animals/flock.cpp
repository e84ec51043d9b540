/*
 * Keeps one soundscape for a whole flock and spreads fright among chickens. A hero who enters a
 * zone sends a lone chicken running, or alerts the flock's manager and then each listed bird. The
 * manager swaps pecking for a frightened noise and returns to pecking by a delayed call, choosing
 * the sound by `GallinasVivas`, which every reported death lowers.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

/// The noise of a flock, by how many of it are left.
class ManagerGallinas : public Component {
public:
  static void describe(Type<ManagerGallinas>& type) {
    type.field("gallinas6Audio", &ManagerGallinas::gallinas6Audio);
    type.field("gallinas3Audio", &ManagerGallinas::gallinas3Audio);
    type.field("gallinaUnica", &ManagerGallinas::gallinaUnica);
    type.field("gallinaAsustada", &ManagerGallinas::gallinaAsustada);
    type.field("gallinaMuerte", &ManagerGallinas::gallinaMuerte);
    type.field("GallinasVivas", &ManagerGallinas::GallinasVivas);
    type.message("CorrerAudio", &ManagerGallinas::CorrerAudio);
    type.message("GallinasVidas", &ManagerGallinas::GallinasVidas);
    type.message("Picotear", &ManagerGallinas::Picotear);
  }

private:
  static constexpr Seconds kFright = 2s;
  static constexpr int kSmallFlock = 3;

  void CorrerAudio() {
    if (GallinasVivas < 1) return;
    // While this is false, a death lowers the count without restarting the pecking; `Picotear`
    // then picks its sound by the new count when the fright is over.
    pecking = false;
    stopPecking();
    gallinaAsustada->play();
    callLater(kFright, &ManagerGallinas::Picotear);
  }

  void Picotear() {
    stopPecking();
    if (GallinasVivas < 1) return;
    pecking = true;
    gallinaAsustada->stop();
    // Four or more use the big flock's sound, two or three the small one's, and a last bird clucks
    // once without a loop. With none left, the method has already returned in silence.
    const auto& source = GallinasVivas > kSmallFlock ? gallinas6Audio
                         : GallinasVivas > 1         ? gallinas3Audio
                                                     : gallinaUnica;
    source->setLoop(GallinasVivas > 1);
    source->play();
  }

  void GallinasVidas() {
    // Tests the count before lowering it, so the death of the last bird is still heard. Going from
    // 4 to 3 while pecking switches to the smaller sound at once.
    if (GallinasVivas-- > 0) gallinaMuerte->play();
    if (pecking) Picotear();
  }

  void stopPecking() {
    for (const auto& source : {gallinas6Audio, gallinas3Audio, gallinaUnica}) source->stop();
  }

  Ref<AudioSource> gallinas6Audio;
  Ref<AudioSource> gallinas3Audio;
  Ref<AudioSource> gallinaUnica;
  Ref<AudioSource> gallinaAsustada;
  Ref<AudioSource> gallinaMuerte;
  int GallinasVivas = 6;

  bool pecking = true;
};

/// How near a hero may come before a chicken, or a whole flock, bolts.
class GallinaZonaCollider : public Component {
public:
  static void describe(Type<GallinaZonaCollider>& type) {
    type.field("grupo", &GallinaZonaCollider::grupo);
    type.field("gallinasGrupoGrupo", &GallinaZonaCollider::gallinasGrupoGrupo);
  }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Player, tag::Player2)) return;
    // A lone chicken is the zone's parent, while a flock's manager is its grandparent.
    if (!grupo) return object().parent().send("SiguienteWaypoint");
    object().parent().parent().send("CorrerAudio");
    sendToAll(gallinasGrupoGrupo, "SiguienteWaypoint");
  }

private:
  bool grupo = false;
  List<ObjectRef> gallinasGrupoGrupo;
};

/// The fright that a chicken's death gives its neighbours.
class GallinaMuerteHuir : public Component {
public:
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Enemy) && other.name() == "Gallina") other.send("HuirGallina");
  }
};

KORDO_COMPONENT(ManagerGallinas);
KORDO_COMPONENT(GallinaZonaCollider);
KORDO_COMPONENT(GallinaMuerteHuir);

}  // namespace
}  // namespace kordo
