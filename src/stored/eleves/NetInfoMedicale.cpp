#include "stored/eleves/NetInfoMedicale.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremierDOrigine.h"

#include "data/net/NetBase.h"

namespace {

template <class TNet> void LireInfoMedicale(const TNet &ANet, TypeInfoMedicale &AArticle) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = TypeOrigineCreationInfoMedicale(ANet.OrigineCreation);
    AArticle.Libelle = ANet.Libelle;
    AArticle.TypeInfo = TypeGenreInfoMedicale(ANet.TypeInfo);
    AArticle.Alimentaire = ANet.Alimentaire;
}

// The kind of the predefined item of an origin (1 to 28) and whether it concerns meals.
TypeGenreInfoMedicale GenreInfoMedicalePredefinie(int AOrigine, bool &AAlimentaire) {
    AAlimentaire =
        AOrigine >= OCIFM_Pre_Allergene_Arachide && AOrigine <= OCIFM_Pre_Allergene_Crustaces;
    return AOrigine <= OCIFM_Pre_Vaccin_DTPolio           ? IFM_Vaccination
           : AOrigine <= OCIFM_Pre_Allergene_Cortisone    ? IFM_Allergie
           : AOrigine <= OCIFM_Pre_Restriction_Vegetarien ? IFM_Restriction
                                                          : IFM_Handicap;
}

} // namespace

void TNetInfoMedicale::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetInfoMedicale &ANet,
                                          TypeInfoMedicale &AArticle, uint8_t) {
    LireInfoMedicale(ANet, AArticle);
    AArticle.Confidentiel = ANet.Confidentiel;
}

void TNetInfoMedicale::ConvertirVersNet(TPtr<IErreur> &, const TypeInfoMedicale &AArticle,
                                        TypeNetInfoMedicale &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = uint32_t(AArticle.OrigineCreation);
    ANet.Libelle = AArticle.Libelle;
    ANet.TypeInfo = uint32_t(AArticle.TypeInfo);
    ANet.Alimentaire = AArticle.Alimentaire;
    ANet.Confidentiel = AArticle.Confidentiel;
}

void TNetInfoMedicaleAvant26::ConvertirDepuisNet(TPtr<IErreur> &,
                                                 const TypeNetInfoMedicaleAvant26 &ANet,
                                                 TypeInfoMedicale &AArticle, uint8_t) {
    LireInfoMedicale(ANet, AArticle);
    AArticle.Confidentiel = false;
}

void TGestionnaireArticlesInitiauxInfoMedicale::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiInfoMedicale) return;
    TXiInfoMedicale &infos = *b->XiInfoMedicale;
    for (int o = OCIFM_Pre_Vaccin_Tetanos; o <= OCIFM_Pre_Handicap_Dyscalculie; ++o) {
        const auto origine = TypeOrigineCreationInfoMedicale(o);
        bool alimentaire = false;
        const TypeGenreInfoMedicale genre = GenreInfoMedicalePredefinie(o, alimentaire);
        const QString libelle = LibelleInfoMedicalePredefinie(origine);
        const uint32_t n = ArticleFixe(
            AVerificationSeule, [&] { return PremierDOrigine(infos, origine); },
            [&] {
                return PremierTel(infos, [&](const TypeInfoMedicale &A) {
                    return A.TypeInfo == genre && A.Libelle == libelle;
                });
            },
            [&](uint32_t ANumero) {
                // The row operation of the medical service's change of origin
                // (IServiceInfoMedicale.ModifierOrigineCreation).
                TypeInfoMedicale i = *infos.GetArticleExistant(ANumero);
                i.OrigineCreation = origine;
                infos.Modifier(ANumero, i);
            },
            [&] {
                // The row operation of the medical service's creation from a model
                // (IServiceInfoMedicale.CreerSurModele).
                TypeInfoMedicale i = infos.Defaut();
                i.OrigineCreation = origine;
                i.TypeInfo = genre;
                i.Libelle = libelle;
                i.Alimentaire = alimentaire;
                i.Confidentiel = false;
                return infos.Creer(i);
            });
        if (n) infos.AjouterArticleInitial(n);
    }
}

TNetXi *TInstanciateurInfoMedicale::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26, 0, 0, 0}, ClasseNetXi<TNetInfoMedicaleAvant26>()}},
                     ClasseNetXi<TNetInfoMedicale>()),
        TXiInfoMedicale::ClassType(), QStringLiteral("INFOMEDICALE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiInfoMedicale::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxInfoMedicale>(
                                             ABase.BaseXi(), QStringLiteral("INFOMEDICALE")));
    return net;
}
