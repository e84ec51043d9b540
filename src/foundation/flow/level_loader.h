#pragma once

#include "engine/scene/component.h"

namespace kordo {

/// The loader that leads into a level knows how many extra-life crates it has. Without one, this is room for any.
inline constexpr int kMostLifeCrates = 16;

/// Forgets the score, the partial time, the checkpoint scores and the crates taken: a mission is about to begin.
void resetLevelProgress(int extraLifeCrates);

/// Fades out and loads the next scene. It also starts a mission afresh, so it belongs in the scene before a level.
class CargarNivel : public Component {
public:
  static void describe(Type<CargarNivel>& type);
  /// The scene's loader, which must exist.
  static CargarNivel& find();

  void StartFadeOut();
  /// The same, with the sound fading too.
  void Salida();
  void CargarNivelNoFade();

private:
  void onFirstFrame() override;
  void onFrame() override;
  void LoadLevel();

  SceneName levelName;
  int numeroVidasExtrasNivel = 0;
  bool startsMission = true;  // The credits' loader leads to no mission, and leaves the last one's score be.
  bool _fadeOut = false;
  bool salida = false;
};

}  // namespace kordo
