#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/conseils/PrioriteCoursGenant.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"

#include <cstdint>

// The user's decision on a course that hinders a session: one row per (session, course).
struct TypeCoursGenantSession {
    uint32_t Ident;
    uint32_t NumeroSession; // required
    uint32_t NumeroCours;   // required
    TypePrioriteCoursGenant Priorite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCoursGenantSession, TAV_CHAMP(Ident), TAV_CHAMP(NumeroSession),
                             TAV_CHAMP(NumeroCours), TAV_CHAMP(Priorite))

class TXiCoursGenantSession_Base : public TXiClientServeur<TypeCoursGenantSession> {
    TAV_CLASSE_XI(TXiCoursGenantSession_Base, TXiClientServeur_)
public:
    TXiCoursGenantSession_Base(TXiCours &ACours, TXiSessionConseil &ASessions);

    void DeclarerReferencements() override;

protected:
    TXiCours &FCours;
    TXiSessionConseil &FSessions;
    TIndexComparaison<TypeCoursGenantSession> *FIndexSessionCours;
    TIndexComparaison<TypeCoursGenantSession> *FIndexCoursSession;
    TIndexComparaison<TypeCoursGenantSession> *FIndexSessionPriorite;
};

class TXiCoursGenantSession : public TXiCoursGenantSession_Base {
    TAV_CLASSE_XI(TXiCoursGenantSession, TXiCoursGenantSession_Base)
public:
    using TXiCoursGenantSession_Base::TXiCoursGenantSession_Base;

    uint32_t CoursGenantDe(uint32_t ASession, uint32_t ACours) const;
    // The same row, found through the index by course.
    uint32_t CoursGenantDuCoursDansSession(uint32_t ACours, uint32_t ASession) const;
    // By session.
    TCardinalDynArray CoursGenantsDuCours(uint32_t ACours) const;
    // By priority (pcgObligatoire first), then by course.
    TCardinalDynArray CoursGenantsDeLaSession(uint32_t ASession) const;
};
