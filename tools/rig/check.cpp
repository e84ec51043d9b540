#include "engine/scene/data_check.h"
#include "rig/commands.h"
#include "rig/json_output.h"
#include "rig/start.h"

namespace kordo::rig {

int check() {
  const World world(worldSettings({}));
  const DataReport report = checkData();
  print({{"problems", report.problems}, {"scenes", report.scenes}, {"components", report.components}});
  return report.problems.empty() ? 0 : 1;
}

}  // namespace kordo::rig
