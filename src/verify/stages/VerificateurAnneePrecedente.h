#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include <QString>

struct IErreur;
class TBaseViVur;

// The previous school years: no reference corrector, one check of the label.
class TVerificateurAnneePrecedente : public TVerificateurTable {
    TAV_CLASSE(TVerificateurAnneePrecedente, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The label check alone, with corrections, over every year; its report beneath AResultat.
    static void VerifierConcordanceLibelleAnnee(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

// A year's label is "<first year>-<last year>" of its dates. The correction writes the row
// again under that label through the service (deleted, then created from the changed row);
// a label another year already holds is refused before the deletion, which would otherwise
// lose the row.
class TVerificateurLibelleAnneePrecedente : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurLibelleAnneePrecedente, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

    // The label Tester expected, for Corriger: empty when the row was missing or sound.
    const QString &LibelleAttendu() const { return FLibelleAttendu; }

private:
    QString FLibelleAttendu;
};
