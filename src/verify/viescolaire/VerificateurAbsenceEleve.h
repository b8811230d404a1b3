#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include "core/conteneurs/TableauxDynamiques.h"

#include <QHash>
#include <QSet>

#include <cstdint>

struct IErreur;
class TBaseViVur;

// The reference correctors of the pupils' absences: a lost pupil takes the absence with it,
// a lost reason becomes the reason not yet known, the other lost references 0.
class TVerificateurAbsenceEleve_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurAbsenceEleve_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The correctors, then the follow-up, overlap and year-bound checks, in that order.
class TVerificateurAbsenceEleve : public TVerificateurAbsenceEleve_Base {
    TAV_CLASSE(TVerificateurAbsenceEleve, TVerificateurAbsenceEleve_Base)
public:
    using TVerificateurAbsenceEleve_Base::TVerificateurAbsenceEleve_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The overlap check alone, with corrections, over every absence; its report beneath
    // AResultat.
    static void VerifierChevauchementAbsence(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

// Every absence has its own follow-up (kind absence, no medium); a missing one is created
// through the follow-up service and the absence tested again.
class TVerificateurSuivisDAbsenceEleve : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurSuivisDAbsenceEleve, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// Absences of one pupil that overlap, followed as a chain from the first: the first is
// extended to the latest end found and the others deleted. The walk is one of the table's
// (pupil, start) index from the tested absence, so a run costs the sort the index keeps,
// not a test of every pair.
class TVerificateurChevauchementAbsenceEleve : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurChevauchementAbsenceEleve, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

    struct TChaine {
        uint32_t Fin = 0;
        TCardinalDynArray Absences;
    };
    // What Tester found, kept for Corriger: the absences of the last chain (sound when
    // tested: they go with the correction of its first), and the chain under its first.
    const QSet<uint32_t> &Trouvees() const { return FTrouvees; }
    const QHash<uint32_t, TChaine> &Chaines() const { return FChaines; }

private:
    QSet<uint32_t> FTrouvees;
    QHash<uint32_t, TChaine> FChaines;
};

// Absences outside the school year (an open absence's end excepted), reported with the
// pupil's name and "?" for each bound outside; the correction deletes the absence through
// its service. The bounds are read at each test: the year may change between two runs.
class TVerificateurBornesAbsenceEleve : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurBornesAbsenceEleve, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
