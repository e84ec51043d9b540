/*
 * Turns, fires and finally blows up the fortress cannon. The aimed sector is kept as one index,
 * spr, which picks the resting sprite, the muzzle and the sprite of the red flash. The animator
 * runs just for a shot and for the explosion; between shots onFrame draws the resting sprite by
 * hand. onFrame starts one firing cycle at a time, while hits from the trigger add to a shared
 * count that ends in explode, which stops the firing, reports to the boss control and leaves a
 * ruin.
 */
#include "heavy/aiming/aiming.h"
#include "heavy/damage/emplacement.h"

namespace kordo {
namespace {

/// From left to right. The muzzles are points of the first mission's world.
constexpr AimSector kCannonPoses[] = {
    {"A", 0, false, {-1, 76.59f}},
    {"B", 1, false, {-0.89f, 76.51f}},
    {"C", 2, false, {-0.68f, 76.39f}},
    {"D", 3, false, {-0.39f, 76.31f}},
    {"E", 4, false, {-0.19f, 76.28f}},
    {"F", 5, false, {0.05f, 76.25f}},
    {"EInvertido", 6, false, {0.28f, 76.27f}},
    {"DInvertido", 7, false, {0.5f, 76.31f}},
    {"CInvertido", 8, false, {0.77f, 76.38f}},
    {"BInvertido", 9, false, {0.97f, 76.52f}},
    {"AInvertido", 10, false, {1.06f, 76.63f}},
};

/// The great cannon on the fortress wall.
class IAEnemyBossNivel1 : public Emplacement {
public:
  static void describe(Type<IAEnemyBossNivel1>& type) {
    using Self = IAEnemyBossNivel1;
    type.inherit<Emplacement>();
    type.field("enemyBulletPref", &Self::enemyBulletPref);
    type.field("rangoAtaque", &Self::rangoAtaque);
    type.field("animationTime", &Self::animationTime);
    type.field("ondaExpansivaPP", &Self::ondaExpansivaPP, optional);
    type.field("spriteCanionStandby", &Self::spriteCanionStandby);
    type.field("explosionPref", &Self::explosionPref, optional);
    type.field("spriteFinExplosion", &Self::spriteFinExplosion);
    type.field("humoPref", &Self::humoPref);
    type.field("damageBullet", &Self::damageBullet);
    type.field("explosionAudio", &Self::explosionAudio);
    type.field("impactoAudio", &Self::impactoAudio);
    type.field("restos", &Self::restos);
    type.field("restosExplosion", &Self::restosExplosion);
    describeSectorMessages<kCannonPoses>(type);
    type.message("Activar", [](Self& cannon) { cannon.activo = true; });
    type.ignore("Huir");
  }

  void onCreate() override {
    if (!ondaExpansivaPP || !explosionPref) logInfo("Debes de añadir el objeto en el inspector");
    if (!bar()) logInfo("Añade Barra Damage a Cañon Boss");
  }

  void aim(const AimSector& sector) {
    // The pose is also an index, into kCannonPoses and spriteCanionStandby, so each row's pose
    // must equal its place in the table and the sprites must follow the same order. "EInvertido",
    // pose 6, fires from (0.28, 76.27).
    spr = static_cast<int>(sector.pose);
    animator().setFloat("rotacion", sector.pose);
  }

  void onFrame() override {
    if (!animator().isEnabled()) sprite().setSprite(spriteCanionStandby[spr]);
    const ObjectRef hero = heroToWatch();
    // A cycle counts as pending through its closing wait too, and that is what spaces the shots.
    if (dead || !hero || !watchedHeroStands() || isPending(shot)) return;
    // Out of range it stays quiet until activo is set, by the Activar message or by a grenade.
    if (activo || object().distanceTo(hero) < rangoAtaque) shot = start(fire());
  }

  void onTriggerEnter(Collider& other) override {
    // Comes before the check for death, so a ruin still swallows what hits it but counts nothing.
    if (other.hasTag(tag::Bullet, tag::GranadaNew)) other.object().destroy();
    if (dead) return;
    if (other.hasTag(tag::Bullet)) takeBullet();
    if (other.hasTag(tag::GranadaNew)) takeGrenade();
  }

private:
  static constexpr Seconds kRecoilTime = 0.2s;
  static constexpr int kGrenadeDamage = 5;
  static constexpr int kRuinOrder = 6;

