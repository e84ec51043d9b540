/*
 * Sets the main camera's size and shakes it sideways. Messages set flags in CamaraFov, and its
 * onFrame() turns them into one goal size per frame, approached at a fixed rate. CameraShakeMovil
 * runs one routine at a time, which a new shake replaces.
 */
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "foundation/camera/camera_follow.h"
#include "foundation/scene_names.h"

namespace kordo {
namespace {

/// The main camera's framing. Sizes are half the visible height.
class CamaraFov : public Component {
public:
  static void describe(Type<CamaraFov>& type) {
    type.field("zoomNormal", &CamaraFov::zoomNormal);
    type.field("zoomCerca", &CamaraFov::zoomCerca);
    type.field("zoomLejos", &CamaraFov::zoomLejos);
    type.field("zoomMontañaParallax", &CamaraFov::zoomMontañaParallax);
    type.field("player", &CamaraFov::player, optional);
    type.field("ZoomAudio", &CamaraFov::ZoomAudio);
    type.message("ZoomTrue", &CamaraFov::ZoomTrue);
    type.message("ZoomFalse", [](CamaraFov& self) { self.zoom = false; });
    type.message("ZoomInactividad", &CamaraFov::ZoomInactividad);
    type.message("ZoomActividad", &CamaraFov::ZoomActividad);
    type.message("ZoomTrueMuerteKordo", &CamaraFov::ZoomTrueMuerteKordo);
    type.message("ZoomMostrarZonaTrue", &CamaraFov::ZoomMostrarZonaTrue);
    type.message("ZoomTrueMontañaParallaxTrue", [](CamaraFov& self) { self.zoom = self._zoomMontañaParallax = true; });
    type.message("ZoomTrueMontañaParallaxFalse",
                 [](CamaraFov& self) { self.zoom = self._zoomMontañaParallax = false; });
  }

private:
  static constexpr float kDeathSize = 1;
  static constexpr float kSlowRate = 1;  // Units of size a second, as are the next two.
  static constexpr float kQuickRate = 2;
  static constexpr float kDeathRate = 5;
  static constexpr float kPullDistance = 2.4f;
  static constexpr float kCentreTolerance = 0.01f;
  static constexpr Seconds kZoneShowTime = 5s;

  void onCreate() override {
    if (!player) logWarning("Debes Añadir el Player a CamaraFov en Main Camera");
    logInfo("CameraFov: {}", object().name());
  }

  void onFrame() override {
    // The flags rank in this order: the death framing shows only while zoom is off, and _zoomlejos
    // counts only when neither is set.
    if (zoom && _zoomMontañaParallax) {
      closeIn(zoomMontañaParallax, kSlowRate);
    } else if (zoom) {
      closeIn(zoomCerca, kQuickRate);
      if (player && object().distanceTo(player) > kPullDistance) driftTo(player.position().x);
    } else if (zoomMuerte) {
      closeIn(kDeathSize, kDeathRate);
    } else {
      frameNormally();
    }
  }

  // Coming out of a close-up, the camera first widens quickly and stops exactly at zoomNormal, so
  // the next frame goes on to the slow branches. With the default sizes, 1.8 to 3.035 takes about
  // 0.6 s and 3.035 to 4.5 about 1.5 s more.
  void frameNormally() {
    if (get<Camera>().size() < zoomNormal) {
      widen(zoomNormal, kQuickRate);
    } else if (_zoomlejos) {
      widen(zoomLejos, kSlowRate);
    } else {
      closeIn(zoomNormal, kSlowRate);
    }
    // While followTotal is off, CameraFollowAction's usual step is vertical, so the way back to x
    // = 0 is made here.
    const bool tiedToCentre = !CameraFollowAction::followTotal && sceneName() == scene::Nivel1;
    if (tiedToCentre && std::abs(position().x) > kCentreTolerance) driftTo(0);
  }

  // Only ever shrinks: a camera already smaller than the goal is left as it is, and max() keeps
  // the last step from overshooting.
  void closeIn(float size, float rate) {
    Camera& camera = get<Camera>();
    if (camera.size() > size) camera.setSize(std::max(size, camera.size() - rate * frameSeconds()));
  }

