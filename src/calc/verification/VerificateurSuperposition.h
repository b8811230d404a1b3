#pragma once

#include "data/verification/VerificationUnitaire.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>
#include <map>
#include <memory>

class TBaseViVur;

// Course number to weeks.
class TDicCoursDomaine : public std::map<uint32_t, TypeDomaine> {
public:
    void AjouterUnCycleAuCours(uint32_t ANumeroCours, uint32_t ACycle);
    void AjouterUnDomaineAuCours(uint32_t ANumeroCours, TypeDomaine ADomaine);
};

// What the overlap search found, phase by phase.
struct TypeSuperpositionsCours {
    TDicCoursDomaine CoursNormauxSupTavAnnuel;
    TDicCoursDomaine CoursNormauxSupHistoriquesTavSemaine;
    TDicCoursDomaine CoursAnnulablesSupTavSemaine;
    TDicCoursDomaine SubstitutsASupprimer;
    TCardinalDynArray PeresASuperpositionInterne;
};

// The exemption verifier has a table check of the same class name (the reports show both
// names as they are): this one stands in a namespace of its own, so that a program linking
// both keeps one definition of each.
namespace VerificationCours {

// Courses standing in each other's way: children overlapping a brother, normal courses on
// the annual timetable, then on the weekly timetable courses overlapping a history course,
// normal or history courses, substitutes overlapping substitutes. The search simulates its
// corrections inside a transaction it always abandons; the correction cancels, deletes or
// splits for good.
class TVerificateurSuperposition : public TVerificationTable {
    TAV_CLASSE(TVerificateurSuperposition, TVerificationTable)
public:
    explicit TVerificateurSuperposition(bool ACorrigerSuperpositionsTavAnnuel = false);

    void Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) override;
    void Corriger(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) override;

    // The search; lines are made while ANbErreur is below ANbErreurMax, ANbErreur counting
    // every reported father or course. The phases' lines go under AErreurMere.
    static void TrouverSuperpositionCours(TBaseViVur &ABase, int32_t ANbErreurMax,
                                          bool ACoursTavAnnuelACorriger, int32_t &ANbErreur,
                                          TPtr<IErreur> &AErreurMere,
                                          TypeSuperpositionsCours &ATrouves);

    // Nil outside a test that found something to correct.
    const TypeSuperpositionsCours *Trouves() const { return FTrouves.get(); }

private:
    TBaseViVur &Base() const;
    bool FCorrigerSuperpositionsTavAnnuel;
    std::unique_ptr<TypeSuperpositionsCours> FTrouves;
};

} // namespace VerificationCours
using VerificationCours::TVerificateurSuperposition;
