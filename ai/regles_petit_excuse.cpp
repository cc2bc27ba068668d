// Rules for the Petit and the Excuse.
#include "ai/regles.h"

namespace quarvel::regles {

// Rule 1: (to be written)
void Regle1(TContexteChoix& /*c*/) {}

// Rule 2: (to be written)
void Regle2(TContexteChoix& /*c*/) {}

// Rule 3: (to be written)
void Regle3(TContexteChoix& /*c*/) {}

// Rule 4: (to be written)
void Regle4(TContexteChoix& /*c*/) {}

// Rule 6: (to be written)
void Regle6(TContexteChoix& /*c*/) {}

// Rule 7: (to be written)
void Regle7(TContexteChoix& /*c*/) {}

// Rule 8: (to be written)
void Regle8(TContexteChoix& /*c*/) {}

// Rule 23: (to be written)
void Regle23(TContexteChoix& /*c*/) {}

// Rule 25: (to be written)
void Regle25(TContexteChoix& /*c*/) {}

// Rule 26: (to be written)
void Regle26(TContexteChoix& /*c*/) {}

// Rule 27: (to be written)
void Regle27(TContexteChoix& /*c*/) {}

// Rule 28: (to be written)
void Regle28(TContexteChoix& /*c*/) {}

// Rule 29: (to be written)
void Regle29(TContexteChoix& /*c*/) {}

// Rule 30: (to be written)
void Regle30(TContexteChoix& /*c*/) {}

// Rule 31: (to be written)
void Regle31(TContexteChoix& /*c*/) {}

// Rule 32: (to be written)
void Regle32(TContexteChoix& /*c*/) {}

// Rule 33: (to be written)
void Regle33(TContexteChoix& /*c*/) {}

// Rule 34: (to be written)
void Regle34(TContexteChoix& /*c*/) {}

// Rule 35: (to be written)
void Regle35(TContexteChoix& /*c*/) {}

// Rule 36: (to be written)
void Regle36(TContexteChoix& /*c*/) {}

// Rule 37: (to be written)
void Regle37(TContexteChoix& /*c*/) {}

}  // namespace quarvel::regles
