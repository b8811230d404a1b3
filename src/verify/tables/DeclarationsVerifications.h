#pragma once

#include "data/verification/VerificationUnitaire.h"

// The overrides every article check of the table verifiers declares: the test, and the
// correction when the check writes its own.
#define TAV_VERIFICATION_ARTICLE_TESTER                                                            \
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions)   \
        override;
#define TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER                                                   \
    TAV_VERIFICATION_ARTICLE_TESTER                                                                \
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) \
        override;
// The same for a check of the whole table.
#define TAV_VERIFICATION_TABLE_TESTER_CORRIGER                                                     \
    void Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) override;           \
    void Corriger(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) override;
