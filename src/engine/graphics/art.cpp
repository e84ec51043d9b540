/*
 * Reads an art index into memory once per path and serves sprites from it by name. indexIn parses
 * the JSON and readSheet builds one sheet at a time, with names of the form sheet/id. Art objects
 * opened on the same path share that index, but each keeps its own list of the sheets its scene
 * needs, which read and use extend, spare shortens and scene unloading empties.
 */
#include "engine/graphics/art.h"

#include <array>
#include <fstream>
#include <list>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/log.h"

namespace kordo {

struct ArtIndex {
  // A list, because each SpriteInfo points to its Sheet and adding further sheets must not move
  // the earlier ones.
  std::list<Sheet> sheets;
  std::unordered_map<Name, Sprite> sprites;
};

namespace {

using Json = nlohmann::json;

/// The index measures as SVG does, from the top left with y down.
Rect upward(Vec2 corner, Vec2 size) { return {{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}}; }

// The border is given as left, top, right, bottom, and is zero if absent. Bounds are relative to
// the pivot: with scale 2, pivot (10, 20) and a rect of 40 by 60, they run from (-5, -20) to (15,
// 10).
SpriteInfo readSprite(std::string name, const Sheet& sheet, const Json& json) {
  const auto [left, top, width, height] = json.at("rect").get<std::array<int, 4>>();
  const auto box = json.at("box").get<std::array<float, 4>>();
  const auto border = json.value("border", std::array<float, 4>{});
  const Vec2 pivot{json.at("pivot").at(0).get<float>(), json.at("pivot").at(1).get<float>()};
  return {.name = std::move(name),
          .sheet = &sheet,
          .box = upward({box[0], box[1]}, {box[2], box[3]}),
          .bounds = upward(-pivot / sheet.scale, Vec2(width, height) / sheet.scale),
          .borderLow = {border[0], border[3]},
          .borderHigh = {border[2], border[1]},
          .page = json.at("page").get<int>(),
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .pivot = pivot};
}

void readSheet(const std::string& name, const Json& json, ArtIndex& index) {
  Sheet& sheet = index.sheets.emplace_back();
  json.at("scale").get_to(sheet.scale);
  json.at("pages").get_to(sheet.pages);
  for (const auto& [id, sprite] : json.at("sprites").items()) {
    sheet.sprites.push_back(readSprite(name + "/" + id, sheet, sprite));
  }
  // Runs once the sheet's list is complete, since growing that list could move its entries. Of two
  // sprites with one name, emplace keeps the first.
  for (const SpriteInfo& sprite : sheet.sprites) index.sprites.emplace(sprite.name, sprite);
}

/// The file never changes while the game runs, so an index outlives a world and sprites never dangle.
const ArtIndex& indexIn(const std::filesystem::path& file) {
  static std::map<std::filesystem::path, ArtIndex> indexes;
  // The entry exists before the file is read, so a faulty file is logged once and not tried again.
  // Sheets indexed before the fault remain usable.
  const auto [entry, isNew] = indexes.try_emplace(file);
  if (!isNew) return entry->second;
  try {
    const Json json = Json::parse(std::ifstream(file));
    for (const auto& [name, sheet] : json.at("sheets").items()) readSheet(name, sheet, entry->second);
  } catch (const Json::exception& fault) {
    logError("Cannot read {}: {}", file.string(), fault.what());
  }
  return entry->second;
}

}  // namespace

Art::Art(const std::filesystem::path& assets) : index_(indexIn(assets / "art" / "index.json")) {}

Sprite Art::find(Name name) const {
  const auto found = index_.sprites.find(name);
  return found == index_.sprites.end() ? Sprite() : found->second;
}

Sprite Art::read(const Data& name) {
  if (name.isNothing()) return {};
  const Sprite sprite = find(name.name());
  if (!sprite) name.fail(fmt::format("there is no sprite \"{}\"", name.text()));
  use(sprite);
  return sprite;
}

void Art::use(Sprite sprite) {
  if (sprite && std::ranges::find(inUse_, sprite.info().sheet) == inUse_.end()) inUse_.push_back(sprite.info().sheet);
}

// The list holds a sheet once however many sprites asked for it, so one call drops it for all of
// them.
void Art::spare(Sprite sprite) { std::erase(inUse_, sprite.info().sheet); }

}  // namespace kordo
