// Qt's own texts (the colour chooser, the print dialogs, the buttons of the
// standard boxes) in the language the user chose.
#pragma once

#include "ui/langue.h"

namespace quarvel::qt {

// French loads Qt's French translations, any other language takes them
// away. Returns whether the French ones are in place.
bool SuivreLangue(TLangue langue);

}  // namespace quarvel::qt
