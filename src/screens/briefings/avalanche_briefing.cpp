/*
 * Plays a scripted phone call as coroutines that wait on timers. The phone rings from onCreate;
 * the InformeAccion message starts Accion, which sets the stage and then awaits Dialogo, mishap
 * and excuses in turn. The script raises flags that onFrame reads to move the backdrop and the
 * rocks, and mishap sets off the camera's pan. When the avalanche enters this object's trigger, a
 * separate routine waits, fades out and loads the next scene, whether or not the talk is over.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/state/run_state.h"
#include "foundation/switches.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// Pans the briefing's camera down the mountain.
class CamaraInforme1 : public Component {
public:
  static void describe(Type<CamaraInforme1>& type) {
    type.field("target", &CamaraInforme1::target);
    type.field("speed", &CamaraInforme1::speed);
    type.message("CamaraDown", &CamaraInforme1::CamaraDown);
  }

private:
  void CamaraDown() { down = true; }

  void onFrame() override {
    // Nothing moves before the CamaraDown message. The pan only goes down: it ends once the target
    // is level with the camera or above it.
    if (!down || target.position().y >= position().y) return;
    object().setPosition(moveTowards(position(), target.position(), speed * frameSeconds()));
  }

  ObjectRef target;
  float speed = 1;  // Units a second.
  bool down = false;
};

/// The call after mission 1, during which Kordo leans on a cannon and brings the mountain down.
class InformeMision : public Component {
public:
  static void describe(Type<InformeMision>& type) {
    using Self = InformeMision;
    type.field("siguienteEscena", &Self::siguienteEscena);
    type.field("telefono", &Self::telefono);
    type.field("telefonoAnimator", &Self::telefonoAnimator);
    type.field("telefonoAudio", &Self::telefonoAudio);
    type.field("actorKordo", &Self::actorKordo, optional);
    type.field("actorKordoAnimator", &Self::actorKordoAnimator);
    type.field("KordoViñeta", &Self::KordoViñeta, optional);
    type.field("kordoViñetaAnimator", &Self::kordoViñetaAnimator);
    type.field("coronelMovil", &Self::coronelMovil, optional);
    type.field("coronelMovilAnimator", &Self::coronelMovilAnimator);
    type.field("fondoNegro", &Self::fondoNegro, optional);
    type.field("wayFondoNegro", &Self::wayFondoNegro);
    type.field("cañon", &Self::cañon, optional);
    type.field("sombra", &Self::sombra, optional);
    type.field("cañon2", &Self::cañon2);
    type.field("sombra2", &Self::sombra2);
    type.field("cañon2Animator", &Self::cañon2Animator);
    type.field("bocadillo", &Self::bocadillo);
    type.field("SPR", &Self::SPR);
    type.field("bocadilloImagenES", &Self::bocadilloImagenES);
    type.field("bocadilloImagenIN", &Self::bocadilloImagenIN);
    type.field("voice", &Self::voice);
    type.field("spokenLines", &Self::spokenLines);
    type.field("apagar", &Self::apagar);
    type.field("wayActor", &Self::wayActor);
    type.field("fondoAbalancha", &Self::fondoAbalancha);
    type.field("camaraInformeIzquierda", &Self::camaraInformeIzquierda);
    type.field("abalanchaPiedras", &Self::abalanchaPiedras);
    type.field("crash", &Self::crash);
    type.field("llamadaEntrante", &Self::llamadaEntrante);
    type.message("InformeAccion", &Self::Accion);
    type.message("InformeMisionB", &Self::InformeMisionB);
    type.message("RingMovil", &Self::RingMovil);
    type.message("Cargar", &Self::Cargar);
  }

private:
  // The values serve as list indexes, Kordo 0 and Colonel 1, so their order must match the order
  // of the linked objects.
  enum Speaker { Kordo, Colonel };  // Their places in `bocadillo` and `SPR`.

  static constexpr Seconds kRingPeriod = 1.5s;
  static constexpr Seconds kFuseTime = 0.3s;
  static constexpr Seconds kAftermath = 11s;
  static constexpr float kBackdropSpeed = 2;      // Units a second.
  // At a height of 50 the rocks fall 0.5 units a second, at 10 only 0.1, so they slow down as they
  // near zero.
  static constexpr float kFallPerHeight = 0.01f;  // Of the rocks' height in the world, each second.
  static constexpr Vec2 kBubbleAtTheFoot{-0.775f, 75.5f};

  // The bubble pictures are chosen before any line can be shown, since showLine reads them from
  // bocadilloImagen. The direct call to RingMovil gives the first ring at once and starts its
  // timer.
  void onCreate() override {
    reportMissingLinks();
    bocadilloImagen = RunState::idioma == kSpanish ? bocadilloImagenES : bocadilloImagenIN;
    SceneFade::find().FadeIn();
    setAllActive({cañon, sombra}, false);
    setAllActive({camaraInformeIzquierda, telefono}, true);
    telefonoAudio->play();
    RingMovil();
  }

  // Only logs what is not linked; the briefing goes on regardless. Most of these links are marked
  // optional in describe, so this is where their absence is noted.
  void reportMissingLinks() const {
    if (Name(siguienteEscena).empty()) logInfo("Pon el nombre de la siguiente escena en Camara Informe");
    if (!actorKordo) logInfo("Añade Actor Kordo en Camara Informe");
    if (!KordoViñeta) logInfo("Añade Kordo Viñeta en Camara Informe");
    if (!fondoNegro) logInfo("Añade Fondo Negro en Camara Informe");
    if (!coronelMovil) logInfo("Añade Coronel Movil en Camara Informe");
    if (!bocadillo.hasIndex(Colonel)) logInfo("Añade Bocadillo Telefono en Camara Informe");
  }

  void onFrame() override {
    if (move) {
      fondoNegro.setPosition(
          moveTowards(fondoNegro.position(), wayFondoNegro.position(), kBackdropSpeed * frameSeconds()));
    }
    if (abalanchaMove) abalanchaPiedras.move({0, -abalanchaPiedras.position().y * kFallPerHeight * frameSeconds()});
  }

  // The fade to the next scene starts here and not at the end of Accion, so it depends on a
  // collider with the Abalancha tag reaching this trigger.
  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Abalancha)) return;
    abalanchaPiedras.setActive(false);
    start(FinPartida());
  }

  // Books its own next call, then flips the state: ringing at 0 s, silent at 1.5 s, ringing again
  // at 3 s, until Accion cancels the pending call.
  void RingMovil() {
    callLater(kRingPeriod, &InformeMision::RingMovil);
    setRinging(!ring);
  }

  // The phone's animation and the Colonel's bubble switch together, so the bubble blinks in time
  // with the ringing.
  void setRinging(bool ringing) {
    ring = ringing;
    telefonoAnimator->setBool("ring", ring);
    bocadillo[Colonel].setActive(ring);
  }

  // Counted from the message, the set changes at 5.3 s, the backdrop starts to move at 6.3 s, and
  // the phone falls silent and the panels appear at 7.3 s.
  Routine Accion() {
    co_await wait(5.3s);
    InformeMisionB();
    co_await wait(1s);
    // Cancelling stops the flipping but keeps the current state, which may be ringing. The
    // setRinging(false) a second later clears it, or the Colonel's bubble could stay up before he
    // speaks.
    cancelCall(&InformeMision::RingMovil);
    move = true;
    co_await wait(1s);
    setRinging(false);
    setAllActive({coronelMovil, KordoViñeta}, true);
    co_await Dialogo();
    co_await mishap();
    co_await excuses();
  }

  void InformeMisionB() {
    // Switching off comes first, so an object that is in both groups ends up active.
    setAllActive(apagar, false);
    setAllActive({inCurrentLanguage(fondoAbalancha), cañon2, sombra2, actorKordo}, true);
    actorKordo.setPosition(wayActor.position());
  }

  // The numbers passed to say are a line's place in both bocadilloImagen and spokenLines, followed
  // by its time on show and the pause after it. The whole exchange takes about 25 seconds.
  Routine Dialogo() {
    co_await wait(1.2s);
    co_await say(Kordo, 0, 2.2s, 0.7s);
    setAllActive(llamadaEntrante, false);
    co_await say(Colonel, 1, 2.4s, 0s);
    co_await say(Colonel, 2, 2.5s, 0.1s);
    co_await say(Kordo, 3, 2.7s, 0.8s);
    co_await say(Colonel, 4, 2s, 0.5s);
    co_await say(Kordo, 5, 2s, 0.5s);
    co_await say(Colonel, 6, 4s, 0.5s);
    // He leans before his last line and the cannon shifts with him. The pose is not cleared here;
    // it holds on the set until excuses.
    poseKordo("apollado", true);
    cañon2Animator->setBool("desplazado", true);
    co_await say(Kordo, 7, 2s, 1s);
  }

  Routine mishap() {
    poseKordo("caida", true);
    callLater(kFuseTime, &InformeMision::Abalancha);
    co_await showLine(Kordo, 8, 1.5s);
    setAllActive({crash, abalanchaPiedras}, true);
    inCurrentLanguage(fondoAbalancha).childAt(0).setActive(false);
    // The pan needs both this message and the enabling done in Abalancha, which has happened about
    // 1.2 s earlier.
    object().send("CamaraDown");
    for (const ObjectRef camera : {findByTag(tag::MainCamera), object()}) camera.send("CameraShakeMedio");
    co_await showLine(Colonel, 9, 1.5s);
    abalanchaMove = true;
    co_await say(Colonel, 10, 1.4s, 0s);
  }

  Routine excuses() {
    bocadillo[Kordo].setPosition(kBubbleAtTheFoot);
    actorKordoAnimator->setBool("apollado", false);
    co_await showLine(Kordo, 11, 4s);
    co_await say(Colonel, 12, 5s, 0s);
    actorKordoAnimator->setBool("hablar", true);
    co_await showLine(Kordo, 13, 2s);
    co_await wait(2s);
    co_await showLine(Kordo, 14, 4s);
  }

  // Wraps showLine in the speaker's talking animation, which stops before the pause. A pause of 0
  // s skips the wait, so the next line follows directly.
  Routine say(Speaker speaker, int line, Seconds time, Seconds pause) {
    setTalking(speaker, true);
    co_await showLine(speaker, line, time);
    setTalking(speaker, false);
    if (pause > 0s) co_await wait(pause);
  }

  // The picture is set before the bubble is switched on, so the previous line never flashes up.
  // The caller's time decides how long it shows, not the length of the recording.
  Routine showLine(Speaker speaker, int line, Seconds time) {
    SPR[speaker]->setSprite(bocadilloImagen[line]);
    bocadillo[speaker].setActive(true);
    voice->play(spokenLines[line]);
    co_await wait(time);
    bocadillo[speaker].setActive(false);
  }

  void setTalking(Speaker speaker, bool talking) {
    speaker == Kordo ? poseKordo("hablar", talking) : coronelMovilAnimator->setBool("hablar", talking);
  }

  /// On the set and in his panel alike.
  void poseKordo(Name pose, bool on) {
    actorKordoAnimator->setBool(pose, on);
    kordoViñetaAnimator->setBool(pose, on);
  }

  // Runs from the timer set in mishap. It only enables the pan; the camera still waits for
  // CamaraDown.
  void Abalancha() {
    sombra2.setActive(false);
    cañon2Animator->setBool("abalancha", true);
    get<CamaraInforme1>().setEnabled(true);
  }

  Routine FinPartida() {
    co_await wait(kAftermath);
    SceneFade::find().FadeOut();
    // The scene is loaded only after the fade has had its full time, or the cut would be visible.
    co_await wait(SceneFade::kDuration);
    Cargar();
  }

  void Cargar() { loadSceneAsync(siguienteEscena); }

  SceneName siguienteEscena;
  ObjectRef camaraInformeIzquierda, telefono, cañon, sombra;
  Ref<Animator> telefonoAnimator;
  Ref<AudioSource> telefonoAudio;
  List<ObjectRef> apagar, llamadaEntrante, fondoAbalancha;

  ObjectRef actorKordo, wayActor, KordoViñeta, coronelMovil, fondoNegro, wayFondoNegro;
  Ref<Animator> actorKordoAnimator, kordoViñetaAnimator, coronelMovilAnimator;
  ObjectRef cañon2, sombra2, abalanchaPiedras, crash;
  Ref<Animator> cañon2Animator;

  // bocadillo and SPR are parallel lists indexed by Speaker: the bubble object and the renderer
  // that draws its lettering.
  List<ObjectRef> bocadillo;
  List<Ref<SpriteRenderer>> SPR;
  // bocadilloImagen is not linked in the scene; onCreate fills it from one of the other two. Lines
  // run from 0 to 14, so each language needs 15 pictures, and spokenLines 15 sounds in the same
  // order.
  List<Sprite> bocadilloImagenES, bocadilloImagenIN, bocadilloImagen;
  Ref<AudioSource> voice;
  List<Sound> spokenLines;

  bool ring = false;
  bool move = false;
  bool abalanchaMove = false;
};

/// The notice of an incoming call, in the player's language.
class LlamadaEntrante : public Component {
public:
  static void describe(Type<LlamadaEntrante>& type) { type.field("animador", &LlamadaEntrante::animador); }

private:
  void onCreate() override {
    // Any language other than Spanish gets the English notice.
    if (RunState::idioma == kSpanish) return animador->setBool("español", true);
    animador->setBool("ingles", true);
  }

  Ref<Animator> animador;
};

KORDO_COMPONENT(CamaraInforme1);
KORDO_COMPONENT(InformeMision);
KORDO_COMPONENT(LlamadaEntrante);

}  // namespace
}  // namespace kordo
