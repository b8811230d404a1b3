/*
 * Turns the kind of event behind a summons into its translated label. Each label is a string
 * resource, and a table in enumeration order links kind to resource.
 */
#include "school/viescolaire/GenreConvocationDirIzirorar.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_GenreConvocationDirIzirorar, RS_Retard, "Retard")
TAV_RESSOURCE(Type_GenreConvocationDirIzirorar, RS_Absence, "Absence")
TAV_RESSOURCE(Type_GenreConvocationDirIzirorar, RS_Observation, "Observation")
TAV_RESSOURCE(Type_GenreConvocationDirIzirorar, RS_Punition, "Punition")
TAV_RESSOURCE(Type_GenreConvocationDirIzirorar, RS_Comportement, "Comportement")
TAV_RESSOURCE(Type_GenreConvocationDirIzirorar, RS_AbsenceRepas, "Absence repas")
TAV_RESSOURCE(Type_GenreConvocationDirIzirorar, RS_AbsenceInternat, "Absence internat")

QString LibelleGenreConvocationDirIzirorar(TypeGenreConvocationDirIzirorar AGenre) {
    // Indexed by ordinal: the entries must stay in the order of the enumerators, or a kind
    // silently gets another's label.
    static constexpr const TChaineRessource *libelles[] = {
        &Type_GenreConvocationDirIzirorar_RS_Retard,
        &Type_GenreConvocationDirIzirorar_RS_Absence,
        &Type_GenreConvocationDirIzirorar_RS_Observation,
        &Type_GenreConvocationDirIzirorar_RS_Punition,
        &Type_GenreConvocationDirIzirorar_RS_Comportement,
        &Type_GenreConvocationDirIzirorar_RS_AbsenceRepas,
        &Type_GenreConvocationDirIzirorar_RS_AbsenceInternat};
    // CVS_Punition is 3 and gives "Punition"; an ordinal of 7 or more gives an empty string.
    return TexteRessourceDe(libelles, size_t(AGenre));
}
