#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/shared_state.h"
#include "engine/scene/decode.h"

namespace kordo {

/// The lines of data/text/, in the player's language.
class Texts {
public:
  enum Language { kSpanish, kEnglish, kFrench };

  static inline int& language = shared<int>(kEnglish);
};

/// The line `file.key`. One that lacks the current language is given in English; an unknown one fails the call.
const std::string& textOf(Name key);

/// The current language's entry of a list in the order Spanish, English, French; English if it has no such entry.
template <class T>
T inCurrentLanguage(const List<T>& entries) {
  return entries[entries.hasIndex(Texts::language) ? Texts::language : Texts::kEnglish];
}

/// A field that names a line, which must exist.
struct TextKey : Name {
  using Name::Name;
  TextKey(Name name) : Name(name) {}
};
void decode(const Data& data, Loader& loader, TextKey& out);

}  // namespace kordo
