#pragma once

#include "engine/scene/event.h"

namespace kordo {

class Image;
using FadeEvent = Event<>;

/// The black screen through which every scene comes and goes. A whole fade takes two seconds.
class SceneFade : public Component {
public:
  /// What `FadeOut` takes.
  static constexpr int kPlainBlack = 1;
  static constexpr int kWithLoadingPicture = 2;
  static constexpr Seconds kDuration = 2s;

  static void describe(Type<SceneFade>& type);
  /// The scene's fade, which must exist.
  static SceneFade& find();

  void FadeOut(int loading = kWithLoadingPicture);
  void FadeIn();
  bool Fading() const { return _fading; }

  FadeEvent onFadeOut;
  FadeEvent onFadeIn;

private:
  void onCreate() override;
  void onFrame() override;
  void paint();

  Ref<Image> _blackScreen;
  Ref<Image> _loadingScreen;
  float _alphaBlackFadeValue = 1;
  bool fadeIn = true;
  bool _fading = false;
  bool _loading = false;
};

}  // namespace kordo
