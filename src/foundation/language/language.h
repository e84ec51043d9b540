#pragma once


namespace kordo {

/// Sets `RunState::idioma`, and with it the language of texts and voices. An unknown index gives English.
void setLanguage(int idioma);

}  // namespace kordo
