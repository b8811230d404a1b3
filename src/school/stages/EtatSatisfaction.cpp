/*
 * Turns a satisfaction answer into its display text by using the answer's ordinal as an index into
 * a table of text resources.
 */
#include "school/stages/EtatSatisfaction.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_EtatSatisfaction, RS_TresInsatisfait, "Très insatisfait")
TAV_RESSOURCE(Type_EtatSatisfaction, RS_Insatisfait, "Insatisfait")
TAV_RESSOURCE(Type_EtatSatisfaction, RS_Satisfait, "Satisfait")
TAV_RESSOURCE(Type_EtatSatisfaction, RS_TresSatisfait, "Très satisfait")

QString LibelleEtatSatisfaction(TypeEtatSatisfaction AEtat) {
    // The entries must keep the enumeration's order: Tes_Satisfait is 3 and picks the fourth
    // entry. The null entry holds the place of Tes_NonEvalue, which has no text.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &Type_EtatSatisfaction_RS_TresInsatisfait, &Type_EtatSatisfaction_RS_Insatisfait,
        &Type_EtatSatisfaction_RS_Satisfait, &Type_EtatSatisfaction_RS_TresSatisfait};
    return TexteRessourceDe(libelles, AEtat);
}
