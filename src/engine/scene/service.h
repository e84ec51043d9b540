#pragma once

#include <filesystem>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/data.h"
#include "engine/core/state_hash.h"

namespace kordo {

/// The points of a frame at which services work, in order.
enum class Stage {
  Input,      ///< Before everything.
  Physics,    ///< After the components' onPhysicsStep; not while time stands still.
  Interface,  ///< Before the components' onFrame.
  Animation,  ///< After delayed calls and routines, before onLateFrame.
  FrameEnd,   ///< After destruction and any scene load.
};

/// A part of the engine that exists once in a world: physics, input, audio, a library of assets.
class Service {
public:
  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;

  virtual void onStage(Stage) {}
  /// The old scene is gone and the new one is about to be read.
  virtual void onSceneUnloaded() {}
  /// The new scene and every template it links have been read, and its components created.
  virtual void onSceneLoaded() {}
  virtual void addTo(StateHash&) const {}
};

/// The running world's place for one class of service, empty until something is put there.
class ServiceSlot {
public:
  ServiceSlot();
  Service* get() const;
  Service& put(std::unique_ptr<Service> service) const;

  template <class T>
  static const ServiceSlot& of() {
    static const ServiceSlot slot;
    return slot;
  }

private:
  std::size_t index_;
};

[[noreturn]] void failMissingService(const std::type_info& type);

/// The world's service of that class, made on first use. An abstract one must have been provided.
template <class T>
T& service() {
  const ServiceSlot& slot = ServiceSlot::of<T>();
  if (Service* existing = slot.get()) return static_cast<T&>(*existing);
  if constexpr (std::is_default_constructible_v<T>) {
    return static_cast<T&>(slot.put(std::make_unique<T>()));
  } else {
    failMissingService(typeid(T));
  }
}

/// Says what `service<Port>()` gives from now on.
template <class Port, class Real>
Real& provide(std::unique_ptr<Real> real) {
  static_assert(std::is_base_of_v<Port, Real>);
  return static_cast<Real&>(ServiceSlot::of<Port>().put(std::move(real)));
}

/// Where the hand-written files are, and where the build has put pictures, fonts and sounds.
const std::filesystem::path& dataFolder();
const std::filesystem::path& assetFolder();

/// A YAML file below the data folder, parsed once.
const Data& dataFile(const std::string& path);
bool dataFileExists(const std::string& path);
/// The YAML files anywhere below a folder of the data, as sorted names relative to it, without ".yaml".
std::vector<std::string> dataFilesIn(const std::string& folder);

/// Logs a fault in the data and keeps it for `checkData`; each is reported once.
void reportProblem(const DataError& problem);

/// Runs `read`; a fault in the data is reported and goes no further. Returns whether all went well.
template <class Read>
bool reportingProblems(Read&& read) {
  try {
    read();
    return true;
  } catch (const DataError& problem) {
    reportProblem(problem);
    return false;
  }
}

/// Adds to what `checkData` reads, for files that no scene may link: `static const bool k = addDataCheck(...)`.
bool addDataCheck(void (*check)());

}  // namespace kordo
