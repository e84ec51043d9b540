#pragma once

#include "engine/scene/component.h"

namespace kordo {

/// Many targets destroy the explosive that touches them. While this is enabled, that still looks and sounds like a hit.
class BangWhenRemoved : public Component {
public:
  static void describe(Type<BangWhenRemoved>& type);

private:
  void onDestroy() override;

  TemplateRef effect;
};

}  // namespace kordo
