/*
 * Checks a language index once, then gives voices and texts the same code, so that the two cannot
 * differ.
 */
#include "foundation/language/language.h"

#include "engine/audio/audio.h"
#include "engine/ui/texts.h"
#include "foundation/state/run_state.h"

namespace kordo {

void setLanguage(int idioma) {
  // Subscripted by the language index, so the order has to follow the values of the language
  // constants.
  static constexpr const char* kCodes[] = {"es", "en", "fr"};
  RunState::idioma = idioma >= kSpanish && idioma <= kFrench ? idioma : kEnglish;
  audio().setLanguage(kCodes[RunState::idioma]);
  service<Texts>().setLanguage(kCodes[RunState::idioma]);
}

}  // namespace kordo
