#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "school/notation/RelationPeriodeNotationService.h"

#include "data/verification/VerificateurTable.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <QList>

#include <cstdint>

struct IErreur;
class TBaseViVur;

// A lost attachment or grouping subject becomes 0; a lost subject, teacher, class or group
// deletes the service.
class TVerificateurService_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurService_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The teaching services: the shape of their trees (fathers, class parts, co-teaching,
// sub-subjects, attachments), their grading periods and their meta-subject links.
class TVerificateurService : public TVerificateurService_Base {
    TAV_CLASSE(TVerificateurService, TVerificateurService_Base)
public:
    using TVerificateurService_Base::TVerificateurService_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // One check alone over the whole table, with corrections; its report beneath AResultat.
    static void VerifierClasseDeServicePartie(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
    static void VerifierPeriodeNotationActive(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
    static void VerifierProfesseurDeService(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
    static void VerifierRelationPeriodeNotationService(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
    static void VerifierRelationProfMetaMatiere(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
    static void VerifierServicePereDeService(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
    static void VerifierServicesPartiesDeServiceEnGroupe(TBaseViVur &ABase,
                                                         TPtr<IErreur> &AResultat);
    static void VerifierSousMatiereDeSousService(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

// A class service's teacher is live: a lost one becomes the class's first principal teacher
// in name order, else the teacher not yet designated.
class TVerificateurProfesseurDeService : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurProfesseurDeService, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// A whole class or group subject service is its own father; a class part's father is the
// group's service of its subject, genre and teacher; a sub-service's father is the subject
// service of its class or group. Only one level is read, so a damaged chain cannot be walked
// without end: a father that is itself a part or sub-service is the fault.
class TVerificateurServicePereDeService : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurServicePereDeService, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    bool FPereACreer = false;
    uint32_t FIdentPere = 0;
};

// A class part's class is one of its group's classes; else the part is deleted.
class TVerificateurClasseDeServicePartie : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurClasseDeServicePartie, TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// The level of a class's subject service is linked to the subject's meta-subject.
class TVerificateurExistenceRelationNiveauMetaMatiereDeService : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurExistenceRelationNiveauMetaMatiereDeService, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// A co-taught subject service has sub-services of several teachers, its own among them.
class TVerificateurCoEnseignementDeService : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCoEnseignementDeService, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    TypeEnsembleCardinal FProfesseurs;
    bool FProfesseurSansSousService = false;
    bool FPlusieursProfesseurs = true;
};

// A whole-group service has a class part for each class of its group.
class TVerificateurServicesPartiesDeServiceEnGroupe : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurServicesPartiesDeServiceEnGroupe, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    TypeEnsembleCardinal FClasses;
};

// A sub-service's sub-subject belongs to its father's subject.
class TVerificateurMatiereMereDeSousService : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurMatiereMereDeSousService, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    uint32_t FMatierePere = 0;
};

// A whole-group service's class parts have its teacher.
class TVerificateurProfesseurServicesPartiesDeServiceEnGroupe : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurProfesseurServicesPartiesDeServiceEnGroupe, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// A sub-service's periods are its top service's, active where its own are; a co-taught
// service's active periods are active in its sub-services. One missing period of the top
// is made per correction, the others at later runs.
class TVerificateurPeriodeNotationDeSousService : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurPeriodeNotationDeSousService, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    QList<TypeRelationPeriodeNotationService> FACreer;
    TypeEnsembleCardinal FAActiver;
};

// Only a class part is attached, and to a whole-class subject service.
class TVerificateurServiceDeRattachement : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurServiceDeRattachement, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// The teacher of a service with marked homework is linked to its meta-subject at each of
// its levels.
class TVerificateurRelationProfMetaMatiereDeService : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurRelationProfMetaMatiereDeService, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    TypeEnsembleCardinal FNiveaux;
    uint32_t FMetaMatiere = 0;
    uint32_t FProfesseur = 0;
};

// A service other than a class part has its year row and a row in every grading period;
// only its unit correction runs it.
class TVerificateurServicePeriodeNotationManquante : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurServicePeriodeNotationManquante, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    TypeEnsembleCardinal FPeriodes;
};
