#pragma once

#include "school/occupation/TypesDisponibilite.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <array>
#include <cstdint>

class TPermanenceCommun;

// Week sets of the occupation tests: bit 1 week A, 2 week B, 4 both weeks.
constexpr uint8_t KSemaineA = 1;
constexpr uint8_t KSemaineB = 2;
constexpr uint8_t KSemainesAB = 4;

// The presence limits of a day, places within the day: the free places between the first
// and the last block of courses are Debut to Fin.
struct TypeLimitesJour {
    int32_t Debut = 0;
    int32_t Fin = -1;
};

// What a study-supervision calculation knows of one class or class part: its timetables
// over the calculation's weeks, computed once at creation, and its presence and limits per
// day once CalculerLimitesPresences has run.
//
// The timetables hold weeks A and B only: a cycle of neither frequency (SemaineQ) reads
// week A's.
//
// The limits of a part on its own are computed with presences only, so their Debut stays
// the number of places a day and PlaceApresDebutSeuleJour is always false: the partially-free
// rule of the ranges that relies on it never applies.
class TInfosRessource {
public:
    static constexpr int32_t KJoursMax = 21;

    // ASelonTavActualise: the occupation timetable is the actualised one (substitutes,
    // cancellations) and the planned one is kept beside it.
    TInfosRessource(TPermanenceCommun &APermanence, TypeGenreRessource AGenreRessource,
                    uint32_t ANumeroRessource, bool ASelonTavActualise);

    // The course occupying the resource at the place for the period (0: free), with the
    // weeks occupied, whether a course was planned there and on which weeks.
    uint32_t Occupe(uint32_t APlace, TypeGenrePeriode APeriodeCalendrier,
                    bool AbSemaineAEtBOccupees, uint8_t &ASetSemaineOccupeEnAB, bool &APrevu,
                    uint8_t &ASetSemainePrevuEnAB, bool AbConsidereEnPermanenceCommePresence) const;
    uint32_t Occupe(uint32_t APlace, TypeGenrePeriode APeriodeCalendrier,
                    bool AbSemaineAEtBOccupees, uint8_t &ASetSemaineOccupeEnAB,
                    bool AbConsidereEnPermanenceCommePresence) const;
    // Through the resource's related resources (a class and its parts, a part and its
    // class), until one is occupied; the weeks accumulate into ASet.
    bool OccupeParRessourcesLiees(uint32_t APlace, TypeGenrePeriode APeriode, uint8_t &ASet) const;
    // The weeks (KSemaineA, KSemaineB) in which the resource or any of its related resources
    // has a course at the place: every one of them is read, where the test above stops at
    // the first.
    uint8_t SemainesOccupeesParRessourcesLiees(uint32_t APlace) const;

    void CalculerLimitesPresences(TypeGenrePeriode APeriodeCalendrier, bool AbPresencesSeulement);
    void AjouterEleve(uint32_t ANumeroEleve) { FTabEleves.Add(ANumeroEleve); }

    bool PresenteSurJour(uint32_t APlace) const;
    bool PlaceDansLimitesJour(uint32_t APlace) const;
    bool PlaceApresDebutSeuleJour(uint32_t APlace) const;
    bool PlaceAvantPresenceJour(uint32_t APlace) const;
    TypeLimitesJour LimitesJour(int32_t AJour) const;

    int32_t NombreDesParties() const { return FTabParties.Count(); }

    const TypeTAVRessource &TavRessource() const { return FTav; }
    const TypeTAVRessource &TavRessourcePrevu() const { return FTavPrevu; }
    const TypeEnsembleCardinal &TableauDesParties() const { return FTabParties; }
    const TypeEnsembleCardinal &TableauDesEleves() const { return FTabEleves; }
    TypeGenreRessource GenreRessource() const { return FGenreRessource; }
    uint32_t NumeroRessource() const { return FNumeroRessource; }
    uint32_t NumeroClasseDePartie() const { return FNumeroClasse; }
    uint32_t NumeroPartition() const { return FNumeroPartition; }

    // The cell of the week at the place, 0 outside the timetable.
    static uint32_t Cellule(const TypeTAVRessource &ATav, int32_t ASemaine, uint32_t APlace) {
        const TypeSimpleTAVRessource &s = ATav[size_t(ASemaine)];
        return APlace < uint32_t(s.size()) ? s[qsizetype(APlace)] : 0;
    }
    // Week A for a cycle of neither frequency.
    static int32_t IndiceSemaine(TypeGenrePeriode APeriode);

private:
    // The resource itself first, then a part's class or a class's parts, until AAction
    // answers true.
    template <class F> bool PourRessourcesLiees(F AAction) const;
    bool OccupationPropre(uint32_t APlace, TypeGenrePeriode APeriode, uint8_t &ASet) const;
    bool OccupationDUneLiee(const TInfosRessource &AInfos, uint32_t APlace,
                            TypeGenrePeriode APeriode, uint8_t &ASet) const;
    bool CalculerLimitesJour(bool AParLiees, TypeGenrePeriode APeriode, int32_t AJour,
                             TypeLimitesJour &ALimites, bool AbPresencesSeulement) const;
    bool EstOccupee(bool AParLiees, uint32_t APlace, TypeGenrePeriode APeriode,
                    uint8_t &ASet) const;

    TPermanenceCommun &FPermanence;
    TypeGenreRessource FGenreRessource;
    uint32_t FNumeroRessource;
    TypeTAVRessource FTav;
    TypeTAVRessource FTavPrevu;
    TypeEnsembleCardinal FTabParties;
    uint32_t FNumeroClasse = 0;
    uint32_t FNumeroPartition = 0;
    TypeEnsembleCardinal FTabEleves;
    std::array<bool, KJoursMax> FTabPresence{};
    std::array<TypeLimitesJour, KJoursMax> FTabJourLimites{};
    std::array<bool, KJoursMax> FTabPresencePartieSeule{};
    std::array<TypeLimitesJour, KJoursMax> FTabJourLimitesPartieSeule{};
};
