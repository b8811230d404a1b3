#pragma once

#include "calc/coherence/ZonesVerificateur.h"

#include "school/types/GenrePeriode.h"

#include <array>
#include <cstdint>
#include <vector>

// A course as the zonal packing sees it: its length in places, its weeks, its pedagogical
// weight, and whether it may run through the half-board.
struct TypeCoursZonal {
    uint32_t Duree = 0;
    TypeGenrePeriode Frequence = TypeGenrePeriode::SemaineAB;
    uint32_t PoidsPedagogique = 1;
    bool IgnoreDemiPension = false;
    // Children of one father course (0 for none) run side by side within its length: they
    // go into one zone together, each week taking its children's durations summed but at
    // most the father's; with weights their weighted charges summed. A course of such a
    // group is never spread over a day ahead of its zone.
    uint32_t Pere = 0;
    uint32_t DureePere = SansLimite;
    // The weighted charge when not Duree x PoidsPedagogique (a group taken as one course).
    uint32_t ChargePoids = 0;
    // Its constrained subjects, read by the subject check only.
    std::vector<uint32_t> Matieres;
    // The course standing for children of one father in one week: those children, each
    // subject taking only its own children's places (at most the father's length).
    std::vector<const TypeCoursZonal *> Membres;

    static constexpr uint32_t ToutesMatieres = 0xFFFFFFFFu;

    bool AvecFratrie() const { return Pere != 0; }
    uint32_t Poids() const { return ChargePoids != 0 ? ChargePoids : Duree * PoidsPedagogique; }
    // The places the course takes for subject AMatiere (every subject: its length).
    uint32_t DureeDe(uint32_t AMatiere) const;
    // The hours counted against a maximum: a fortnight course half its length unless
    // AbStrict; a group's weekly children full, the places its fortnight children add half.
    double HeuresDe(bool AbStrict, uint32_t AMatiere = ToutesMatieres) const;
};

// The limits a check switches on; SansLimite (or 0 for the counts) leaves one off.
struct TypeLimitesZonales {
    bool AvecIndispo = false;
    bool AvecPoids = false;
    TypeVTabLimitesCardinaux Poids{SansLimite, SansLimite, SansLimite};
    bool AvecMaxHoraire = false;
    // Fortnight courses count at full length against the maximum hours.
    bool MaxHoraireStrict = false;
    TypeVTabLimitesCardinaux MaxHoraire{SansLimite, SansLimite, SansLimite};
    // Worked mornings, worked afternoons, work in half-days only (not 0).
    bool AvecDemiJourneeTravaillee = false;
    TypeVTabLimitesCardinaux DemiJourneeTravaillee{SansLimite, SansLimite, 0};
    // Guaranteed free half-days (morning and afternoon entries), guaranteed free days.
    bool AvecPlageGarantie = false;
    TypeVTabLimitesCardinaux PlageGarantie{0, 0, 0};
    // The open half-days the guaranteed free days leave.
    uint32_t NbreDemiJourOuvertSuivantJLG = 0;
    // Guaranteed shortened days, at the earliest and at the latest: the number of days; the
    // zones hold the thresholds (TVZones::InitSeuilsJoursEcourtes).
    bool AvecJoursEcourtes = false;
    std::array<uint32_t, 2> JoursEcourtes{0, 0};
    // Which unavailabilities the zones subtract (TypeVEnumIndispo), read by the zone orders;
    // eVISansIndispo with AvecIndispo stands for the resource's.
    TypeVIntIndispo GenreIndispo = eVISansIndispo;
    // A retry packs in the alternate order of the limits' sort kind.
    bool TriAlterne = false;
};

// The zone order a check packs in: the kinds that read the maximum hours, the work in
// half-days (its day member) and the guaranteed free days (their day member).
// AbSansJoursLibres: once no more day may open, the free-day preference is dropped. With
// TriAlterne the kind's alternate: plain and work in half-days, maximum hours with and
// without work in half-days, the free days with and without maximum hours.
TypeVParamTri TypeTriDesLimites(const TypeLimitesZonales &ALimites, bool AbSansJoursLibres);

