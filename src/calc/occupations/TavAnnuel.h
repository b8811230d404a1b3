#pragma once

#include "school/occupation/Disponibilite.h"
#include "school/occupation/TypesDisponibilite.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"

#include <cstdint>
#include <vector>

class TBaseViVur;
struct TypeCours;
struct TypeRelationCoursRessource;

// A place's annual value: the occupant in bits 0-23 (a course number, 00FFFFFF for several
// courses, or a count of occurrences in use), the availability flags in bits 24-30.
inline constexpr uint32_t MasqueNumeroTavAnnuel = 0x00FFFFFFu;
inline constexpr uint32_t MasqueDisponibiliteTavAnnuel = 0x7F000000u;
inline constexpr uint32_t NumeroCoursMultiples = 0x00FFFFFFu;
inline constexpr uint32_t BitMemeValeurTav = 0x08000000u;    // bit 27
inline constexpr uint32_t BitVoeuTav = 0x10000000u;          // bit 28
inline constexpr uint32_t BitIndispoSoupleTav = 0x20000000u; // bit 29
inline constexpr uint32_t BitIndispoDureTav = 0x40000000u;   // bit 30
// Cycle 0 sums up cycles 1 to 62.
inline constexpr int32_t NombreCyclesTavAnnuel = 63;

// What occupies each place of each cycle of the year: one flat block of 63 cycles of
// places. Out-of-range cycles or places read 0 and are never written.
class TTavAnnuel {
public:
    explicit TTavAnnuel(uint32_t APlacesParCycle);
    virtual ~TTavAnnuel() = default;
    TTavAnnuel(const TTavAnnuel &) = delete;
    TTavAnnuel &operator=(const TTavAnnuel &) = delete;

    // -1: every cycle; 0 to 62: that cycle; anything else: nothing.
    virtual void Vider(int32_t ACycle);

    uint32_t Taille() const { return FTaille; }
    uint32_t GetValeur(int32_t ACycle, uint32_t APlace) const {
        return Dedans(ACycle, APlace) ? FTav[Indice(ACycle, APlace)] : 0;
    }
    void SetValeur(int32_t ACycle, uint32_t APlace, uint32_t AValeur) {
        if (Dedans(ACycle, APlace)) FTav[Indice(ACycle, APlace)] = AValeur;
    }
    // The Taille() values of a cycle, for scans that read whole cycles; none out of range.
    const uint32_t *Cycle(int32_t ACycle) const {
        return ACycle >= 0 && ACycle < NombreCyclesTavAnnuel && FTaille != 0
                   ? FTav.data() + Indice(ACycle, 0)
                   : nullptr;
    }
    uint32_t GetNumeroCours(int32_t ACycle, uint32_t APlace) const {
        return GetValeur(ACycle, APlace) & MasqueNumeroTavAnnuel;
    }
    uint32_t GetDisponibilite(int32_t ACycle, uint32_t APlace) const {
        return GetValeur(ACycle, APlace) & MasqueDisponibiliteTavAnnuel;
    }
    void SetNumeroCours(int32_t ACycle, uint32_t APlace, uint32_t ANumero) {
        SetValeur(ACycle, APlace, GetDisponibilite(ACycle, APlace) | ANumero);
    }
    void SetDisponibilite(int32_t ACycle, uint32_t APlace, uint32_t ADisponibilite) {
        SetValeur(ACycle, APlace,
                  (ADisponibilite & MasqueDisponibiliteTavAnnuel) | GetNumeroCours(ACycle, APlace));
    }
    // The APlacesParJour values of the cycle from place AJour x APlacesParJour into
    // ADestination (nothing without one); places past the cycle's end are not copied.
    void CopierCycleJourDeLTav(int32_t ACycle, uint32_t AJour, uint32_t APlacesParJour,
                               uint32_t *ADestination) const;

protected:
    bool Dedans(int32_t ACycle, uint32_t APlace) const {
        return ACycle >= 0 && ACycle < NombreCyclesTavAnnuel && APlace < FTaille;
    }
    size_t Indice(int32_t ACycle, uint32_t APlace) const {
        return size_t(ACycle) * FTaille + APlace;
    }

    uint32_t FTaille;
    std::vector<uint32_t> FTav;
};

// The annual table of one or several resources, filled from the courses that use them and
// from their availability rows. Cycle 0 keeps the highest occupant of all cycles and the
// union of the flags.
class TTavAnnuelRessource : public TTavAnnuel {
public:
    TTavAnnuelRessource(TBaseViVur &ABase, bool APourSubstituts);

    void Vider(int32_t ACycle) override;

