#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include "core/conteneurs/TableauxDynamiques.h"

struct IErreur;
class TBaseViVur;

// The homework declares no corrector of its own.
class TVerificateurTravailAFaire_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurTravailAFaire_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
};

// Homework outside the year, then homework shared by several entries or folders.
class TVerificateurTravailAFaire : public TVerificateurTravailAFaire_Base {
    TAV_CLASSE(TVerificateurTravailAFaire, TVerificateurTravailAFaire_Base)
public:
    using TVerificateurTravailAFaire_Base::TVerificateurTravailAFaire_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The year check alone, with corrections, over every homework; its report beneath
    // AResultat.
    static void VerifierTravauxAFaireHorsAnnee(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

// Homework dated outside the school year (read at each test) and set in a homework-book
// entry is deleted with its external files. Homework of no entry is left.
class TVerificateurTravailDansAnneeScolaire : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurTravailDansAnneeScolaire, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// Homework belongs to one place only, an entry or a progression folder: the entry relation of
// the lowest number is kept (else the folder relation of the lowest number), the other
// relations go, and an entry left with nothing goes with its relation.
class TVerificateurTAFPartage : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurTAFPartage, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    // The homework's entry relations and folder relations, ascending, as the test found them.
    TCardinalDynArray FRelationsCDT, FRelationsDossiers;
};
