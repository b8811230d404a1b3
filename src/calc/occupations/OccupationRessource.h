#pragma once

#include "calc/conteneurs/Ensemble256.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/Mapping.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/GenreRessource.h"

#include <array>
#include <compare>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TBaseViVur;
class TParametresGrille;
struct TypeCours;

// The three zones of a day, cut by the grid's half-board bounds D and F: a place-in-day q is
// in the morning when q < D, in the half-board zone when D <= q < F, in the afternoon otherwise.
enum TypeZoneJournee : uint8_t { ZMatin, ZDemiPension, ZApresMidi };
inline constexpr int NombreZonesJournee = 3;

// The table's bounds: cycles 1 to 62, days 0 to 20, places-in-day 0 to 255. A grid beyond
// them is refused when an occupation is made, so that nothing is silently left out.
inline constexpr uint32_t NombreCyclesOccupation = 62;
inline constexpr uint32_t NombreJoursOccupation = 21;
inline constexpr uint32_t NombrePlacesJourOccupation = 256;

// One day of one cycle of a resource.
struct TypeOccupationParJour {
    // Course occurrences added that touch each zone.
    std::array<int32_t, NombreZonesJournee> NBCours{};
    // Only the morning and afternoon entries are ever set.
    std::array<bool, NombreZonesJournee> CoursIsole{};
    TypeEnsemble256 Indisponible;  // hard
    TypeEnsemble256 IndispoSouple; // soft
    TypeEnsemble256 Voeu;          // wished free
    TypeEnsemble256 PlacesOccupees;

    bool _Occupe(TypeZoneJournee AZone) const { return NBCours[AZone] > 0; }
    bool _JourLibre() const { return PlacesOccupees.EstVide(); }
    TypeEnsemble256 PlacesPrises() const {
        TypeEnsemble256 r = PlacesOccupees;
        UnionEnsemble256(r, Indisponible);
        return r;
    }
    // The free half-days (0 to 2) the resource works neither in; a course in the half-board
    // zone makes two free halves one.
    int32_t GetDJLibres(bool AMatinNonTravaille, bool AApresMidiNonTravaille) const;
    // The free places inside the zones the resource works in that day.
    int32_t GetDureeInutile(TParametresGrille &AParametresGrille) const;
};

// The key of the repetition map: two courses look alike when all four fields are equal.
struct TypeSignatureCoursSemblables {
    uint32_t Matiere = 0;
    uint32_t PlaceDansJour = 0;
    uint32_t Duree = 0;
    // CRC-32 of the course's resources (groups left out), 8 bytes each: the genre byte,
    // three zero bytes, the number little-endian.
    uint32_t CrcRessources = 0;
    friend constexpr auto operator<=>(const TypeSignatureCoursSemblables &,
                                      const TypeSignatureCoursSemblables &) = default;
};
// Days 0 to 31 of a cycle as bits.
using TypeJoursCycle = uint32_t;
using TypeMappingRepetitions = TMapping<TypeSignatureCoursSemblables, TypeJoursCycle>;

// The place-in-day bounds of a zone, as the resource statistics read them.
struct TypeBornesZone {
    uint32_t debut = 0;
    uint32_t fin = 0;
};
// Per cycle (index cycle - 1) and zone, the days (bits) on which the zone holds a course.
using TypeOccupationAnnuelleParZone =
    std::array<std::array<uint32_t, NombreZonesJournee>, NombreCyclesOccupation>;

// What one resource has at every place of every day of the cycles of an evaluation domain:
// the places its courses occupy, its hard and soft unavailabilities and wishes, how many
// courses touch each zone, whether a half-day holds one isolated short course, and how often
// look-alike courses repeat over the days. Filled once at creation, then it only grows: no
// addition removes an occurrence. Only the domain's cycles are stored; any other cycle reads
// as an empty day and is never written.
class TOccupationRessource {
public:
    // ANumero 0: no resource, nothing loaded. AAvecCours loads the resource's placed courses;
    // ACompterRepetitions keeps the repetition maps. A grid of more than 256 places a day or
    // 21 working days a cycle raises EArgumentInvalide.
    TOccupationRessource(TBaseViVur &ABase, uint32_t ANombrePlaces, TypeDomaine ADomaine,
                         TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecCours,
                         bool ACompterRepetitions);
    virtual ~TOccupationRessource();
    TOccupationRessource(const TOccupationRessource &) = delete;
    TOccupationRessource &operator=(const TOccupationRessource &) = delete;

