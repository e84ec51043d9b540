#pragma once

#include "engine/scene/blueprint.h"

namespace kordo {

/// A template by name, for the few that no scene links. Components take theirs as fields, which are checked.
inline TemplateRef loadTemplate(Name name) {
  return TemplateRef(service<BlueprintLibrary>().linkedTemplate(Data().withText(name.str())));
}

}  // namespace kordo
