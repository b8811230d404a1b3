/*
 * Gives the display label of a staff function's genre, by using the genre's ordinal as the
 * position in an array of resource strings.
 */
#include "school/personnels/GenreFonctionPersonnel.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

// The array below refers to each string by its two names joined with an underscore, so renaming
// one here must be done there too.
TAV_RESSOURCE(Type_GenreFonctionPersonnel, RS_FP_Aucune, "Aucun")
TAV_RESSOURCE(Type_GenreFonctionPersonnel, RS_FP_Direction, "Cadre de Direction")
TAV_RESSOURCE(Type_GenreFonctionPersonnel, RS_FP_DirIzirorar, "Cadre de Vie scolaire")
TAV_RESSOURCE(Type_GenreFonctionPersonnel, RS_FP_Administratif, "Administratif")
TAV_RESSOURCE(Type_GenreFonctionPersonnel, RS_FP_Encadrement, "Surveillance")
TAV_RESSOURCE(Type_GenreFonctionPersonnel, RS_Medical, "Médical")
TAV_RESSOURCE(Type_GenreFonctionPersonnel, RS_FP_Autre, "Autre fonction")

QString LibelleGenreFonctionPersonnel(TypeGenreFonctionPersonnel AGenre) {
    // The order must be that of the enumeration: FP_Medical has ordinal 5 and takes the sixth
    // entry, "Médical". A new genre needs its entry at the same place.
    static constexpr const TChaineRessource *libelles[] = {
        &Type_GenreFonctionPersonnel_RS_FP_Aucune,
        &Type_GenreFonctionPersonnel_RS_FP_Direction,
        &Type_GenreFonctionPersonnel_RS_FP_DirIzirorar,
        &Type_GenreFonctionPersonnel_RS_FP_Administratif,
        &Type_GenreFonctionPersonnel_RS_FP_Encadrement,
        &Type_GenreFonctionPersonnel_RS_Medical,
        &Type_GenreFonctionPersonnel_RS_FP_Autre};
    return TexteRessourceDe(libelles, AGenre);
}
