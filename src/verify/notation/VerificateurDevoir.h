#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>

struct IErreur;
class TBaseViVur;

// A lost service or corrected copy deletes the homework; a lost kiosk run or evaluation
// becomes 0.
class TVerificateurDevoir_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurDevoir_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The missing service links twice (the second on what the first left), then the scale.
class TVerificateurDevoir : public TVerificateurDevoir_Base {
    TAV_CLASSE(TVerificateurDevoir, TVerificateurDevoir_Base)
public:
    using TVerificateurDevoir_Base::TVerificateurDevoir_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // One check alone over the whole table, with corrections; its report beneath AResultat.
    static void VerifierServiceDeDevoir(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
    static void VerifierRelationDevoirServiceDeDevoir(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

// The services a homework must be linked to: the sub-services of a subject service without
// class, else its own service. The missing ones are created in the class's first period.
class TVerificateurRelationsDevoirServiceDeDevoir : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurRelationsDevoirServiceDeDevoir, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    TCardinalDynArray FManquants;
};

// A homework whose service is gone takes the first of its linked services whose resource
// holds every marked pupil on the homework's date; without one it is deleted.
class TVerificateurServiceDeDevoir : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurServiceDeDevoir, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    uint32_t ServiceQualifie(uint32_t ADevoir) const;
};

// A scale of 0 becomes 20.
class TVerificateurBaremeDevoir : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurBaremeDevoir, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// The top of a service: 0 when it or its father is missing; else the father's father when
// the father is not its own, else the father.
uint32_t ServiceRacineVerifie(const TBaseViVur &ABase, uint32_t AService);
