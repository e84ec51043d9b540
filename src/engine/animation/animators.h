#pragma once

#include <unordered_map>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/service.h"

namespace kordo {

/// Steps the animators that have something to do, and reads each animator's data once a scene.
class Animators : public Service {
public:
  std::shared_ptr<const animation::Graph> graph(const Data& data);

  void wake(Animator& animator) { awake_.emplace_back(animator); }
  /// From now on it sleeps while it is far from the view.
  void watchDistance(Animator& animator) { scenery_.emplace_back(animator); }
  std::size_t awakeCount() const { return awake_.size(); }

  void onStage(Stage stage) override;
  /// Reading them again is what tells the next scene which sheets it needs.
  void onSceneUnloaded() override { graphs_.clear(); }

private:
  void checkSomeScenery();

  std::unordered_map<const void*, std::pair<Data, std::shared_ptr<const animation::Graph>>> graphs_;
  std::vector<Ref<Animator>> awake_;
  std::vector<Ref<Animator>> scenery_;
};

}  // namespace kordo
