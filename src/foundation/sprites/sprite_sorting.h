#pragma once

#include "engine/scene/component.h"

namespace kordo {

/// Lifts a prop's picture over the hero while he is behind it. Switch it off before lowering the prop's wreck.
class SpriteAtrezo : public Component {
public:
  static void describe(Type<SpriteAtrezo>& type);

  void onCreate() override;
  void onFrame() override;

private:
  ObjectRef caida;
  float alturaLayer = 0;
  int layerNumber = 110;
  Seconds updateInterval = 0.1s;

  int capaNumber = 0;
  Seconds lastUpdateTime{};
};

/// Holds a picture down among the wrecks, for as long as it is switched on and the hero lives.
class SpriteOrder : public Component {
public:
  void onCreate() override;
  void onFrame() override;
};

/// Lays the picture of something that has been destroyed on the ground, at that order, for good.
void lowerWreck(const ObjectRef& object, int order);

}  // namespace kordo
