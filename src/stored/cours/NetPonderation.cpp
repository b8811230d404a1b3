/*
 * Stores weightings as numerator and denominator pairs, and sees to it that two predefined pairs
 * are known to the in-memory table. The instantiator creates the table, then declares the manager
 * of its initial articles. That manager looks each pair up, has it created if need be, and hands
 * the resulting numbers to the table.
 */
#include "stored/cours/NetPonderation.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

// The pair is kept as two doubles and never reduced to a quotient, so 60/60 and 1/1 remain
// different weightings, which the manager's lookup by pair depends on.
void TNetPonderation::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetPonderation &ANet,
                                         TypePonderation &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Numerateur = ANet.Numerateur;
    AArticle.Denominateur = ANet.Denominateur;
    AArticle.DepuisSTSWEB = ANet.DepuisSTSWEB;
}

void TNetPonderation::ConvertirVersNet(TPtr<IErreur> &, const TypePonderation &AArticle,
                                       TypeNetPonderation &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Numerateur = AArticle.Numerateur;
    ANet.Denominateur = AArticle.Denominateur;
    ANet.DepuisSTSWEB = AArticle.DepuisSTSWEB;
}

void TGestionnaireArticlesInitiauxPonderation::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiPonderation) return;
    TXiPonderation &ponderations = *b->XiPonderation;
    // Searching and creating use the same two values, so a row made in one pass is found by its
    // pair in the next instead of being made twice.
    const auto assurer = [&](double ANumerateur, double ADenominateur) {
        return ArticleFixe(
            AVerificationSeule,
            [&] { return ponderations.NumeroDePonderation(ANumerateur, ADenominateur); }, {}, {},
            [&]() -> uint32_t {
                // The row operation of the weighting service's creation (not from STS-WEB).
                TypePonderation p{};
                p.Numerateur = ANumerateur;
                p.Denominateur = ADenominateur;
                p.DepuisSTSWEB = false;
                return ponderations.Creer(p);
            });
    };
    // Set even when the result is 0, whereas the protected 50/60 below is added only for a
    // non-zero number, 0 standing for no row.
    ponderations.SetNumeroPonderationReservee(assurer(60, 60));
    if (const uint32_t n = assurer(50, 60)) ponderations.AjouterPonderationProtegee(n);
}

TNetXi *TInstanciateurPonderation::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetPonderation>(), TXiPonderation::ClassType(), QStringLiteral("PONDERATION"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
    // Comes after the creation because the declaration takes the table just made.
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiPonderation::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxPonderation>(
                                             ABase.BaseXi(), QStringLiteral("PONDERATION")));
    return net;
}
