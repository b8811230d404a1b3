/*
 * Gives the predefined outcomes of an infirmary visit their labels, looked up by the ordinal of
 * the origin.
 */
#include "school/viescolaire/OrigineCreationIssueInterventionInfirmerie.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(TableVuz_IssueInterventionInfirmerie, RS_RetourEnClasse, "Retour en classe")
TAV_RESSOURCE(TableVuz_IssueInterventionInfirmerie, RS_Hospitalisation, "Hospitalisation")
TAV_RESSOURCE(TableVuz_IssueInterventionInfirmerie, RS_RetourDomicile, "Retour au domicile")

QString LibelleOrigineCreationIssueInterventionInfirmerie(
    TypeOrigineCreationIssueInterventionInfirmerie AOrigine) {
    // Indexed by ordinal, so the entries must follow the enum: OCIII_Pre_Hospitalisation is 2 and
    // finds the third one. The null first entry is the user's, which has no label.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &TableVuz_IssueInterventionInfirmerie_RS_RetourEnClasse,
        &TableVuz_IssueInterventionInfirmerie_RS_Hospitalisation,
        &TableVuz_IssueInterventionInfirmerie_RS_RetourDomicile};
    return TexteRessourceDe(libelles, size_t(AOrigine));
}
