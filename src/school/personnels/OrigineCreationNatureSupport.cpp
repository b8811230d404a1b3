/*
 * Maps the origin of a support nature to its resource label by enum ordinal.
 */
#include "school/personnels/OrigineCreationNatureSupport.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_OrigineCreationNatureSupport, RS_BMP, "BMP")
TAV_RESSOURCE(Type_OrigineCreationNatureSupport, RS_CH, "CH")
TAV_RESSOURCE(Type_OrigineCreationNatureSupport, RS_PEPS, "PEPS")
TAV_RESSOURCE(Type_OrigineCreationNatureSupport, RS_SNB, "SNB")

QString LibelleOrigineCreationNatureSupport(TypeOrigineCreationNatureSupport AOrigine) {
    // Index 0 is null because a user row has no preset label; the rest follow the enum, so
    // OCNS_Pre_PEPS, 3, picks "PEPS".
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &Type_OrigineCreationNatureSupport_RS_BMP,
        &Type_OrigineCreationNatureSupport_RS_CH, &Type_OrigineCreationNatureSupport_RS_PEPS,
        &Type_OrigineCreationNatureSupport_RS_SNB};
    return TexteRessourceDe(libelles, AOrigine);
}
