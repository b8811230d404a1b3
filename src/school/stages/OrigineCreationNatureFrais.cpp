/*
 * Gives the predefined internship cost kinds their display texts and tells them apart from the
 * user's own. Both functions work directly on the stored ordinal of the origin.
 */
#include "school/stages/OrigineCreationNatureFrais.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_OrigineCreationNatureFrais, RS_Transport, "Transport")
TAV_RESSOURCE(Type_OrigineCreationNatureFrais, RS_Restauration, "Restauration")
TAV_RESSOURCE(Type_OrigineCreationNatureFrais, RS_Hebergement, "Hébergement")
TAV_RESSOURCE(Type_OrigineCreationNatureFrais, RS_Veture, "Vêture")

bool EstNatureFraisPredefinie(TypeOrigineCreationNatureFrais AOrigine) {
    // Relies on the predefined kinds being contiguous in the enum: ordinals 1 to 4 pass, 0 (the
    // user's) does not.
    return AOrigine >= OCNF_Transport && AOrigine <= OCNF_Veture;
}

QString LibelleOrigineNatureFrais(TypeOrigineCreationNatureFrais AOrigine) {
    // Indexed by ordinal, so the order must follow the enum; 3 gives "Hébergement".
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &Type_OrigineCreationNatureFrais_RS_Transport,
        &Type_OrigineCreationNatureFrais_RS_Restauration,
        &Type_OrigineCreationNatureFrais_RS_Hebergement,
        &Type_OrigineCreationNatureFrais_RS_Veture};
    return TexteRessourceDe(libelles, AOrigine);
}
