/*
 * Holds the infirmary visits and answers questions about them by pupil, companion, outcome, type
 * or date. The base class builds the indexes and declares the links to the other tables; the
 * derived class only reads through them. Searches over time walk an index sorted by HeureDepart
 * and stop at the first row past the bound, so they depend on that order. Days are compared by
 * cutting the time off a TDateTime, whose whole part is the day.
 */
#include "school/viescolaire/PassageInfirmerie.h"

#include "core/dates/Calendrier.h"
#include "core/dates/DateHeure.h"
#include "school/tables/TableEcole.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// 23:59:59.999 as a fraction of the day.
constexpr TDateTime FinDuJourPassages = (86400000.0 - 1) / 86400000.0;
} // namespace

TXiPassageInfirmerie_Base::TXiPassageInfirmerie_Base(TXiEleve &AEleves,
                                                     TXiIssueInterventionInfirmerie &AIssues,
                                                     TXiTypeInterventionInfirmerie &ATypes)
    : TXiClientServeur(u"TXiPassageInfirmerie"_s), FEleves(AEleves), FIssues(AIssues),
      FTypes(ATypes) {
    // Unique, so a pupil cannot have two visits that begin at the same instant. With the pupil
    // first and the start second, it serves both the exact search and the list of a pupil's visits
    // by start.
    FIndexEleveDepart = CreerIndex(true, {u"NumeroEleve"_s, u"HeureDepart"_s});
    FIndexDepart = CreerIndex(false, {u"HeureDepart"_s});
    FIndexConfidentielEleveDepart =
        CreerIndex(false, {u"Confidentiel"_s, u"NumeroEleve"_s, u"HeureDepart"_s});
    FIndexConfidentielDepart = CreerIndex(false, {u"Confidentiel"_s, u"HeureDepart"_s});
    FIndexAccompagnateur = CreerIndex(false, {u"NumeroAccompagnateur"_s});
    FIndexIssue = CreerIndex(false, {u"NumeroIssueIntervention"_s});
    FIndexType = CreerIndex(false, {u"NumeroTypeIntervention"_s});
    // The four indexes offered here are those led by a reference field; the ones led by
    // HeureDepart or Confidentiel are not.
    Referencements().ProposerIndex(*FIndexEleveDepart);
    Referencements().ProposerIndex(*FIndexAccompagnateur);
    Referencements().ProposerIndex(*FIndexIssue);
    Referencements().ProposerIndex(*FIndexType);
}

void TXiPassageInfirmerie_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The pupil table is referenced twice, as companion and as visitor. The last argument is false
    // for NumeroEleve alone, the one link of the four that may not be 0.
    DeclarerReferencement({u"NumeroAccompagnateur"_s}, &FEleves, true);
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroIssueIntervention"_s}, &FIssues, true);
    DeclarerReferencement({u"NumeroTypeIntervention"_s}, &FTypes, true);
}

void TXiPassageInfirmerie::ValeursParDefautDe(TypePassageInfirmerie &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.CommentaireConfidentiel = false;
    ARecord.PublicationWeb = false;
    ARecord.Confidentiel = false;
}

// The start is matched exactly, time of day included; a value rounded differently from the stored
// one finds nothing.
uint32_t TXiPassageInfirmerie::PassageDeEleveA(uint32_t AEleve, TDateTime ADepart) const {
    TypePassageInfirmerie cle{};
    cle.NumeroEleve = AEleve;
    cle.HeureDepart = ADepart;
    return FIndexEleveDepart->NumeroDeCle(&cle);
}

