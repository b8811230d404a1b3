#include "stored/conseils/NetConseilDeClasse.h"

#include "stored/socle/ChoixForme.h"

#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"

#include "data/net/NetBase.h"

namespace {

template <class TNet>
void LireConseil(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                 TypeConseilDeClasse &AArticle) {
    TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroSession = TraduireIdentEnNumero(b ? b->XiSessionConseil : nullptr,
                                                   ANet.IdentSession, true, &ATable, AErreurs);
    AArticle.NumeroCours =
        TraduireIdentEnNumero(b ? b->XiCours : nullptr, ANet.IdentCours, true, &ATable, AErreurs);
    AArticle.CouleurConseil = ANet.CouleurConseil;
    AArticle.EstExtrait = false;
}

} // namespace

void TNetConseilDeClasse::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                             const TypeNetConseilDeClasse &ANet,
                                             TypeConseilDeClasse &AArticle, uint8_t) {
    LireConseil(*this, AErreurs, ANet, AArticle);
}

void TNetConseilDeClasse::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                           const TypeConseilDeClasse &AArticle,
                                           TypeNetConseilDeClasse &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentSession = TraduireNumeroEnIdent(b ? b->XiSessionConseil : nullptr,
                                              AArticle.NumeroSession, true, this, AErreurs);
    ANet.IdentCours =
        TraduireNumeroEnIdent(b ? b->XiCours : nullptr, AArticle.NumeroCours, true, this, AErreurs);
    ANet.CouleurConseil = AArticle.CouleurConseil;
}

void TNetConseilDeClasse::ApresCreationArticle(uint32_t ANumero) {
    TNetViVurType::ApresCreationArticle(ANumero);
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiConseilDeClasse || !b->XiCours) return;
    const TypeConseilDeClasse *conseil = b->XiConseilDeClasse->Get(ANumero);
    const TypeCours *cours = conseil ? b->XiCours->Get(conseil->NumeroCours) : nullptr;
    if (!cours || (cours->DansDomaine && !cours->EstExtrait)) return;
    TypeCours c = *cours;
    c.DansDomaine = true;
    c.EstExtrait = false;
    b->XiCours->Modifier(conseil->NumeroCours, c);
}

void TNetConseilDeClasseAvant2600::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                      const TypeNetConseilDeClasseAvant2600 &ANet,
                                                      TypeConseilDeClasse &AArticle, uint8_t) {
    LireConseil(*this, AErreurs, ANet, AArticle);
}

TNetXi *TInstanciateurConseilDeClasse::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                  uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26}, ClasseNetXi<TNetConseilDeClasseAvant2600>()}},
                     ClasseNetXi<TNetConseilDeClasse>()),
        TXiConseilDeClasse::ClassType(), QStringLiteral("CONSEILDECLASSE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
