#pragma once

// The working picture of one or several councils of a session, as the council editing
// windows draw it: one line per person, class or room taking part, grouped by kind, one
// column per session place. Unlike an evaluation it reads the base directly and keeps its
// answers in plain arrays of its own, valid until the next recalculation.

#include "core/conteneurs/EnsembleCardinal.h"

#include "school/types/GenreRessource.h"

#include <array>
#include <cstdint>
#include <vector>

class TBaseViVur;

// Lines are ordered by this value.
enum TypeGenreRubriqueConseil : uint8_t {
    RubPresidentConseil,
    RubProfPrincipalConseil,
    RubProfesseurConseil,
    RubClasseConseil,
    RubEleveConseil,
    RubParentDEleveConseil,
    RubAutreConseil,
    RubSalleConseil
};
inline constexpr int32_t KNombreGenresRubriqueConseil = 8;

// Classes and rooms attend a council without being counted as its participants.
bool EstRubriqueParticipant(TypeGenreRubriqueConseil AGenre);

struct TypeRubriqueConseil {
    uint32_t NumeroRessource = 0; // 0 for the empty line heading each kind
    int32_t Rang = 0;
    TypeGenreRubriqueConseil GenreRubriqueConseil = RubPresidentConseil;
    int32_t NombreConseilsObligatoires = 0;
    int32_t NombreConseilsAssocies = 0; // the line goes when it reaches 0
    int32_t NombreBitsetsRubrique = 0;
    int32_t NombrePlacesRubrique = 0;
    // Per session place, the councils in which the resource sits there.
    std::vector<TypeEnsembleCardinal> TavRubrique;
    // Per session place, the resource is unavailable there.
    std::vector<bool> VoeuxRubrique;
    std::vector<uint32_t> ConseilsObligatoires;
    // Sorted session places held by priority courses of the resource.
    TypeEnsembleCardinal CoursPrioritaires;
    // Per session place; filled by the place diagnosis, emptied by a recalculation.
    std::vector<uint16_t> DiagnosticRubrique;
};

// Bits of a place's word of Impossibilites; bits 0 to 23 count the lines occupied elsewhere.
inline constexpr uint32_t KMasqueNombreOccupes = 0x00FFFFFF;
inline constexpr uint32_t KImpossibiliteTousConseils = 1u << 26;
inline constexpr uint32_t KImpossibiliteRubrique = 1u << 28;
inline constexpr uint32_t KImpossibiliteUnConseil = 1u << 30;

// Flags of a place's word of DiagnosticFiche.
inline constexpr uint16_t KDiagFicheAutreConseil = 1;
inline constexpr uint16_t KDiagFicheIndisponible = 8;
inline constexpr uint16_t KDiagFicheParticipantGene = 16;
inline constexpr uint16_t KDiagFicheCoursPrioritaire = 32;
inline constexpr uint16_t KDiagFichePersonnelAilleurs = 128;

struct TypeFicheConseil {
    uint32_t DureeDesCours = 0;
    int32_t DureeSelection = 0; // of the extracted councils
    TypeEnsembleCardinal Conseils;
    uint32_t NombreRubriques = 0;
    // In order of kind, then of rank; the heading line of each kind first.
    std::vector<TypeRubriqueConseil> ListeRubriques;
    std::array<int32_t, KNombreGenresRubriqueConseil> LignePremiereRubrique{};
    std::array<int32_t, KNombreGenresRubriqueConseil> NombreRubriquesDuGenre{};
    std::vector<uint32_t> NumerosClassesConseil;
    uint32_t NumeroSessionFiche = 0;
    uint32_t NombrePlacesSession = 0;
    std::vector<uint32_t> Impossibilites;
    // Made only while the sheet holds exactly one council.
    std::vector<uint16_t> DiagnosticFiche;
    bool DepassementNbMaxConseils = false;
    std::vector<int32_t> NombreProfsOccupesBloquant;
    std::vector<int32_t> NombreProfsOccupes;
    // Additions of participant lines, merged or new, not distinct people.
    int32_t NombreParticipants = 0;
    int32_t NombreParticipantsObligatoires = 0;
};

void ReinitialiserFiche(TBaseViVur &ABase, TypeFicheConseil &AFiche, uint32_t ASession);
void OuvrirFicheConseil(TBaseViVur &ABase, uint32_t AConseil, bool AConserver, bool ARecalculer,
                        TypeFicheConseil &AFiche);
// A council whose course has gone since it was selected is left out of the sheet.
void AjouterConseilAFiche(TBaseViVur &ABase, uint32_t AConseil, bool ARecalculer,
                          TypeFicheConseil &AFiche);
void RetirerConseilDeFiche(TBaseViVur &ABase, uint32_t AConseil, bool ARecalculer,
                           TypeFicheConseil &AFiche);
void RecalculerFiche(TBaseViVur &ABase, TypeFicheConseil &AFiche);
// The line of that teacher, class or room, or nullptr.
const TypeRubriqueConseil *RubriqueDeRessource(TBaseViVur &ABase, TypeGenreRessource AGenre,
                                               uint32_t ANumero, const TypeFicheConseil &AFiche);
// One set of numbers per kind; each kind's heading line gives 0.
std::array<TypeEnsembleCardinal, KNombreGenresRubriqueConseil>
RubriquesParGenre(const TypeFicheConseil &AFiche);
// How many places a placed council could take, lengthened before its start (ACote 0) or
// after its end, without leaving its day.
uint32_t DureeExtensible(TBaseViVur &ABase, uint32_t AConseil, int32_t ACote, bool ACalculer,
                         bool AAvecIndisponibilites);
