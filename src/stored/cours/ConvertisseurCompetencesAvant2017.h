#pragma once

#include "data/net/DictionnaireConvertisseurs.h"

#include "core/objets/ObjetInterfacable.h"

#include <cstdint>

class TBaseViVur;

// The name the second converter of older French bases is registered under.
inline constexpr const char16_t *KNomConvertisseurCompetencesAvant2017_0_1_0 =
    u"C_Cvt_ConvertisseurCompetencesAvant2017_0_1_0";

// Below {2017, 0, 1, 0}: the user's pillars leave the official cycle levels for personalised
// copies of them ("<level> personnalisé", a digit added while the label is taken), one copy
// per cycle level shared by all of them. The grids move through IConversionCompetences;
// without it nothing is changed. One transaction: a failure leaves the base as it was.
class TConvertisseurCompetencesAvant2017_0_1_0 : public TObjetInterfacable,
                                                 public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurCompetencesAvant2017_0_1_0, TObjetInterfacable,
                   IConvertisseurPostLecture)
public:
    explicit TConvertisseurCompetencesAvant2017_0_1_0(TBaseViVur *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    TBaseViVur *FBase;
};
