// The rules of the card choice, one function per rule number, written by
// family in regles_*.cpp.
#pragma once

#include "ai/choix.h"

namespace quarvel::regles {

// The suit i places after j in the cycle of plain suits, 1 after 4: i = 0..3
// gives "the four suits from j", i = 1..4 "the four suits after j".
inline TCouleur CouleurDepuis(TCouleur j, int i) { return (j - 1 + i) % 4 + 1; }

void Regle1(TContexteChoix& c);
void Regle2(TContexteChoix& c);
void Regle3(TContexteChoix& c);
void Regle4(TContexteChoix& c);
void Regle5(TContexteChoix& c);
void Regle6(TContexteChoix& c);
void Regle7(TContexteChoix& c);
void Regle8(TContexteChoix& c);
void Regle9(TContexteChoix& c);
void Regle10(TContexteChoix& c);
void Regle11(TContexteChoix& c);
void Regle12(TContexteChoix& c);
void Regle13(TContexteChoix& c);
void Regle14(TContexteChoix& c);
void Regle15(TContexteChoix& c);
void Regle16(TContexteChoix& c);
void Regle17(TContexteChoix& c);
void Regle18(TContexteChoix& c);
void Regle19(TContexteChoix& c);
void Regle20(TContexteChoix& c);
void Regle21(TContexteChoix& c);
void Regle22(TContexteChoix& c);
void Regle23(TContexteChoix& c);
void Regle24(TContexteChoix& c);
void Regle25(TContexteChoix& c);
void Regle26(TContexteChoix& c);
void Regle27(TContexteChoix& c);
void Regle28(TContexteChoix& c);
void Regle29(TContexteChoix& c);
void Regle30(TContexteChoix& c);
void Regle31(TContexteChoix& c);
void Regle32(TContexteChoix& c);
void Regle33(TContexteChoix& c);
void Regle34(TContexteChoix& c);
void Regle35(TContexteChoix& c);
void Regle36(TContexteChoix& c);
void Regle37(TContexteChoix& c);
void Regle38(TContexteChoix& c);
void Regle39(TContexteChoix& c);
void Regle40(TContexteChoix& c);
void Regle41(TContexteChoix& c);
void Regle42(TContexteChoix& c);
void Regle43(TContexteChoix& c);
void Regle44(TContexteChoix& c);
void Regle45(TContexteChoix& c);
void Regle46(TContexteChoix& c);
void Regle47(TContexteChoix& c);
void Regle48(TContexteChoix& c);
void Regle49(TContexteChoix& c);
void Regle50(TContexteChoix& c);
void Regle51(TContexteChoix& c);
void Regle52(TContexteChoix& c);
void Regle53(TContexteChoix& c);
void Regle54(TContexteChoix& c);
void Regle55(TContexteChoix& c);
void Regle56(TContexteChoix& c);
void Regle57(TContexteChoix& c);
void Regle58(TContexteChoix& c);
void Regle59(TContexteChoix& c);
void Regle60(TContexteChoix& c);
void Regle61(TContexteChoix& c);
void Regle62(TContexteChoix& c);
void Regle63(TContexteChoix& c);
void Regle64(TContexteChoix& c);
void Regle65(TContexteChoix& c);
void Regle66(TContexteChoix& c);
void Regle67(TContexteChoix& c);
void Regle68(TContexteChoix& c);
void Regle69(TContexteChoix& c);
void Regle70(TContexteChoix& c);
void Regle71(TContexteChoix& c);
void Regle72(TContexteChoix& c);
void Regle73(TContexteChoix& c);
void Regle74(TContexteChoix& c);
// Rule 24's preconditions are tested before its gate, so they make no draw.
bool Prealable24(const TContexteChoix& c);

}  // namespace quarvel::regles
