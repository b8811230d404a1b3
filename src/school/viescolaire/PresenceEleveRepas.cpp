/*
 * Holds the meal presences of pupils, one row for a date and pupil, and finds them by that pair,
 * by pupil or by day. The day search uses the index led by the date, the pupil search its own
 * index.
 */
#include "school/viescolaire/PresenceEleveRepas.h"

#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/tables/TableEcole.h"

#include <cmath>

using namespace Qt::StringLiterals;

TXiPresenceEleveRepas::TXiPresenceEleveRepas(TXiEleve &AEleves)
    : TXiClientServeur(u"TXiPresenceEleveRepas"_s), FEleves(AEleves) {
    // Unique on the pair; the date leads so that the rows of one day are neighbours, sorted by
    // pupil.
    FIndexDateEleve = CreerIndex(true, {u"Date"_s, u"NumeroEleve"_s});
    FIndexEleve = CreerIndex(false, {u"NumeroEleve"_s});
    Referencements().ProposerIndex(*FIndexEleve);
}

void TXiPresenceEleveRepas::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
}

uint32_t TXiPresenceEleveRepas::PresenceRepasDeLEleveALaDate(double ADate, uint32_t AEleve) const {
    TypePresenceEleveRepas cle{};
    // Used as given: unlike PresencesRepasDuJour, no time of day is cut off here.
    cle.Date = ADate;
    cle.NumeroEleve = AEleve;
    return FIndexDateEleve->NumeroDeCle(&cle);
}

TCardinalDynArray TXiPresenceEleveRepas::PresencesRepasDeLEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleve, &TypePresenceEleveRepas::NumeroEleve, AEleve);
}

TCardinalDynArray TXiPresenceEleveRepas::PresencesRepasDuJour(double ADate) const {
    TypePresenceEleveRepas cle{};
    cle.Date = std::trunc(ADate);
    const double lendemain = cle.Date + 1;
    TCardinalDynArray resultat;
    TParcoursIndex p;
    // The walk starts at the first row of the day and goes on until the next midnight, excluded.
    // An ADate of 45000.6 reads from 45000 up to, but not including, 45001.
    p.InitSurCle(*FIndexDateEleve, &cle, 1);
    while (p.Suivant() && Get(p.Numero)->Date < lendemain) resultat.append(p.Numero);
    return resultat;
}
