/*
 * Translates between council participants, resource genres and convocation genres through
 * stateless switches. The vocabularies do not match one to one, so some conversions return sets
 * and a round trip can lose detail: GCC_President becomes PersonnelEx, and Personnel comes back as
 * GCC_AutrePersonnel.
 */
#include "school/types/Conseil.h"

TypeGenreRessource GenreRessourceDeParticipantConseil(TypeParticipantConseil AParticipant) {
    switch (AParticipant) {
    case PC_Eleve: return TypeGenreRessource::Eleve;
    case PC_Responsable: return TypeGenreRessource::Responsable;
    case PC_Personnel: return TypeGenreRessource::Personnel;
    // PC_Professeur itself arrives here, along with values outside the enumeration.
    default: return TypeGenreRessource::Professeur;
    }
}

TypeGenreRessourceEx GenreRessourceExDeParticipantConseil(TypeParticipantConseil AParticipant) {
    switch (AParticipant) {
    // Has its own case, unlike above, because the default here marks an unknown value instead of a
    // teacher.
    case PC_Professeur: return ProfesseurEx;
    case PC_Eleve: return EleveEx;
    case PC_Responsable: return ResponsableEx;
    case PC_Personnel: return PersonnelEx;
    default: return InvalideEx;
    }
}

TypeParticipantConseil ParticipantConseilDeGenreRessource(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Eleve: return PC_Eleve;
    case TypeGenreRessource::Responsable: return PC_Responsable;
    case TypeGenreRessource::Personnel: return PC_Personnel;
    // Every other genre ends here, so PC_Professeur does not prove that the resource was a
    // teacher.
    default: return PC_Professeur;
    }
}

TypeParticipantsConseil ParticipantsConseilDeGenreConvocation(TypeGenreConvocationConseil AGenre) {
    switch (AGenre) {
    case GCC_Eleve: return {PC_Eleve};
    case GCC_Responsable: return {PC_Responsable};
    case GCC_AutrePersonnel: return {PC_Professeur, PC_Personnel};
    // GCC_President takes this branch.
    default: return {PC_Personnel};
    }
}

TypeGenreRessourceEx GenreRessourceExDeGenreConvocation(TypeGenreConvocationConseil AGenre) {
    switch (AGenre) {
    // Both merge into one genre; the teachers that ParticipantsConseilDeGenreConvocation gives for
    // GCC_AutrePersonnel do not show in this single answer.
    case GCC_President:
    case GCC_AutrePersonnel: return PersonnelEx;
    case GCC_Eleve: return EleveEx;
    case GCC_Responsable: return ResponsableEx;
    default: return InvalideEx;
    }
}

TypeGenreConvocationConseil GenreConvocationDeGenreRessource(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Responsable: return GCC_Responsable;
    case TypeGenreRessource::Personnel: return GCC_AutrePersonnel;
    // TypeGenreRessource::Professeur also falls here; to convene a teacher,
    // GenresConvocationDeParticipant gives GCC_AutrePersonnel.
    default: return GCC_Eleve;
    }
}

TypeGenresConvocationConseil GenresConvocationDeGenreRessource(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Responsable: return {GCC_Responsable};
    // Both staff genres, where the single-valued conversion above settles on GCC_AutrePersonnel.
    case TypeGenreRessource::Personnel: return {GCC_President, GCC_AutrePersonnel};
    default: return {GCC_Eleve};
    }
}

TypeGenresConvocationConseil GenresConvocationDeParticipant(TypeParticipantConseil AParticipant) {
    switch (AParticipant) {
    case PC_Eleve: return {GCC_Eleve};
    case PC_Responsable: return {GCC_Responsable};
    case PC_Personnel: return {GCC_President, GCC_AutrePersonnel};
    default: return {GCC_AutrePersonnel};
    }
}

TypeParticipantsConseil ParticipantsConseilDeGenreRessource(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Responsable: return {PC_Responsable};
    // Wider than the genre itself: Personnel may be convened as GCC_President or
    // GCC_AutrePersonnel, and the participants of those two together are teachers and staff.
    case TypeGenreRessource::Personnel: return {PC_Professeur, PC_Personnel};
    default: return {PC_Eleve};
    }
}

// Mirrors the conversion above for the extended genres and must change with it; ProfesseurEx and
// InvalideEx both give {PC_Eleve}.
TypeParticipantsConseil ParticipantsConseilDeGenreRessourceEx(TypeGenreRessourceEx AGenre) {
    switch (AGenre) {
    case ResponsableEx: return {PC_Responsable};
    case PersonnelEx: return {PC_Professeur, PC_Personnel};
    default: return {PC_Eleve};
    }
}
