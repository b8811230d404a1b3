#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/GenreAbsenceRepas.h"

#include <cstdint>

class TXiEleve;

// The states of a pupil's presence at each meal of one day.
struct TypePresenceEleveRepas {
    uint32_t Ident;
    uint32_t NumeroEleve; // never 0
    double Date;          // the day
    TypeGenreAbsenceRepas GenrePresenceRepas;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePresenceEleveRepas, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP_DATE(Date), TAV_CHAMP(GenrePresenceRepas))

class TXiPresenceEleveRepas : public TXiClientServeur<TypePresenceEleveRepas> {
    TAV_CLASSE_XI(TXiPresenceEleveRepas, TXiClientServeur_)
public:
    explicit TXiPresenceEleveRepas(TXiEleve &AEleves);
    void DeclarerReferencements() override;

    // The row of that exact date and pupil; 0 when none.
    uint32_t PresenceRepasDeLEleveALaDate(double ADate, uint32_t AEleve) const;
    TCardinalDynArray PresencesRepasDeLEleve(uint32_t AEleve) const;
    // The rows of ADate's whole day, by pupil.
    TCardinalDynArray PresencesRepasDuJour(double ADate) const;

private:
    TXiEleve &FEleves;
    TIndexComparaison<TypePresenceEleveRepas> *FIndexDateEleve; // unique
    TIndexComparaison<TypePresenceEleveRepas> *FIndexEleve;
};
