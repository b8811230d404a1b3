/*
 * Maps the origin of an assignment modality to its resource label by enum ordinal.
 */
#include "school/personnels/OrigineCreationModaliteAffectation.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_OrigineCreationModaliteAffectation, RS_POSTEDEF, "POSTE DEF")
TAV_RESSOURCE(Type_OrigineCreationModaliteAffectation, RS_REMPLACEME, "REMPLACEME")

QString LibelleOrigineCreationModaliteAffectation(TypeOrigineCreationModaliteAffectation AOrigine) {
    // Kept in enum order behind a null for the user's origin: OCMA_Pre_Remplacement is 2 and picks
    // "REMPLACEME".
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &Type_OrigineCreationModaliteAffectation_RS_POSTEDEF,
        &Type_OrigineCreationModaliteAffectation_RS_REMPLACEME};
    return TexteRessourceDe(libelles, AOrigine);
}
