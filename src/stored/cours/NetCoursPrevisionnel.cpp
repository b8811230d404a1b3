/*
 * Carries forecast courses between the base's rows and their stored records, in both directions. A
 * row points to its level, service and alignment by row number, a record by identifier, so each
 * conversion translates these three links through the base's tables and passes AErreurs on to the
 * translation. The compositions are copied one by one and keep their order. The factory at the end
 * creates the table with a minimum version that depends on the product.
 */
#include "stored/cours/NetCoursPrevisionnel.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Niveau.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/ServicePrevisionnel.h"

#include "data/net/NetBase.h"

void TNetCoursPrevisionnel::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                               const TypeNetCoursPrevisionnel &ANet,
                                               TypeCoursPrevisionnel &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    // Without a base the translation receives a null table rather than the code reading through a
    // null pointer; the two links below follow the same pattern.
    AArticle.NumeroNiveau =
        TraduireIdentEnNumero(b ? b->XiNiveau : nullptr, ANet.IdentNiveau, false, this, AErreurs);
    AArticle.NumeroServicePrev = TraduireIdentEnNumero(
        b ? b->XiServicePrevisionnel : nullptr, ANet.IdentServicePrev, false, this, AErreurs);
    AArticle.NumeroAlignementPrev = TraduireIdentEnNumero(
        b ? b->XiAlignementPrevisionnel : nullptr, ANet.IdentAlignementPrev, false, this, AErreurs);
    // Emptied before the appends, so that a row object already holding two compositions and
    // reading one ends with one, not three.
    AArticle.ListeCompositions.clear();
    AArticle.ListeCompositions.reserve(ANet.ListeCompositions.size());
    for (const TypeNetCompositionCoursPrev &c : ANet.ListeCompositions) {
        TypeCompositionCoursPrev e;
        e.NombreCours = c.NombreCours;
        e.DureeCours.Valeur = c.DureeCours;
        e.Quinzaine = c.Quinzaine;
        e.Dedoublement = c.Dedoublement;
        AArticle.ListeCompositions.append(e);
    }
}

void TNetCoursPrevisionnel::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                             const TypeCoursPrevisionnel &AArticle,
                                             TypeNetCoursPrevisionnel &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentNiveau = TraduireNumeroEnIdent(b ? b->XiNiveau : nullptr, AArticle.NumeroNiveau,
                                             false, this, AErreurs);
    ANet.IdentServicePrev = TraduireNumeroEnIdent(
        b ? b->XiServicePrevisionnel : nullptr, AArticle.NumeroServicePrev, false, this, AErreurs);
    ANet.IdentAlignementPrev =
        TraduireNumeroEnIdent(b ? b->XiAlignementPrevisionnel : nullptr,
                              AArticle.NumeroAlignementPrev, false, this, AErreurs);
    // Sized before the loop, which assigns by index; an empty source list leaves an empty stored
    // list.
    ANet.ListeCompositions.resize(AArticle.ListeCompositions.size());
    for (qsizetype i = 0; i < AArticle.ListeCompositions.size(); ++i) {
        const TypeCompositionCoursPrev &c = AArticle.ListeCompositions[i];
        // The values are matched to the stored fields by position: swapping the two last ones
        // would still compile and would exchange Quinzaine and Dedoublement in the file.
        ANet.ListeCompositions[i] = {c.NombreCours, c.DureeCours.Valeur, c.Quinzaine,
                                     c.Dedoublement};
    }
}

TNetXi *TInstanciateurCoursPrevisionnel::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetCoursPrevisionnel>(), TXiCoursPrevisionnel::ClassType(),
        QStringLiteral("COURSPREVISIONNEL"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
