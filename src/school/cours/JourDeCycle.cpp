/*
 * Answers questions about the days of the timetable cycle, mostly by a day's index rather than its
 * row number. A query turns the index into a row number through the unique index on Indice, reads
 * that row, and falls back to a neutral answer when there is none. The methods that build sets
 * walk the whole table instead and gather day indices, not row numbers.
 */
#include "school/cours/JourDeCycle.h"

#include "data/tables/index/ParcoursIndex.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiJourDeCycle_Base::TXiJourDeCycle_Base() : TXiClientServeur(u"TXiJourDeCycle"_s) {
    FIndexIndice = CreerIndex(true, {u"Indice"_s});
}

uint32_t TXiJourDeCycle::NumeroDIndice(int32_t AIndice) const {
    return NumeroDeChamp(*FIndexIndice, &TypeJourDeCycle::Indice, AIndice);
}

int32_t TXiJourDeCycle::IndiceDeNumero(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeJourDeCycle::Indice, -1);
}

bool TXiJourDeCycle::ConcerneParDemiPension(int32_t AIndice) const {
    return ChampOu(JourDIndice(AIndice), &TypeJourDeCycle::ConcerneParDemiPension);
}

bool TXiJourDeCycle::EstDemiJourneeLibre(TypeDemiJournee ADemiJournee, int32_t AIndice) const {
    const TypeJourDeCycle *j = JourDIndice(AIndice);
    return j && j->DemiJourneesLibres.Contient(ADemiJournee);
}

bool TXiJourDeCycle::IgnorePourJoursLibres(int32_t AIndice) const {
    return ChampOu(JourDIndice(AIndice), &TypeJourDeCycle::IgnorePourJoursLibres);
}

// The member pointer picks the flag to test, so both public sets share this one walk. If the flag
// is set on the days of index 2 and 5, the result is {2, 5}.
TypeEnsembleInteger TXiJourDeCycle::IndicesOu(bool TypeJourDeCycle::*AChamp) const {
    TypeEnsembleInteger indices;
    for (TypeIter<TypeJourDeCycle> it(*this); it.MoveNext();)
        if (it.FArticle->Contenu.*AChamp) indices.Add(it.FArticle->Contenu.Indice);
    return indices;
}

TypeEnsembleInteger TXiJourDeCycle::IndicesDemiPension() const {
    return IndicesOu(&TypeJourDeCycle::ConcerneParDemiPension);
}

TypeEnsembleInteger TXiJourDeCycle::IndicesIgnoresPourJoursLibres() const {
    return IndicesOu(&TypeJourDeCycle::IgnorePourJoursLibres);
}

void TXiJourDeCycle::DemiJourneesLibresParIndice(TypeDemiJoursLibres &ADemiJoursLibres) const {
    ADemiJoursLibres.Init();
    for (TypeIter<TypeJourDeCycle> it(*this); it.MoveNext();) {
        // A half-day's ordinal is its slot in FValeur, so a day free both morning and afternoon
        // puts its index in both sets.
        const TypeJourDeCycle &j = it.FArticle->Contenu;
        for (const auto d : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi})
            if (j.DemiJourneesLibres.Contient(d)) ADemiJoursLibres.FValeur[size_t(d)].Add(j.Indice);
    }
}
