/*
 * Stores the dated periods of internship sessions and answers date questions about one session
 * from two indexes that both lead with NumeroSession. One orders a session's periods by start, the
 * other by descending end, so the first match in each gives the earliest start or the latest end
 * without a scan. The base constructor creates both indexes, and the derived class's queries
 * search them and read rows through Get.
 */
#include "school/stages/DatesSession.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiDatesSession_Base::TXiDatesSession_Base(TXiSessionDeStage &ASessions)
    : TXiClientServeur(u"TXiDatesSession"_s), FSessions(ASessions) {
    FIndexSessionDebut = CreerIndex(false, {u"NumeroSession"_s, u"DateDebut"_s});
    FIndexSessionFinDecroissante = CreerIndex(false, {u"NumeroSession"_s, u"!DateFin"_s});
    Referencements().ProposerIndex(*FIndexSessionDebut);
}

void TXiDatesSession_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroSession"_s}, &FSessions, false);
}

TCardinalDynArray TXiDatesSession::NumerosDatesDeSession(uint32_t ASession) const {
    // The final 1 limits the match to NumeroSession, the first index column; DateFin then just
    // sets the order.
    return NumerosDeChamp(*FIndexSessionFinDecroissante, &TypeDatesSession::NumeroSession, ASession,
                          1);
}

std::pair<TDateTime, TDateTime> TXiDatesSession::BornesDeSession(uint32_t ASession) const {
    std::pair<TDateTime, TDateTime> r{0, 0};
    for (const uint32_t n : NumerosDatesDeSession(ASession)) {
        const TypeDatesSession *ligne = Get(n);
        if (!ligne) continue;
        // 0 marks a bound not set yet; without this test the minimum would stay at 0. Periods 5 to
        // 10 and 8 to 20 give (5, 20).
        r.first = r.first == 0 ? ligne->DateDebut : std::min(r.first, ligne->DateDebut);
        r.second = r.second == 0 ? ligne->DateFin : std::max(r.second, ligne->DateFin);
    }
    return r;
}

TDateTime TXiDatesSession::PremiereDateDebutDeSession(uint32_t ASession) const {
    return ChampOu(
        Get(NumeroDeChamp(*FIndexSessionDebut, &TypeDatesSession::NumeroSession, ASession, 1)),
        &TypeDatesSession::DateDebut);
}

TDateTime TXiDatesSession::DerniereDateFinDeSession(uint32_t ASession) const {
    return ChampOu(Get(NumeroDeChamp(*FIndexSessionFinDecroissante,
                                     &TypeDatesSession::NumeroSession, ASession, 1)),
                   &TypeDatesSession::DateFin);
}
