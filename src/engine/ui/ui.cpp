/*
 * Turns pointer, shortcut and key input into hover, selection, drags and clicks on the registered
 * Selectables. In the Interface stage pointers go first, then shortcuts, and keys only if no
 * shortcut fired; the Input stage lays the canvases out anew after a change of screen size.
 * Pointers and keys meet in history_, where select() puts the newest last and selected() looks for
 * the newest still usable. Targets of all three must pass isReachable(), which is how a modal
 * canvas shuts off what is behind it.
 */
#include "engine/ui/ui.h"

#include <limits>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace kordo {
namespace {

constexpr int kMouse = -1;  // Fingers count from 0.

constexpr float kStickThreshold = 0.5f;
constexpr Seconds kRepeatDelay = 0.45s;
constexpr Seconds kRepeatPeriod = 0.14s;
// No time reaches infinity, so a direction held now cannot repeat until it changes.
constexpr Seconds kNever{std::numeric_limits<float>::infinity()};
/// How much more a pixel off to the side counts than one along the way, in choosing a neighbour.
constexpr float kSidewaysCost = 3;

// Picks the stronger axis, so a push never steps diagonally: (0.8, -0.3) gives (1, 0). An exact
// tie such as (0.6, 0.6) goes vertical.
Vec2 menuDirection() {
  const Vec2 push{input().axis("MenuHorizontal"), input().axis("MenuVertical")};
  if (length(push) < kStickThreshold) return {0, 0};
  return std::abs(push.x) > std::abs(push.y) ? Vec2{glm::sign(push.x), 0} : Vec2{0, glm::sign(push.y)};
}

bool isSeenAt(const Selectable& target, Vec2 pixel) {
  if (!target.screenArea().contains(pixel)) return false;
  const Ref<ScrollView> window = target.object().findInParents<ScrollView>();
  return !window || window->screenArea().contains(pixel);
}

// Canvas order decides first; only where neither canvas is behind the other does the lower serial
// count as behind. Both targets need a canvas, which isReachable() has checked for those that
// frontmostAt() compares.
bool isBehind(const Selectable& one, const Selectable& other) {
  if (one.canvas()->isBehind(*other.canvas())) return true;
  return !other.canvas()->isBehind(*one.canvas()) && one.serial() < other.serial();
}

void click(Selectable& target) {
  guarded(target, [&] { target.click(); });
}

}  // namespace

// Entries that cannot be used now are passed over but kept, so they count again once they can.
// With no usable entry the lowest serial is taken, whatever the order of selectables_.
Ref<Selectable> Ui::selected() const {
  for (auto each = history_.rbegin(); each != history_.rend(); ++each) {
    if (*each && canSelect(**each)) return *each;
  }
  Selectable* first = nullptr;
  for (Selectable* each : selectables_) {
    if (canSelect(*each) && (!first || each->serial() < first->serial())) first = each;
  }
  return first;
}

void Ui::select(Selectable& target) {
  std::erase_if(history_, [&](const Ref<Selectable>& each) { return !each || each.get() == &target; });
  history_.emplace_back(target);
}

void Ui::remove(Selectable& target) {
  std::erase(selectables_, &target);
  if (keyPressed_.get() == &target) keyPressed_ = {};
}

bool Ui::isPressed(const Selectable& target) const {
  return keyPressed_.get() == &target || std::ranges::any_of(presses_, [&](const Press& press) {
           return press.target.get() == &target && isSeenAt(target, press.last);
         });
}

bool Ui::isModalShown() const {
  return std::ranges::any_of(canvases_, [](const Canvas* canvas) { return canvas->isModal() && canvas->isShown(); });
}

bool Ui::isReachable(const Selectable& target) const {
  const Canvas* canvas = target.canvas().get();
  if (!target.isRunning() || !target.isInteractable() || !canvas || !canvas->isShown()) return false;
  return std::ranges::none_of(
      canvases_, [&](const Canvas* other) { return other->isModal() && other->isShown() && canvas->isBehind(*other); });
}

Selectable* Ui::frontmostAt(Vec2 pixel, bool draggable) const {
  Selectable* front = nullptr;
  for (Selectable* each : selectables_) {
    if (each->isDraggable() != draggable || !isReachable(*each) || !isSeenAt(*each, pixel)) continue;
    if (!front || isBehind(*front, *each)) front = each;
  }
  return front;
}

void Ui::onStage(Stage stage) {
  if (stage == Stage::Input) followScreenSize();
  if (stage != Stage::Interface) return;
  followPointers();
  if (!followShortcuts()) followKeys();
}

void Ui::followScreenSize() {
  if (std::exchange(laidOutFor_, screenSize()) == screenSize()) return;
  for (const Canvas* canvas : canvases_) UiRect::layOut(canvas->object());
}

