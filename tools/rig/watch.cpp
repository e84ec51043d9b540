#include "rig/watch.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawing.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "foundation/state/hero_side.h"
#include "rig/frames.h"

namespace kordo::rig {
namespace {

/// A hero pushed against the scenery's edge is within it; farther out, he has gone through.
constexpr float kLevelMarginUnits = 1;
const int kLongestOutside = framesIn(1);
const int kLongestInWall = framesIn(2);
/// Longer than any scripted state, gag, trap or ride of the game.
const int kLongestWithoutControl = framesIn(60);
const int kLongestUnseen = framesIn(3);
/// A hero's origin is between his feet: this much farther out, none of him shows.
constexpr float kUnseenMarginUnits = 0.75F;
/// A reload is measured after its first frame, before a player has had the time to open or spawn anything.
const int kSettledFrame = 2;
/// A scene that loads again may hold a few more or fewer objects: what was taken, what spawned by then.
constexpr int kObjectSlack = 40;
constexpr double kObjectGrowth = 0.03;
/// Pictures and sounds are cached on a scene's first load; later loads must hold the same.
constexpr std::size_t kMemorySlackBytes = std::size_t{24} << 20;
constexpr std::size_t kWarmLoad = 1;  // The load whose memory later ones are held to.

std::string heroName(int number) { return number == 1 ? "the hero" : "the second hero"; }

double seconds(int frames) { return std::round(secondsIn(frames) * 10) / 10; }

bool onCanvas(ObjectRef object) {
  for (; object; object = object.parent()) {
    if (object.as<Overlay>()) return true;
  }
  return false;
}

/// Solid scenery: what stops heroes and enemies alike, and does not move by itself.
bool isScenery(const Collider& collider) {
  if (collider.isTrigger() || collider.isQueryOnly() || onCanvas(collider.object())) return false;
  const Layers& layers = service<Layers>();
  const LayerMask meets = layers.meets(collider.layer());
  if (!meets.has(layers.number("PlayerLayer")) || !meets.has(layers.number("Enemy"))) return false;
  const ObjectRef carrier = collider.bodyObject();
  const Ref<RigidBody> body = carrier.find<RigidBody>();
  return !body || !body->isDynamic();
}

bool contains(const Figure& figure, Vec2 point) {
  if (figure.kind == Figure::Kind::Circle) return glm::distance(figure.points[0], point) < figure.radius;
  if (figure.kind == Figure::Kind::Line) return false;
  bool inside = false;  // Even-odd, for concave outlines too.
  for (std::size_t i = 0, j = figure.points.size() - 1; i < figure.points.size(); j = i++) {
    const Vec2 a = figure.points[i];
    const Vec2 b = figure.points[j];
    if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

Rect boundsOf(const Figure& figure) {
  Rect bounds{figure.points[0], figure.points[0]};
  for (const Vec2 point : figure.points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return {bounds.min - figure.radius, bounds.max + figure.radius};
}

}  // namespace

void Scenery::refresh() {
  World& world = World::current();
  const std::tuple<const void*, double, std::size_t> scene{&world, world.clock().sceneLoadedAt,
                                                           world.sceneLoads().size()};
  if (std::exchange(gathered_, scene) == scene) return;
  pieces_.clear();
  level_.reset();
  for (const Ref<Collider>& collider : findComponents<Collider>(Search::AllObjects)) {
    if (!isScenery(*collider)) continue;
    Figure figure = collider->worldFigure();
    if (figure.points.empty()) continue;
    const Rect bounds = boundsOf(figure);
    pieces_.push_back({collider, std::move(figure), bounds});
    level_ = level_ ? Rect{glm::min(level_->min, bounds.min), glm::max(level_->max, bounds.max)} : bounds;
  }
}

std::optional<Rect> Scenery::level() const {
  if (!level_) return std::nullopt;
  return Rect{level_->min - kLevelMarginUnits, level_->max + kLevelMarginUnits};
}

bool Scenery::buries(Vec2 point, const ObjectRef& hero) const {
  return std::ranges::any_of(pieces_, [&](const Piece& piece) {
    if (!piece.bounds.contains(point) || !piece.collider || !piece.collider->isRunning()) return false;
    if (piece.collider->bodyObject() == hero || !contains(piece.figure, point)) return false;
    return piece.collider->worldFigure().points == piece.figure.points;
  });
}

bool Watch::Spell::go(bool on, Vec2 at, int limit) {
  if (!on) {
    frames = 0;
    reported = false;
    return false;
  }
  if (frames++ == 0) began = at;
  if (frames > longest) {
    longest = frames;
    longestBegan = began;
  }
  if (frames <= limit || reported) return false;
  reported = true;
  return true;
}

void Watch::see(const Sight& sight) {
  ++frames_;
  // A hero's scripted state is a scene of its own, which the camera may zoom in on and leave his partner out of.
  const bool noneScripted =
      std::ranges::all_of(sight.livingHeroes, [](const Hero& hero) { return hero.inControl || hero.carried; });
  std::map<int, Watched> watched;
  for (const Hero& hero : sight.livingHeroes) {
    Watched& spells = watched[hero.number] = heroes_[hero.number];
    const std::string who = heroName(hero.number);
    const auto fault = [&](const char* what, const Spell& spell) {
      faults_.push_back(fmt::format("{} at {} s: {} has been {} for {} s, since ({:.1f}, {:.1f})", sight.scene,
                                    seconds(frames_), who, what, seconds(spell.frames), spell.began.x, spell.began.y));
    };
    const bool outside = sight.level && !sight.level->contains(hero.at);
    if (spells.outside.go(outside, hero.at, kLongestOutside)) fault("outside the level", spells.outside);
    if (spells.inWall.go(hero.inWall, hero.at, kLongestInWall)) fault("inside a wall", spells.inWall);
    const bool free = !sight.scripted && !hero.carried;
    if (spells.withoutControl.go(!hero.inControl && free, hero.at, kLongestWithoutControl)) {
      fault("without control", spells.withoutControl);
    }
    const bool unseen =
        sight.camera &&
        !Rect{sight.camera->min - kUnseenMarginUnits, sight.camera->max + kUnseenMarginUnits}.contains(hero.at);
    if (spells.unseen.go(unseen && noneScripted && free, hero.at, kLongestUnseen)) {
      fault("out of sight", spells.unseen);
    }
    // The longest spells stay on record; the running ones end with the hero's life.
    heroes_[hero.number] = spells;
  }
  for (auto& [number, spells] : heroes_) {
    if (watched.contains(number)) continue;
    for (Spell* spell : {&spells.outside, &spells.inWall, &spells.withoutControl, &spells.unseen}) {
      spell->go(false, {}, 0);
    }
  }
}

void Watch::sceneFrame(int frame, const std::string& scene, int objects, const std::function<std::size_t()>& memory) {
  if (frame == kSettledFrame) loads_.push_back({scene, objects, memory()});
}

std::vector<std::string> Watch::faults() const {
  std::vector<std::string> faults = faults_;
  std::map<std::string, std::vector<const Load*>> byScene;
  for (const Load& load : loads_) byScene[load.scene].push_back(&load);
  for (const auto& [scene, loads] : byScene) {
    const Load& first = *loads.front();
    const Load& last = *loads.back();
    const int objectLimit = first.objects + std::max(kObjectSlack, static_cast<int>(first.objects * kObjectGrowth));
    if (last.objects > objectLimit) {
      faults.push_back(fmt::format("{} holds {} objects after {} loads, and {} after the first", scene, last.objects,
                                   loads.size(), first.objects));
    }
    // The first load of a scene warms the caches; memory is compared from the second load on.
    if (loads.size() <= kWarmLoad + 1) continue;
    const Load& warm = *loads[kWarmLoad];
    if (last.residentBytes > warm.residentBytes + kMemorySlackBytes) {
      faults.push_back(fmt::format("{} holds {} MB after {} loads, and {} MB after the second", scene,
                                   last.residentBytes >> 20, loads.size(), warm.residentBytes >> 20));
    }
  }
  return faults;
}

Json Watch::figures() const {
  Json loads = Json::array();
  for (const Load& load : loads_) {
    loads.push_back({{"scene", load.scene}, {"objects", load.objects}, {"resident_mb", load.residentBytes >> 20}});
  }
  Json longest = Json::object();
  for (const auto& [number, spells] : heroes_) {
    const auto spell = [](const Spell& spell) {
      return Json{{"seconds", seconds(spell.longest)}, {"from", {spell.longestBegan.x, spell.longestBegan.y}}};
    };
    longest[number == 1 ? "hero" : "hero2"] = {{"outside", spell(spells.outside)},
                                               {"in_wall", spell(spells.inWall)},
                                               {"without_control", spell(spells.withoutControl)},
                                               {"unseen", spell(spells.unseen)}};
  }
  return {{"loads", loads}, {"longest", longest}};
}

Watch::Sight lookAt(Scenery& scenery) {
  Watch::Sight sight;
  sight.scene = sceneName().str();
  sight.scripted = RunState::pausa || RunState::FinNivel || HeroState::showingCinematic;
  if (const Ref<Camera> camera = findMainCamera()) sight.camera = camera->view();
  bool anyHero = false;
  for (const HeroSide& side : bothHeroes()) {
    const ObjectRef body = side.body();
    if (!body || !side.isAlive()) continue;
    if (!anyHero) scenery.refresh();
    anyHero = true;
    // The partner has no boat of his own, and rides in Kordo's while he is afloat.
    const bool carried = side.number == 2 && HeroState::afloat;
    sight.livingHeroes.push_back(
        {side.number, body.position(), side.inControl, scenery.buries(body.position(), body), carried});
  }
  if (anyHero) sight.level = scenery.level();
  return sight;
}

}  // namespace kordo::rig
