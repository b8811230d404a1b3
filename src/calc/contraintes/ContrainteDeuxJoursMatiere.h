#pragma once

#include "calc/contraintes/ContrainteCours.h"

#include <memory>
#include <vector>

class TContrainteCoupleMatieres;
class TTableauDomaine;

// Two subjects of a class kept apart: not on one day nor on days running (the two-days rule),
// or at least a number of half-days apart (the gap). Around each cousin of one subject the
// course carrying the other loses the cousin's day and the days or half-days around it.
class TContrainteDeuxJoursMatiere : public TContrainteIndirecteCours {
public:
    // AEcart: the gap in half-days, else the two-days rule.
    TContrainteDeuxJoursMatiere(TBaseViVur &ABase, TContrainteCoupleMatieres &ACouple, bool AEcart);
    ~TContrainteDeuxJoursMatiere() override;

    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    // In a best-place search counted on the week: scores that draw the course towards the
    // half-days next to those blocked anyway, and away from half-days whose own neighbours
    // are.
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;
    void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                         TypePlageViolation APlage, uint32_t AFinMatin,
                         uint32_t ADebutSoir) override;

    // A day to forbid: a working day, its part (0 the morning, 1 the afternoon, 2 the whole
    // day), whether it was reached across an end of the cycle or week.
    struct TJourAInterdire {
        uint32_t Jour;
        uint32_t Partie;
        bool Enroule;
        friend bool operator==(const TJourAInterdire &, const TJourAInterdire &) = default;
    };
    std::vector<TJourAInterdire> ListerJoursAInterdire(uint32_t APlace, uint32_t ADuree) const;
    // The working day ADecalage days from AJour (weekday AJourSemaine); -1 when that weekday
    // does not work.
    int32_t DecalerJour(uint32_t AJour, int32_t AJourSemaine, int32_t ADecalage) const;
    // The start places of a part of a working day for the evaluated course: 0 the morning, 1
    // the lunch window, 2 the afternoon; ADebut > AFin when empty.
    void PlageDeJour(uint32_t AJour, uint32_t APartie, int64_t &ADebut, int64_t &AFin) const;
    // The half-day of the week: 2w the morning and 2w + 1 the afternoon of weekday w, -(w + 1)
    // its lunch window.
    int32_t NumeroDemiJournee(uint32_t AJour, uint32_t APartie) const;
    // Whether AAutre (0 to 13) lies within the rule's reach of ADemiJournee, the week circular.
    bool ProcheDemiJournee(int32_t ADemiJournee, int32_t AAutre) const;
    int32_t DeltaDj() const { return FDeltaDj; }

    static constexpr int32_t BonusProcheBloquee = 3000;
    static constexpr int32_t MalusVoisinsBloques = -200;
    bool CompterNonOuvres() const { return FCompterNonOuvres; }

private:
    TContrainteCoupleMatieres &FCouple;
    int32_t FDeltaDj = 0;
    TypePlageViolation FPlageViolation = pvJournee;
    TypeDiagnostic FDiag = DiagMatieresIncompatiblesDeuxJours;
    bool FCompterNonOuvres = false;
    std::unique_ptr<TTableauDomaine> FGenants;
};