    // The resource's unavailabilities (none for a group) and its courses (normal ones, or
    // with substitutions also replacement and history courses). AOption is the walker's
    // option of the resource's expansion. False when the resource does not exist.
    bool AjouterRessourceNumeroDuGenre(TypeGenreRessource AGenre, uint32_t ANumero, bool AOption,
                                       TypeDomaine ADomaine, uint32_t ACoursAIgnorer,
                                       bool AExtraitsSeulement, uint32_t ARelationAIgnorer);
    // Every course of the resource, whatever its status.
    bool AjouterCoursDeRessourceNumeroDuGenre(TypeGenreRessource AGenre, uint32_t ANumero,
                                              bool AOption, TypeDomaine ADomaine,
                                              uint32_t ACoursAIgnorer, bool AExtraitsSeulement);
    // Only its unavailabilities; ACompteur is the place up to which bit 27 has been cleared.
    bool AjouterDisponibilitesDeRessourceNumeroDuGenre(TypeGenreRessource AGenre, uint32_t ANumero,
                                                       bool AOption, TypeDomaine ADomaine,
                                                       uint32_t &ACompteur);

    // The handlers, one course-resource relation or one availability row at a time.
    void AjouterCours(uint32_t ACours, const TypeCours &ARecord,
                      const TypeRelationCoursRessource &ARelation, uint32_t ARelationNumero,
                      TypeDomaine ADomaine, uint32_t ACoursAIgnorer, bool AExtraitsSeulement,
                      uint32_t ARelationAIgnorer);
    void AjouterDisponibilite(const TypeDisponibilite &ADisponibilite, TypeDomaine ADomaine,
                              uint32_t &ACompteur);

    // The two-half form over ADomaine: half 0 the cycles of the first frequency, half 1 of
    // the second; bit 27 where every cycle of the half had the same non-zero flags.
    void ConvertirEnTavRessource(TypeTAVRessource &ADestination, TypeDomaine ADomaine) const;

    bool PourRessourceMultiOccurrences() const { return FPourRessourceMultiOccurrences; }
    uint32_t NombreRessources() const { return FNombreRessource; }
    uint32_t NumeroRessource() const { return FNumeroRessource; }
    TypeGenreRessource GenreRessource() const { return FGenreRessource; }

private:
    bool Enregistrer(TypeGenreRessource AGenre, uint32_t ANumero, bool AMultiOccurrences);
    void AjouterCoursDeRelations(TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine ADomaine,
                                 uint32_t ACoursAIgnorer, bool AExtraitsSeulement,
                                 uint32_t ARelationAIgnorer, bool ATousStatuts);
    void AjouterDisponibilitesDe(TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine ADomaine,
                                 uint32_t &ACompteur);
    bool AOccurrencesMultiples(TypeGenreRessource AGenre, uint32_t ANumero) const;

    TBaseViVur &FBase;
    bool FPourRessourceMultiOccurrences = false;
    bool FPourSubstituts;
    uint32_t FNumeroRessource = 0;
    TypeGenreRessource FGenreRessource = TypeGenreRessource::Professeur;
    uint32_t FNombreRessource = 0;
};

// --- the course sheet's two-half tables (half 0 weeks S1, half 1 weeks S2) ---
inline constexpr uint32_t BitSemaineExclueTav = 0x01000000u;      // bit 24
inline constexpr uint32_t BitIndispoSoupleCoursTav = 0x02000000u; // bit 25
inline constexpr uint32_t BitMarqueTav = 0x04000000u;             // bit 26

// Both halves zero-filled over the whole fixed array, so that no place index of a cycle
// reaches outside them; both null without an open base.
void AllouerTavCours(TypeTAVCours &ATable, const TBaseViVur *ABase);
// The halves freed and null.
void LibererTavCours(TypeTAVCours &ATable);
void EffacerTavCours(TypeTAVCours &ATable);
// Into an allocated destination; a null half on either side is skipped.
void CopierTavCours(const TypeTAVCours &ASource, TypeTAVCours &ADestination);
// Each word keeps only bits 24, 25, 26, 29 and 30; a word holding all five becomes 0.
void ReinitialiserTavCours(TypeTAVCours &ATable);
void AllouerOccupation(TypeOccupation &AOccupation, const TBaseViVur *ABase);
void LibererOccupation(TypeOccupation &AOccupation);
void CopierTavRessource(const TypeTAVRessource &ASource, TypeTAVRessource &ADestination);
// Merges the flags of A into B, per half and place (over the places both hold): with
// ADurcir a soft unavailability of A counts as hard; with ARemplacer B takes A's occupant
// and both flag parts; otherwise B keeps the union of the flags without bit 27 (unless A's
// are all in B already and A's hold bit 27) and loses its occupant.
void FusionnerDisponibilites(const TypeTAVRessource &AA, TypeTAVRessource &AB, bool ARemplacer,
                             bool ADurcir);
// Adds the impossibilities of one course (its week half and its availability rows, a
// child's being its father's) to AImpossibilites over ADomaine. APremier starts a sheet:
// every word is marked (bit 26); later courses only add where they differ.
void AjouterImpossibilitesDuCours(TBaseViVur &ABase, uint32_t ANumeroCours,
                                  TypeTAVCours &AImpossibilites, TypeDomaine ADomaine,
                                  bool APremier);