TCardinalDynArray TXiPassageInfirmerie::PassagesDeEleve(uint32_t AEleve) const {
    // The final 1 restricts the key to its first field, the pupil, so the rows come in HeureDepart
    // order. PassagesDeEleveEntre and PassagesDeEleveLeJour rely on this to stop early.
    return NumerosDeChamp(*FIndexEleveDepart, &TypePassageInfirmerie::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiPassageInfirmerie::PassagesAccompagnes(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexAccompagnateur, &TypePassageInfirmerie::NumeroAccompagnateur,
                          AEleve);
}

TCardinalDynArray TXiPassageInfirmerie::PassagesDeIssue(uint32_t AIssue) const {
    return NumerosDeChamp(*FIndexIssue, &TypePassageInfirmerie::NumeroIssueIntervention, AIssue);
}

TCardinalDynArray TXiPassageInfirmerie::PassagesDeType(uint32_t AType) const {
    return NumerosDeChamp(*FIndexType, &TypePassageInfirmerie::NumeroTypeIntervention, AType);
}

uint32_t TXiPassageInfirmerie::EleveDuPassage(uint32_t APassage) const {
    return ChampOu(Get(APassage), &TypePassageInfirmerie::NumeroEleve);
}

TDateTime TXiPassageInfirmerie::HeureDepartDuPassage(uint32_t APassage) const {
    return ChampOu(Get(APassage), &TypePassageInfirmerie::HeureDepart);
}

TypeListeCardinal TXiPassageInfirmerie::PassagesDeEleveEntre(uint32_t AEleve, TDateTime ADebut,
                                                             TDateTime AFin) const {
    TypeListeCardinal r;
    for (const uint32_t n : PassagesDeEleve(AEleve)) {
        const TypePassageInfirmerie *p = Get(n);
        // The visits come by start, so once one begins at AFin or later, so do the rest.
        if (p->HeureDepart >= AFin) break;
        // For a span from 10:00 to 11:00, a visit from 9:30 to 10:00 is left out, one from 9:30 to
        // 10:15 is kept, and one starting at 11:00 has already ended the loop. The return times
        // follow no order, hence a test on each row instead of a second stop.
        if (p->HeureRetour > ADebut) r.Add(n);
    }
    return r;
}

TCardinalDynArray TXiPassageInfirmerie::PassagesDeEleveLeJour(uint32_t AEleve,
                                                              TDateTime ADate) const {
    const TDateTime jour = std::trunc(ADate);
    TCardinalDynArray r;
    for (const uint32_t n : PassagesDeEleve(AEleve)) {
        const TDateTime j = std::trunc(Get(n)->HeureDepart);
        // Earlier days are passed over and the first later day ends the walk. With ADate 45000.75,
        // jour is 45000: a start at 45000.3 is kept and one at 45001.1 stops the loop.
        if (j > jour) break;
        if (j == jour) r.append(n);
    }
    return r;
}

TCardinalDynArray TXiPassageInfirmerie::PassagesAvantLe(TDateTime ADate, bool AJourInclus) const {
    const TDateTime jour = std::trunc(ADate);
    TCardinalDynArray r;
    // Index ranks start at 1 and end at Nombre() included; an empty index gives no turn of the
    // loop.
    for (int32_t k = 1; k <= FIndexDepart->Nombre(); ++k) {
        const uint32_t n = FIndexDepart->NumeroDeRang(k);
        const TDateTime j = std::trunc(Get(n)->HeureDepart);
        // For day 45000 with AJourInclus, a start at 45000.9 is kept and 45001.2 stops the walk;
        // without it, the walk already stops at 45000.0.
        if (AJourInclus ? j > jour : j >= jour) break;
        r.append(n);
    }
    return r;
}

TCardinalDynArray TXiPassageInfirmerie::PassagesApresLe(TDateTime ADate, bool AJourInclus) const {
    const TDateTime jour = std::trunc(ADate);
    TCardinalDynArray r;
    // Walks from the latest start backwards, so that only the wanted rows and one more are read.
    // This is also why the result is in decreasing order, unlike PassagesAvantLe.
    for (int32_t k = FIndexDepart->Nombre(); k >= 1; --k) {
        const uint32_t n = FIndexDepart->NumeroDeRang(k);
        const TDateTime j = std::trunc(Get(n)->HeureDepart);
        if (AJourInclus ? j < jour : j <= jour) break;
        r.append(n);
    }
    return r;
}

TCardinalDynArray TXiPassageInfirmerie::PassagesDePlusDUnAn() const {
    // A year back by the calendar: 28 February for a 29th.
    const TDateTime jour = std::trunc(TMethodesCalendrier::AjouterMois(Maintenant(), -12));
    // PassagesAvantLe cuts its bound to the day, so only jour counts. If jour is 45000, a visit
    // started at 44999.8 is returned and one at 45000.3 is not.
    return PassagesAvantLe(jour + FinDuJourPassages, false);
}

bool TXiPassageInfirmerie::HorairesDuPassage(uint32_t APassage, TDateTime &AJour,
                                             TDateTime &ADepart, TDateTime &ARetour) const {
    // Zeroed before the lookup, so that the caller never reads old values when the visit is
    // absent.
    AJour = ADepart = ARetour = 0;
    const TypePassageInfirmerie *p = Get(APassage);
    if (!p) return false;
    AJour = std::trunc(p->HeureDepart);
    ADepart = p->HeureDepart - AJour;
    // The return is cut by its own day, not by AJour. A visit from 45000.9 to 45001.1 gives about
    // 0.9 and 0.1: a return time smaller than the start means that midnight was passed.
    ARetour = p->HeureRetour - std::trunc(p->HeureRetour);
    return true;
}
