/*
 * Gives the translated label for the treatment of a hindering course, with the ordinal choosing
 * the resource.
 */
#include "school/conseils/PrioriteCoursGenant.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_PrioriteCoursGenant, RS_Prioritaire, "Prioritaire")
TAV_RESSOURCE(Type_PrioriteCoursGenant, RS_NonPrioritaire, "Non Prioritaire")
TAV_RESSOURCE(Type_PrioriteCoursGenant, RS_Annule, "Annulé")

QString LibellePrioriteCoursGenant(TypePrioriteCoursGenant APriorite) {
    // Same order as TypePrioriteCoursGenant, whose names differ from the labels: pcgObligatoire is
    // 0 and reads "Prioritaire", pcgNonObligatoire is 1 and reads "Non Prioritaire".
    static constexpr const TChaineRessource *libelles[] = {
        &Type_PrioriteCoursGenant_RS_Prioritaire, &Type_PrioriteCoursGenant_RS_NonPrioritaire,
        &Type_PrioriteCoursGenant_RS_Annule};
    return TexteRessourceDe(libelles, size_t(APriorite));
}
