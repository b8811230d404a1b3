#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>

struct IErreur;
class TBaseViVur;

// The teachers' attached documents: a lost file or teacher takes the document; then the
// linked file's genre, and the documents no homework-book element names.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurDocumentJoint)
class TVerificateurDocumentJoint : public TVerificateurDocumentJoint_Base {
    TAV_CLASSE(TVerificateurDocumentJoint, TVerificateurDocumentJoint_Base)
public:
    using TVerificateurDocumentJoint_Base::TVerificateurDocumentJoint_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    static void VerifierGenreFichierExterneAssocieAuDocumentJoint(TBaseViVur &ABase,
                                                                  TPtr<IErreur> &AResultat);
};

// The establishment's attached documents: a lost file takes the document, a lost owner
// becomes the connected user's staff member; then the linked file's genre.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurDocJointEtablissement)
class TVerificateurDocJointEtablissement : public TVerificateurDocJointEtablissement_Base {
    TAV_CLASSE(TVerificateurDocJointEtablissement, TVerificateurDocJointEtablissement_Base)
public:
    using TVerificateurDocJointEtablissement_Base::TVerificateurDocJointEtablissement_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    static void VerifierGenreFichierExterneAssocieAuDocJointEtablissement(TBaseViVur &ABase,
                                                                          TPtr<IErreur> &AResultat);
};

// A document linked to a file of another genre is detached from it (the file stays, its
// other owner keeps it) and deleted. URL, cloud and kiosk links are not tested.
class TVerificateurGenreFichierExterneDeDocumentJoint : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurGenreFichierExterneDeDocumentJoint, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
class TVerificateurGenreFichierExterneDeDocJointEtablissement : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurGenreFichierExterneDeDocJointEtablissement, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// The teachers' documents no homework-book element names, deleted in one call.
class TVerificateurRelationTAFExiste : public TVerificationTable {
    TAV_CLASSE(TVerificateurRelationTAFExiste, TVerificationTable)
public:
    TAV_VERIFICATION_TABLE_TESTER_CORRIGER

private:
    // Ascending.
    TCardinalDynArray FOrphelins;
};
