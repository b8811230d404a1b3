#include "stored/etablissement/NetZone.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremierDOrigine.h"

#include "data/net/NetBase.h"

#include "school/base/BaseViVur.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetTableVuz_Zone, RS_PRAcademie, "PR Académie")
TAV_RESSOURCE(NetTableVuz_Zone, RS_Etranger, "Étranger")
TAV_RESSOURCE(NetTableVuz_Zone, RS_PUSecteur, "PU Secteur")
TAV_RESSOURCE(NetTableVuz_Zone, RS_PUHorsSecteur, "PU Hors Secteur")
TAV_RESSOURCE(NetTableVuz_Zone, RS_PUAcademie, "PU Académie")
TAV_RESSOURCE(NetTableVuz_Zone, RS_PUHorsAcademie, "PU Hors Académie")

void TGestionnaireArticlesInitiauxZone::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiZone) return;
    TXiZone &zones = *b->XiZone;
    const std::pair<TypeOrigineCreationZone, const TChaineRessource *> predefinies[] = {
        {OCZ_Pre_PRAcademie, &NetTableVuz_Zone_RS_PRAcademie},
        {OCZ_Pre_Etranger, &NetTableVuz_Zone_RS_Etranger},
        {OCZ_Pre_PUSecteur, &NetTableVuz_Zone_RS_PUSecteur},
        {OCZ_Pre_PUHorsSecteur, &NetTableVuz_Zone_RS_PUHorsSecteur},
        {OCZ_Pre_PUAcademie, &NetTableVuz_Zone_RS_PUAcademie},
        {OCZ_Pre_PUHorsAcademie, &NetTableVuz_Zone_RS_PUHorsAcademie}};
    for (const auto &paire : predefinies) {
        const auto &origine = paire.first;
        const auto &libelle = paire.second;
        ArticleFixe(
            AVerificationSeule, [&] { return PremierDOrigine(zones, origine); }, {}, {},
            [&] {
                // The row operation of the zone service's creation.
                TypeZone z;
                zones.ValeursParDefautDe(z);
                z.OrigineCreation = origine;
                z.Libelle = ChargerChaineRessourceTraduite(*libelle);
                return zones.Creer(z);
            });
    }
}

TNetXi *TInstanciateurZone::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const QString tag = QStringLiteral("ZONE");
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetZone>(), TXiZone::ClassType(), tag,
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_TAV, {16, 0, 0, 0}}}),
                            ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiZone::ClassType(),
        Creer<TGestionnaireArticlesInitiauxZone>(ABase.BaseXi(), tag));
    return net;
}