    // One occurrence of the course over ADomaine (cut to the evaluation domain). A course
    // that does not exist raises EExceptionArticleInexistant.
    void AjouterOccupation(uint32_t ANumeroCours, TypeDomaine ADomaine);
    // The courses of the relations ARelations[0] to ARelations[ADernier]: normal teaching,
    // not fathers, imposed or placed.
    void AjouterOccupationDesCoursDeRelation(std::span<const uint32_t> ARelations,
                                             int32_t ADernier);
    // Every placed course of the resource (and of those occupied with it) but ANumeroCours.
    void AjouterOccupationDesCoursCousins(uint32_t ANumeroCours);
    // Places APlaceDebut to APlaceFin of the week grid, both included, over ADomaine.
    void AjouterVoeu(uint32_t APlaceDebut, uint32_t APlaceFin, TypeDomaine ADomaine);
    void AjouterIndisponibilite(uint32_t APlaceDebut, uint32_t APlaceFin, TypeDomaine ADomaine);
    void AjouterIndisponibiliteSouple(uint32_t APlaceDebut, uint32_t APlaceFin,
                                      TypeDomaine ADomaine);

    // Over the cycles of ADomaine: per set of days of one signature, a single day 0, each
    // day apart 1, two days in a row 2, three 5, each further one 3 more. 0 without counting.
    int32_t GetDoublonsCoursSemblables(TypeDomaine ADomaine) const;
    TypeOccupationParJour GetOccupationJour(uint32_t ACycle, uint32_t AJour) const {
        return OccupationJour(ACycle, AJour);
    }
    // The stored day, or an empty one outside the domain or the table.
    const TypeOccupationParJour &OccupationJour(uint32_t ACycle, uint32_t AJour) const;
    TypeOccupationAnnuelleParZone OccupationAnnuelleParZone(TypeDomaine ADomaine) const;
    TypeOccupationAnnuelleParZone OccupationAnnuelleParZone() const {
        return OccupationAnnuelleParZone(FDomaineEvaluation);
    }

    TBaseViVur &Base() const { return FBase; }
    uint32_t NumeroRessource() const { return FNumeroRessource; }
    TypeGenreRessource GenreRessource() const { return FGenreRessource; }
    TypeDomaine DomaineEvaluation() const { return FDomaineEvaluation; }
    uint32_t NombrePlaces() const { return FNombrePlaces; }
    const std::array<TypeBornesZone, NombreZonesJournee> &PlacesZones() const {
        return FPlacesZones;
    }
    // Whether the day evaluation counts soft unavailabilities as unavailable.
    bool AvecIndispoSouples() const { return FAvecIndispoSouples; }
    bool IgnoreDP() const { return FIgnoreDP; }
    // Skips the half-board rule of the additions that follow.
    void SetIgnoreDP(bool AIgnore) { FIgnoreDP = AIgnore; }
    bool CompterRepetitions() const { return FCompterRepetitions; }

protected:
    // Every day zeroed, the repetition maps renewed, the soft-unavailability switch and the
    // grid's values read again.
    void ReinitialiserTable();
    void SetRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
        FGenreRessource = AGenre;
        FNumeroRessource = ANumero;
    }
    // Changes with every write of the table, so that a reader can tell what it computed
    // from is still what is stored.
    uint32_t Generation() const { return FGeneration; }
    uint32_t PlacesParJour() const { return FPlacesParJour; }

