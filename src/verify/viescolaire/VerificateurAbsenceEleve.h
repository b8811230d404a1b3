#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/viescolaire/VerificateurSuiviDAbsence.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include "core/conteneurs/TableauxDynamiques.h"

#include <QHash>
#include <QSet>

#include <cstdint>
#include <utility>
#include <vector>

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

// Every absence has its own follow-up (kind absence, no medium).
class TVerificateurSuivisDAbsenceEleve : public TVerificateurSuiviDAbsenceDeGenre {
    TAV_CLASSE(TVerificateurSuivisDAbsenceEleve, TVerificateurSuiviDAbsenceDeGenre)
protected:
    TypeGenreAbsenceRetard Genre() const override { return GAR_Absence; }
    QString Message() const override;
};

// Absences of one pupil that overlap, followed as a chain from the tested one: the first is
// extended to the latest end found and the others deleted. Each pupil's absences are read in
// order once (the table's (pupil, start) index), and kept while that order holds, so that a
// run costs the index's sort and one walk per absence, not a search per absence nor a test
// of every pair; the ends are read as they stand.
class TVerificateurChevauchementAbsenceEleve : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurChevauchementAbsenceEleve, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

    struct TChaine {
        uint32_t Fin = 0;
        TCardinalDynArray Absences;
    };
    // What Tester found, kept for Corriger, which the framework calls next on the same
    // absence: the absences of the last chain (sound when tested: they go with the
    // correction of its first), and that first absence (0: none).
    const QSet<uint32_t> &Trouvees() const { return FTrouvees; }
    uint32_t Tete() const { return FTete; }
    const TChaine &Chaine() const { return FChaine; }

private:
    QSet<uint32_t> FTrouvees;
    uint32_t FTete = 0;
    TChaine FChaine;
    // Each pupil's absences in order, as (first place, number), and the version of the order
    // they were read under; the first places of a pupil are unique.
    using TOrdre = std::vector<std::pair<uint32_t, uint32_t>>;
    QHash<uint32_t, TOrdre> FOrdre;
    uint32_t FVersion = 0;
    // The last list asked for: the absences are mostly met pupil after pupil.
    uint32_t FDernierEleve = 0;
    const TOrdre *FDernierOrdre = nullptr;
    const TOrdre &AbsencesEnOrdre(uint32_t AEleve);
};

// Absences outside the school year (an open absence's end excepted), reported with the
// pupil's name and "?" for each bound outside; the correction deletes the absence through
// its service. The bounds are read at each test: the year may change between two runs.
class TVerificateurBornesAbsenceEleve : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurBornesAbsenceEleve, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