  void widen(float size, float rate) {
    Camera& camera = get<Camera>();
    camera.setSize(std::min(size, camera.size() + rate * frameSeconds()));
  }

  // Speed is proportional to the gap, 3 units a second at 3 units away, so it slows down and never
  // quite arrives; frameNormally() therefore stops it within kCentreTolerance.
  void driftTo(float x) { object().move({(x - position().x) * frameSeconds(), 0}); }

  void ZoomTrue() {
    if (!_zoomMontañaParallax) zoom = true;
  }

  // CameraFollowAction answers CambiarAltura by setting altura to 0, which aims the view at the
  // target's own height; ZoomActividad() brings the look-ahead back.
  void ZoomInactividad() {
    object().send("CambiarAltura");
    zoom = true;
  }

  void ZoomActividad() {
    object().send("DevolverAltura");
    zoom = false;
  }

  void ZoomTrueMuerteKordo() {
    ZoomAudio->play();
    object().send("MuerteKordo");
    zoomMuerte = true;
  }

  Routine ZoomMostrarZonaTrue() {
    _zoomlejos = true;
    co_await wait(kZoneShowTime);
    _zoomlejos = false;
  }

  float zoomNormal = 3.035f;
  float zoomCerca = 1.8f;
  float zoomLejos = 4.5f;
  float zoomMontañaParallax = 2.2f;
  ObjectRef player;
  Ref<AudioSource> ZoomAudio;

  bool zoom = false;
  bool _zoomMontañaParallax = false;
  bool zoomMuerte = false;
  bool _zoomlejos = false;
};

/// Shakes the camera sideways, half as far with each swing.
class CameraShakeMovil : public Component {
public:
  static void describe(Type<CameraShakeMovil>& type) {
    using Self = CameraShakeMovil;
    type.field("cam", &Self::cam);
    type.field("startingShakeDistance", &Self::startingShakeDistance);
    type.field("shakeSpeed", &Self::shakeSpeed);
    type.field("numberOfShakes", &Self::numberOfShakes);
    type.field("decreasePercentage", &Self::decreasePercentage);
    type.message("CameraShakeFuerte", [](Self& self) { self.StartShakeCamera(self.startingShakeDistance); });
    type.message("CameraShakeMedio", [](Self& self) { self.StartShakeCamera(kMediumShake); });
    type.message("CameraShakeDebil", [](Self& self) { self.StartShakeCamera(kWeakShake); });
    type.message("CameraShakeEffect", [](Self& self) { self.StartShakeCamera(kTremor); });
  }

private:
  static constexpr float kMediumShake = 0.4f;
  static constexpr float kWeakShake = 0.15f;
  static constexpr float kTremor = 0.025f;
  static constexpr float kFullSwing = 6.2831855f;

  void StartShakeCamera(float amplitude) {
    // Two shakes at once would both write displacement. The stopped one's last offset stays in it,
    // so the new shake's first displace() takes it back.
    stop(shakeRoutine);
    shakeRoutine = start(shake(amplitude));
  }

  Routine shake(float amplitude) {
    // Each swing is a full sine period, about 0.13 s at 50 radians a second. From 0.8 the swings
    // reach 0.8, 0.4, 0.2 and so on. shakeSpeed must be above 0, or phase never passes kFullSwing.
    for (int swing = 0; swing < numberOfShakes; ++swing) {
      for (float phase = 0; phase <= kFullSwing; phase += shakeSpeed * frameSeconds()) {
        displace(-std::sin(phase) * amplitude);
        co_await nextFrame();
      }
      amplitude *= decreasePercentage;
    }
    // The last phase drawn falls short of a full period as a rule, so some offset is left to undo.
    displace(0);
  }

  /// As an offset from wherever following has put the camera, so that no shake can leave it out of place.
  void displace(float offset) { cam->object().move({offset - std::exchange(displacement, offset), 0}); }

  Ref<Camera> cam;
  float startingShakeDistance = 0.8f;
  float shakeSpeed = 50;  // Radians a second.
  int numberOfShakes = 10;
  float decreasePercentage = 0.5f;
  TaskId shakeRoutine = TaskId::None;
  float displacement = 0;
};

KORDO_COMPONENT(CamaraFov);
KORDO_COMPONENT(CameraShakeMovil);

}  // namespace

}  // namespace kordo
