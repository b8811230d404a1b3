#include "stored/etablissement/NetGrade.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremierDOrigine.h"

#include "data/net/NetBase.h"

#include "core/systeme/InformationApplication.h"

void TNetGrade::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetGrade &ANet, TypeGrade &AArticle,
                                   uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Libelle = ANet.Libelle;
}

void TNetGrade::ConvertirVersNet(TPtr<IErreur> &, const TypeGrade &AArticle, TypeNetGrade &ANet,
                                 uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Libelle = AArticle.Libelle;
}

void TGestionnaireArticlesInitiauxGrade::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiGrade) return;
    // The application gives no setting that withholds the grades: present, it wants them.
    TPtr<IInformationApplication> information;
    if (!b->TryGetExtension(information)) return;
    TXiGrade &grades = *b->XiGrade;
    for (const auto o : {OCG_Pre_PEGC, OCG_Pre_AGREGE, OCG_Pre_AE}) {
        const QString libelle = LibelleOrigineCreationGrade(o);
        ArticleFixe(
            AVerificationSeule, [&] { return PremierDOrigine(grades, o); },
            [&] { return grades.NumeroGradeDeLibelle(libelle); },
            [&](uint32_t ANumero) {
                TypeGrade g = *grades.GetArticleExistant(ANumero);
                g.OrigineCreation = o;
                grades.Modifier(ANumero, g);
            },
            [&] {
                // The row operation of the grade service's creation by label
                // (IServiceGrade.Creer).
                return grades.Creer(TypeGrade{0, o, libelle});
            });
    }
}

TNetXi *TInstanciateurGrade::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetGrade>(), TXiGrade::ClassType(), QStringLiteral("GRADE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiGrade::ClassType(),
        Creer<TGestionnaireArticlesInitiauxGrade>(ABase.BaseXi(), QStringLiteral("GRADE")));
    return net;
}
