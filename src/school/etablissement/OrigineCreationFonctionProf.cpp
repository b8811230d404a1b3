/*
 * Turns the origin of a teacher function into its starting label by using the ordinal as an index
 * into a table of resource texts.
 */
#include "school/etablissement/OrigineCreationFonctionProf.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_OrigineCreationFonctionProf, RS_FonctionProfEnseignement, "ENSEIGNT")
TAV_RESSOURCE(Type_OrigineCreationFonctionProf, RS_FonctionProfDirection, "DIRECTION")
TAV_RESSOURCE(Type_OrigineCreationFonctionProf, RS_FonctionProfSurveillant, "SURVEILL.")
TAV_RESSOURCE(Type_OrigineCreationFonctionProf, RS_FonctionProfEducation, "EDUCATION")
TAV_RESSOURCE(Type_OrigineCreationFonctionProf, RS_FonctionProfDocumentation, "DOCUMENT")
TAV_RESSOURCE(Type_OrigineCreationFonctionProf, RS_FonctionProfAssistEtr, "ASSIST ETR")

QString LibelleOrigineCreationFonctionProf(TypeOrigineCreationFonctionProf AOrigine) {
    // Slots follow the ordinals of TypeOrigineCreationFonctionProf, with null for OCFP_Utilisateur
    // at 0. A new function needs its text at the slot of its own ordinal.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr,
        &Type_OrigineCreationFonctionProf_RS_FonctionProfEnseignement,
        &Type_OrigineCreationFonctionProf_RS_FonctionProfDirection,
        &Type_OrigineCreationFonctionProf_RS_FonctionProfSurveillant,
        &Type_OrigineCreationFonctionProf_RS_FonctionProfEducation,
        &Type_OrigineCreationFonctionProf_RS_FonctionProfDocumentation,
        &Type_OrigineCreationFonctionProf_RS_FonctionProfAssistEtr};
    // OCFP_Pre_Direction is ordinal 2, so it gives "DIRECTION".
    return TexteRessourceDe(libelles, AOrigine);
}
