/*
 * Gives the label of a predefined infirmary intervention type by using its ordinal as the rank in
 * a table of resource strings.
 */
#include "school/viescolaire/OrigineCreationTypeInterventionInfirmerie.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(TableVuz_TypeInterventionInfirmerie, RS_Breve, "Brève")
TAV_RESSOURCE(TableVuz_TypeInterventionInfirmerie, RS_Prolongee, "Prolongée")
TAV_RESSOURCE(TableVuz_TypeInterventionInfirmerie, RS_Temporaire, "Temporaire")

QString LibelleOrigineCreationTypeInterventionInfirmerie(
    TypeOrigineCreationTypeInterventionInfirmerie AOrigine) {
    // Ranks follow the enumeration: 0 is the user's origin and has no resource, 3 is "Temporaire".
    // A new origin needs its entry at the same rank.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &TableVuz_TypeInterventionInfirmerie_RS_Breve,
        &TableVuz_TypeInterventionInfirmerie_RS_Prolongee,
        &TableVuz_TypeInterventionInfirmerie_RS_Temporaire};
    return TexteRessourceDe(libelles, size_t(AOrigine));
}
