#pragma once

#include "engine/scene/component.h"

namespace kordo {

/// One canvas of a comic. It plays when it is switched on, and ends by switching the next one on.
class ComicPage : public Component {
public:
  static void describe(Type<ComicPage>& type) {
    type.field("siguienteCanvas", &ComicPage::siguienteCanvas, optional);
    type.field("sceneFade", &ComicPage::sceneFade, optional);
  }

protected:
  /// The next page covers this one, or part of it.
  void layNextPageOnTop() const { siguienteCanvas.setActive(true); }

  void turnPage() const {
    layNextPageOnTop();
    object().setActive(false);
  }

  ObjectRef sceneFade;

private:
  ObjectRef siguienteCanvas;
};

}  // namespace kordo
