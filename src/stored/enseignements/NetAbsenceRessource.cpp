#include "stored/enseignements/NetAbsenceRessource.h"

#include "stored/socle/ChoixForme.h"

#include "school/stages/SessionDeStage.h"

#include "data/net/NetBase.h"
#include "data/net/NetXiTrans.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetAbsenceRessource, RS_Ressource, "Ressource")

namespace {

template <class TNet>
void LireAbsenceRessource(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                          TypeAbsenceRessource &AArticle) {
    const TBaseViVur *b = ANet.BaseViVur();
    AArticle.Ident = AStocke.Ident;
    AArticle.PlaceDebut = AStocke.PlaceDebut;
    AArticle.PlaceFin = AStocke.PlaceFin;
    AArticle.NumeroMotif = TraduireIdentEnNumero(b ? b->XiMotifAbsenceRessource : nullptr,
                                                 AStocke.IdentMotif, true, &ANet, AErreurs);
    AArticle.GenreRessource = AStocke.GenreRessource;
    AArticle.NumeroRessource = ANet.TraduireIdentGenreEnNumero<TypeGenreRessource>(
        uint32_t(AStocke.GenreRessource), AStocke.IdentRessource, true,
        ChargerChaineRessourceTraduite(NetAbsenceRessource_RS_Ressource), AErreurs);
    AArticle.MemoAbsence = AStocke.MemoAbsence;
}

} // namespace

void TNetAbsenceRessource::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                              const TypeNetAbsenceRessource &ANet,
                                              TypeAbsenceRessource &AArticle, uint8_t) {
    LireAbsenceRessource(*this, AErreurs, ANet, AArticle);
    AArticle.RepasPrevus = ANet.RepasPrevus;
    const TBaseViVur *b = BaseViVur();
    AArticle.NumeroSessionDeStage = TraduireIdentEnNumero(
        b ? b->XiSessionDeStage : nullptr, ANet.IdentSessionDeStage, false, this, AErreurs);
}

void TNetAbsenceRessource::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                            const TypeAbsenceRessource &AArticle,
                                            TypeNetAbsenceRessource &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.PlaceDebut = AArticle.PlaceDebut;
    ANet.PlaceFin = AArticle.PlaceFin;
    ANet.IdentMotif = TraduireNumeroEnIdent(b ? b->XiMotifAbsenceRessource : nullptr,
                                            AArticle.NumeroMotif, true, this, AErreurs);
    ANet.GenreRessource = AArticle.GenreRessource;
    ANet.IdentRessource = TraduireNumeroGenreEnIdent<TypeGenreRessource>(
        uint32_t(AArticle.GenreRessource), AArticle.NumeroRessource, true,
        ChargerChaineRessourceTraduite(NetAbsenceRessource_RS_Ressource), AErreurs);
    ANet.MemoAbsence = AArticle.MemoAbsence;
    ANet.RepasPrevus = AArticle.RepasPrevus;
    ANet.IdentSessionDeStage = TraduireNumeroEnIdent(
        b ? b->XiSessionDeStage : nullptr, AArticle.NumeroSessionDeStage, false, this, AErreurs);
}

void TNetAbsenceRessourceAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                       const TypeNetAbsenceRessourceAvant2017 &ANet,
                                                       TypeAbsenceRessource &AArticle, uint8_t) {
    LireAbsenceRessource(*this, AErreurs, ANet, AArticle);
    AArticle.RepasPrevus = TypeRepasEleve{RepasMidi, RepasSoir};
    AArticle.NumeroSessionDeStage = 0;
}

TNetXi *TInstanciateurAbsenceRessource::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{2017}, ClasseNetXi<TNetAbsenceRessourceAvant2017>()}},
                     ClasseNetXi<TNetAbsenceRessource>()),
        TXiAbsenceRessource::ClassType(), QStringLiteral("ABSENCERESSOURCE"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
}
