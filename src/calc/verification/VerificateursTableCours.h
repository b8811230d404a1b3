#pragma once

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificationUnitaire.h"

#include "core/conteneurs/Domaine.h"

#include <cstdint>

class TBaseViVur;

// The correction by deletion shared by several course checks: a council course takes its
// class council with it (the council service deletes both), any other course is deleted by
// the course service. A refusal leaves the course in the base, reported again next time.
class TVerificationCoursCorrectionSuppression : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificationCoursCorrectionSuppression, TVerificationArticleVuz)
public:
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                  TOptionsVerificationArticle &AOptions) override;
};

// Deletes a course through the services as the correction above does; the text of what was
// done, or of the refusal.
QString SupprimerCoursVerification(TBaseViVur &ABase, uint32_t ANumeroCours);

// Cycles that are both week A and week B. The correction leaves them in week A only, in a
// transaction that is abandoned when the frequency service would unplace courses.
class TVerificateurDomaineFrequence : public TVerificationTable {
    TAV_CLASSE(TVerificateurDomaineFrequence, TVerificationTable)
public:
    void Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) override;
    void Corriger(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) override;

    TypeDomaine DomaineCommun() const { return FDomaineCommun; }

private:
    TBaseViVur &Base() const;
    TypeDomaine FDomaineCommun;
};
