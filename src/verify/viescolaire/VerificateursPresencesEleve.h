#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The pupils' presences in courses: a presence copies its course (subject, a room of the
// course that week, the course's place, week and length) and is rebuilt from it when it
// does not; its course exists and is held that week. A meal presence stands only while one
// of the pupil's class, groups or class parts is away at meal time.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurPresenceEleve)
class TVerificateurPresenceEleve : public TVerificateurPresenceEleve_Base {
    TAV_CLASSE(TVerificateurPresenceEleve, TVerificateurPresenceEleve_Base)
public:
    using TVerificateurPresenceEleve_Base::TVerificateurPresenceEleve_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The presence's course exists; reported only.
class TVerificateurExistanceCours : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurExistanceCours, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// The presence agrees with its course; rebuilt from the course, or kept as it was when the
// service refuses the rebuild.
class TVerificateurConcordanceCours : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurConcordanceCours, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// The course is held as planned that week, public holidays apart; reported only.
class TVerificateurSurCoursAnnule : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurSurCoursAnnule, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurPresenceEleveRepas)
class TVerificateurPresenceEleveRepas : public TVerificateurPresenceEleveRepas_Base {
    TAV_CLASSE(TVerificateurPresenceEleveRepas, TVerificateurPresenceEleveRepas_Base)
public:
    using TVerificateurPresenceEleveRepas_Base::TVerificateurPresenceEleveRepas_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A meal presence without the absence that makes the pupil stay is deleted.
class TVerificateurAtrticlesOrphelins : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurAtrticlesOrphelins, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
