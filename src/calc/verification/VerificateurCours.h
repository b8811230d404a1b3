#pragma once

#include "data/verification/VerificateurTable.h"

#include <cstdint>

struct IErreur;
class TBaseViVur;
class TBaseXi;
class TCustomXi;

// The integrity verifier of the course table: the reference correctors of the course record
// and, above, the course checks in their order of registration.
class TVerificateurCours_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurCours_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The base verifier makes one with the course table and the initialisation flag.
class TVerificateurCours : public TVerificateurCours_Base {
    TAV_CLASSE(TVerificateurCours, TVerificateurCours_Base)
public:
    using TVerificateurCours_Base::TVerificateurCours_Base;
    void Initialiser() override;
    // Replaces the base's correctors: only the label is reset to none.
    void AjouterVerificateurs() override;

    // The single-teacher group-name check with correction over every course, errors and
    // results under AErreurMere (the import of school bases calls it).
    static void VerifierPrecisionDeGroupeSiUnSeulProfesseur(TBaseViVur &ABase,
                                                            TPtr<IErreur> &AErreurMere);
    // The council-course check with correction over every course, errors and results
    // under AErreurMere (the council verifiers call it after their own corrections).
    static void VerifierConseilDeCours(TBaseViVur &ABase, TPtr<IErreur> &AErreurMere);
    // The same with the soft-lock check.
    static void CorrigerVerrouJauneSurCoursPlace(TBaseViVur &ABase, TPtr<IErreur> &AErreurMere);
    // Whether the father lacks occurrences of its multi-occurrence rooms and, then, of its
    // equipment.
    static bool CousPereManqueOccurrencesRessource(TBaseViVur &ABase, uint32_t ACours);
};
