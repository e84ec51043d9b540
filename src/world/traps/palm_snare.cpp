/*
 * Snares a hero by the feet, holds him through a shock, then lets his player press fire until an
 * attempt succeeds. The trigger hook makes the catch and afterwards answers bullets with blood and
 * grenades with a stun, while the frame hook reads the presses and notices his death. Struggling
 * free and being let down after death both go through drop(). The flags librar, limp and librado
 * carry the stage between these hooks and the timed calls, and the physics hook reports the end
 * once the palm's animation has got there.
 */
#include "foundation/camera/camera_follow.h"
#include "foundation/tags.h"
#include "world/traps/grab_trap.h"

namespace kordo {
namespace {

/// A noose that hangs a hero from the palm, its parent, for as long as it takes him to wriggle out.
class PalmeraTrampa : public GrabTrap {
public:
  static void describe(Type<PalmeraTrampa>& type) {
    using Self = PalmeraTrampa;
    type.field("waypointKordo", &Self::waypointKordo);
    type.field("polyCollider", &Self::polyCollider);
    type.field("boxCollider", &Self::boxCollider);
    type.field("activarAudio", &Self::activarAudio);
    type.field("librarAudio", &Self::librarAudio);
    type.field("libreAudio", &Self::libreAudio);
    type.field("texto", &Self::texto);
    type.field("sangreKordo", &Self::sangreKordo, optional);
    type.field("destinoSangre", &Self::destinoSangre, optional);
  }

private:
  static constexpr int kPressesPerAttempt = 11;
  static constexpr Seconds kShock = 2s;
  static constexpr Seconds kWriggle = 0.2s;
  static constexpr Seconds kFlinch = 0.05s;
  static constexpr Seconds kLimpTime = 2s;
  static constexpr Seconds kFallTime = 0.2s;
  static constexpr Seconds kThud = 0.6s;  // After he starts to fall.
  static constexpr Seconds kBleeding = 2s;
  static constexpr float kBloodSpeed = 1;  // Units a second.
  static constexpr float kBloodRest = 0.1f;

  Animator& palm() const { return object().parent().get<Animator>(); }

  void onCreate() override {
    if (!sangreKordo) logInfo("Añade SangreKordo a la Palmera Trampa");
  }

  void onTriggerEnter(Collider& other) override {
    // The touch that catches him does nothing more; only later ones can wound or stun.
    if (grab(other)) return snap();
    if (!hasVictim() || librado) return;
    if (other.hasTag(tag::BulletEnemy, tag::BulletTanque)) bleed();
    if (other.hasTag(tag::Granada) && !victim().side().dead) stun();
  }

  void onFrame() override {
    // Runs ahead of the checks below, so the blood goes on moving after he is freed. At one unit a
    // second for 2 s a drop covers about 2 units, or less if it comes within 0.1 of its goal.
    if (sangre && sangre.distanceTo(destinoSangre) > kBloodRest) {
      sangre.setPosition(moveTowards(sangre.position(), destinoSangre.position(), kBloodSpeed * frameSeconds()));
    }
    if (!hasVictim() || librado) return;
    // Taken even during the shock, so that a press made then is used up and does not count later.
    const bool pressed = takePress();
    if (victim().side().dead) goLimp();
    if (pressed && librar && !limp) struggle();
  }

  void onPhysicsStep() override {
    // The palm has two closing states, and either will do. fin lets the message go out once.
    if (!librado || fin || !palm().state().isOneOf("Palmera Trampa Libre Fin", "Palmera Trampa Libre Fin 0")) return;
    fin = true;
    tellVictim("PalmeraTrampaFin");
  }

  void snap() {
    palm().setBool("player2", !victim().isFirst());
    palm().setFloat("victim", victim().isFirst() ? 0 : 1);
    palm().setBool("atrapado", true);
    victim().object().send("PalmeraTrampa", waypointKordo);
    activarAudio->play();
    // From here on the box takes the touches in place of the polygon, and bleed() spawns its drops
    // there.
    polyCollider->setEnabled(false);
    boxCollider->setEnabled(true);
    callLater(kShock, &PalmeraTrampa::LibrarTrue);
    tellCameraIfAlone("ZoomTrue");
    // The old value is kept so that freeCamera() can put it back, whatever it was.
    if (!RunState::cooperativo) cameraWasFree = std::exchange(CameraFollowAction::followTotal, true);
  }

