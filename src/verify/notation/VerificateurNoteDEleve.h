#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The pupils' marks: a lost pupil or assignment takes the mark; then the pupil was in the
// assignment's class or group at its date.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurNoteDEleve)
class TVerificateurNoteDEleve : public TVerificateurNoteDEleve_Base {
    TAV_CLASSE(TVerificateurNoteDEleve, TVerificateurNoteDEleve_Base)
public:
    using TVerificateurNoteDEleve_Base::TVerificateurNoteDEleve_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The pupil has a class on the assignment's day and belongs, at its very date-time, to the
// resource of the service he is marked through. Only a special mark is deleted: a real one
// stays in the report.
class TVerificateurCoherenceDateDeNoteDEleve : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCoherenceDateDeNoteDEleve, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    // The last test failed on a special mark.
    bool FNoteSpecialeEnErreur = false;
};
