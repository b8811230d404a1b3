#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/CorrecteurArticle.h"

#include "core/conteneurs/EnsembleCardinal.h"

// The establishment bases: a lost establishment is replaced by a new empty one, a lost
// default header by the header table's default; the base has a main establishment. The
// establishments, tracks and report layouts only repair their references.
class TVerificateurEtablissementBase_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurEtablissementBase_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};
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
TAV_VERIFICATEUR_REFERENCES(TVerificateurMaquetteReleve)

// A lost establishment: a new empty one, given to the row through the services; a refusal
// becomes the corrector's "impossible" text and changes nothing.
class TCorrecteurEtablissementDEtablissementBase : public TCorrecteurArticle {
    TAV_CLASSE(TCorrecteurEtablissementDEtablissementBase, TCorrecteurArticle)
public:
    TCorrecteurEtablissementDEtablissementBase();
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) override;
};

// The export settings: one kept per establishment base, task and non-exempt partner group.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurExportationParEtablissement)
class TVerificateurExportationParEtablissement
    : public TVerificateurExportationParEtablissement_Base {
    TAV_CLASSE(TVerificateurExportationParEtablissement,
               TVerificateurExportationParEtablissement_Base)
public:
    using TVerificateurExportationParEtablissement_Base::
        TVerificateurExportationParEtablissement_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// Per establishment base and task (manual, then automatic), the settings of the partners not
// exempt: the active one of the highest partner stays, the others are deleted.
class TVerificateurDoublonParEtablissement : public TVerificationTable {
    TAV_CLASSE(TVerificateurDoublonParEtablissement, TVerificationTable)
public:
    TAV_VERIFICATION_TABLE_TESTER_CORRIGER

private:
    TypeEnsembleCardinal FASupprimer;
};
