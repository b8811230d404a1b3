/*
 * Maps the origin of a service modality to its resource label by enum ordinal.
 */
#include "school/personnels/OrigineCreationModaliteService.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_OrigineCreationModaliteService, RS_DefautTMPSPLEIN, "TMPS PLEIN")
TAV_RESSOURCE(Type_OrigineCreationModaliteService, RS_DefautTMPSPART, "TMPS PART")
TAV_RESSOURCE(Type_OrigineCreationModaliteService, RS_DefautMITMPS, "MI-TMPS")

QString LibelleOrigineCreationModaliteService(TypeOrigineCreationModaliteService AOrigine) {
    // Index 0 is null because a user row has no preset label; the rest follow the enum, so
    // OCMS_Pre_MiTemps, 3, picks "MI-TMPS".
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &Type_OrigineCreationModaliteService_RS_DefautTMPSPLEIN,
        &Type_OrigineCreationModaliteService_RS_DefautTMPSPART,
        &Type_OrigineCreationModaliteService_RS_DefautMITMPS};
    return TexteRessourceDe(libelles, AOrigine);
}
