#include "stored/eleves/NetDiplome.h"

#include "data/net/NetBase.h"

void TNetDiplomeAvant2017::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetDiplomeAvant2017 &ANet,
                                              TypeDiplome &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.IndMinist = ANet.IdDiplomeMinist;
    AArticle.Description = ANet.Description;
    AArticle.ClassMinist = ANet.CodMinistExamens;
    AArticle.IndEcole = ANet.DescriptionTitreEtud;
    AArticle.DureeAnnees = ANet.DureeAnnees;
    AArticle.AnneeDebutValidite = ANet.AnneeDebutValidite;
}

TNetXi *TInstanciateurDiplome::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const TypeProduitOrlek produit = ABase.Produit();
    const bool ancienne = (produit == PKV_DIZUDO || produit == PKV_TAV || produit == PKV_DORVANE) &&
                          ABase.VersionBase() < TypeVersion{2017, 0, 1, 0};
    return ABase.CreerNetTable(
        ancienne ? ClasseNetXi<TNetDiplomeAvant2017>() : ClasseNetXi<TNetDiplome>(),
        TXiDiplome::ClassType(), QStringLiteral("DIPLOME"), {}, ATaille, AOption, false);
}
