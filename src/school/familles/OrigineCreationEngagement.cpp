#include "school/familles/OrigineCreationEngagement.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_Engagement, RS_CodeDelegueClasse, "C")
TAV_RESSOURCE(Type_Engagement, RS_CodeDelegueConseilVieLyceene, "V")
TAV_RESSOURCE(Type_Engagement, RS_CodeMembreConseilAdministration, "A")
TAV_RESSOURCE(Type_Engagement, RS_CodeMembreComiteEducation, "E")
TAV_RESSOURCE(Type_Engagement, RS_CodeMembreAssociationSportive, "S")
TAV_RESSOURCE(Type_Engagement, RS_Autre, "Autre à préciser (en 300 caractères maxi)")
TAV_RESSOURCE(Type_Engagement, RS_DelegueClasse, "Délégué de classe")
TAV_RESSOURCE(Type_Engagement, RS_DelegueConseilVieLyceene, "Délégué du conseil de la vie lycéenne")
TAV_RESSOURCE(Type_Engagement, RS_MembreConseilAdministration, "Membre du conseil d'administration")
TAV_RESSOURCE(Type_Engagement, RS_MembreComiteEducation,
              "Membre du comité d'éducation à la santé et à la citoyenneté")
TAV_RESSOURCE(Type_Engagement, RS_MembreAssociationSportive, "Membre de l'association sportive")

QString CodeOrigineCreationEngagement(TypeOrigineCreationEngagement AOrigine) {
    static constexpr const TChaineRessource *codes[] = {
        nullptr,
        &Type_Engagement_RS_CodeDelegueClasse,
        &Type_Engagement_RS_CodeDelegueConseilVieLyceene,
        &Type_Engagement_RS_CodeMembreConseilAdministration,
        &Type_Engagement_RS_CodeMembreComiteEducation,
        &Type_Engagement_RS_CodeMembreAssociationSportive};
    return TexteRessourceDe(codes, size_t(AOrigine));
}

QString LibelleOrigineCreationEngagement(TypeOrigineCreationEngagement AOrigine) {
    static constexpr const TChaineRessource *libelles[] = {
        &Type_Engagement_RS_Autre,
        &Type_Engagement_RS_DelegueClasse,
        &Type_Engagement_RS_DelegueConseilVieLyceene,
        &Type_Engagement_RS_MembreConseilAdministration,
        &Type_Engagement_RS_MembreComiteEducation,
        &Type_Engagement_RS_MembreAssociationSportive};
    return TexteRessourceDe(libelles, size_t(AOrigine));
}
