#include "stored/etablissement/NetGroupeGEP.h"

#include "stored/socle/ChoixForme.h"

#include "school/etablissement/Contrat.h"
#include "school/etablissement/EtablissementBase.h"

#include "data/net/NetBase.h"

void TNetGroupeGEP::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetGroupeGEP &ANet,
                                       TypeGroupeGEP &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.Effectif = ANet.Effectif;
    AArticle.Traite = ANet.Traite;
    AArticle.ANFF = ANet.ANFF;
    AArticle.NumeroEtablissementBase = TraduireIdentEnNumero(
        b ? b->XiEtablissementBase : nullptr, ANet.IdentEtablissementBase, true, this, AErreurs);
    AArticle.NumeroContrat =
        TraduireIdentEnNumero(b ? b->XiContrat : nullptr, ANet.IdentContrat, true, this, AErreurs);
}

void TNetGroupeGEP::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeGroupeGEP &AArticle,
                                     TypeNetGroupeGEP &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.Nom = AArticle.Nom;
    ANet.Effectif = AArticle.Effectif;
    ANet.Traite = AArticle.Traite;
    ANet.ANFF = AArticle.ANFF;
    ANet.IdentEtablissementBase =
        TraduireNumeroEnIdent(b ? b->XiEtablissementBase : nullptr,
                              AArticle.NumeroEtablissementBase, true, this, AErreurs);
    ANet.IdentContrat = TraduireNumeroEnIdent(b ? b->XiContrat : nullptr, AArticle.NumeroContrat,
                                              true, this, AErreurs);
}

TNetXi *TInstanciateurGroupeGEP::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetGroupeGEP>(), TXiGroupeGEP::ClassType(), QStringLiteral("GROUPEGEP"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
