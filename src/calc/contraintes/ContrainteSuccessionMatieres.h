#pragma once

#include "calc/contraintes/ContrainteCours.h"

#include <memory>

class TContrainteCoupleMatieres;
class TTableauDomaine;
struct TypeCours;

// The first subject of a couple never followed by the second within one sequence on the same
// day: around each cousin of one subject, the places where the course would carry the other
// too close are forbidden. The course of the first subject is the violation's master.
class TContrainteSuccessionMatieres : public TContrainteIndirecteCours {
public:
    TContrainteSuccessionMatieres(TBaseViVur &ABase, TContrainteCoupleMatieres &ACouple);
    ~TContrainteSuccessionMatieres() override;

    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;
    void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                         TypePlageViolation APlage, uint32_t AFinMatin,
                         uint32_t ADebutSoir) override;
    void DefinirCoursViolation(uint32_t ACoursMaitre, uint32_t ACoursEsclave);
    // A father's child of that subject under the father-course optimisation, which is not
    // held yet: ACours itself.
    uint32_t CoursDeMatiere(uint32_t ACours, uint32_t AMatiere) const;

private:
    void AppliquerCousinSuccession(uint32_t ACousin, const TypeCours &ACours,
                                   TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine, bool AM1,
                                   bool AM2, const TypeDomaine *AGenants);

    TContrainteCoupleMatieres &FCouple;
    std::unique_ptr<TTableauDomaine> FGenants;
};
