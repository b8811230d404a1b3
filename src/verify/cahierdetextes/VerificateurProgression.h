/*
 * Declares the progression verifier with its two checks, and the verifiers of the tables that have
 * references to repair and nothing more. The progression verifier is built in two layers: a macro
 * makes the base that holds the reference corrections, and the class below adds the checks to it.
 * Each check is a class of its own that receives one progression number at a time.
 */
#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The teaching progressions: seen by a teacher, deleted otherwise, and owned, all their
// teachers made owners otherwise. The tables of the homework book's links, questionnaires,
// digital textbooks, messages, lists, kiosk preferences and published web variables only
// repair their references.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurProgression)
class TVerificateurProgression : public TVerificateurProgression_Base {
    TAV_CLASSE(TVerificateurProgression, TVerificateurProgression_Base)
public:
    using TVerificateurProgression_Base::TVerificateurProgression_Base;
    void Initialiser() override;
    // An override must call the base version, which declares the reference corrections.
    void AjouterVerificateurs() override;
};

// Declares a test and no correction, because the parent class supplies it by deleting the record.
class TVerificateurProgressionRelationProfManquante
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurProgressionRelationProfManquante,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// Has its own correction, since a progression without an owner is repaired and not deleted.
class TVerificateurProgressionProprietaireManquant : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurProgressionProprietaireManquant, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// Each line declares a whole class, whose body comes from the matching
// TAV_CORPS_VERIFICATEUR_REFERENCES entry with the same name.
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationDossierProgression)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationDossierProgressionElement)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationCahierDeTexteElement)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationDocumentJointTAF)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationDemandeTravauxDocJointEtablissement)
TAV_VERIFICATEUR_REFERENCES(TVerificateurQCM)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationExecutionQCMRepondant)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationIManuelProprietaire)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationIManuelRessource)
TAV_VERIFICATEUR_REFERENCES(TVerificateurPossessionMessage)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationEtiquettePossessionMessage)
TAV_VERIFICATEUR_REFERENCES(TVerificateurPostit)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationListeDiffusionEntite)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationListeDiffusionIndividu)
TAV_VERIFICATEUR_REFERENCES(TVerificateurPreferenceRessourceKiosque)
TAV_VERIFICATEUR_REFERENCES(TVerificateurPublicationSurInternet)
