/*
 * Keeps one table of component classes for the whole process, keyed by name. Registration adds an
 * entry with its factory and hook bits, then the class's description fills in fields and messages
 * through addField and addMessage. Lookups hand out pointers into the table, and nothing here
 * removes an entry.
 */
#include "engine/scene/component_type.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "engine/scene/component.h"

namespace kordo {
namespace {

// Built on first use, because classes register from static initialisers, whose order across source
// files is not fixed.
std::unordered_map<Name, ComponentType>& registry() {
  static std::unordered_map<Name, ComponentType> types;
  return types;
}

// The result points into the vector, so it holds only until an entry is added.
template <class Entries>
auto* named(Entries& entries, Name name) {
  const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.name == name; });
  return found == entries.end() ? nullptr : &*found;
}

// Replacing in place keeps names unique. A subclass that inherits a field and names it again
// overrides it at the base's position in the list.
template <class Entry>
void addOrReplace(std::vector<Entry>& entries, Entry entry) {
  if (Entry* earlier = named(entries, entry.name)) {
    *earlier = std::move(entry);
  } else {
    entries.push_back(std::move(entry));
  }
}

}  // namespace

ComponentType& ComponentType::add(Name name, const std::type_info& type, Component* (*make)(), unsigned hooks) {
  const auto [entry, isNew] = registry().try_emplace(name);
  if (!isNew) {
    fmt::print(stderr, "The component {} is registered twice.\n", name);
    std::abort();
  }
  // References to elements of an unordered_map survive rehashing, so pointers given out earlier
  // stay valid as more classes register.
  ComponentType& added = entry->second;
  added.name_ = name;
  added.class_ = &type;
  added.make_ = make;
  added.hooks_ = hooks;
  return added;
}

const ComponentType* ComponentType::find(Name name) {
  const auto found = registry().find(name);
  return found == registry().end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::find(const std::type_info& type) {
  for (const auto& [name, each] : registry()) {
    // Compares the type_info objects by value, since one class may have several of them at
    // different addresses.
    if (*each.class_ == type) return &each;
  }
  return nullptr;
}

std::vector<const ComponentType*> ComponentType::all() {
  std::vector<const ComponentType*> types;
  for (const auto& [name, type] : registry()) types.push_back(&type);
  // The hash table has no useful order; sorting by text gives the same list on every run.
  std::ranges::sort(types, {}, [](const ComponentType* type) { return type->name().view(); });
  return types;
}

const ComponentType::Field* ComponentType::field(Name name) const { return named(fields_, name); }
const ComponentType::Message* ComponentType::message(Name name) const { return named(messages_, name); }
std::unique_ptr<Component> ComponentType::make() const { return std::unique_ptr<Component>(make_()); }
void ComponentType::addField(Field field) { addOrReplace(fields_, std::move(field)); }
void ComponentType::addMessage(Message message) { addOrReplace(messages_, std::move(message)); }
// Lets the templates in the header start a routine, as Component is only declared there.
void ComponentType::startOn(Component& component, Routine routine) { component.start(std::move(routine)); }

}  // namespace kordo
