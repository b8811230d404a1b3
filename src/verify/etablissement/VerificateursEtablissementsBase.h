#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The establishment bases: the base has a main establishment; the establishments and tracks
// only repair their references.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurEtablissementBase)
class TVerificateurEtablissementBase : public TVerificateurEtablissementBase_Base {
    TAV_CLASSE(TVerificateurEtablissementBase, TVerificateurEtablissementBase_Base)
public:
    using TVerificateurEtablissementBase_Base::TVerificateurEtablissementBase_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// Every row fails while no row is the main one; the only row of the table is promoted,
// several are left to the user (each reported at each test).
class TVerificateurPresenceEtablissementPrincipal : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurPresenceEtablissementPrincipal, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

TAV_VERIFICATEUR_REFERENCES(TVerificateurEtablissement)
TAV_VERIFICATEUR_REFERENCES(TVerificateurFiliere)
