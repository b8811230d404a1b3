#pragma once

#include "calc/coherence/ElementsVerificateur.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <array>
#include <cstdint>
#include <vector>

class TBaseViVur;

// What the zones are built from: the grid's day, its half-board window and services, and
// for each working day of the cycle its free half-days and whether the half-board concerns
// it. Kept apart from the base so that a session reads it once for every resource.
struct TypeParametresZones {
    struct TypeService {
        bool Actif = false;
        uint32_t Debut = 0; // first place of the day
        uint32_t Fin = 0;   // place after its last one
    };
    struct TypeJour {
        bool MatinLibre = false;
        bool ApresMidiLibre = false;
        bool ConcerneParDemiPension = true;
        bool IgnorePourJoursLibres = false;
        int32_t JourSemaine = 0; // day position of the week, 0 to 6; unused in cycle mode
    };
    uint32_t PlacesParJour = 0;
    bool DemiPension = false;
    uint32_t DebutDemiPension = 0;
    uint32_t FinDemiPension = 0;
    std::array<TypeService, 4> Services{};
    std::vector<TypeJour> Jours; // at most NombreMaxZones / 2 - 1 (21) are zoned
    // The grids count working days in a run, not weekdays: every day follows the one before
    // and the last comes before the first.
    bool EnCycle = false;
    bool PremierJourSemaineOuvre = true;

    // AbIgnorerDemiPension: the half-board activation is not followed.
    static TypeParametresZones Lire(TBaseViVur &AXiBase, bool AbIgnorerDemiPension);
};

// One half-day of a working day. Entry 0 of the duration triples is the nominal length,
// entry 1 the shortest (the morning stopping where the half-board window starts, the
// afternoon starting where it ends), entry 2 the longest.
struct TVZone {
    uint32_t FJour = 0;
    TypeGenreVZoneContrainteSimple FGenre = eVZoneMatin;
    bool FbOuvree = false;
    std::array<uint32_t, 3> FTabDuree{};
    std::array<uint32_t, 3> FTabDureeBrute{};
    // Per week (A, B): unavailable places of the checked resource, capped at the duration.
    std::array<uint32_t, 2> FIndispo{};
    // No half-board service between the two halves: a course may run over both.
    bool FbCumulableAvecAutreDemiJournee = false;
    bool FbAIgnorerPLG = false;

    uint32_t GetIndiceTabZones() const { return FJour * 2 + (FGenre == eVZoneApresMidi ? 1 : 0); }
    // The counter entry of the zone's genre in the zone tables.
    uint32_t GetIndiceExtraTabZones() const {
        return FGenre == eVZoneApresMidi ? NombreMaxZones - 1 : NombreMaxZones - 2;
    }
};

// The half-day zones of the cycle, built once per session from the grid; the zonal check
// packs a resource's charges into their capacities.
class TVZones {
public:
    void Creation(const TypeParametresZones &AParametres);

    static uint32_t GetJour(uint32_t AIndiceZone) { return AIndiceZone / 2; }
    static uint32_t GetIndiceAutreDemiJournee(uint32_t AIndiceZone) { return AIndiceZone ^ 1u; }

    uint32_t NombreZones() const { return uint32_t(FZones.size()); }
    // Days follow one another round the cycle, the last before the first.
    bool EnCycle() const { return FParametres.EnCycle; }
    const TVZone &GetZone(uint32_t AIndiceZone) const { return FZones[AIndiceZone]; }
    // The highest zone number in use.
    uint32_t IndiceMaxZoneTabZones() const { return FIndiceMaxZoneTabZones; }
    uint32_t DureeZoneOuvreeMin() const { return FDureeZoneOuvreeMin; }
    uint32_t GetDureeJournee(uint32_t AJour) const;
    // [false] for an ordinary course, [true] for one that ignores the half-board: by zone the
    // places a course spread over the day may take; entries 42 and 43 count the mornings and
    // afternoons that take part.
    const TypeVTabZonesCardinaux &ZonesCumulablesJournee(bool AbIgnoreDemiPension) const {
        return FTabZonesCumulablesJournee[AbIgnoreDemiPension ? 1 : 0];
    }
    // Zone numbers, longest first, the morning before the afternoon on a tie, then the longer
    // day, the even day and the earlier day.
    const std::vector<uint32_t> &IndicesZonesTrieesStd() const { return FTabIndicesZonesTrieesStd; }
    const TypeEnsembleCardinal &PlacesServiceDPRetenu() const { return FPlacesServiceDPRetenu; }
    const TypeEnsembleCardinal &PlacesAutresServicesDP() const { return FPlacesAutresServicesDP; }

    // Counts, for week AIndSemaine (0 A, 1 B), the places of AGrille (place words of the
    // cycle) that are unavailable in each zone. APlacesNonTravaillees: places of the cycle
    // that the half-board leaves unworked, never counted.
    void InitTabZonesIndisponibilites(uint32_t AIndSemaine, const QList<uint32_t> &AGrille,
                                      const TypeEnsembleCardinal &APlacesNonTravaillees);
    uint32_t GetIndispoZone(uint32_t AIndSemaine, uint32_t AIndiceZone) const {
        return FZones[AIndiceZone].FIndispo[AIndSemaine];
    }

private:
    TypeParametresZones FParametres;
    std::vector<TVZone> FZones;
    uint32_t FIndiceMaxZoneTabZones = 0;
    uint32_t FDureeZoneOuvreeMin = SansLimite;
    std::array<TypeVTabZonesCardinaux, 2> FTabZonesCumulablesJournee{};
    std::vector<uint32_t> FTabIndicesZonesTrieesStd;
    TypeEnsembleCardinal FPlacesServiceDPRetenu;
    TypeEnsembleCardinal FPlacesAutresServicesDP;
};

// The maximal sets of working days of the cycle holding no two adjacent days, one bit per
// day, for the constraint of two subjects never on consecutive days. Built once per session:
// their number grows fast with the days of the cycle.
class TCombi2Jours {
public:
    explicit TCombi2Jours(const TypeParametresZones &AParametres);

    // Advances APosition; false and -1 past the last set.
    bool GetNextCombi(int32_t &APosition) const;
    // 0 outside the sets.
    uint32_t GetCombi(int32_t APosition) const;
    int32_t DernierIndice() const { return int32_t(FTabCombinaison.size()) - 1; }

private:
    void Ajouter(uint32_t ACombinaison);
    std::vector<uint32_t> FTabCombinaison;
};
