#include "stored/etablissement/NetDivisionGEP.h"

#include "stored/socle/ChoixForme.h"

#include "school/etablissement/Contrat.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/ProfesseurGEP.h"

#include "data/net/NetBase.h"

void TNetDivisionGEP::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDivisionGEP &ANet,
                                         TypeDivisionGEP &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.Effectif = ANet.Effectif;
    AArticle.Partie = ANet.Partie;
    AArticle.Traite = ANet.Traite;
    AArticle.ANFF = ANet.ANFF;
    AArticle.NumeroProfPrincipal = TraduireIdentEnNumero(
        b ? b->XiProfesseurGEP : nullptr, ANet.IdentProfPrincipal, false, this, AErreurs);
    AArticle.NumeroEtablissementBase = TraduireIdentEnNumero(
        b ? b->XiEtablissementBase : nullptr, ANet.IdentEtablissementBase, true, this, AErreurs);
    AArticle.NumeroContrat =
        TraduireIdentEnNumero(b ? b->XiContrat : nullptr, ANet.IdentContrat, false, this, AErreurs);
}

void TNetDivisionGEP::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDivisionGEP &AArticle,
                                       TypeNetDivisionGEP &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.Nom = AArticle.Nom;
    ANet.Effectif = AArticle.Effectif;
    ANet.Partie = AArticle.Partie;
    ANet.Traite = AArticle.Traite;
    ANet.ANFF = AArticle.ANFF;
    ANet.IdentProfPrincipal = TraduireNumeroEnIdent(
        b ? b->XiProfesseurGEP : nullptr, AArticle.NumeroProfPrincipal, false, this, AErreurs);
    ANet.IdentEtablissementBase =
        TraduireNumeroEnIdent(b ? b->XiEtablissementBase : nullptr,
                              AArticle.NumeroEtablissementBase, true, this, AErreurs);
    ANet.IdentContrat = TraduireNumeroEnIdent(b ? b->XiContrat : nullptr, AArticle.NumeroContrat,
                                              true, this, AErreurs);
}

TNetXi *TInstanciateurDivisionGEP::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetDivisionGEP>(), TXiDivisionGEP::ClassType(), QStringLiteral("DIVISIONGEP"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
