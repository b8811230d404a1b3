#include "stored/notation/NetAnnotation.h"

#include "stored/socle/ChoixForme.h"

#include "school/tables/TableEcole.h"

#include "data/net/NetBase.h"

#include "core/systeme/InformationApplication.h"

void TNetAnnotationAvant2017_0_1_0::ConvertirDepuisNet(TPtr<IErreur> &,
                                                       const TypeNetAnnotationAvant2017_0_1_0 &ANet,
                                                       TypeAnnotation &AArticle, uint8_t) {
    TCopieAnnotation::Copier(ANet, AArticle);
    AArticle.GenreAnnotation = tga_None;
    AArticle.Ordre = 0;
}

TGestionnaireArticlesInitiauxAnnotation::TGestionnaireArticlesInitiauxAnnotation(TBaseXi *ABase)
    : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("ANNOTATION")) {}

void TGestionnaireArticlesInitiauxAnnotation::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiAnnotation) return;
    TXiAnnotation &annotations = *b->XiAnnotation;
    const TPtr<IInformationApplication> information = ObtenirInformationApplication(annotations);
    if (!information || information->PaysDistribution() != ITALIE) return;
    using enum TypeOrigineCreationAnnotation;
    int32_t ordre = 0;
    for (const auto o :
         {OCA_Italie_Insuffisant, OCA_Italie_Suffisant, OCA_Italie_Bon, OCA_Italie_TresBon,
          OCA_Italie_Distingue, OCA_Italie_Beaucoup, OCA_Italie_Excellent}) {
        const int32_t rang = ++ordre;
        ArticleFixe(
            AVerificationSeule, [&] { return annotations.NumeroAnnotationDOrigine(o); }, {}, {},
            [&] {
                // The row operation of the annotation service's creation from a model
                // (IServiceAnnotation.CreerSurModele).
                TypeAnnotation a;
                annotations.ValeursParDefautDe(a);
                a.OrigineCreation = o;
                a.GenreAnnotation = tga_Religion;
                a.Abreviation = AbreviationOrigineAnnotation(o);
                a.Libelle = LibelleOrigineAnnotation(o, false);
                a.Ordre = rang;
                return annotations.Creer(a);
            });
    }
}

TNetXi *TInstanciateurAnnotation::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{2017, 0, 1, 0}, ClasseNetXi<TNetAnnotationAvant2017_0_1_0>()}},
                     ClasseNetXi<TNetAnnotation>()),
        TXiAnnotation::ClassType(), QStringLiteral("ANNOTATION"), TypeVersion{2017, 0, 0, 0},
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiAnnotation::ClassType(),
        Creer<TGestionnaireArticlesInitiauxAnnotation>(ABase.BaseXi()));
    return net;
}
