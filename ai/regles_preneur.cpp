// Rules for the taker's leads (and three that guard any leader's honours).
#include "ai/regles.h"

namespace quarvel::regles {

// Rule 10: (to be written)
void Regle10(TContexteChoix& /*c*/) {}

// Rule 11: (to be written)
void Regle11(TContexteChoix& /*c*/) {}

// Rule 22: (to be written)
void Regle22(TContexteChoix& /*c*/) {}

// Rule 42: (to be written)
void Regle42(TContexteChoix& /*c*/) {}

// Rule 43: (to be written)
void Regle43(TContexteChoix& /*c*/) {}

// Rule 45: (to be written)
void Regle45(TContexteChoix& /*c*/) {}

// Rule 46: (to be written)
void Regle46(TContexteChoix& /*c*/) {}

// Rule 47: (to be written)
void Regle47(TContexteChoix& /*c*/) {}

// Rule 48: (to be written)
void Regle48(TContexteChoix& /*c*/) {}

// Rule 49: (to be written)
void Regle49(TContexteChoix& /*c*/) {}

// Rule 62: (to be written)
void Regle62(TContexteChoix& /*c*/) {}

// Rule 65: (to be written)
void Regle65(TContexteChoix& /*c*/) {}

// Rule 66: (to be written)
void Regle66(TContexteChoix& /*c*/) {}

}  // namespace quarvel::regles
