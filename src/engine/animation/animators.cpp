/*
 * Runs the awake animators in the animation stage and drops those that report no further work, so
 * a resting one costs nothing until it is woken. Distance is checked before the stepping, so
 * scenery that comes near the view moves in the same frame. Graphs are shared by all who ask with
 * the same data, until the scene is unloaded.
 */
#include "engine/animation/animators.h"

#include "engine/animation/graph_reader.h"
#include "engine/graphics/camera.h"

namespace kordo {
namespace {

constexpr float kSceneryMargin = 4;        // World units around the view: more than the tallest tree.
constexpr std::size_t kSceneryRound = 16;  // Frames that it takes to check all of it.

const bool kChecksFiles = addDataCheck([] {
  for (const std::string& name : dataFilesIn("animators")) {
    reportingProblems([&] { animation::readGraph(dataFile("animators/" + name + ".yaml")); });
  }
});

}  // namespace

std::shared_ptr<const animation::Graph> Animators::graph(const Data& data) {
  const Data& source = data.isScalar() ? animation::animatorFile(data) : data;
  auto& [keptAlive, graph] = graphs_[source.identity()];
  keptAlive = source;
  // If reading throws, the entry stays without a graph and the next call tries again.
  if (!graph) graph = std::make_shared<animation::Graph>(animation::readGraph(source));
  return graph;
}

void Animators::onStage(Stage stage) {
  if (stage != Stage::Animation) return;
  checkSomeScenery();
  const float seconds = frameSeconds();
  for (std::size_t i = 0; i < awake_.size(); ++i) {  // Events may wake more.
    Animator* animator = awake_[i].get();
    bool busy = false;
    if (animator && animator->isRunning()) guarded(*animator, [&] { busy = animator->update(seconds); });
    if (busy) continue;
    if (animator) animator->awake_ = false;
    awake_[i] = {};
  }
  std::erase_if(awake_, [](const Ref<Animator>& each) { return !each; });
}

void Animators::checkSomeScenery() {
  if (scenery_.empty()) return;
  const auto turn = static_cast<std::size_t>(frameCount()) % kSceneryRound;
  if (turn == 0) std::erase_if(scenery_, [](const Ref<Animator>& each) { return !each; });
  const Ref<Camera> camera = findMainCamera();
  if (!camera) return;
  const Rect near{camera->view().min - kSceneryMargin, camera->view().max + kSceneryMargin};
  // Of 40 animators, turn 3 checks numbers 3, 19 and 35. Dead ones are erased just at turn 0, as
  // that shifts the indexes.
  for (std::size_t i = turn; i < scenery_.size(); i += kSceneryRound) {
    Animator* animator = scenery_[i].get();
    if (!animator) continue;
    animator->farFromView_ = !near.contains(animator->position());
    if (!animator->farFromView_) animator->wake();
  }
}

}  // namespace kordo
