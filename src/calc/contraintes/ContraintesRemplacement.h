#pragma once

#include "calc/contraintes/ContrainteCours.h"
#include "school/types/VecteurCycleCardinal.h"

#include <memory>

// A replacing teacher takes the course in a gap of his day, between two of his courses, and
// only in a gap not much longer than the course: outside, the place is forbidden, or only
// lowered when its diagnostic is off.
class TContrainteRemplacementDansTrou : public TContrainteIndirecteCours {
public:
    using TContrainteIndirecteCours::TContrainteIndirecteCours;
    ~TContrainteRemplacementDansTrou() override;

    // For a teacher only.
    bool Applicable(TypeDomaine ADomaine) const override;
    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

private:
    // Per start place and week, offsets in the day, 0 while no cousin is known: where the
    // nearest cousin after the course starts, and where the latest cousin before it ends.
    std::unique_ptr<TVecteursCycleCardinal> FPremierePlaceCousinSuivant;
    std::unique_ptr<TVecteursCycleCardinal> FPlaceApresCousinPrecedent;
};

// A replacing teacher takes the course within his priority-1 ranges, and within his
// priority-2 ranges, for each of the two diagnostics that is on.
class TContraintePrioriteRemplacementProf : public TContrainteCours {
public:
    using TContrainteCours::TContrainteCours;
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};
