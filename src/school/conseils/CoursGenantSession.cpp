/*
 * Stores the priority given to each course that hinders a council session and finds these rows
 * from either side. The same pair of fields is indexed in both orders, so that a search can start
 * from the session or from the course, and a third index sorts a session's rows by priority.
 */
#include "school/conseils/CoursGenantSession.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeCoursGenant = TypeCoursGenantSession;

TXiCoursGenantSession_Base::TXiCoursGenantSession_Base(TXiCours &ACours,
                                                       TXiSessionConseil &ASessions)
    : TXiClientServeur(u"TXiCoursGenantSession"_s), FCours(ACours), FSessions(ASessions) {
    // This index alone enforces one row per session and course; the next one holds the same pairs
    // and need not enforce it again.
    FIndexSessionCours = CreerIndex(true, {u"NumeroSession"_s, u"NumeroCours"_s});
    FIndexCoursSession = CreerIndex(false, {u"NumeroCours"_s, u"NumeroSession"_s});
    FIndexSessionPriorite =
        CreerIndex(false, {u"NumeroSession"_s, u"Priorite"_s, u"NumeroCours"_s});
    Referencements().ProposerIndex(*FIndexSessionCours);
}

void TXiCoursGenantSession_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCours"_s}, &FCours, false);
    DeclarerReferencement({u"NumeroSession"_s}, &FSessions, false);
}

uint32_t TXiCoursGenantSession::CoursGenantDe(uint32_t ASession, uint32_t ACours) const {
    // The priority only completes the record: it is not a field of this index, so a row of any
    // priority is found.
    const TypeCoursGenant cle{0, ASession, ACours, pcgObligatoire};
    return FIndexSessionCours->NumeroDeCle(&cle);
}

uint32_t TXiCoursGenantSession::CoursGenantDuCoursDansSession(uint32_t ACours,
                                                              uint32_t ASession) const {
    const TypeCoursGenant cle{0, ASession, ACours, pcgObligatoire};
    // Ident and priority play no part here either, and the pair being unique, the answer is the
    // same row as CoursGenantDe gives.
    return FIndexCoursSession->NumeroDeCle(&cle);
}

TCardinalDynArray TXiCoursGenantSession::CoursGenantsDuCours(uint32_t ACours) const {
    return NumerosDeChamp(*FIndexCoursSession, &TypeCoursGenant::NumeroCours, ACours, 1);
}

TCardinalDynArray TXiCoursGenantSession::CoursGenantsDeLaSession(uint32_t ASession) const {
    // Comparing the session alone leaves the rest of the index, priority then course, to order the
    // result.
    return NumerosDeChamp(*FIndexSessionPriorite, &TypeCoursGenant::NumeroSession, ASession, 1);
}
