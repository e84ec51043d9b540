#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "foundation/camera/camera_follow.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

ObjectRef cameraObject() { return findByTag(tag::MainCamera); }

/// Where the camera is set free to follow sideways, or tied to the centre line again.
template <bool kFrees>
class FreeCameraZone : public Component {
public:
  static void describe(Type<FreeCameraZone>& type) {
    type.field("parallaxBox", &FreeCameraZone::parallaxBox, optional);
    type.field("colider", &FreeCameraZone::colider);
  }

private:
  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Caida)) return;
    cameraObject().send(kFrees ? Name("CamaraLibreTrue") : Name("CamaraLibreFalse"));
    if (parallaxBox) parallaxBox.setActive(kFrees);
    for (const Ref<Collider>& collider : colider) collider->setEnabled(!kFrees);
  }

  ObjectRef parallaxBox;
  List<Ref<Collider>> colider;
};
using ZonaBoxCamaraLibreEnter = FreeCameraZone<true>;
using ZonaBoxCamaraLibreExit = FreeCameraZone<false>;

/// A line whose object's name says what it does to the camera.
class CameraNoFollow : public Component {
  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Player)) return;
    const Name name = object().name();
    if (name == "Trigger Camara Zoom Lejos") cameraObject().send("ZoomMostrarZonaTrue");
    if (name == "Trigger Camara Follow") cameraObject().get<CameraFollowAction>().setEnabled(true);
    if (name == "Trigger Camara No Follow") cameraObject().send("NuevoTarget", object());
  }
};

/// Tells the camera that the hero has crossed it.
class CamaraTrigger : public Component {
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Player)) cameraObject().send("ComprobarTope");
  }
};

/// Where the player cannot shift the look-ahead.
class NoCursorZoom : public Component {
  void onTriggerEnter(Collider& other) override { hold(other, true); }
  void onTriggerExit(Collider& other) override { hold(other, false); }

  static void hold(const Collider& other, bool inside) {
    if (!other.hasTag(tag::Player)) return;
    CameraFollowAction::_zoom = inside;
    cameraObject().send("DevolverAltura");
  }
};

/// Where the camera closes in for the mountain's parallax.
class ZonaZoom : public Component {
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Player)) cameraObject().send("ZoomTrueMontañaParallaxTrue");
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Player)) cameraObject().send("ZoomTrueMontañaParallaxFalse");
  }
};

/// Where the camera draws back, once, to show what lies ahead.
class ZoomLejos : public Component {
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Caida) && !std::exchange(hecho, true)) cameraObject().send("ZoomMostrarZonaTrue");
  }

  bool hecho = false;
};

/// Tells the camera when the pointer is near the top or the bottom of the screen.
class ColisionadorPunteroAlturaCamara : public Component {
  void onFirstFrame() override {
    if (RunState::cooperativo) object().setActive(false);
  }

  void onTriggerEnter(Collider& other) override { report(other, true); }
  void onTriggerExit(Collider& other) override { report(other, false); }

  void report(const Collider& other, bool inside) const {
    if (!other.hasTag(tag::Puntero)) return;
    if (object().hasTag(tag::AlturaCamaraUP)) cameraObject().send("AlturaUP", inside);
    if (object().hasTag(tag::AlturaCamaraDown)) cameraObject().send("AlturaDown", inside);
  }
};

/// The point between both heroes, which the camera follows in co-op. It also brings the second hero in.
class TargetCamaraCoop : public Component {
public:
  static void describe(Type<TargetCamaraCoop>& type) {
    type.field("player", &TargetCamaraCoop::player, optional);
    type.field("player2", &TargetCamaraCoop::player2, optional);
  }

private:
  void onCreate() override {
    RunState::player1ID = 0;
    RunState::player2ID = 1;
    if (!RunState::cooperativo) return object().destroy();
    if (!player || !player2) return logInfo("Debes de añadir los players a Target Camara Coop");
    player2.setActive(true);
  }

  void onFrame() override {
    if (player && player2) object().setPosition((player.position() + player2.position()) / 2.f);
  }

  ObjectRef player;
  ObjectRef player2;
};

/// Keeps level with the camera.
class FollowCameraY : public Component {
protected:
  void onFrame() override { object().setPosition({position().x, cameraObject().position().y}); }
};

/// A side limit of the camera, which slides up the level with it.
class TopeLaterales : public FollowCameraY {
  void onFrame() override {
    FollowCameraY::onFrame();
    if (mainCamera().view().contains(position())) cameraObject().send("topeCamaraLateral");
  }
};

/// Keeps level with the hero.
class FollowY : public Component {
public:
  static void describe(Type<FollowY>& type) { type.field("player", &FollowY::player); }

private:
  void onFrame() override { object().setPosition({position().x, player.position().y}); }

  ObjectRef player;
};

/// Stays in the middle of the view.
class CamaraTransformMain : public Component {
  void onFrame() override { object().setPosition(cameraObject().position()); }
};

KORDO_COMPONENT(ZonaBoxCamaraLibreEnter);
KORDO_COMPONENT(ZonaBoxCamaraLibreExit);
KORDO_COMPONENT(CameraNoFollow);
KORDO_COMPONENT(CamaraTrigger);
KORDO_COMPONENT(NoCursorZoom);
KORDO_COMPONENT(ZonaZoom);
KORDO_COMPONENT(ZoomLejos);
KORDO_COMPONENT(ColisionadorPunteroAlturaCamara);
KORDO_COMPONENT(TargetCamaraCoop);
KORDO_COMPONENT(FollowCameraY);
KORDO_COMPONENT(TopeLaterales);
KORDO_COMPONENT(FollowY);
KORDO_COMPONENT(CamaraTransformMain);

}  // namespace

}  // namespace kordo
