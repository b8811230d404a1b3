#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/EnsembleDateTime.h"

#include <cstdint>

class TXiJourDeCycle;

// A school date tied to one day of the cycle, in a school that counts its days by a
// rotation of cycle days.
struct TypeDateDeJourCycle {
    uint32_t Ident;
    uint32_t NumeroJourDeCycle;
    TDateTime Date; // unique
    bool Exceptionnel;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDateDeJourCycle, TAV_CHAMP(Ident), TAV_CHAMP(NumeroJourDeCycle),
                             TAV_CHAMP_DATE(Date), TAV_CHAMP(Exceptionnel))

class TXiDateDeJourCycle_Base : public TXiClientServeur<TypeDateDeJourCycle> {
    TAV_CLASSE_XI(TXiDateDeJourCycle_Base, TXiClientServeur_)
public:
    explicit TXiDateDeJourCycle_Base(TXiJourDeCycle &AJoursDeCycle);

    void DeclarerReferencements() override;

protected:
    TXiJourDeCycle &FJoursDeCycle;
    TIndexComparaison<TypeDateDeJourCycle> *FIndexJourDate;
    TIndexComparaison<TypeDateDeJourCycle> *FIndexDate;
    TIndexComparaison<TypeDateDeJourCycle> *FIndexExceptionnel;
};

class TXiDateDeJourCycle : public TXiDateDeJourCycle_Base {
    TAV_CLASSE_XI(TXiDateDeJourCycle, TXiDateDeJourCycle_Base)
public:
    using TXiDateDeJourCycle_Base::TXiDateDeJourCycle_Base;

    // The row of that exact date; 0 when none.
    uint32_t NumeroDeDate(TDateTime ADate) const;
    uint32_t JourDeCycleDeDate(TDateTime ADate) const;
    // The rows dated after ADate (or on it, unless AStrict), ascending numbers.
    TCardinalDynArray DatesApres(TDateTime ADate, bool AStrict) const;
    TypeEnsembleDateTime DatesDeNumeros(const TCardinalDynArray &ANumeros,
                                        bool AAvecExceptionnels) const;
    // The dates from ADebut to AFin, both included, exceptional rows left out.
    TypeEnsembleDateTime DatesEntre(TDateTime ADebut, TDateTime AFin) const;
};
