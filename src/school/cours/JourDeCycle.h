#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/DemiJournee.h"

#include <QString>
#include <cstdint>

// One day of the cycle the timetable repeats over, keyed by its place in the cycle.
struct TypeJourDeCycle {
    uint32_t Ident;
    int32_t Indice; // unique
    bool ConcerneParDemiPension;
    TypeSetDemiJournee DemiJourneesLibres;
    bool IgnorePourJoursLibres; // left out when free days are computed
    QString NomAffiche;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeJourDeCycle, TAV_CHAMP(Ident), TAV_CHAMP(Indice),
                             TAV_CHAMP(ConcerneParDemiPension), TAV_CHAMP(DemiJourneesLibres),
                             TAV_CHAMP(IgnorePourJoursLibres), TAV_CHAMP(NomAffiche))

class TXiJourDeCycle_Base : public TXiClientServeur<TypeJourDeCycle> {
    TAV_CLASSE_XI(TXiJourDeCycle_Base, TXiClientServeur_)
public:
    TXiJourDeCycle_Base();

protected:
    TIndexComparaison<TypeJourDeCycle> *FIndexIndice;
};

// The queries take a day's index in the cycle; an index no day has answers false.
class TXiJourDeCycle : public TXiJourDeCycle_Base {
    TAV_CLASSE_XI(TXiJourDeCycle, TXiJourDeCycle_Base)
public:
    // 0 when no day has that index.
    uint32_t NumeroDIndice(int32_t AIndice) const;
    // -1 for a missing row, since 0 is a day's index.
    int32_t IndiceDeNumero(uint32_t ANumero) const;
    bool ConcerneParDemiPension(int32_t AIndice) const;
    bool EstDemiJourneeLibre(TypeDemiJournee ADemiJournee, int32_t AIndice) const;
    bool IgnorePourJoursLibres(int32_t AIndice) const;
    TypeEnsembleInteger IndicesDemiPension() const;
    TypeEnsembleInteger IndicesIgnoresPourJoursLibres() const;
    // Emptied first; then each day's index in the set of each of its free half-days.
    void DemiJourneesLibresParIndice(TypeDemiJoursLibres &ADemiJoursLibres) const;

private:
    const TypeJourDeCycle *JourDIndice(int32_t AIndice) const {
        return Get(NumeroDIndice(AIndice));
    }
    TypeEnsembleInteger IndicesOu(bool TypeJourDeCycle::*AChamp) const;
};
