#pragma once

#include "calc/contraintes/ContrainteCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/CumulParPlace.h"
#include "calc/noyau/ValeursAInterdire.h"
#include "school/parametres/ParametresGrille.h"

#include <cstdint>
#include <memory>

class TTableauDomaine;
struct TypeCours;

// The common engine of the cumulative limits per morning, afternoon and day: it adds up what
// the cousins occupy per half-day, day by day and cycle by cycle, and forbids the places where
// the course would take a total past its limit (the limit itself is allowed). A member says
// which cousins count, what the limits are and what each course weighs.
class TContrainteCumulDemiJournee : public TContrainteIndirecteCours {
public:
    // The counters: 0 the morning, 1 the afternoon, 2 the midday zone either may take, 3 the
    // day.
    TContrainteCumulDemiJournee(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                                TypeDiagnostic ADiagnosticPourViolation, bool ACumulerCyclesJumeaux,
                                TContrainte *AContrainteMere = nullptr);
    ~TContrainteCumulDemiJournee() override;

    QString StrPourTrace() const override;
    // The fortnight variant takes no part in a substitute evaluation.
    bool Applicable(TypeDomaine ADomaine) const override;
    // Gives every total back to the pool.
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

    // What the evaluated course counts for when it occupies the half-days as AEmpietees.
    virtual TypeDJEmpietees ContributionCoursAEvaluer(uint32_t ACycle,
                                                      const TypeDJEmpietees &AEmpietees);
    // What a cousin counts for; a member may also score places here.
    virtual TypeDJEmpietees ContributionCousin(const TypeCours &ACours, uint32_t ACycle,
                                               uint32_t AJour, const TypeDJEmpietees &AEmpietees,
                                               TValeursPlaces &AValeursPlaces);

    bool CumulerCyclesJumeaux() const { return FCumulerCyclesJumeaux; }
    bool SeuilMatinActif() const { return FSeuilMatinActif; }
    bool SeuilSoirActif() const { return FSeuilSoirActif; }
    bool SeuilJourneeActif() const { return FSeuilJourneeActif; }
    uint32_t Matiere1() const { return FMatiere1; }
    uint32_t Matiere2() const { return FMatiere2; }

protected:
    // Whether the cousin course ACours is a course of the evaluated resource over ADomaine;
    // under a clique mode also through the classes and class parts it shares pupils with.
    bool CoursConcerneRessource(uint32_t ACours, TypeDomaine ADomaine) const;
    // Takes from the pool the totals the active limits need.
    void InstancierCumuls();
    // A limit of 0 is off. Twin cycles double the limits; otherwise the tolerance of a
    // non-strict fortnight adds half a sequence to each.
    void InitialiserSeuils(uint32_t ASeuilMatin, uint32_t ASeuilSoir, uint32_t ASeuilJournee,
                           TypeDomaine ADomaine, bool AAvecTolerance);
    // AGenants: the places where the cousin is in the way, one entry per place of its day;
    // it does not count there.
    void CumulerCousin(uint32_t ARelation, TypeDomaine ADomaine, TValeursPlaces &AValeursPlaces,
                       const TypeDomaine *AGenants);
    void FinaliserCumuls(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         TypeDiagnostic ADiagJournee, TypeDiagnostic ADiagMatin,
                         TypeDiagnostic ADiagSoir, TypeDiagnostic ADiagMatinOuSoir,
                         TypeGenreDiagnostic AGenreDiagno);

    uint32_t FMatiere1 = 0;
    uint32_t FMatiere2 = 0;
    std::unique_ptr<TCumulParPlace> FCumulMatin, FCumulSoir, FCumulJoker, FCumulJournee,
        FCumulJokerMatin, FCumulJokerSoir;
    bool FSeuilMatinActif = false;
    bool FSeuilSoirActif = false;
    bool FSeuilJourneeActif = false;
    bool FCumulerCyclesJumeaux = false;
    TypeDomaine FDomaineRechercheJumelles;
    TypeIntegerParCycle FAutreCycleMemeQuinzaine{};

private:
    void LibererCumuls();
    // The course's own occupation of the half-days from offset AOffset of day-relative start.
    TypeDJEmpietees EmpietementCours(uint32_t AJour, uint32_t ACycle, uint32_t AOffset) const;

    TypeDemiPension FDemiPension;
    // The day-relative places in the way of the cousin being counted.
    std::unique_ptr<TTableauDomaine> FGenantsDuJour;
};