// Packs one week's courses into the zones' capacities, first fit in the zones' standard
// order; the week-A unit and the week-B unit are linked, weekly courses going into both at
// once and either-week courses into week B when week A refuses them. It never backtracks
// and never raises: a course that finds no room stays unplaced and the packing goes on.
class TVUniteDeCalculPlacementZonal {
public:
    // The room a course spread over a day takes, or may take, in each half.
    struct TypeRepartition {
        uint32_t Matin = 0, ApresMidi = 0;
    };

    TVUniteDeCalculPlacementZonal(const TVZones &AZones, TypeGenrePeriode AFrequence);
    virtual ~TVUniteDeCalculPlacementZonal() = default;
    TVUniteDeCalculPlacementZonal(const TVUniteDeCalculPlacementZonal &) = delete;
    TVUniteDeCalculPlacementZonal &operator=(const TVUniteDeCalculPlacementZonal &) = delete;
    static void Lier(TVUniteDeCalculPlacementZonal &ASemaineA,
                     TVUniteDeCalculPlacementZonal &ASemaineB);

    // Week A unit: resets both units for AListe under ALimites.
    void PreInitialisation(const TypeLimitesZonales &ALimites,
                           const std::vector<TypeCoursZonal> &AListe);
    // Week A unit: places the list, AOccurrences passes over the zones emptied again for
    // what the passes before left (the courses placed and their weights stay counted).
    // Answers whether every course was placed.
    bool PlacementZonal(uint32_t AOccurrences);
    // Places the courses not yet placed; AMasqueJours (one bit per day, 0 for all) limits the
    // days used; AOrdre, when given, names the courses to try and their order. Answers the
    // number placed, the partner's included.
    uint32_t PlacementListeDeCours(uint32_t AMasqueJours,
                                   const std::vector<size_t> *AOrdre = nullptr);

    bool EstPlace(size_t AIndiceCours) const { return (*FPlaces)[AIndiceCours]; }
    bool TousLesCoursSontPlaces() const;
    // The unplaced charge of each frequency, in places (week A and B courses for their
    // week, weekly ones once).
    std::array<uint32_t, 4> ChargesNonPlacees() const;

    // Week A unit: an estimate of the places still usable under the limits, week A's added to
    // ADureeNonUtilisee[0] and week B's to [1]; answers their sum. An empty half counts only
    // when the worked half-days and the guaranteed free time would let it open.
    uint32_t CalculDureeNonUtilisee(std::array<int32_t, 2> &ADureeNonUtilisee) const;

    // The zone numbers in placement order, padded with AucuneZone.
    const TypeVTabZonesCardinaux &OrdreZones() const { return FTabIndicesZonesPZS; }
    // Per guarantee (at the earliest, at the latest), the days that lost their shortened form.
    const std::array<uint32_t, 2> &JoursNonEcourtes() const { return FTabNbreJourOccupeNonJEG; }

    uint32_t OccupationDuree(uint32_t AIndiceZone) const { return FOccupationDuree[AIndiceZone]; }
    uint32_t OccupationNombre(uint32_t AIndiceZone) const { return FOccupationNombre[AIndiceZone]; }

    bool EstCoursAPlacerPlacableCetteSemaine(const TypeCoursZonal &ACours) const;
    bool EstCoursAPlacerForcementCetteSemaine(const TypeCoursZonal &ACours) const;

protected:
    // Further tests of a refining unit once the zone (or, with ARoom, the day) has room for
    // the course; ARoom may be lowered.
    virtual bool PossibleEnPlus(uint32_t, const TypeCoursZonal &, TypeRepartition *) const {
        return true;
    }
    // Called once the course took the zone, or the day split as ARepartition says.
    virtual void OccupeEnPlus(uint32_t, const TypeCoursZonal &, const TypeRepartition *) {}
    virtual void ReinitialiserEnPlus() {}

    const TVZones &FZones;
    TypeGenrePeriode FFrequence;

private:
    void Reinitialiser();
    uint32_t Indispo(uint32_t AZone) const;
    uint32_t Place(const TVZone &AZone) const;
    double Heures(const TypeCoursZonal &ACours) const;
    bool Ignore(uint32_t AZone) const { return FZones.GetZone(AZone).FbAIgnorerPLG; }

