/*
 * Maps the origin of a staff function to its resource text through an array indexed by the enum
 * ordinal. Unlike the arrays with a null first entry used for other origins, this one gives the
 * user's origin a label too.
 */
#include "school/personnels/OrigineCreationFonctionPersonnel.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_OrigineCreationFonctionPersonnel, RS_Utilisateur, "Utilisateur")
TAV_RESSOURCE(Type_OrigineCreationFonctionPersonnel, RS_Professeur, "Professeur")
TAV_RESSOURCE(Type_OrigineCreationFonctionPersonnel, RS_AssistanteSociale, "Assistante sociale")
TAV_RESSOURCE(Type_OrigineCreationFonctionPersonnel, RS_Proviseur, "Proviseur")
TAV_RESSOURCE(Type_OrigineCreationFonctionPersonnel, RS_Surveillant, "Surveillant")
TAV_RESSOURCE(Type_OrigineCreationFonctionPersonnel, RS_CPE, "CPE")
TAV_RESSOURCE(Type_OrigineCreationFonctionPersonnel, RS_MedecinScolaire, "Médecin scolaire")
TAV_RESSOURCE(Type_OrigineCreationFonctionPersonnel, RS_Infirmier, "Infirmier(e)")

QString LibelleOrigineCreationFonctionPersonnel(TypeOrigineCreationFonctionPersonnel AOrigine) {
    // The eight entries must stay in enum order, since position alone links them: OCFP_Medecin is
    // 6 and picks RS_MedecinScolaire, "Médecin scolaire".
    static constexpr const TChaineRessource *libelles[] = {
        &Type_OrigineCreationFonctionPersonnel_RS_Utilisateur,
        &Type_OrigineCreationFonctionPersonnel_RS_Professeur,
        &Type_OrigineCreationFonctionPersonnel_RS_AssistanteSociale,
        &Type_OrigineCreationFonctionPersonnel_RS_Proviseur,
        &Type_OrigineCreationFonctionPersonnel_RS_Surveillant,
        &Type_OrigineCreationFonctionPersonnel_RS_CPE,
        &Type_OrigineCreationFonctionPersonnel_RS_MedecinScolaire,
        &Type_OrigineCreationFonctionPersonnel_RS_Infirmier};
    // The cast is required because an enum class does not convert implicitly to an index.
    return TexteRessourceDe(libelles, size_t(AOrigine));
}
