#pragma once

#include "calc/coherence/ElementsVerificateur.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TBaseViVur;
class TVTrisZones;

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
    TVZones();
    ~TVZones();
    TVZones(const TVZones &) = delete;
    TVZones &operator=(const TVZones &) = delete;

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

    // Guaranteed shortened days: APlaces[0] places kept free at the start of the day (the
    // guarantee at the earliest), APlaces[1] at its end (at the latest), 0 for none. By zone,
    // the places taken from which the day loses its shortened form; the unavailable places
    // counted next (InitTabZonesIndisponibilites) that fall in the worked part lower them.
    void InitSeuilsJoursEcourtes(const std::array<uint32_t, 2> &APlaces);
    // SansLimite for none; AbAvecIndispo: lowered by the week's unavailable places.
    uint32_t GetDepassementJEGZone(uint32_t AGarantie, uint32_t AIndSemaine, uint32_t AIndiceZone,
                                   bool AbAvecIndispo) const {
        return AbAvecIndispo ? FSeuilsJEG[AGarantie & 1][AIndSemaine & 1][AIndiceZone]
                             : FSeuilsJEGSansIndispo[AGarantie & 1][AIndiceZone];
    }

    // The zone numbers in the order of a sort kind for week AIndSemaine (0 A, 1 B) and an
    // unavailability index (the unavailabilities counted last for that index), padded with
    // AucuneZone. Each kind and week keeps its order (TVParamTri) until ViderTris: sorting is
    // the costly step of the zonal tests, which run for every constraint set.
    void GetTabIndicesZonesTriees(TypeVParamTri ATypeParamTri, uint32_t AIndSemaine,
                                  const TypeDiagnostics &ADiags, TypeVIntIndispo AVIntIndispo,
                                  const TypeVTabLimitesCardinaux &ALimitesMaxHoraire,
                                  TypeVTabZonesCardinaux &AIndices) const;
    // The orders stand for one resource's unavailabilities and limits: a new week domain
    // starts afresh.
    void ViderTris() const;

    // The durations the sort reads: the nominal length less the unavailable places of the
    // week when AbAvecIndispo, capped by ALimites' entry of the zone's genre (and, with
    // AbAvecJour, of the day) when given.
    uint32_t DureeTri(uint32_t AIndiceZone, uint32_t AIndSemaine, bool AbAvecIndispo,
                      const TypeVTabLimitesCardinaux *ALimites, bool AbAvecJour) const;
    uint32_t DureeJourneeTri(uint32_t AJour, uint32_t AIndSemaine, bool AbAvecIndispo,
                             const TypeVTabLimitesCardinaux *ALimites) const;
    // The larger half keeps its length and the smaller one gets what the day maximum leaves.
    uint32_t DureeAvecMaxJourneeTri(uint32_t AIndiceZone, uint32_t AIndSemaine, bool AbAvecIndispo,
                                    const TypeVTabLimitesCardinaux *ALimites) const;

private:
    TypeParametresZones FParametres;
    std::vector<TVZone> FZones;
    uint32_t FIndiceMaxZoneTabZones = 0;
    uint32_t FDureeZoneOuvreeMin = SansLimite;
    std::array<TypeVTabZonesCardinaux, 2> FTabZonesCumulablesJournee{};
    std::vector<uint32_t> FTabIndicesZonesTrieesStd;
    TypeEnsembleCardinal FPlacesServiceDPRetenu;
    TypeEnsembleCardinal FPlacesAutresServicesDP;
    mutable std::unique_ptr<TVTrisZones> FTris;
    std::array<uint32_t, 2> FPlacesJEG{};
    std::array<TypeVTabZonesCardinaux, 2> FSeuilsJEGSansIndispo{};
    std::array<std::array<TypeVTabZonesCardinaux, 2>, 2> FSeuilsJEG{};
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
