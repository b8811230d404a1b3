#pragma once

#include "calc/contraintes/ArrayCycleOfTypeValeur.h"
#include "calc/contraintes/ContrainteCours.h"

#include <array>
#include <memory>

// Favours, when the best place is sought, the weeks on which the course's classes and class
// parts are less loaded than on their heaviest week.
class TContrainteRepartitionCycle : public TContrainteCours {
public:
    using TContrainteCours::TContrainteCours;
    bool Applicable(TypeDomaine ADomaine) const override;
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

private:
    void AjouterEcartsDuCours(uint32_t ACours);

    // Per week 1 to 62 ([week - 1]): how far the classes stand below their heaviest week.
    std::array<int32_t, 62> FSommeDeltaDureesPlacees{};
    TypeDomaine FDomaine;
};

// For a class part, when the best place is sought, favours the places of the placed courses
// of the other parts of its class that share no pupil with it, so that parallel groups are
// taught together.
class TContrainteRegroupementCoursDePartie : public TContrainteCours {
public:
    using TContrainteCours::TContrainteCours;
    bool Applicable(TypeDomaine ADomaine) const override;
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};

// Keeps a fortnightly course of a class out of the fortnight (A or B) that already holds
// more fortnightly places of its subject.
class TContrainteRepartitionQuinzaineMemeMatiere : public TContrainteIndirecteCours {
public:
    using TContrainteIndirecteCours::TContrainteIndirecteCours;
    ~TContrainteRepartitionQuinzaineMemeMatiere() override;

    bool Applicable(TypeDomaine ADomaine) const override;
    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

private:
    // Per week, the places of the subject's fortnightly cousins.
    std::unique_ptr<TArrayCycleOfTypeValeur> FNbCoursQMemeCycle;
};