void Ui::followPointers() {
  const Vec2 mouse = input().mousePosition();
  const ButtonState button = input().mouseButton(MouseButton::Left);
  const bool mouseActs = std::exchange(mouseWasAt_, mouse) != mouse || button.down;
  mouseInUse_ = (mouseInUse_ || mouseActs) && input().touches().empty();
  hovered_ = mouseInUse_ ? frontmostAt(mouse, false) : nullptr;
  // Only a mouse that acts selects, so one resting on a button does not undo each step made with
  // the keys.
  if (mouseActs && hovered_ && hovered_->isNavigable() && !(selected() && selected()->isTyping())) select(*hovered_);

  if (button.down) beginPress(kMouse, mouse);
  continuePress(kMouse, mouse, !button.held);
  for (const Touch& touch : input().touches()) {
    if (touch.phase == TouchPhase::Began) beginPress(touch.id, touch.position);
    continuePress(touch.id, touch.position, touch.phase == TouchPhase::Ended);
  }
}

void Ui::beginPress(int pointer, Vec2 pixel) {
  const Press press{pointer, pixel, pixel, frontmostAt(pixel, false), frontmostAt(pixel, true)};
  if (press.target && press.target->isNavigable()) select(*press.target);
  if (press.target || press.draggable) presses_.push_back(press);
}

void Ui::continuePress(int pointer, Vec2 pixel, bool ends) {
  const auto press = std::ranges::find(presses_, pointer, &Press::pointer);
  if (press == presses_.end()) return;
  // Past the threshold a press is a drag for good: its target is cleared, so coming back does not
  // click. With the default of 10, a move of (6, 8) is exactly 10 and can still click, while (7,
  // 8) is about 10.6 and drags.
  if (press->draggable && distance(press->start, pixel) > dragThreshold_) {
    press->dragging = true;
    press->target = {};
  }
  if (press->dragging && press->draggable) press->draggable->drag(press->last, pixel);
  press->last = pixel;
  if (!ends) return;
  // Copied out because erase() destroys the press; the click then runs with the press already
  // gone.
  const Ref<Selectable> target = press->target;
  presses_.erase(press);
  if (target && target.get() == frontmostAt(pixel, false)) click(*target);
}

// Returning true keeps followKeys() from running this frame, so a button that is both a shortcut
// and Submit clicks once.
bool Ui::followShortcuts() {
  const auto target = std::ranges::find_if(selectables_, [&](const Selectable* each) {
    return !each->shortcut().empty() && input().button(each->shortcut()).down && isReachable(*each);
  });
  if (target == selectables_.end()) return false;
  click(**target);
  return true;
}

void Ui::followKeys() {
  const Ref<Selectable> current = selected();
  const bool canNavigate = current && !current->isTyping();
  // Called even while nothing can be navigated, so that heldDirection_ keeps up and a direction
  // already held does not look new afterwards.
  const Vec2 step = nextStep();
  // A key that was walking the hero when the menu opened must be let go before it counts.
  if (!std::exchange(couldNavigate_, canNavigate) || !canNavigate) nextRepeat_ = kNever;
  const ButtonState submit = input().button("Submit");
  if (!submit.held) keyPressed_ = {};
  if (!canNavigate) return;

  if (step != Vec2(0) || submit.down) mouseInUse_ = false;
  if (submit.down) {
    // selected() may have fallen back on a target that is not in history_; recording it lets a
    // panel opened by the click return to it.
    select(*current);
    keyPressed_ = current;
    click(*current);
  } else if (Selectable* next = step == Vec2(0) ? nullptr : neighbourOf(*current, step)) {
    select(*next);
  }
}

// A change of direction steps at once; holding it steps again after 0.45 s and then every 0.14 s,
// at the first frame past each time.
Vec2 Ui::nextStep() {
  const Vec2 direction = menuDirection();
  const bool isNew = std::exchange(heldDirection_, direction) != direction;
  if (!isNew && realTime() < nextRepeat_) return {0, 0};
  nextRepeat_ = realTime() + (isNew ? kRepeatDelay : kRepeatPeriod);
  return direction;
}

Selectable* Ui::neighbourOf(const Selectable& from, Vec2 direction) const {
  const Rect own = from.screenArea();
  const Vec2 along = glm::abs(direction);
  const Vec2 across{along.y, along.x};
  Selectable* best = nullptr;
  std::pair bestCost{true, std::numeric_limits<float>::max()};
  for (Selectable* each : selectables_) {
    if (each == &from || !canSelect(*each)) continue;
    const Rect other = each->screenArea();
    const Vec2 offset = other.centre() - own.centre();
    const float ahead = dot(offset, direction);
    const Vec2 gap = glm::max(glm::abs(offset) - (own.size() + other.size()) / 2.f, Vec2(0));
    if (ahead < dot(glm::min(own.size(), other.size()), along) / 2) continue;  // It is level with this one, or behind.
    // Whatever is in the same row or column comes before anything that is not.
    const bool outOfLine = dot(glm::abs(offset) - glm::max(own.size(), other.size()) / 2.f, across) > 0;
    // Pairs compare outOfLine first. Going right between 100 by 40 rectangles, one offset by (120,
    // 0) costs 40 + 120 = 160 and one at (60, 30) about 22 + 60 = 82. The first still wins, since
    // 30 is more than half of 40 and puts the second out of line.
    const std::pair cost{outOfLine, length(offset) / kSidewaysCost + ahead + dot(gap, across) * kSidewaysCost};
    if (cost < bestCost) {
      best = each;
      bestCost = cost;
    }
  }
  return best;
}

}  // namespace kordo
