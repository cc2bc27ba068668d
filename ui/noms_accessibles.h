// What the host asks of the game beside the window records: the name each
// control gives to assistive technology, which depends on the language and
// the seats of the game of the moment.
#pragma once

#include <string>

#include "ui/controles.h"

namespace quarvel {

class INomsAccessibles {
public:
    virtual ~INomsAccessibles() = default;
    virtual std::string NomAccessible(const TFenetre& f, const TControle& c) const = 0;
};

}  // namespace quarvel
