#pragma once

#include "calc/optimisation/ParametresOptimisation.h"

#include <QHash>

#include <array>
#include <cmath>
#include <cstdint>

// What the timetable of one teacher, class or class part is worth. A place is one slot of
// the day grid; a sequence is FPlacesParSequence places (nominally one hour).
struct TypeStatistique {
    uint32_t FTrousGlobal = 0;
    uint32_t FTrousDemiHeure = 0; // at most half a sequence
    uint32_t FTrous1h = 0;        // more than half a sequence, at most one
    uint32_t FTrousNh = 0;        // more than one sequence
    // Over the gaps, the whole sequences they hold and their remainders, both in places.
    uint32_t FDureeTrousHeuresPleines = 0;
    uint32_t FDureeTrousReliquats = 0;
    int32_t FNbTrousAuMoins1h = 0; // more than half a sequence
    uint32_t FPlacesParSequence = 0;
    int32_t NbCycles = 0; // weeks analysed
    int32_t CoursIsoles = 0;
    uint32_t DureeInutile = 0; // idle places inside worked periods
    int32_t DJLibres = 0;
    int32_t JoursLibres = 0;
    int32_t DesequilibreQuinzaine = 0; // in places
    double MoyDureeJournee = 0;
    double ETDureeJournee = 0;
    double MoyDebutJournee = 0;
    double ETDebutJournee = 0;
    double MoyFinJournee = 0;
    double ETFinJournee = 0;
    double MoyJoursTravailles = 0;
    double ETJoursTravailles = 0;
    uint32_t DureeTrousExces = 0; // gap places beyond the tolerated ones
    int32_t SurplusCoursSemblablesMemeHoraire = 0;

    void Init(uint32_t APlacesParSequence) {
        *this = TypeStatistique{};
        FPlacesParSequence = APlacesParSequence;
    }
    // Classifies one gap of ALongueur places by the record's places per sequence.
    void AjouterTrou(uint32_t ALongueur);
    uint32_t DureeTrous() const { return FDureeTrousHeuresPleines + FDureeTrousReliquats; }
    double _GetDureeTrous_Float() const { return double(DureeTrous()); }

    friend bool operator==(const TypeStatistique &, const TypeStatistique &) = default;
};

// Running totals of one genre, every counter 64-bit.
struct TypeCumulStats {
    int64_t CumulNbCycles = 0;
    int64_t CumulTrousGlobal = 0;
    int64_t CumulTrousDemiHeure = 0;
    int64_t CumulTrous1h = 0;
    int64_t CumulTrousNh = 0;
    int64_t CumulDureeTrousHeuresPleines = 0;
    int64_t CumulDureeTrousReliquats = 0;
    int64_t CumulNbTrousAuMoins1h = 0;
    int64_t CumulCoursIsoles = 0;
    int64_t CumulDemiJoursQuinzaine = 0;
    // Resources by free half-days per week: 1, 2, 3, 4 or more.
    int64_t CumulProfs1DemiJour = 0;
    int64_t CumulProfs2DemiJour = 0;
    int64_t CumulProfs3DemiJour = 0;
    int64_t CumulProfsNDemiJour = 0;
    int64_t CumulNombreElementsAnalyses = 0;
    int64_t CumulDesequilibreQuinzaine = 0; // of squares
    int64_t CumulDureeTrousExces = 0;
    int64_t CumulNbCoursSemblablesMemeHoraire = 0;

    // Adds AStats with ASigne 1, takes it back out with -1.
    void Cumuler(const TypeStatistique &AStats, int64_t ASigne);
    friend bool operator==(const TypeCumulStats &, const TypeCumulStats &) = default;
};

// The genres that have totals: Professeur, Groupe, Classe, PartieDivision.
inline constexpr size_t NombreGenresCumules = 4;
using TypeStatsGlobales = std::array<TypeCumulStats, NombreGenresCumules>;

inline bool EstGenreCumule(TypeGenreRessource AGenre) {
    return size_t(AGenre) < NombreGenresCumules;
}

// Mean and standard deviation of a series of values.
struct TypeAccumulateurMoyenneEcartType {
    double Somme = 0;
    double SommeCarres = 0;
    int32_t Nombre = 0;

    void Ajouter(double AValeur) {
        Somme += AValeur;
        SommeCarres += AValeur * AValeur;
        ++Nombre;
    }
    double Moyenne() const { return Nombre == 0 ? 0.0 : Somme / Nombre; }
    double EcartType() const {
        if (Nombre == 0) return 0.0;
        const double m = Moyenne();
        // Rounding may leave a tiny negative variance for equal values.
        return std::sqrt(std::max(0.0, SommeCarres / Nombre - m * m));
    }
};

// The statistics of each resource by genre and number, with the totals of the cumulated
// genres kept equal to the cumulation of their stored records at every change, so that
// updating one resource never needs a pass over all of them. Records of the other genres
// are never stored.
class TAssociationRessourceStats {
public:
    void Clear();
    // The stored record, or an all-zero one.
    TypeStatistique GetStats(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) const;
    void SetStats(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                  const TypeStatistique &AStats);
    bool HasKey(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) const;
    // Nothing for a key that is not stored.
    void DelKey(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource);
    // A copy of ASource, totals included.
    void Assign(const TAssociationRessourceStats &ASource);
    // Stores every record of ASource over the own ones; keys absent from ASource remain.
    void Import(const TAssociationRessourceStats &ASource);

    const TypeStatsGlobales &StatsGlobales() const { return FStatsGlobales; }
    int32_t Nombre(TypeGenreRessource AGenre) const {
        return int32_t(FStatsParGenre[size_t(AGenre)].size());
    }
    const QHash<uint32_t, TypeStatistique> &StatsDeGenre(TypeGenreRessource AGenre) const {
        return FStatsParGenre[size_t(AGenre)];
    }

private:
    std::array<QHash<uint32_t, TypeStatistique>, NombreGenresRessource> FStatsParGenre;
    TypeStatsGlobales FStatsGlobales{};
};