  Routine fire() {
    // The time from one shot to the next, recoil included. A cycle of 4 seconds waits 0.2, then a
    // frame, then 3.8. The shortest is 2 seconds, so the last wait stays above zero.
    const Seconds cycle = RunState::easy ? randomSeconds(3s, 6s) : randomSeconds(2s, 5s);
    spawn(enemyBulletPref, kCannonPoses[spr].muzzle, 0);
    // Switched on first, since the animator is off at rest and the cannon would not be seen to
    // fire.
    animator().setEnabled(true);
    animator().setBool("fire", true);
    co_await wait(kRecoilTime);
    animator().setBool("fire", false);
    co_await nextFrame();  // It must leave its firing state first, or the next shot would not start it again.
    animator().setEnabled(false);
    co_await wait(cycle - kRecoilTime);
  }

  void takeBullet() {
    if (!restos.empty()) spawn(restos.pick());
    impactoAudio->play();
    flash();
    if (!contador.absorb(damageBullet, bar())) start(explode());
  }

  void takeGrenade() {
    activo = true;
    explosionAudio->playUnlessPlaying();
    if (explosionPref) spawn(explosionPref, position());
    flash();
    hide(bunkerAmarillo);
    contador.add(kGrenadeDamage, bar());
    // A grenade counts 5, so with the default limit of 20 the fourth one brings the cannon down,
    // and fewer are needed once bullets have hit.
    if (contador.hits >= damageBullet) start(explode());
  }

  void flash() {
    const ObjectRef overlay = object().child("Canion Boss Rojo");
    // The overlay takes the sprite of the present pose, or the red would show a barrel pointing
    // elsewhere.
    overlay.get<SpriteRenderer>().setSprite(spriteCanionStandby[spr]);
    flashOverlay(*this, overlay);
  }

  Routine explode() {
    blowUp();
    // A cycle still under way would otherwise reach its own end and switch the animator off in the
    // middle of the explosion.
    stop(shot);
    animator().setEnabled(true);
    explosionAudio->play();
    get<Collider>().setEnabled(false);
    hide(object().child("Colliders Trincheras"));
    show(ondaExpansivaPP);
    show(humoPref);
    findByTag(tag::MainCamera).send("CameraShakeMedio");
    object().send("SumarPuntos", 1);
    // One of each kind, where a bullet knocks off a single piece.
    for (const TemplateRef& debris : restos) spawn(debris);
    spawn(restosExplosion);

    co_await wait(animationTime);
    // Sent after the animation, so the mission cannot end on this cannon before its explosion has
    // been seen.
    if (const ObjectRef bossControl = findByName("Boss Control")) bossControl.send("Canion");
    object().setTag(tag::Finish);
    animator().setEnabled(false);
    sprite().setOrder(kRuinOrder);
    sprite().setSprite(spriteFinExplosion);
    // With the animator off, onFrame would draw the resting sprite over the ruin at the next
    // frame; switching the component off prevents that.
    setEnabled(false);
  }

  TemplateRef enemyBulletPref;
  float rangoAtaque = 8.5f;
  Seconds animationTime{};
  ObjectRef ondaExpansivaPP;
  List<Sprite> spriteCanionStandby;
  TemplateRef explosionPref;
  Sprite spriteFinExplosion;
  ObjectRef humoPref;
  int damageBullet = 20;
  Ref<AudioSource> explosionAudio;
  Ref<AudioSource> impactoAudio;
  List<TemplateRef> restos;
  TemplateRef restosExplosion;

  HitCount contador;
  // Until it is first aimed it rests and fires as "CInvertido".
  int spr = 8;
  TaskId shot = TaskId::None;
  bool activo = false;  // It fires from any distance.
};

KORDO_COMPONENT(IAEnemyBossNivel1);

}  // namespace
}  // namespace kordo
