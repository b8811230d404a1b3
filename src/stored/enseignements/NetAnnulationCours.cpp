#include "stored/enseignements/NetAnnulationCours.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"
#include "data/net/NetXiTrans.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetAnnulationCours, RS_IndividuAuteur, "IndividuAuteur")

namespace {

template <class TNet>
void LireAnnulationCours(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                         TypeAnnulationCours &AArticle) {
    const TBaseViVur *b = ANet.BaseViVur();
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroCours =
        TraduireIdentEnNumero(b ? b->XiCours : nullptr, AStocke.IdentCours, true, &ANet, AErreurs);
    AArticle.GenreCauseAnnulation = AStocke.GenreCauseAnnulation;
    // Only an absence names a row; the other causes' numbers were never checked.
    AArticle.NumeroCauseAnnulation =
        AStocke.GenreCauseAnnulation == cacAbsence
            ? TraduireIdentEnNumero(b ? b->XiAbsenceRessource : nullptr,
                                    AStocke.IdentCauseAnnulation, false, &ANet, AErreurs)
            : 0;
    AArticle.DomaineAnnulation = AStocke.DomaineAnnulation;
}

} // namespace

void TNetAnnulationCours::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                             const TypeNetAnnulationCours &ANet,
                                             TypeAnnulationCours &AArticle, uint8_t) {
    LireAnnulationCours(*this, AErreurs, ANet, AArticle);
    AArticle.DateAuteur = ANet.DateAuteur;
    AArticle.GenreAuteur = ANet.GenreAuteur;
    // The administration names nobody.
    AArticle.NumeroAuteur =
        ANet.GenreAuteur == GIA_Administratif
            ? 0
            : TraduireIdentGenreEnNumero<TypeGenreIndividuAuteur>(
                  ANet.GenreAuteur, ANet.IdentAuteur, false,
                  ChargerChaineRessourceTraduite(NetAnnulationCours_RS_IndividuAuteur), AErreurs);
}

void TNetAnnulationCours::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                           const TypeAnnulationCours &AArticle,
                                           TypeNetAnnulationCours &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentCours =
        TraduireNumeroEnIdent(b ? b->XiCours : nullptr, AArticle.NumeroCours, true, this, AErreurs);
    ANet.GenreCauseAnnulation = AArticle.GenreCauseAnnulation;
    ANet.IdentCauseAnnulation =
        AArticle.GenreCauseAnnulation == cacAbsence
            ? TraduireNumeroEnIdent(b ? b->XiAbsenceRessource : nullptr,
                                    AArticle.NumeroCauseAnnulation, true, this, AErreurs)
            : 0;
    ANet.DomaineAnnulation = AArticle.DomaineAnnulation;
    ANet.DateAuteur = AArticle.DateAuteur;
    ANet.GenreAuteur = AArticle.GenreAuteur;
    ANet.IdentAuteur =
        AArticle.GenreAuteur == GIA_Administratif
            ? 0
            : TraduireNumeroGenreEnIdent<TypeGenreIndividuAuteur>(
                  AArticle.GenreAuteur, AArticle.NumeroAuteur, false,
                  ChargerChaineRessourceTraduite(NetAnnulationCours_RS_IndividuAuteur), AErreurs);
}

void TNetAnnulationCoursAvant26_0_0::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetAnnulationCoursAvant26_0_0 &ANet,
    TypeAnnulationCours &AArticle, uint8_t) {
    LireAnnulationCours(*this, AErreurs, ANet, AArticle);
    AArticle.DateAuteur = 0;
    AArticle.GenreAuteur = GIA_Utilisateur;
    AArticle.NumeroAuteur = 0;
}

TNetXi *TInstanciateurAnnulationCours::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                  uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26}, ClasseNetXi<TNetAnnulationCoursAvant26_0_0>()}},
                     ClasseNetXi<TNetAnnulationCours>()),
        TXiAnnulationCours::ClassType(), QStringLiteral("ANNULATIONCOURS"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {8, 0, 1, 0}}}),
        ATaille, AOption, false);
}