  void LibrarTrue() {
    librar = true;
    // He may have died during the shock, and then the text stays hidden.
    texto.setActive(!limp);
    palm().setBool("atrapado", false);
  }

  void struggle() {
    if (!palm().getBool("intentoLibrar")) {
      palm().setBool("intentoLibrar", true);
      librarAudio->playUnlessPlaying();
    }
    callLaterUnlessPending(kWriggle, &PalmeraTrampa::IntentoLibrarFalse);
    // The 11th press rolls one chance in 2 or 3, by difficulty. A failure starts the count again,
    // so the next roll comes with the 22nd press.
    if (countPress(kPressesPerAttempt) && attemptSucceeds()) drop();
  }

  // Once he is free the flag stays on, so a reset still pending from the last press does not clear
  // it.
  void IntentoLibrarFalse() { palm().setBool("intentoLibrar", librado); }

  void bleed() {
    palm().setBool("daño", true);
    callLater(kFlinch, [this] { palm().setBool("daño", false); });
    if (!sangreKordo) return;
    const ObjectRef drop = spawn(sangreKordo, boxCollider->position());
    if (!destinoSangre) return;
    // The newest drop runs down for a while; the older ones stay where they have got to.
    sangre = drop;
    // Without this, the timer of the drop before would let go of the new one too early.
    cancelCall(&PalmeraTrampa::SangreFalse);
    callLater(kBleeding, &PalmeraTrampa::SangreFalse);
  }

  void SangreFalse() { sangre = {}; }

  /// He hangs senseless for a while, and must still struggle out.
  void stun() const {
    // Borrows the palm's flag for death but leaves limp alone, so his presses go on counting.
    palm().setBool("muerte", true);
    tellVictim("IndicadorFalse");
  }

  /// Only a lone hero's corpse is left hanging: anyone else will be needed again.
  void goLimp() {
    // onFrame() calls this again in each frame that he hangs dead. limp is not cleared afterwards,
    // so even a hero revived in the meantime cannot struggle and comes down by the delayed call
    // below.
    if (std::exchange(limp, true)) return;
    palm().setBool("muerte", true);
    texto.setActive(false);
    tellVictim("IndicadorFalse");
    freeCamera();
    callLater(kLimpTime, [this] {
      if (RunState::cooperativo || !victim().side().dead) drop();
    });
  }

  void drop() {
    // Ends the wounding and the reading of presses, and lets onPhysicsStep() start to watch for
    // the end.
    librado = true;
    palm().setBool("librar", true);
    victim().guard(Hold::PalmSnare, kGodMode);
    victim().side().firingGate = false;
    RunState::sonidoDisparos = false;
    texto.setActive(false);
    callLater(kFallTime, &PalmeraTrampa::LibreAudioPlay);
  }

  void LibreAudioPlay() {
    // The sound comes 0.2 + 0.6 = 0.8 s after drop().
    if (!libreAudio->isPlaying()) callLater(kThud, [this] { libreAudio->play(); });
    freeCamera();
  }

  // A victim let down after death brings this about twice, from goLimp() and after drop(); both
  // times the same saved value is written.
  void freeCamera() const {
    tellCameraIfAlone("ZoomFalse");
    if (!RunState::cooperativo) CameraFollowAction::followTotal = cameraWasFree;
  }

  ObjectRef waypointKordo, texto;
  Ref<Collider> polyCollider, boxCollider;
  Ref<AudioSource> activarAudio, librarAudio, libreAudio;
  TemplateRef sangreKordo;
  ObjectRef destinoSangre;
  ObjectRef sangre;      // The drop that runs.
  bool librar = false;   // The victim may struggle.
  bool limp = false;     // He is dead.
  bool librado = false;  // He is falling.
  bool fin = false;
  bool cameraWasFree = false;
};

KORDO_COMPONENT(PalmeraTrampa);

}  // namespace
}  // namespace kordo
