// Qt's own texts (the colour chooser, the print dialogs, the buttons of the
// standard boxes) in the language the user chose.
#pragma once

namespace quarvel::qt {

// 1 French loads Qt's French translations, any other language takes them
// away. Returns whether the French ones are in place.
bool SuivreLangue(int langue);

}  // namespace quarvel::qt
