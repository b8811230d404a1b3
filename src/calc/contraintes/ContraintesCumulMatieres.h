#pragma once

#include "calc/contraintes/ContrainteCumulDemiJournee.h"

class TContrainteCoupleMatieres;

// The daughters of a subject couple built on the half-day cumulation: their mother is always
// the couple.
class TContrainteCumulMatieres : public TContrainteCumulDemiJournee {
public:
    TContrainteCumulMatieres(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                             TypeDiagnostic ADiagnosticPourViolation, bool ACumulerCyclesJumeaux,
                             TContrainteCoupleMatieres &ACouple);

protected:
    TContrainteCoupleMatieres &Couple() const { return FCouple; }
    // The regrouping option of the calculation settings, which scales the bonuses.
    int32_t RegroupementMatiere() const;
    // ADebut..AFin of one cycle, with the duration of the course.
    void Bonus(TValeursPlaces &AValeursPlaces, uint32_t ACycle, uint32_t ADebut, uint32_t AFin,
               uint32_t ADuree, int32_t AValeur) const;
    // AValeur on the whole day before and the day after AJour, when they are working days.
    void BonusJoursVoisins(TValeursPlaces &AValeursPlaces, uint32_t ACycle, uint32_t AJour,
                           uint32_t ADuree, int32_t AValeur) const;

private:
    TContrainteCoupleMatieres &FCouple;
};

// Two subjects of a class never in one half-day, or never on one day: a limit of 1 where the
// pair has the rule, each course counting 1 per half-day where it carries a subject of the
// pair.
class TContrainteIncompatibiliteMatiere : public TContrainteCumulMatieres {
public:
    TContrainteIncompatibiliteMatiere(TBaseViVur &ABase, TContrainteCoupleMatieres &ACouple);

    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                         TypePlageViolation APlage, uint32_t AFinMatin,
                         uint32_t ADebutSoir) override;
    TypeDJEmpietees ContributionCoursAEvaluer(uint32_t ACycle,
                                              const TypeDJEmpietees &AEmpietees) override;
    TypeDJEmpietees ContributionCousin(const TypeCours &ACours, uint32_t ACycle, uint32_t AJour,
                                       const TypeDJEmpietees &AEmpietees,
                                       TValeursPlaces &AValeursPlaces) override;

private:
    bool FMat1DansCousin = false;
    bool FMat2DansCousin = false;
};

// At most MaxHeures places of the pair per half-day and per day for a class.
class TContrainteMaxHeuresMatiere : public TContrainteCumulMatieres {
public:
    TContrainteMaxHeuresMatiere(TBaseViVur &ABase, bool ACumulerCyclesJumeaux,
                                TContrainteCoupleMatieres &ACouple);

    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                         TypePlageViolation APlage, uint32_t AFinMatin,
                         uint32_t ADebutSoir) override;
    TypeDJEmpietees ContributionCoursAEvaluer(uint32_t ACycle,
                                              const TypeDJEmpietees &AEmpietees) override;
    TypeDJEmpietees ContributionCousin(const TypeCours &ACours, uint32_t ACycle, uint32_t AJour,
                                       const TypeDJEmpietees &AEmpietees,
                                       TValeursPlaces &AValeursPlaces) override;
};