private:
    TypeOccupationParJour *Jour(uint32_t ACycle, uint32_t AJour) {
        if (ACycle == 0 || ACycle > NombreCyclesOccupation || AJour >= NombreJoursOccupation)
            return nullptr;
        const int8_t i = FIndiceCycle[ACycle - 1];
        return i < 0 ? nullptr : &FTable[size_t(i)][AJour];
    }
    void LireGrille();
    void ChargerDisponibilites();
    void ChargerCours();
    void Marquer(uint32_t APlaceDebut, uint32_t APlaceFin, TypeDomaine ADomaine,
                 TypeEnsemble256 TypeOccupationParJour::*AEnsemble);
    TypeSignatureCoursSemblables Signature(uint32_t ANumeroCours, const TypeCours &ACours,
                                           uint32_t APlace, TypeDomaine ADomaine) const;

    TBaseViVur &FBase;
    uint32_t FNumeroRessource;
    TypeGenreRessource FGenreRessource;
    TypeDomaine FDomaineEvaluation;
    uint32_t FNombrePlaces;
    // The domain's cycles only, in increasing order; FIndiceCycle[c - 1] is the position of
    // cycle c, -1 when it is outside the domain.
    std::vector<std::array<TypeOccupationParJour, NombreJoursOccupation>> FTable;
    std::array<int8_t, NombreCyclesOccupation> FIndiceCycle{};
    // Beside the table, at the same positions; empty unless repetitions are counted.
    std::vector<TypeMappingRepetitions> FRepetitions;
    std::array<TypeBornesZone, NombreZonesJournee> FPlacesZones{};
    bool FAvecIndispoSouples = false;
    bool FIgnoreDP = false;
    bool FCompterRepetitions;
    uint32_t FGeneration = 0;

    // The grid, read at creation and at each reset.
    uint32_t FPlacesParJour = 1;
    uint32_t FDebutDemiPension = 0;
    uint32_t FFinDemiPension = 0;
    uint32_t FPlacesParSequence = 1;
    bool FDemiPensionActive = false;
    // Bit j: cycle day j is concerned by half board.
    uint32_t FJoursDemiPension = 0;
};

// The marking operations on a possibly absent occupation: nothing without one.
inline void AjouterVoeu(TOccupationRessource *AOccupation, uint32_t APlaceDebut, uint32_t APlaceFin,
                        TypeDomaine ADomaine) {
    if (AOccupation) AOccupation->AjouterVoeu(APlaceDebut, APlaceFin, ADomaine);
}
inline void AjouterIndisponibilite(TOccupationRessource *AOccupation, uint32_t APlaceDebut,
                                   uint32_t APlaceFin, TypeDomaine ADomaine) {
    if (AOccupation) AOccupation->AjouterIndisponibilite(APlaceDebut, APlaceFin, ADomaine);
}
inline void AjouterIndisponibiliteSouple(TOccupationRessource *AOccupation, uint32_t APlaceDebut,
                                         uint32_t APlaceFin, TypeDomaine ADomaine) {
    if (AOccupation) AOccupation->AjouterIndisponibiliteSouple(APlaceDebut, APlaceFin, ADomaine);
}

// One occupation per resource (groups left out) of a course or of its children, each built
// without the course itself, so that a grid can tell which resources are unavailable or
// busy at a place.
class TOccupationsRessourceDeCours {
public:
    explicit TOccupationsRessourceDeCours(TBaseViVur &ABase) : FBase(ABase) {}
    ~TOccupationsRessourceDeCours();

    void Initialiser(uint32_t ANumeroCours, TypeDomaine ADomaine);
    // Soft unavailabilities do not count.
    void RessourcesIndisposEtOccupeesALaPlace(uint32_t APlace,
                                              TypeEnsembleGenreRessourceEtNumero &AIndisponibles,
                                              TypeEnsembleGenreRessourceEtNumero &AOccupees) const;
    void NombreRessourcesIndisposEtOccupeesALaPlace(uint32_t APlace, int32_t &ANbIndisponibles,
                                                    int32_t &ANbOccupees) const;
    int32_t NombreRessourcesIndisposALaPlace(uint32_t APlace) const;

    const std::vector<std::unique_ptr<TOccupationRessource>> &Occupations() const {
        return FOccupations;
    }

private:
    std::vector<std::unique_ptr<TOccupationRessource>> FOccupations;
    TBaseViVur &FBase;
};
