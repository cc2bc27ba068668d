// Scoring of a deal.
#pragma once

#include <cstdint>

#include "contract/contrat.h"

namespace quarvel {

struct TDonne;

// The taker's score of a finished deal with the user's handful `poignee`.
TDetailScore DetaillerScore(const TDonne& d, std::int32_t poignee);

}  // namespace quarvel
