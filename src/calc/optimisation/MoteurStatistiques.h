#pragma once

#include "calc/optimisation/ParametresOptimisation.h"
#include "calc/optimisation/StatistiquesRessource.h"
#include "core/conteneurs/Domaine.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/types/GenreRessource.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class TBaseViVur;
class TOccupationRessource;
struct TypeEnsemble256;
struct TypeOperationXi;

// Tolerated gap hours per week by article number; a missing number reads 0.
using MappingCardinalDouble = QHash<uint32_t, double>;

// How good the timetable of each teacher, class and class part is: gaps by length, isolated
// courses, free half-days and days, idle time, fortnight imbalance, gaps beyond the tolerated
// ones and repeated similar courses; a penalty score per resource (lower is better) and
// totals over each genre. One engine per base, kept in the base's dictionary of objects by
// class under TMoteurStatistiques; the records it computes are cached until the resource,
// the settings or the whole base is invalidated.
class TMoteurStatistiques : public TObjetInterfacable {
    TAV_CLASSE(TMoteurStatistiques, TObjetInterfacable)
public:
    TMoteurStatistiques(TBaseViVur &ABaseXi, bool AOptionOptimisationCritereRegulariteCours);

    virtual QString GetDebugName() const;
    // Recomputes the totals before an optimisation.
    virtual void PreparerPourOptimisation(TypeDomaine ADomaineAffichage);
    // The penalty of a record; lower is better.
    virtual double _Evaluer_Reel(TypeGenreRessource AGenreRess, uint32_t ANumeroRess,
                                 const TypeStatistique &AStats);
    // The measures of AOccup over ADomaine into AStats, already initialised.
    virtual void CalculerStats(TypeDomaine ADomaine, const TOccupationRessource &AOccup,
                               TypeStatistique &AStats);

    // The class-part entry always takes the class's coefficients.
    void SetParametres(const TypeParametresOptimisation &APrefs);
    // The cached record, else computed and cached; a resource that does not exist or is a
    // reserved row answers an initialised record, not cached.
    TypeStatistique GetStatsRessource(TypeDomaine ADomaineAffichage, TypeGenreRessource AGenre,
                                      uint32_t ANumero);
    // The score truncated towards zero; 0 for an unknown resource.
    int64_t CalculerScoreRessource(TypeDomaine ADomaineAffichage, TypeGenreRessource AGenre,
                                   uint32_t ANumero);
    // Computed on the base as it stands, nothing cached.
    void CalculerStatsRessource(TypeDomaine ADomaineAffichage, TypeGenreRessource AGenreRessource,
                                uint32_t ANumeroRessource, TypeStatistique &AStats);
    // Every teacher, class and class part computed afresh and stored.
    TypeStatsGlobales RecalculerStatsGlobales(TypeDomaine ADomaineAffichage);
    void ClearStats();
    // A class part is cleared with its class, a class with all its parts.
    void ClearStatsRessource(TypeGenreRessource AGenre, uint32_t ANumero);
    // False for the reserved rows of the resource tables.
    bool EstRessourceAnalysable(TypeGenreRessource AGenre, uint32_t ANumero) const;

    bool StatsAReactualiser() const { return FStatsAReactualiser; }
    TypeDomaine DomaineStats() const { return FDomaineStats; }
    TAssociationRessourceStats &Statistiques() { return *FStatistiques; }
    const TAssociationRessourceStats &Statistiques() const { return *FStatistiques; }
    TBaseViVur &BaseXi() const { return FBaseXi; }
    bool OptionOptimisationCritereRegulariteCours() const {
        return FOptionOptimisationCritereRegulariteCours;
    }

    TypeParametresOptimisation Params;
    // Professeur to PartieDivision.
    std::array<MappingCardinalDouble, NombreGenresCumules> TrousToleres;

protected:
    void Destroy() override;
    double TrouTolere(TypeGenreRessource AGenre, uint32_t ANumero) const;

private:
    void SurSuppressionClasses(const TypeOperationXi &ANotification);
    void SurSuppressionProfesseurs(const TypeOperationXi &ANotification);
    bool ArticleExiste(TypeGenreRessource AGenre, uint32_t ANumero) const;

    TypeDomaine FDomaineStats;
    std::unique_ptr<TAssociationRessourceStats> FStatistiques;
    TBaseViVur &FBaseXi;
    bool FStatsAReactualiser = false;
    bool FOptionOptimisationCritereRegulariteCours;
};

// The engine every base gets: the span of the working day measured too, a score that
// weighs the gaps beyond the tolerated ones five times more than those within.
class TMoteurV15 : public TMoteurStatistiques {
    TAV_CLASSE(TMoteurV15, TMoteurStatistiques)
public:
    using TMoteurStatistiques::TMoteurStatistiques;

    QString GetDebugName() const override;
    // Loads the tolerated gaps first.
    void PreparerPourOptimisation(TypeDomaine ADomaineAffichage) override;
    double _Evaluer_Reel(TypeGenreRessource AGenreRess, uint32_t ANumeroRess,
                         const TypeStatistique &AStats) override;
    void CalculerStats(TypeDomaine ADomaine, const TOccupationRessource &AOccup,
                       TypeStatistique &AStats) override;
};

// Clears the base's engine, or creates and registers a TMoteurV15 (the base owns it).
void InitialiserMoteurStatistiques(TBaseViVur &ABase, bool AOptionRegularite);
// Nil when the base has none.
TMoteurStatistiques *MoteurStatistiques(TBaseViVur &ABase);
bool StatsAReactualiserMoteur(const TMoteurStatistiques *AMoteur);

// The gaps between APlacesCours from ADe to AA: each maximal run of places outside
// APlacesCours and APlacesPrises that ends before a taken place.
void AjouterTrousPeriode(const TypeEnsemble256 &APlacesCours, const TypeEnsemble256 &APlacesPrises,
                         uint32_t ADe, uint32_t AA, TypeStatistique &AStats);
// The places in which the taken places of the weeks of ADomaineA and ADomaineB differ, day
// by day; 0 when either holds no week of the occupation.
int32_t CalculerDesequilibreQuinzaine(TypeDomaine ADomaineA, TypeDomaine ADomaineB,
                                      const TOccupationRessource &AOccup, uint32_t ADernierJour);
