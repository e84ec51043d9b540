#include "foundation/camera/camera_follow.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "foundation/scene_names.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/run_state.h"
#include "foundation/state/weapon_state.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

// Shares of the gap closed in a second.
constexpr float kSidewaysRate = 1;
constexpr float kSightRate = 4;  // Quick enough that a hero walking at the view's side stays in it.
constexpr float kVerticalRate = 2;
constexpr float kDeathRate = 10;

constexpr Vec2 kHerosMiddle{0, 0.3f};  // His origin is between his feet.

// A mouse above the first height, in pixels, looks ahead; below the second it looks back.
constexpr float kMouseAhead = 200;
constexpr float kMouseBack = 75;
constexpr float kStickBack = -0.2f;
constexpr float kNoGapLimit = 200;

/// -1 to look ahead, 1 to look back at the hero, 0 for neither.
int lookWanted() {
  if (HeroState::_muerte || !HeroState::controlJugador) return 0;
  if (RunState::tipoEntrada == input_kind::Pc && !WeaponState::_punteroOff) {
    const float height = input().mousePosition().y;
    return (height < kMouseBack) - (height > kMouseAhead);
  }
  if (RunState::tipoEntrada == input_kind::Gamepad && input().gamepadCount() > 0) {
    const float tilt = input().stick(sceneName() == scene::Nivel3 ? Stick::Left : Stick::Right).y;
    return (tilt < kStickBack) - (tilt > kStickBack);
  }
  return 0;
}

}  // namespace

void CameraFollowAction::describe(Type<CameraFollowAction>& type) {
  using Self = CameraFollowAction;
  type.field("target", &Self::target, optional);
  type.field("oneDirectionOnly", &Self::oneDirectionOnly);
  type.field("altura", &Self::altura);
  type.field("speed", &Self::speed);
  type.field("_followTotal", &Self::_followTotal);
  type.field("gapPlayersX", &Self::gapPlayersX);
  type.field("gapPlayersY", &Self::gapPlayersY);
  type.field("targetRobotNivel", &Self::targetRobotNivel, optional);
  type.field("collidersCameraCoop", &Self::collidersCameraCoop, optional);

  type.message("CamaraLibreTrue", [](Self& self) { self.setFreeCamera(true); });
  type.message("CamaraLibreFalse", [](Self& self) { self.setFreeCamera(false); });
  type.message("CambiarAltura", [](Self& self) { self.altura = 0; });
  type.message("DevolverAltura", [](Self& self) { self.altura = kLookAhead; });
  type.message("MuerteKordo", [](Self& self) { self.muerteKordo = true; });
  type.message("TargetPlayer1", [](Self& self) { self.followSurvivor(self.player1); });
  type.message("TargetPlayer2", [](Self& self) { self.followSurvivor(self.player2); });
  type.message("TargetRobotNivel2", [](Self& self) {
    if (self.targetRobotNivel) self.target = self.targetRobotNivel;  // A level may leave its robot out of sight.
  });
  type.message("TargetRobotNivel2Fin", [](Self& self) {
    if (!RunState::cooperativo) self.target = findByTag(tag::Player);
  });
  type.message("HoldHeight", &Self::HoldHeight);
  type.message("ReleaseHeight", [](Self& self) { self.heldHeight.reset(); });
  type.ignore("AlturaUP");
  type.ignore("AlturaDown");
  type.ignore("CamaraDownTrue");
  type.ignore("CamaraDownFalse");
}

void CameraFollowAction::onCreate() {
  if (RunState::cooperativo) {
    target = findByTag(tag::TargetCamaraCoop);
  } else if (!target) {
    target = findByTag(tag::Player);
  }
}

void CameraFollowAction::onFirstFrame() {
  if (RunState::cooperativo) {
    player1 = findByTag(tag::Player);
    player2 = findByTag(tag::Player2);
  }
  // Neither of the class-wide flags may come over from an earlier level, or from a death inside a zone.
  setFreeCamera(_followTotal && sceneName() != scene::Nivel1);
  _zoom = false;
  // After a checkpoint the hero starts far up the level: begin there, rather than fly over everything behind him.
  if (!RunState::cooperativo && gapToTarget().y > gapPlayersY) object().move({0, gapToTarget().y});
}

Vec2 CameraFollowAction::gapToTarget() const {
  return Vec2{target.position().x, heldHeight.value_or(target.position().y - altura)} - position();
}

void CameraFollowAction::onFrame() { RunState::cooperativo ? followBoth() : followAlone(); }

