#include "engine/scene/data_check.h"
#include "platform/desktop.h"
#include "rig/code_names.h"
#include "rig/commands.h"
#include "rig/json_output.h"
#include "rig/start.h"

namespace kordo::rig {

int check() {
  const World world(worldSettings({}));
  DataReport report = checkData();
  // The data folder beside the rig is the source tree's own, so the code sits next to it.
  const NameCheck names = checkGameNames(std::filesystem::canonical(contentFolder() / "data").parent_path() / "src");
  report.problems.insert(report.problems.end(), names.problems.begin(), names.problems.end());
  print({{"problems", report.problems},
         {"scenes", report.scenes},
         {"components", report.components},
         {"names", {{"waited_for", names.waitedFor}, {"kept", names.kept}}}});
  return report.problems.empty() ? 0 : 1;
}

}  // namespace kordo::rig
