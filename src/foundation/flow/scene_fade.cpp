#include "foundation/flow/scene_fade.h"

#include "engine/ui/image.h"
#include "foundation/tags.h"

namespace kordo {

void SceneFade::describe(Type<SceneFade>& type) {
  type.field("_blackScreen", &SceneFade::_blackScreen);
  type.field("_loadingScreen", &SceneFade::_loadingScreen);
  type.field("_alphaBlackFadeValue", &SceneFade::_alphaBlackFadeValue);
  type.message("FadeOut", &SceneFade::FadeOut, kWithLoadingPicture);
  type.message("FadeIn", &SceneFade::FadeIn);
}

SceneFade& SceneFade::find() { return findByTag(tag::SceneFade).get<SceneFade>(); }

void SceneFade::onCreate() {
  // Listening this early, it hears of its own scene's load, and so fades that scene in.
  onSceneLoaded().add(this, &SceneFade::FadeIn);
  paint();
}

void SceneFade::FadeOut(int loading) {
  _blackScreen->object().setActive(true);
  _loading = loading != kPlainBlack;
  fadeIn = false;
  _fading = true;
}

void SceneFade::FadeIn() {
  // Some briefings fade back in within their scene, and the loading picture must not stay over them.
  _loadingScreen->object().setActive(false);
  fadeIn = true;
  _fading = true;
}

void SceneFade::onFrame() {
  if (!_fading) return;
  const float step = frameTime() / kDuration;
  if (fadeIn ? _alphaBlackFadeValue > 0 : _alphaBlackFadeValue < 1) {
    _alphaBlackFadeValue += fadeIn ? -step : step;
    paint();
    return;
  }
  _fading = false;
  if (fadeIn) {
    _blackScreen->object().setActive(false);
    onFadeIn();
  } else {
    if (_loading) _loadingScreen->object().setActive(true);
    onFadeOut();
  }
}

void SceneFade::paint() {
  _blackScreen->setColor(_blackScreen->color().withAlpha(std::clamp(_alphaBlackFadeValue, 0.f, 1.f)));
}

KORDO_COMPONENT(SceneFade);

}  // namespace kordo
