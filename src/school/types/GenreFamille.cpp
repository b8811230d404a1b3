/*
 * Gives the display text of a family kind and converts the two resource-like enumerations into
 * family kinds. The text comes from a table indexed by the kind's ordinal, while the conversions
 * are plain switches whose unmatched values fall to FAM_Aucun. Neither conversion yields
 * FAM_Cours. A converted value can be passed straight to LibelleGenreFamille, which gives an empty
 * text for FAM_Aucun.
 */
#include "school/types/GenreFamille.h"

#include "core/socle/ChaineRessource.h"

#include <array>

// Each line defines a resource object named after its first two arguments, such as
// Type_GenreFamille_RS_FamClasse, which the table below points to.
TAV_RESSOURCE(Type_GenreFamille, RS_FamClasse, "Classe")
TAV_RESSOURCE(Type_GenreFamille, RS_FamEleve, "Elève")
TAV_RESSOURCE(Type_GenreFamille, RS_FamMatiere, "Matière")
TAV_RESSOURCE(Type_GenreFamille, RS_FamProfesseur, "Professeur")
TAV_RESSOURCE(Type_GenreFamille, RS_FamGroupe, "Groupe")
TAV_RESSOURCE(Type_GenreFamille, RS_FamSalle, "Salle")
TAV_RESSOURCE(Type_GenreFamille, RS_FamCours, "Cours")
TAV_RESSOURCE(Type_GenreFamille, RS_FamResponsable, "Responsable")
TAV_RESSOURCE(Type_GenreFamille, RS_FamPersonnel, "Personnel")
TAV_RESSOURCE(Type_GenreFamille, RS_FamMateriel, "Materiel")

QString LibelleGenreFamille(TypeGenreFamille AGenre) {
    // The order must follow the enumeration from FAM_Classe on, since the position is the ordinal
    // less one.
    static constexpr std::array<const TChaineRessource *, 10> libelles{
        &Type_GenreFamille_RS_FamClasse,    &Type_GenreFamille_RS_FamEleve,
        &Type_GenreFamille_RS_FamMatiere,   &Type_GenreFamille_RS_FamProfesseur,
        &Type_GenreFamille_RS_FamGroupe,    &Type_GenreFamille_RS_FamSalle,
        &Type_GenreFamille_RS_FamCours,     &Type_GenreFamille_RS_FamResponsable,
        &Type_GenreFamille_RS_FamPersonnel, &Type_GenreFamille_RS_FamMateriel};
    // Rejects both ends before the subtraction: FAM_Aucun would give index -1, and a cast value
    // above FAM_Materiel would run past the ten entries.
    if (AGenre == FAM_Aucun || AGenre > FAM_Materiel) return QString();
    // FAM_Classe, 1, reads entry 0 and FAM_Materiel, 10, reads entry 9.
    return ChargerChaineRessourceTraduite(*libelles[AGenre - 1]);
}

TypeGenreFamille GenreFamilleDeGenreFamilleEx(TypeGenreFamilleEx AGenre) {
    switch (AGenre) {
    case FamProfesseurEx: return FAM_Professeur;
    case FamGroupeEx: return FAM_Groupe;
    case FamClasseEx: return FAM_Classe;
    case FamSalleEx: return FAM_Salle;
    case FamEleveEx: return FAM_Eleve;
    case FamMatiereEx: return FAM_Matiere;
    case FamResponsableEx: return FAM_Responsable;
    case FamPersonnelEx: return FAM_Personnel;
    case FamMaterielEx: return FAM_Materiel;
    default: return FAM_Aucun;
    }
}

TypeGenreFamille GenreFamilleDeGenreRessource(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return FAM_Professeur;
    case TypeGenreRessource::Groupe: return FAM_Groupe;
    case TypeGenreRessource::Classe: return FAM_Classe;
    case TypeGenreRessource::Salle: return FAM_Salle;
    case TypeGenreRessource::Eleve: return FAM_Eleve;
    case TypeGenreRessource::Responsable: return FAM_Responsable;
    case TypeGenreRessource::Personnel: return FAM_Personnel;
    case TypeGenreRessource::Materiel: return FAM_Materiel;
    default: return FAM_Aucun;
    }
}
