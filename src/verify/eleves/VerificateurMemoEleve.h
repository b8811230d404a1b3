#pragma once

#include "verify/tables/PaireVerificateurReferences.h"

#include "data/verification/CorrecteurArticle.h"

// A pupil memo whose author is lost keeps its text and gets the administration as author.
class TCorrecteurAuteurMemoEleve : public TCorrecteurArticle {
    TAV_CLASSE(TCorrecteurAuteurMemoEleve, TCorrecteurArticle)
public:
    TCorrecteurAuteurMemoEleve() : TCorrecteurArticle(QStringLiteral("NumeroIndividu")) {}
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) override;
};

TAV_VERIFICATEUR_REFERENCES(TVerificateurMemoEleve)
