#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

struct IErreur;
class TBaseViVur;

// A folder of a lost progression is deleted.
class TVerificateurDossierProgression_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurDossierProgression_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The root folders without order.
class TVerificateurDossierProgression : public TVerificateurDossierProgression_Base {
    TAV_CLASSE(TVerificateurDossierProgression, TVerificateurDossierProgression_Base)
public:
    using TVerificateurDossierProgression_Base::TVerificateurDossierProgression_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    static void VerifierDossierProgressionRacineOrdreNonAssigne(TBaseViVur &ABase,
                                                                TPtr<IErreur> &AResultat);
};

// A root folder of order 0 takes the order after its progression's last folder.
class TVerificateurDossierProgressionRacineOrdreNonAssigne : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurDossierProgressionRacineOrdreNonAssigne, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
