#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "school/types/GenreRessource.h"

#include "data/verification/VerificateurTable.h"

#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>
#include <set>
#include <utility>

struct IErreur;
class TBaseViVur;

// A lost reason or resource takes the absence with it; a lost internship session becomes 0.
class TVerificateurAbsenceRessource_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurAbsenceRessource_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The correctors, then the year bounds, the grid days of the bounds and the overlaps of one
// resource, in that order.
class TVerificateurAbsenceRessource : public TVerificateurAbsenceRessource_Base {
    TAV_CLASSE(TVerificateurAbsenceRessource, TVerificateurAbsenceRessource_Base)
public:
    using TVerificateurAbsenceRessource_Base::TVerificateurAbsenceRessource_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // Each check alone, with corrections, over every absence; its report beneath AResultat.
    static void VerifierDatesDAbsenceRessource(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
    static void VerifierPlacesDAbsenceRessource(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
    static void VerifierSuperpositionsAbsencesRessource(TBaseViVur &ABase,
                                                        TPtr<IErreur> &AResultat);
};

// An absence whose end comes before its start, or that leaves the school year (dates by
// day, the year read at each test). The cancellations the absence caused are found by the
// test and withdrawn by the correction, before the absence is deleted: a test alone
// changes nothing.
class TVerificateurDatesDAbsenceRessource : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurDatesDAbsenceRessource, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    // What the last test found outside the year: the absence and its cancellations.
    uint32_t FAbsence = 0;
    TCardinalDynArray FAnnulations;
};

// A bound on no day of the grid: the absence shrinks to its first and last places on a grid
// day, or goes when it has none.
class TVerificateurPlacesDAbsenceRessource : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurPlacesDAbsenceRessource, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// The absences of one teacher, class, class part or staff member that overlap, those of one
// reason and those of different reasons apart. The test sorts the table's absences once by
// resource and start and sweeps them; the merges are the absence service's.
class TVerificateurSuperpositionDAbsenceRessource : public TVerificationTable {
    TAV_CLASSE(TVerificateurSuperpositionDAbsenceRessource, TVerificationTable)
public:
    TAV_VERIFICATION_TABLE_TESTER_CORRIGER

    using TRessource = std::pair<TypeGenreRessource, uint32_t>;
    // Kept from the test for the correction.
    const std::set<TRessource> &MemeMotif() const { return FMemeMotif; }
    const std::set<TRessource> &MotifsDifferents() const { return FMotifsDifferents; }

private:
    std::set<TRessource> FMemeMotif, FMotifsDifferents;
};