    bool PossibleDansZone(uint32_t AZone, const TypeCoursZonal &ACours) const;
    // AbAvecJEG false: the day's shortened form was counted by the caller.
    void OccuperZone(uint32_t AZone, uint32_t ADuree, uint32_t APoids, bool &AbPleine,
                     bool AbAvecJEG = true);
    uint32_t Seuil(uint32_t AGarantie, uint32_t AZone) const;
    // A zone holding courses up to a limit of its half or its day (hours, weights) refuses
    // every further course, alone or spread over the day: the walks may pass it for good.
    bool Saturee(uint32_t AZone) const;
    // No more day may lose its shortened form under guarantee AGarantie.
    bool PlusAucunJourNonEcourte(uint32_t AGarantie, uint32_t AEnPlus = 0) const;
    void CalculerOrdreZones(bool AbSansJoursLibres);
    bool PlacerDansZone(uint32_t AZone, const TypeCoursZonal &ACours, bool &AbPleine);

    // The room of each half of the day of AZone for ACours, false when the day cannot take it.
    bool PossibleDansJournee(uint32_t AZone, const TypeCoursZonal &ACours, TypeRepartition &ARoom);
    TypeRepartition Repartir(uint32_t AZone, const TypeCoursZonal &ACours,
                             const TypeRepartition &ARoom) const;
    void OccuperJournee(uint32_t AJour, const TypeCoursZonal &ACours,
                        const TypeRepartition &ARepartition);
    void RetirerJournee(uint32_t AJour);
    bool PlacerDansJournee(uint32_t AZone, const TypeCoursZonal &ACours);

    bool EssayerCours(const TypeCoursZonal &ACours, size_t &ACurseur, uint32_t AMasqueJours);
    // The children of ACours's father not yet placed go into one zone, every week's at once:
    // each week's own children (the weekly ones in both weeks) must fit there. The
    // either-week ones then join all together when both weeks could take them, or else one
    // by one; either way in the week with more room (the smaller placed charge) first.
    // Answers the number placed, 0 when no zone takes the week's own children.
    uint32_t PlacerFratrie(size_t AIndice, size_t &ACurseur, uint32_t AMasqueJours);
    // The course standing for AMembres in this unit's week.
    TypeCoursZonal Groupe(const std::vector<size_t> &AMembres) const;
    bool AccepteGroupe(uint32_t AZone, const TypeCoursZonal &AGroupe) const;
    // The children of ACours's father of its week kind not yet placed (ACours's index
    // first), and the course that stands for them together.
    TypeCoursZonal Fratrie(size_t AIndice, std::vector<size_t> &AMembres) const;
    uint32_t DureeNonUtiliseeSemaine() const;

    TVUniteDeCalculPlacementZonal *FAutreSemaine = nullptr;
    TypeLimitesZonales FLimites;
    const std::vector<TypeCoursZonal> *FListe = nullptr;
    std::vector<bool> FPlacesPropres;
    std::vector<bool> *FPlaces = &FPlacesPropres; // shared by the two units
    TypeVTabZonesCardinaux FOccupationDuree{};
    TypeVTabZonesCardinaux FOccupationPoids{};
    TypeVTabZonesCardinaux FOccupationNombre{};
    std::array<TypeVTabZonesCardinaux, 2> FZonesCumulablesJournee{};
    uint32_t FNbreDemiJourneeOuverteOccupees = 0;
    uint32_t FNbreJourneeOuverteOccupees = 0;
    TypeVTabZonesCardinaux FTabIndicesZonesPZS{};
    // Zones found full or saturated: every course would be refused there, alone or spread.
    std::array<bool, NombreMaxZones> FFermees{};
    // Guaranteed free days: -1 not watched or done, 0 watched, 1 just reached.
    int32_t FIndicateurJLGAtteint = -1;
    std::array<uint32_t, 2> FTabNbreJourOccupeNonJEG{};
};
