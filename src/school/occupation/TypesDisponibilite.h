#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <QList>

#include <array>
#include <cstdint>

// The kind of an availability row.
enum TypeGenreDisponibilite : uint8_t {
    GD_Voeu,
    GD_IndisponibiliteSouple,
    GD_IndisponibiliteDure,
    GD_Priorite1,
    GD_Priorite2
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreDisponibilite, u"GD_Voeu", u"GD_IndisponibiliteSouple",
                          u"GD_IndisponibiliteDure", u"GD_Priorite1", u"GD_Priorite2")
using TypeGenresDisponibilites = TEnsembleDe<TypeGenreDisponibilite, GD_Voeu, GD_Priorite2>;
TAV_INFO_TYPE_ENSEMBLE(TypeGenresDisponibilites, TypeGenreDisponibilite, 0, 4)
// The two unavailability kinds, GD_IndisponibiliteSouple to GD_IndisponibiliteDure.
using TypeGenreIndisponibilite = TypeGenreDisponibilite;
inline constexpr TypeGenresDisponibilites GenresIndisponibilite{GD_IndisponibiliteSouple,
                                                                GD_IndisponibiliteDure};

// The grid layer's kind of availability has the same ordinals; anything else draws as a
// hard unavailability.
constexpr uint8_t GenreDisponibiliteGrille(TypeGenreDisponibilite AGenre) {
    return uint8_t(AGenre) <= uint8_t(GD_Priorite2) ? uint8_t(AGenre) : uint8_t(2);
}

enum TypeDiagnosticConseil : uint8_t {
    DConseil,
    DConseilVerrouille,
    DConseilObligatoire,
    DIndisponible,
    DConseilProf,
    DCoursGenant,
    DCoursGenantPrioritaire,
    DConseilAutre,
    DConseilDureeTrajetSite,
    DConseilNbJoursMax,
    DJourFerie
};
using TypeDiagnosticsConseil = TEnsembleDe<TypeDiagnosticConseil, DConseil, DJourFerie>;
static_assert(sizeof(TypeDiagnosticsConseil) == 2);

enum TypeDiagnosticRencontre : uint8_t {
    DRencontre,
    DRencontreVerrouille,
    DRencontreObligatoire,
    DIndisponibleRencontre,
    DRencontreProf,
    DCoursGenantRencontre,
    DRencontreAutre
};
using TypeDiagnosticsRencontre = TEnsembleDe<TypeDiagnosticRencontre, DRencontre, DRencontreAutre>;
static_assert(sizeof(TypeDiagnosticsRencontre) == 1);

// --- the place word ---
// One word per place of the cycle and per week kind. The low 24 bits name the occupying
// course (0 none, MarqueOccupantMultiple several) or, for rooms hosting several courses,
// count them; bits 24 to 30 are the marks; bit 31 is never set.
inline constexpr uint32_t MasqueOccupant = 0x00FFFFFFu;
inline constexpr uint32_t MasqueMarques = 0x7F000000u;
inline constexpr uint32_t MarqueOccupantMultiple = 0x00FFFFFFu;
inline constexpr uint32_t MarquePrioritePermanente = 0x01000000u;
inline constexpr uint32_t MarquePriorite2 = 0x02000000u;
inline constexpr uint32_t MarquePriorite1 = 0x04000000u;
inline constexpr uint32_t MarquePermanente = 0x08000000u;
inline constexpr uint32_t MarqueVoeu = 0x10000000u;
inline constexpr uint32_t MarqueIndisponibiliteSouple = 0x20000000u;
inline constexpr uint32_t MarqueIndisponibiliteDure = 0x40000000u;

// The largest number of places of a cycle the fixed arrays hold.
inline constexpr uint32_t NombreMaxPlacesCycle = 16384;

inline void DecomposerMarquePlace(uint32_t AMot, uint32_t &AOccupant, uint32_t &AMarques) {
    AOccupant = AMot & MasqueOccupant;
    AMarques = AMot & MasqueMarques;
}
constexpr uint32_t ComposerMarquePlace(uint32_t AMarques, uint32_t AOccupant) {
    return AMarques | AOccupant;
}
// A course number that does not fit the occupant part reads as several courses, so that
// it never reaches the marks. Returns the former marks.
inline uint32_t AffecterOccupantPlace(uint32_t &AMot, uint32_t ACours) {
    const uint32_t marques = AMot & MasqueMarques;
    AMot = marques | (ACours < MarqueOccupantMultiple ? ACours : MarqueOccupantMultiple);
    return marques;
}
// The count stops at MarqueOccupantMultiple, never carrying into the marks.
inline void IncrementerOccupantPlace(uint32_t &AMot) {
    if ((AMot & MasqueOccupant) < MarqueOccupantMultiple) ++AMot;
}
inline void DecomposerMarquePlaceAvecVoeu(uint32_t AMot, uint32_t &AMarques, bool &AVoeu,
                                          uint32_t &AOccupant) {
    AMarques = AMot & MasqueMarques;
    AVoeu = (AMot & MarqueVoeu) != 0;
    AOccupant = AMot & MasqueOccupant;
}
constexpr uint32_t ComposerMarquePlaceAvecVoeu(uint32_t AMarques, bool AVoeu, uint32_t AOccupant) {
    return AMarques | AOccupant | (AVoeu ? MarqueVoeu : 0u);
}

// --- per-place arrays ---
// One word per place of the cycle.
using TypeSimpleTAVRessource = QList<uint32_t>;
// Index 0 week A (QZ1), index 1 week B (QZ2).
using TypeTAVRessource = std::array<TypeSimpleTAVRessource, 2>;

using TypeSimpleTavJourRessource = std::array<uint32_t, NombreMaxPlacesCycle>;
using TypePtrSimpleTavJourRessource = TypeSimpleTavJourRessource *;
// One per week cycle, 1 to 62 (index 0 unused).
using TypeTavAnnuel = std::array<TypePtrSimpleTavJourRessource, 63>;
using TypeSimpleTAVCours = std::array<uint32_t, NombreMaxPlacesCycle>;
using TypeOccupationSimple = std::array<uint32_t, NombreMaxPlacesCycle>;
using TypePtrSimpleTAVCours = TypeSimpleTAVCours *;
using TypePtrOccupationSimple = TypeOccupationSimple *;
using TypeTAVCours = std::array<TypePtrSimpleTAVCours, 2>;
using TypeOccupation = std::array<TypePtrOccupationSimple, 2>;

using TypeSimpleDiagRessourceConseil = std::array<TypeDiagnosticsConseil, NombreMaxPlacesCycle>;
using TypeDiagnosticRessourceConseil = TypeSimpleDiagRessourceConseil *;
using TypeSimpleDiagRessourceRencontre = std::array<TypeDiagnosticsRencontre, NombreMaxPlacesCycle>;
using TypeDiagnosticRessourceRencontre = TypeSimpleDiagRessourceRencontre *;

// The council solver's diagnostic arrays. Allocation always takes the whole fixed array,
// cleared, so that no index below NombreMaxPlacesCycle reaches outside it; a cycle of more
// places is refused (ERangeError).
void AllouerDiagnosticsConseil(TypeDiagnosticRessourceConseil &ADiagnostics, uint32_t ANombre);
// The pointer becomes null.
void LibererDiagnosticsConseil(TypeDiagnosticRessourceConseil &ADiagnostics);
// ANombre entries from AIndice, cut at the array's end; a null array is left alone.
void EffacerDiagnosticsConseil(TypeDiagnosticRessourceConseil ADiagnostics, uint32_t AIndice,
                               uint32_t ANombre);
