/*
 * Turns a council opinion into its short label, using the opinion's ordinal as the position in a
 * table of resource strings.
 */
#include "school/suivi/AvisOrientation.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_AvisOrientation, RS_Favorable, "Fav")
TAV_RESSOURCE(Type_AvisOrientation, RS_Reserve, "Rés")
TAV_RESSOURCE(Type_AvisOrientation, RS_Defavorable, "Déf")
TAV_RESSOURCE(Type_AvisOrientation, RS_TresFavorable, "t.fav")

QString LibelleCourtAvisOrientation(TypeAvisOrientation AAvis) {
    // Must stay in enum order: null keeps AVO_Aucun without a label, and AVO_TresFavorable,
    // ordinal 4, reaches "t.fav".
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &Type_AvisOrientation_RS_Favorable, &Type_AvisOrientation_RS_Reserve,
        &Type_AvisOrientation_RS_Defavorable, &Type_AvisOrientation_RS_TresFavorable};
    return TexteRessourceDe(libelles, AAvis);
}
