#include "stored/classes/NetNiveau.h"

#include "stored/socle/ChoixForme.h"

#include "school/requetes/RequetesCalculMoyenne.h"

#include "data/net/NetBase.h"

namespace {

template <class TNet> void CopierNiveau(const TNet &ANet, TypeNiveau &AArticle) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Libelle = ANet.Libelle;
    AArticle.TexteInformatif = ANet.TexteInformatif;
    AArticle.PublierTexteInformatif = ANet.PublierTexteInformatif;
    AArticle.OptionsDemandeFamille = ANet.OptionsDemandeFamille;
    AArticle.OptionsDecisionOrientation = ANet.OptionsDecisionOrientation;
    AArticle.NombreMaxDemandeFamille = ANet.NombreMaxDemandeFamille;
}

} // namespace

void TNetNiveau::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetNiveau &ANet,
                                    TypeNiveau &AArticle, uint8_t) {
    CopierNiveau(ANet, AArticle);
    AArticle.BaremeNotation = ANet.BaremeNotation;
}

void TNetNiveau::ConvertirVersNet(TPtr<IErreur> &, const TypeNiveau &AArticle, TypeNetNiveau &ANet,
                                  uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Libelle = AArticle.Libelle;
    ANet.TexteInformatif = AArticle.TexteInformatif;
    ANet.PublierTexteInformatif = AArticle.PublierTexteInformatif;
    ANet.OptionsDemandeFamille = AArticle.OptionsDemandeFamille;
    ANet.OptionsDecisionOrientation = AArticle.OptionsDecisionOrientation;
    ANet.NombreMaxDemandeFamille = AArticle.NombreMaxDemandeFamille;
    ANet.BaremeNotation = AArticle.BaremeNotation;
}

void TNetNiveauDizudoAvant2017::ConvertirDepuisNet(TPtr<IErreur> &,
                                                   const TypeNetNiveauDizudoAvant2017 &ANet,
                                                   TypeNiveau &AArticle, uint8_t) {
    CopierNiveau(ANet, AArticle);
    TBaseViVur *b = BaseViVur();
    AArticle.BaremeNotation = !b ? TypeNote(20)
                              : b->RequetesCalculMoyenne
                                  ? b->RequetesCalculMoyenne->BaremeParDefaut()
                                  : b->ParametresSelonPays.BaremeNotationParDefaut;
}

void TGestionnaireArticlesInitiauxNiveau::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiNiveau) return;
    TXiNiveau &niveaux = *b->XiNiveau;
    for (int32_t position = 1; position <= TXiNiveau::NombreNiveauxPredefinis; ++position) {
        // "Non désigné" has no row: from the 11th on, the origin is one further.
        const auto origine = TypeOrigineCreationNiveau(position <= 10 ? position : position + 1);
        const QString libelle = LibelleOrigineCreationNiveau(origine);
        const uint32_t n = ArticleFixe(
            AVerificationSeule, [&] { return niveaux.NumeroNiveauDOrigine(origine); },
            [&] { return niveaux.NumeroNiveauDeLibelle(libelle); },
            [&](uint32_t ANumero) {
                // The row operation of the level service's change of origin.
                TypeNiveau niveau;
                niveaux.LireExistant(ANumero, niveau);
                niveau.OrigineCreation = origine;
                niveaux.Modifier(ANumero, niveau);
            },
            [&]() -> uint32_t {
                if (!b->OriginesNiveauxACreer().Contient(origine)) return 0;
                // The level service's creation of a level by its label, of that origin.
                TypeNiveau niveau;
                niveaux.ValeursParDefautDe(niveau);
                niveau.OrigineCreation = origine;
                niveau.Libelle = libelle;
                return niveaux.Creer(niveau);
            });
        niveaux.SetNumeroNiveauPredefini(position, n);
    }
}

TNetXi *TInstanciateurNiveau::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{2017}, ClasseNetXi<TNetNiveauDizudoAvant2017>()}},
                     ClasseNetXi<TNetNiveau>()),
        TXiNiveau::ClassType(), QStringLiteral("NIVEAU"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiNiveau::ClassType(),
        Creer<TGestionnaireArticlesInitiauxNiveau>(ABase.BaseXi(), QStringLiteral("NIVEAU")));
    return net;
}
