#pragma once

#include "engine/scene/component.h"

namespace kordo {

/// Leaves footprints behind the running hero, red ones after he has stepped in blood.
class InstantiatePisada : public Component {
public:
  static void describe(Type<InstantiatePisada>& type);

  void onFrame() override;

private:
  void instanciarPisada();
  void PisadaSangre();

  TemplateRef pisadaPrefabs;
  float alturaPisada = 0;
  Seconds respawnPisada = 0.25s;

  Seconds contador{};   // Running time since the last footprint.
  Seconds contador2{};  // Running time since the last step in blood.
  int valor = 1;
  bool pisadaSangre = false;
};

}  // namespace kordo
