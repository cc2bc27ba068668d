// Rules for following a trick: keeping or giving honours, trumping, taking the taker's honours.
#include "ai/regles.h"

namespace quarvel::regles {

// Rule 12: (to be written)
void Regle12(TContexteChoix& /*c*/) {}

// Rule 13: (to be written)
void Regle13(TContexteChoix& /*c*/) {}

// Rule 14: (to be written)
void Regle14(TContexteChoix& /*c*/) {}

// Rule 15: (to be written)
void Regle15(TContexteChoix& /*c*/) {}

// Rule 16: (to be written)
void Regle16(TContexteChoix& /*c*/) {}

// Rule 17: (to be written)
void Regle17(TContexteChoix& /*c*/) {}

// Rule 18: (to be written)
void Regle18(TContexteChoix& /*c*/) {}

// Rule 19: (to be written)
void Regle19(TContexteChoix& /*c*/) {}

// Rule 20: (to be written)
void Regle20(TContexteChoix& /*c*/) {}

// Rule 21: (to be written)
void Regle21(TContexteChoix& /*c*/) {}

// Rule 24: (to be written)
void Regle24(TContexteChoix& /*c*/) {}

bool Prealable24(const TContexteChoix& /*c*/) { return false; }

// Rule 44: (to be written)
void Regle44(TContexteChoix& /*c*/) {}

// Rule 64: (to be written)
void Regle64(TContexteChoix& /*c*/) {}

// Rule 67: (to be written)
void Regle67(TContexteChoix& /*c*/) {}

// Rule 69: (to be written)
void Regle69(TContexteChoix& /*c*/) {}

// Rule 70: (to be written)
void Regle70(TContexteChoix& /*c*/) {}

// Rule 72: (to be written)
void Regle72(TContexteChoix& /*c*/) {}

// Rule 73: (to be written)
void Regle73(TContexteChoix& /*c*/) {}

// Rule 74: (to be written)
void Regle74(TContexteChoix& /*c*/) {}

}  // namespace quarvel::regles
