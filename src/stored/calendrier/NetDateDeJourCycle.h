/*
 * Defines the single stored layout of a cycle-day date and its table class, which overrides both
 * directions because of the reference to translate.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/calendrier/DateDeJourCycle.h"

#include <cstdint>

// "DATEDEJOURCYCLE": the cycle day required; the date a day-count double.
struct TypeNetDateDeJourCycle {
    uint32_t Ident;
    // The ident of the cycle day, not its row number in memory; the two must not be mixed.
    uint32_t IdentJourDeCycle;
    TDateTime Date;
    bool Exceptionnel;
};
// Date uses the ordinary field macro here, not TAV_CHAMP_DATE as the homework and visa records do;
// changing it would change how the date is described.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDateDeJourCycle, TAV_CHAMP(Ident), TAV_CHAMP(IdentJourDeCycle),
                             TAV_CHAMP(Date), TAV_CHAMP(Exceptionnel))

class TNetDateDeJourCycle : public TNetViVurType<TypeDateDeJourCycle, TypeNetDateDeJourCycle> {
    TAV_CLASSE(TNetDateDeJourCycle, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDateDeJourCycle &ANet,
                            TypeDateDeJourCycle &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDateDeJourCycle &AArticle,
                          TypeNetDateDeJourCycle &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored in every version.
struct TInstanciateurDateDeJourCycle {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
