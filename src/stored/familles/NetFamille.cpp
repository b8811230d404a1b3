/*
 * Copies resource families between their stored row and the article, with no lookup in other
 * tables and no error to report. The current layout stores the set of kinds as the article holds
 * it, while the one below 26 uses a smaller set that is rebuilt kind by kind.
 */
#include "stored/familles/NetFamille.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

void TNetFamille::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetFamille &ANet,
                                     TypeFamille &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.GenresFamille = ANet.GenresFamille;
}

void TNetFamille::ConvertirVersNet(TPtr<IErreur> &, const TypeFamille &AArticle,
                                   TypeNetFamille &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Nom = AArticle.Nom;
    ANet.GenresFamille = AArticle.GenresFamille;
}

void TNetFamilleTavAvant26::ConvertirDepuisNet(TPtr<IErreur> &,
                                               const TypeNetFamilleTavAvant26 &ANet,
                                               TypeFamille &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    TypeGenresFamille genres;
    // The two sets have different element types, so members are carried over by ordinal. An old
    // set holding FAM_ClasseTmp (1) and FAM_SalleTmp (6) gives the new kinds 1 and 6. This holds
    // as long as the first eight values of TypeGenreFamille keep their positions.
    for (int o = FAM_AucunTmp; o <= FAM_CoursTmp; ++o)
        if (ANet.GenresFamille.Contient(TypeGenreFamilleAvant26(o)))
            genres.Inclure(TypeGenreFamille(o));
    AArticle.GenresFamille = genres;
}

TNetXi *TInstanciateurFamille::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26}, ClasseNetXi<TNetFamilleTavAvant26>()}},
                     ClasseNetXi<TNetFamille>()),
        TXiFamille::ClassType(), QStringLiteral("FAMILLE"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
}
