#pragma once

#include "calc/contraintes/ContrainteCours.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// The sites a course uses, week by week: its own, and its rooms' with their groups' (only the
// evaluated room's when a room is evaluated); site 0 is none. The rooms are read once, over
// ADomaine.
class TSitesDuCours {
public:
    static constexpr uint32_t SiteDuCours = 4294967295u;
    // ASitePropre, unless SiteDuCours, stands for the course's own site (a site tried).
    TSitesDuCours(TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine,
                  TypeGenreRessource AGenreEvalue, uint32_t ANumeroEvalue,
                  uint32_t ASitePropre = SiteDuCours);
    TypeEnsembleCardinal Semaine(uint32_t ACycle) const;
    // Over every week of the domain.
    TypeEnsembleCardinal Tous() const;

private:
    // The sites of every week, then those of rooms held on some weeks only.
    TypeEnsembleCardinal FToujours;
    std::vector<std::pair<uint32_t, TypeDomaine>> FParSemaine;
};
// Both non-empty and not the same single site: a set of two sites or more meets no other.
bool SitesIncompatibles(const TypeEnsembleCardinal &A, const TypeEnsembleCardinal &B);

// A teacher or a class changes site only where it can: the travel time between two courses
// on incompatible sites, or a break of the day when changes happen on breaks only, and at
// most so many changes a day and a week. In the substitution set a replacing teacher also
// stays on a site where he is already present that day.
class TContrainteSite : public TContrainteIndirecteCours {
public:
    TContrainteSite(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                    TypeDiagnostic ADiagnosticPourViolation = DiagSitesIncompatiblesHeureTransition,
                    TContrainte *AContrainteMere = nullptr);
    ~TContrainteSite() override;

    bool Applicable(TypeDomaine ADomaine) const override;
    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

    // The site profile of the evaluated course on one week.
    struct TypeSitesDuCAE {
        TypeEnsembleCardinal PremiersSites;
        TypeEnsembleCardinal DerniersSites;
        uint32_t DeltaDebutPremierSite = 0;
        uint32_t DeltaFinPremierSite = 0;
        uint32_t DeltaDebutDernierSite = 0;
        uint32_t DeltaFinDernierSite = 0;
        int32_t NombreChangements = 0;
        TypeEnsembleCardinal CoursPremiersSites;
        TypeEnsembleCardinal CoursDerniersSites;
    };
    // The cousin that starts at a place, on one week.
    struct TypeOccupationSite {
        TypeEnsembleCardinal Sites;
        bool ConflitAvantCAE = false;
        bool ConflitApresCAE = false;
        uint32_t Duree = 0;
    };

private:
    bool Professeur() const;
    void CalculerSitesDuCAE(TypeDomaine ADomaine);
    // The child standing for the course in a pair of courses, else the course.
    uint32_t CoursDuCouple(bool ACoursEnPremier, uint32_t ACycle) const;
    void Couple(uint32_t AMaitre, uint32_t AEsclave);
    // The journey from ADe to AVers in whole places, the largest value without a journey row
    // (the rest of the day). Read once an evaluation.
    uint32_t Trajet(uint32_t ADe, uint32_t AVers);
    // Only the weeks of the evaluation have a record: FRangSemaine gives a week's rank.
    TypeOccupationSite &Occupation(uint32_t APlace, uint32_t ACycle) {
        return FOccupationSites[size_t(APlace) * FNombreSemaines + FRangSemaine[ACycle - 1]];
    }
    void Liberer();

    mutable TypeEnsembleCardinal FTousSitesCAE;
    mutable bool FAvecMaxCycle = false;
    std::array<TypeSitesDuCAE, 62> FSitesDuCAE;
    // For a father, per offset of the course, the sites of its child there on each week.
    std::vector<std::array<TypeEnsembleCardinal, 62>> FSitesDuFilsALaPlace;
    // Per place of the cycle and week, flat.
    std::vector<TypeOccupationSite> FOccupationSites;
    std::array<uint8_t, 62> FRangSemaine{};
    size_t FNombreSemaines = 0;
    TypeDomaine FDomaineEvalue;
    struct TypeTrajetLu {
        uint32_t De, Vers, Places;
    };
    std::vector<TypeTrajetLu> FTrajetsLus;
    // Per day, the gaps between the cousins and what the course adds there; kept for reuse.
    struct TypeTrou {
        uint32_t Debut, Fin;
        int32_t Cout;
    };
    std::vector<std::vector<TypeTrou>> FTrous;
};
