/*
 * Expands one data entry into the copies it asks for. places() finds where they go, from a
 * pattern, from `each` or from both; copiesOf() then picks a template for each copy, varies it and
 * attaches its numbers. The random draws are seeded from the entry's own data, so the same data
 * gives the same copies each time. They all come from one sequence, so one more draw for a copy
 * affects those after it.
 */
#include "engine/scene/repetition.h"

#include "engine/core/random.h"
#include "engine/core/state_hash.h"
#include "engine/scene/outline.h"

namespace kordo {
namespace {

constexpr int kMostCopies = 20'000;

float numberOr(const Data& value, float fallback) { return value ? value.number() : fallback; }
bool isSet(const Data& flag) { return flag && flag.boolean(); }

int countOf(const Data& rule) {
  const int count = rule.required("count").integer();
  if (count < 0 || count > kMostCopies) rule["count"].fail("this count is out of range");
  return count;
}

float spacingOf(const Data& rule, float extent) {
  const float spacing = rule.required("every").number();
  // Must be checked before a caller loops: a tiny or negative step would keep along() and
  // scatter() adding copies with hardly an end.
  if (spacing <= 0 || extent / spacing > kMostCopies) rule["every"].fail("this spacing is too small");
  return spacing;
}

std::vector<Vec2> pointsOf(const Data& list, std::size_t fewest) {
  std::vector<Vec2> points;
  for (const Data& point : list.items()) points.push_back(point.vector());
  if (points.size() < fewest) list.fail(fmt::format("expected {} points or more", fewest));
  return points;
}

// Counts the edges crossed to the right of the point; an odd number means inside. Starting from
// the last corner closes the polygon, which must not be empty. The test on y skips level edges, so
// the division never meets a zero.
bool isInside(Vec2 point, const std::vector<Vec2>& polygon) {
  bool inside = false;
  Vec2 from = polygon.back();
  for (const Vec2 to : polygon) {
    if ((from.y > point.y) != (to.y > point.y)) {
      inside ^= point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
    }
    from = to;
  }
  return inside;
}

std::vector<Copy> each(const Data& list) {
  std::vector<Copy> copies;
  for (const Data& item : list.expandedItems()) {
    Copy& copy = copies.emplace_back();
    // The kind of item decides its use: a list is an offset, a map holds changes, and a scalar
    // becomes the value `item`.
    if (item.isList()) copy.offset = item.vector();
    if (item.isMap()) copy.changes = item;
    if (item.isScalar()) copy.values.emplace_back("item", item);
  }
  return copies;
}

std::vector<Copy> row(const Data& rule) {
  rule.allowKeys({"count", "step"});
  std::vector<Copy> copies;
  for (int i = 0; i < countOf(rule); ++i) copies.push_back({.offset = rule.required("step").vector() * float(i)});
  return copies;
}

std::vector<Copy> ring(const Data& rule) {
  rule.allowKeys({"count", "radius", "from", "clockwise", "turn"});
  const Data& size = rule["radius"];
  // One number makes a circle; a list scales x and y separately and makes an ellipse.
  const Vec2 radius = size.isList() ? size.vector() : Vec2(numberOr(size, 0));
  const int count = countOf(rule);
  std::vector<Copy> copies;
  for (int i = 0; i < count; ++i) {
    // The full turn is divided by the count, so the last copy does not land on the first: 4 copies
    // stand at 90, 180, 270 and 360 degrees. With `turn`, a copy at 90 degrees keeps rotation 0.
    const float angle =
        numberOr(rule["from"], 90) + (isSet(rule["clockwise"]) ? -360.f : 360.f) * float(i) / float(count);
    copies.push_back({.offset = directionAt(angle) * radius, .rotation = isSet(rule["turn"]) ? angle - 90 : 0});
  }
  return copies;
}

std::vector<Copy> along(const Data& rule) {
  rule.allowKeys({"path", "every", "smooth", "turn"});
  std::vector<Vec2> path = pointsOf(rule.required("path"), 2);
  if (isSet(rule["smooth"])) path = smoothed(path, false);
  constexpr float kSlack = 1e-3f;  // So that a path of a whole number of steps gets its last copy.
  std::vector<Copy> copies;
  // Distance from the start of the current side to the next copy, carried across corners. With a
  // spacing of 2 and two sides of 3, copies stand at 0 and 2; `ahead` ends at 4, less 3 is 1, and
  // the second side gets copies at 1 and 3.
  float ahead = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec2 side = path[i] - path[i - 1];
    const float spacing = spacingOf(rule, length(side));
    for (; ahead <= length(side) + kSlack; ahead += spacing) {
      copies.push_back(
          {.offset = path[i - 1] + unit(side) * ahead, .rotation = isSet(rule["turn"]) ? angleOf(side) : 0});
    }
    ahead -= length(side);
  }
  return copies;
}

/// Staggered rows over a polygon; `vary: {jitter}` loosens them.
std::vector<Copy> scatter(const Data& rule) {
  rule.allowKeys({"area", "every"});
  std::vector<Vec2> area = pointsOf(rule.required("area"), 2);
  Rect bounds{area[0], area[0]};
  for (const Vec2 corner : area) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  const Vec2 size = bounds.size();
  // The third extent, divided by the spacing again in spacingOf(), is the number of grid cells, so
  // the limit holds for the whole area. 100 by 50 units at 0.5 comes to 20,000 and just passes.
  const float spacing = spacingOf(rule, std::max({size.x, size.y, size.x * size.y / rule.required("every").number()}));
  std::vector<Copy> copies;
  bool staggered = false;
  for (float y = spacing / 2; y < size.y; y += spacing) {
    // Rows start by turns at a quarter and three quarters of the spacing: at 2 units, x begins at
    // 0.5, then at 1.5.
    for (float x = spacing * (staggered ? 0.75f : 0.25f); x < size.x; x += spacing) {
      const Vec2 point = bounds.min + Vec2{x, y};
      // Two points are opposite corners of a rectangle, which the bounds already describe.
      if (area.size() == 2 || isInside(point, area)) copies.push_back({.offset = point});
    }
    staggered = !staggered;
  }
  return copies;
}

void vary(Copy& copy, const Data& rule, Random& random) {
  rule.allowKeys({"jitter", "scale", "rotation", "mirror"});
  const auto draw = [&](Vec2 range) { return random.real(range.x, range.y); };
  // Both jitter draws are made even at 0, while the others are made only if their key is set.
  const float jitter = numberOr(rule["jitter"], 0);
  copy.offset.x += draw({-jitter, jitter});
  copy.offset.y += draw({-jitter, jitter});
  if (rule["scale"]) copy.scale *= draw(rule["scale"].vector());
  if (rule["rotation"]) copy.rotation += draw(rule["rotation"].vector());
  // integer() leaves out its upper bound, so about half of the copies are mirrored.
  if (isSet(rule["mirror"]) && random.integer(0, 2) == 0) copy.scale.x *= -1;
}

using Pattern = std::vector<Copy> (*)(const Data&);
constexpr std::pair<Name, Pattern> kPatterns[] = {{"row", row}, {"ring", ring}, {"along", along}, {"scatter", scatter}};

/// The places come from a pattern, from `each`, or from both: then `each` gives one item to every place.
std::vector<Copy> places(const Data& entry) {
  std::vector<Copy> items = each(entry["each"]);
  for (const auto& [key, pattern] : kPatterns) {
    // The first pattern in table order that the entry has is used, and the return below ends the
    // search.
    if (!entry[key]) continue;
    std::vector<Copy> copies = pattern(entry[key]);
    // The counts must match because the loop below indexes `copies` by item. Without `each` there
    // are no items and the pattern's copies stay as they are.
    if (entry["each"] && items.size() != copies.size())
      entry["each"].fail(fmt::format("expected {} items", copies.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
      copies[i].offset += items[i].offset;
      copies[i].changes = items[i].changes;
      copies[i].values = items[i].values;
    }
    return copies;
  }
  return items;
}

}  // namespace

bool isRepetitionKey(Name key) { return key.isOneOf("each", "row", "ring", "along", "scatter", "vary"); }

std::vector<Copy> copiesOf(const Data& entry) {
  // `vary` alone is no repetition: the entry gives one copy, which is varied but gets no `i` or
  // `n`.
  const bool repeats = std::ranges::any_of(
      entry.entries(), [](const Data::Entry& each) { return each.first != "vary" && isRepetitionKey(each.first); });
  std::vector<Copy> copies = repeats ? places(entry) : std::vector<Copy>(1);
  const std::vector<Data> templates = entry["use"].expandedItems();

  StateHash seed;
  seed.add(entry.file());
  if (entry["at"].isList() && entry["at"].items().size() == 2) seed.add(entry["at"].items()[1].text());
  // Hashed before vary() moves the copies, so the seed rests on the places as the data states
  // them.
  for (const Copy& copy : copies) seed.add(copy.offset);
  Random random(seed.value());

  int index = 0;
  for (Copy& copy : copies) {
    if (!templates.empty()) copy.use = templates[random.integer(0, static_cast<int>(templates.size()))];
    if (entry["vary"]) vary(copy, entry["vary"], random);
    if (!repeats) continue;
    // `i` counts from 0 and `n` from 1: the third copy gets 2 and 3.
    copy.values.emplace_back("i", entry.withText(std::to_string(index)));
    copy.values.emplace_back("n", entry.withText(std::to_string(++index)));
  }
  return copies;
}

}  // namespace kordo
