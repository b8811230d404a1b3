/*
 * Turns the status of an absence motive into its display text, held as string resources.
 */
#include "school/cours/StatutMotif.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_StatutMotif, RS_Aucun, "Aucun")
TAV_RESSOURCE(Type_StatutMotif, RS_Administratif, "Administratif")
TAV_RESSOURCE(Type_StatutMotif, RS_Personnel, "Personnel")
TAV_RESSOURCE(Type_StatutMotif, RS_Accompagnateur, "Accompagnateur")
TAV_RESSOURCE(Type_StatutMotif, RS_AbsEleve, "Classe")

QString LibelleStatutMotif(TypeStatutMotif AStatut) {
    // Indexed by ordinal, so the entries must keep the order of TypeStatutMotif: smPersonnel is 2
    // and picks the third, "Personnel".
    static constexpr const TChaineRessource *libelles[] = {
        &Type_StatutMotif_RS_Aucun, &Type_StatutMotif_RS_Administratif,
        &Type_StatutMotif_RS_Personnel, &Type_StatutMotif_RS_Accompagnateur,
        &Type_StatutMotif_RS_AbsEleve};
    return TexteRessourceDe(libelles, AStatut);
}
