#pragma once

#include "data/verification/VerificationUnitaire.h"

#include <cstdint>

class TBaseViVur;

// The article checks of the school tables: the base seen as the school base, and the
// ready-made corrections (delete the article; modify it once, delete it when that did not
// cure it). A check that keeps the inherited correction only reports.
class TVerificationArticleVuz : public TVerificationArticle {
    TAV_CLASSE(TVerificationArticleVuz, TVerificationArticle)
public:
    TBaseViVur *BaseViVur() const;
};

// Deletes the faulty article at once.
class TVerificationArticleVuzCorrectionSuppression : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificationArticleVuzCorrectionSuppression, TVerificationArticleVuz)
public:
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                  TOptionsVerificationArticle &AOptions) override;
};

// On the first correction of an article, CorrigerArticleNumero repairs a copy of its record,
// which is written back and tested again; on a later one, or when it answers false, the
// article is deleted.
class TVerificationArticleVuzCorrectionModificationAvecNumero : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificationArticleVuzCorrectionModificationAvecNumero, TVerificationArticleVuz)
public:
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                  TOptionsVerificationArticle &AOptions) override;

protected:
    // ARecord: a copy of the article's record, of the table's record type.
    virtual bool CorrigerArticleNumero(void *ARecord, uint32_t ANumero) = 0;
};

// For the checks that can always repair the record in place.
class TVerificationArticleVuzCorrectionModification
    : public TVerificationArticleVuzCorrectionModificationAvecNumero {
    TAV_CLASSE(TVerificationArticleVuzCorrectionModification,
               TVerificationArticleVuzCorrectionModificationAvecNumero)
protected:
    bool CorrigerArticleNumero(void *ARecord, uint32_t ANumero) final;
    virtual void CorrigerArticle(void *ARecord) = 0;
};
