#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace kordo {

/// Moves the main camera after the hero, or after the point between both heroes, a little ahead of him.
class CameraFollowAction : public Component {
public:
  /// The camera follows sideways too.
  static inline bool& followTotal = shared(false);
  /// A zone holds the look-ahead where it is.
  static inline bool& _zoom = shared(false);

  static void describe(Type<CameraFollowAction>& type);

private:
  static constexpr float kLookAhead = -1.2f;
  static constexpr float kSurvivorMargin = 1.2f;  // Of the view kept between a lone survivor and its side.

  /// The limit marker last touched on one side, and whether the camera is clear of it.
  struct Limit {
    ObjectRef marker;
    bool free = true;
  };

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  void followAlone();
  void followBoth();
  void look();
  void HoldHeight(float height) { heldHeight = height; }
  void stepSideways(float gap);
  void stepVertically(float gap);
  void keepInSight(float x);
  Vec2 gapToTarget() const;
  void setFreeCamera(bool free);
  void followSurvivor(ObjectRef hero);

  ObjectRef target;
  bool oneDirectionOnly = false;
  float altura = kLookAhead;  // The target's height on the screen, from its middle.
  float speed = 1.5f;         // Units a second at which the player shifts that.
  bool _followTotal = false;
  float gapPlayersX = 8;  // Heroes further apart than this hold the camera still.
  float gapPlayersY = 3.75f;
  ObjectRef targetRobotNivel;
  ObjectRef collidersCameraCoop;

  Limit _topeLeft, _topeRight, _topeDown;
  ObjectRef player1, player2;
  bool muerteKordo = false;
  bool followingSurvivor = false;   // One of a pair is out of the game for good, and the view is the other's.
  std::optional<float> heldHeight;  // Where an arena wants the middle of the view.
};

}  // namespace kordo
