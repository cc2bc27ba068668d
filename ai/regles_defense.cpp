// Rules for the defenders' leads: which suits to open or avoid, the trump signal, making the taker ruff.
#include "ai/regles.h"

namespace quarvel::regles {

// Rule 5: (to be written)
void Regle5(TContexteChoix& /*c*/) {}

// Rule 9: (to be written)
void Regle9(TContexteChoix& /*c*/) {}

// Rule 38: (to be written)
void Regle38(TContexteChoix& /*c*/) {}

// Rule 39: (to be written)
void Regle39(TContexteChoix& /*c*/) {}

// Rule 40: (to be written)
void Regle40(TContexteChoix& /*c*/) {}

// Rule 41: (to be written)
void Regle41(TContexteChoix& /*c*/) {}

// Rule 50: (to be written)
void Regle50(TContexteChoix& /*c*/) {}

// Rule 51: (to be written)
void Regle51(TContexteChoix& /*c*/) {}

// Rule 52: (to be written)
void Regle52(TContexteChoix& /*c*/) {}

// Rule 53: (to be written)
void Regle53(TContexteChoix& /*c*/) {}

// Rule 54: (to be written)
void Regle54(TContexteChoix& /*c*/) {}

// Rule 55: (to be written)
void Regle55(TContexteChoix& /*c*/) {}

// Rule 56: (to be written)
void Regle56(TContexteChoix& /*c*/) {}

// Rule 57: (to be written)
void Regle57(TContexteChoix& /*c*/) {}

// Rule 58: (to be written)
void Regle58(TContexteChoix& /*c*/) {}

// Rule 59: (to be written)
void Regle59(TContexteChoix& /*c*/) {}

// Rule 60: (to be written)
void Regle60(TContexteChoix& /*c*/) {}

// Rule 61: (to be written)
void Regle61(TContexteChoix& /*c*/) {}

// Rule 63: (to be written)
void Regle63(TContexteChoix& /*c*/) {}

// Rule 68: (to be written)
void Regle68(TContexteChoix& /*c*/) {}

// Rule 71: (to be written)
void Regle71(TContexteChoix& /*c*/) {}

}  // namespace quarvel::regles
