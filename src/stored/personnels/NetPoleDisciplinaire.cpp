#include "stored/personnels/NetPoleDisciplinaire.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetPoleDisciplinaire, RS_PoleArtistique, "Pôle artistique")
TAV_RESSOURCE(NetPoleDisciplinaire, RS_PoleLitteraire, "Pôle littéraire")
TAV_RESSOURCE(NetPoleDisciplinaire, RS_PoleScientifique, "Pôle scientifique")

void TNetPoleDisciplinaire::ConvertirDepuisNet(TPtr<IErreur> &,
                                               const TypeNetPoleDisciplinaire &ANet,
                                               TypePoleDisciplinaire &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Libelle = ANet.Libelle;
}

void TNetPoleDisciplinaire::ConvertirVersNet(TPtr<IErreur> &, const TypePoleDisciplinaire &AArticle,
                                             TypeNetPoleDisciplinaire &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Libelle = AArticle.Libelle;
}

uint32_t TGestionnaireArticlesInitiauxPoleDisciplinaire::AssurerPole(
    bool AVerificationSeule, TypeOrigineCreationPoleDisciplinaire AOrigine,
    const QString &ALibelle) {
    TXiPoleDisciplinaire &poles = *BaseViVur()->XiPoleDisciplinaire;
    return ArticleFixe(
        AVerificationSeule, [&] { return poles.NumeroDeOrigineCreation(AOrigine); },
        [&] { return poles.NumeroDeLibelle(ALibelle); },
        [&](uint32_t ANumero) {
            TypePoleDisciplinaire pole;
            poles.LireExistant(ANumero, pole);
            pole.OrigineCreation = AOrigine;
            poles.Modifier(ANumero, pole);
        },
        [&]() -> uint32_t {
            // The row the pole service's creation by label makes, then given the origin.
            TypePoleDisciplinaire pole;
            poles.ValeursParDefautDe(pole);
            pole.OrigineCreation = AOrigine;
            pole.Libelle = ALibelle;
            return poles.Creer(pole);
        });
}

void TGestionnaireArticlesInitiauxPoleDisciplinaire::CreerArticlesReferences(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiPoleDisciplinaire) return;
    b->XiPoleDisciplinaire->SetNumeroPoleVide(
        AssurerPole(AVerificationSeule, OCPD_Vide, QString()));
}

void TGestionnaireArticlesInitiauxPoleDisciplinaire::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    TBaseViVur *b = BaseViVur();
    // A base that had poles keeps its own: the exploration poles go to new bases only.
    if (!b || !b->XiPoleDisciplinaire || ANombreArticlesAvant != 0) return;
    const std::pair<TypeOrigineCreationPoleDisciplinaire, const TChaineRessource *> poles[] = {
        {OCPD_Expl_Artistique, &NetPoleDisciplinaire_RS_PoleArtistique},
        {OCPD_Expl_Litteraire, &NetPoleDisciplinaire_RS_PoleLitteraire},
        {OCPD_Expl_Scientifique, &NetPoleDisciplinaire_RS_PoleScientifique},
    };
    for (const auto &[origine, libelle] : poles)
        AssurerPole(false, origine, ChargerChaineRessourceTraduite(*libelle));
}

TNetXi *TInstanciateurPoleDisciplinaire::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetPoleDisciplinaire>(), TXiPoleDisciplinaire::ClassType(),
                            QStringLiteral("POLEDISCIPLINAIRE"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_DORVANE, {20, 0, 0, 0}}}),
                            ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiPoleDisciplinaire::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxPoleDisciplinaire>(
                                             ABase.BaseXi(), QStringLiteral("POLEDISCIPLINAIRE")));
    return net;
}
