#pragma once

namespace kordo {

inline constexpr int kDefaultSpareLives = 3;

/// On the very first run, stores both volumes at full.
void storeFirstRunSettings();

/// What every visit to the menu does to the run's state: no checkpoints, no power-ups, fresh lives, easy, one player.
void resetRun(int spareLives, bool arcadeAiming);

/// Sets `RunState::idioma` to the stored language, or else to the system's, which is then stored.
void chooseLanguage();

/// What a player would have picked in the menu.
struct RunChoices {
  bool nightmare = false;
  bool coop = false;
};

/// Leaves the state as the start-up scenes and the menu would, for a developer to start in any later scene.
void skipToPlay(RunChoices choices);

}  // namespace kordo
