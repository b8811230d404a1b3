#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

// A council session's places run from 0 to NombrePlacesSessionConseil - 1: the council
// solver's place sets hold no more. A range read from a row is cut to them before a set is
// filled, so a damaged row covering every Cardinal fills no more than that.
constexpr uint32_t NombrePlacesSessionConseil = 16384;

// The participants of a class council.
enum TypeParticipantConseil : uint8_t { PC_Professeur, PC_Eleve, PC_Responsable, PC_Personnel };
TAV_INFO_TYPE_ENUMERATION(TypeParticipantConseil, u"PC_Professeur", u"PC_Eleve", u"PC_Responsable",
                          u"PC_Personnel")
using TypeParticipantsConseil = TEnsembleDe<TypeParticipantConseil, PC_Professeur, PC_Personnel>;

// The genres of a convocation to a council; one byte.
enum TypeGenreConvocationConseil : uint8_t {
    GCC_President,
    GCC_Eleve,
    GCC_Responsable,
    GCC_AutrePersonnel
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreConvocationConseil, u"GCC_President", u"GCC_Eleve",
                          u"GCC_Responsable", u"GCC_AutrePersonnel")
using TypeGenresConvocationConseil =
    TEnsembleDe<TypeGenreConvocationConseil, GCC_President, GCC_AutrePersonnel>;
// Every convocation genre, in order.
inline constexpr TypeGenreConvocationConseil GenresConvocationConseil[] = {
    GCC_President, GCC_Eleve, GCC_Responsable, GCC_AutrePersonnel};

// Each conversion is total: a value without counterpart gives the stated default.
TypeGenreRessource
GenreRessourceDeParticipantConseil(TypeParticipantConseil AParticipant); // else Professeur
TypeGenreRessourceEx
GenreRessourceExDeParticipantConseil(TypeParticipantConseil AParticipant); // else InvalideEx
TypeParticipantConseil
ParticipantConseilDeGenreRessource(TypeGenreRessource AGenre); // else PC_Professeur
// The name the council tables use.
inline TypeParticipantConseil GenreParticipantDeGenreRessource(TypeGenreRessource AGenre) {
    return ParticipantConseilDeGenreRessource(AGenre);
}

// The president is a staff member; other staff are teachers and staff members.
TypeParticipantsConseil ParticipantsConseilDeGenreConvocation(TypeGenreConvocationConseil AGenre);
TypeGenreRessourceEx
GenreRessourceExDeGenreConvocation(TypeGenreConvocationConseil AGenre); // else InvalideEx
// Never GCC_President; else GCC_Eleve.
TypeGenreConvocationConseil GenreConvocationDeGenreRessource(TypeGenreRessource AGenre);
// Every genre under which the resource may be convened: a staff member may preside. Else
// {GCC_Eleve}.
TypeGenresConvocationConseil GenresConvocationDeGenreRessource(TypeGenreRessource AGenre);
// Else {GCC_AutrePersonnel}: a teacher is convened as other staff.
TypeGenresConvocationConseil GenresConvocationDeParticipant(TypeParticipantConseil AParticipant);
// Else {PC_Eleve}.
TypeParticipantsConseil ParticipantsConseilDeGenreRessource(TypeGenreRessource AGenre);
TypeParticipantsConseil ParticipantsConseilDeGenreRessourceEx(TypeGenreRessourceEx AGenre);
