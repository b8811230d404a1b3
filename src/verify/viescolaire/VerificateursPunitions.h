#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "core/conteneurs/TableauxDynamiques.h"

// The punishments: a punishment of a programmable nature has a session, its requested date
// is a whole day in line with its requested place, and only a multiple detention has several
// sessions. Their sessions, the sanctions' scheduling, the incidents' links and the
// school-life documents of pupils only repair their references.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurPunition)
class TVerificateurPunition : public TVerificateurPunition_Base {
    TAV_CLASSE(TVerificateurPunition, TVerificateurPunition_Base)
public:
    using TVerificateurPunition_Base::TVerificateurPunition_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A punishment whose nature is programmable gets a session of the table's defaults.
class TVerificateurProgrammationPunitionDePunition : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurProgrammationPunitionDePunition, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// A punishment asked in a course has a date, a whole day; the date and the requested place
// are completed from each other.
class TVerificateurDateDemandeeDePunition : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurDateDemandeeDePunition, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// A punishment that is no multiple detention keeps its lowest-numbered session only.
class TVerificateurProgrammationMultipleDePunition : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurProgrammationMultipleDePunition, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    // The sessions beyond the first, found by the test for the correction that follows.
    TCardinalDynArray FEnTrop;
};

TAV_VERIFICATEUR_REFERENCES(TVerificateurProgrammationPunition)
TAV_VERIFICATEUR_REFERENCES(TVerificateurProgrammationSanction)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationIncidentActionEnvisagee)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationIncidentFichierExterne)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationIncidentProtagoniste)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationIncidentSanction)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationDocJointEleveEvenementVS)
