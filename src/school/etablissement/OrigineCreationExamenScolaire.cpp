#include "school/etablissement/OrigineCreationExamenScolaire.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(UtilitaireVuz_DefinitionBrevet, RS_AbGenerale, "G")
TAV_RESSOURCE(UtilitaireVuz_DefinitionBrevet, RS_AbProfessionelle, "SP")
TAV_RESSOURCE(UtilitaireVuz_DefinitionBrevet, RS_AbProfessionnelleAgricole, "SPA")
TAV_RESSOURCE(UtilitaireVuz_DefinitionBrevet, RS_LibGenerale, "générale")
TAV_RESSOURCE(UtilitaireVuz_DefinitionBrevet, RS_LibGeneraleOptionFacultative,
              "générale option facultative")
TAV_RESSOURCE(UtilitaireVuz_DefinitionBrevet, RS_LibProfessionelle, "professionnelle sans option")
TAV_RESSOURCE(UtilitaireVuz_DefinitionBrevet, RS_LibProfessionnelleAgricole,
              "professionnelle, option agricole")
TAV_RESSOURCE(UtilitaireVuz_DefinitionBrevet, RS_OptionFacultative, "Option facultative")
TAV_RESSOURCE(UtilitaireVuz_DefinitionBrevet, RS_OptionAgricole, "Option agricole")

QString AbreviationExamenPredefini(TypeOrigineCreationExamenScolaire AOrigine) {
    static constexpr const TChaineRessource *textes[] = {
        nullptr, &UtilitaireVuz_DefinitionBrevet_RS_AbGenerale,
        &UtilitaireVuz_DefinitionBrevet_RS_AbGenerale,
        &UtilitaireVuz_DefinitionBrevet_RS_AbProfessionelle,
        &UtilitaireVuz_DefinitionBrevet_RS_AbProfessionnelleAgricole};
    return TexteRessourceDe(textes, AOrigine);
}

QString LibelleExamenPredefini(TypeOrigineCreationExamenScolaire AOrigine) {
    static constexpr const TChaineRessource *textes[] = {
        nullptr, &UtilitaireVuz_DefinitionBrevet_RS_LibGenerale,
        &UtilitaireVuz_DefinitionBrevet_RS_LibGeneraleOptionFacultative,
        &UtilitaireVuz_DefinitionBrevet_RS_LibProfessionelle,
        &UtilitaireVuz_DefinitionBrevet_RS_LibProfessionnelleAgricole};
    return TexteRessourceDe(textes, AOrigine);
}

QString LibelleOptionExamenPredefini(TypeOrigineCreationExamenScolaire AOrigine) {
    static constexpr const TChaineRessource *textes[] = {
        nullptr, nullptr, &UtilitaireVuz_DefinitionBrevet_RS_OptionFacultative, nullptr,
        &UtilitaireVuz_DefinitionBrevet_RS_OptionAgricole};
    return TexteRessourceDe(textes, AOrigine);
}
