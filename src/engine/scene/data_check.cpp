/*
 * Checks all data files in one pass and gathers what is wrong with them. Faults go through
 * reportProblem into a service of the current world, and checkData copies the gathered lines into
 * its report at the end. Scenes come first, then each template by itself, then the checks added
 * through addDataCheck.
 */
#include "engine/scene/data_check.h"

#include "engine/scene/instantiation.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace kordo {
namespace {

// The same fault met three times raises met by 3 but leaves one entry in lines, and is logged
// once.
struct Problems : Service {
  std::vector<std::string> lines;
  int met = 0;
};

// Kept outside any world, so a check can be added before one exists.
std::vector<void (*)()>& extraChecks() {
  static std::vector<void (*)()> checks;
  return checks;
}

}  // namespace

void reportProblem(const DataError& problem) {
  ++service<Problems>().met;
  std::vector<std::string>& lines = service<Problems>().lines;
  if (std::ranges::find(lines, problem.what()) != lines.end()) return;
  lines.emplace_back(problem.what());
  logError("{}", problem.what());
}

int dataFaultsMet() { return service<Problems>().met; }

bool addDataCheck(void (*check)()) {
  extraChecks().push_back(check);
  return true;
}

DataReport checkData() {
  DataReport report;
  // Indexing alone creates an empty list, so a component that no scene uses still appears in the
  // report.
  for (const ComponentType* type : ComponentType::all()) report.components[type->name().str()];
  service<Layers>();

  auto& library = service<BlueprintLibrary>();
  for (const Name scene : library.sceneNames()) {
    // Listed before the check, so a scene with faults is in the report too.
    report.scenes.push_back(scene.str());
    reportingProblems([&] {
      for (const ComponentType* type : Instantiation::check(library.scene(scene), Instantiation::Links::MustHold)) {
        report.components[type->name().str()].push_back(scene.str());
      }
    });
  }
  for (const std::string& name : dataFilesIn("templates")) {
    reportingProblems([&] {
      // The lookup takes a piece of data whose text is the template's name, as a link in a field
      // would supply. Here the file itself plays that part.
      const Data asked = dataFile("templates/" + name + ".yaml").withText(name);
      Instantiation::check({*library.linkedTemplate(asked)}, Instantiation::Links::MayPointOutside);
    });
  }
  for (const auto check : extraChecks()) reportingProblems(check);

  // Also includes problems met in this world before checkData was called.
  report.problems = service<Problems>().lines;
  return report;
}

}  // namespace kordo