void CameraFollowAction::followAlone() {
  if (muerteKordo) return object().move((target.position() + kHerosMiddle - position()) * kDeathRate * frameSeconds());
  const Vec2 gap = gapToTarget();
  if (!_followTotal) {
    object().move({0, gap.y * kVerticalRate * frameSeconds()});
    return look();
  }
  if (!oneDirectionOnly || gap.x > 0) {
    if (!_zoom) look();
    stepSideways(gap.x);
  }
  if (!oneDirectionOnly || gap.y > 0) stepVertically(gap.y);
}

void CameraFollowAction::followBoth() {
  const Vec2 apart = glm::abs(player1.position() - player2.position());
  if (apart.x >= gapPlayersX || apart.y >= gapPlayersY) return;
  const Vec2 gap = gapToTarget();
  if (followTotal && (!oneDirectionOnly || gap.x > 0)) {
    if (!_topeRight.free) {
      logInfo("Move camera to left: Kordo {}; camera {}; tope right {}", target.position().x, position().x,
              _topeRight.marker.position().x);
    } else if (!_topeLeft.free) {
      logInfo("Move camera to right: Kordo {}; camera {}; tope left {}", target.position().x, position().x,
              _topeLeft.marker.position().x);
    }
    stepSideways(gap.x);
  } else if (followingSurvivor) {
    keepInSight(target.position().x);
  }
  stepVertically(gap.y);
}

// Where the view only climbs, it stays where the last free stretch left it, and the survivor of a pair could stand at
// the level's side just out of it: the view slides over as far as it takes to show him.
void CameraFollowAction::keepInSight(float x) {
  const Ref<Camera> camera = object().find<Camera>();
  if (!camera) return;
  const Rect view = camera->view();
  const float reach = view.size().x / 2 - kSurvivorMargin;
  const float over = x - position().x;
  if (std::abs(over) > reach) object().move({(over - std::copysign(reach, over)) * kSightRate * frameSeconds(), 0});
}

void CameraFollowAction::look() {
  const int wanted = lookWanted();
  if ((wanted < 0 && altura >= kLookAhead) || (wanted > 0 && altura <= 0)) {
    altura += static_cast<float>(wanted) * speed * frameSeconds();
  }
}

void CameraFollowAction::stepSideways(float gap) {
  const float x = target.position().x;
  const bool allowed =
      _topeRight.free ? _topeLeft.free || x > _topeLeft.marker.position().x : x < _topeRight.marker.position().x;
  if (allowed) object().move({gap * kSidewaysRate * frameSeconds(), 0});
}

void CameraFollowAction::stepVertically(float gap) {
  if (_topeDown.free || target.position().y > _topeDown.marker.position().y) {
    object().move({0, gap * kVerticalRate * frameSeconds()});
  }
}

void CameraFollowAction::setFreeCamera(bool free) { _followTotal = followTotal = free; }

void CameraFollowAction::followSurvivor(ObjectRef hero) {
  target = hero;
  if (collidersCameraCoop) collidersCameraCoop.setActive(false);
  // Nor does the fallen one's place hold the camera sideways: the survivor could walk out of it for good.
  gapPlayersX = gapPlayersY = kNoGapLimit;
  followingSurvivor = true;
  logInfo("Siguiendo a Player{}", hero == player1 ? 1 : 2);
}

void CameraFollowAction::onTriggerEnter(Collider& other) {
  if (other.hasTag(tag::TopeCameraLeft)) _topeLeft = {other.object(), false};
  if (other.hasTag(tag::TopeCameraRight)) _topeRight = {other.object(), false};
  if (other.hasTag(tag::TopeCameraDown)) _topeDown = {other.object(), false};
}

void CameraFollowAction::onTriggerStay(Collider& other) {
  if (other.hasTag(tag::LockCamera)) setFreeCamera(false);
}

void CameraFollowAction::onTriggerExit(Collider& other) {
  const auto unlock = [](Limit& limit, std::string_view side) {
    limit.free = true;
    logWarning("{} movement unlocked", side);
  };
  if (other.hasTag(tag::TopeCameraLeft)) unlock(_topeLeft, "Left");
  if (other.hasTag(tag::TopeCameraRight)) unlock(_topeRight, "Right");
  if (other.hasTag(tag::TopeCameraDown)) unlock(_topeDown, "Down");
  if (other.hasTag(tag::LockCamera)) setFreeCamera(true);
}

KORDO_COMPONENT(CameraFollowAction);

}  // namespace kordo
