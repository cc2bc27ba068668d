// The fonts the windows name, mapped to free fonts installed with the game.
#pragma once

namespace quarvel::qt {

// MS Sans Serif, Times New Roman and Comic Sans MS become free fonts of the
// same metrics; the symbol fonts become a font that holds the Unicode
// symbols their captions are written with.
void InstallerPolices();

}  // namespace quarvel::qt
