/*
 * Sets up the table of calendar periods and makes sure its whole-year period is known. Instancier
 * creates the table and declares the handler for initial rows; the handler looks for the period by
 * origin, creates it if allowed, then records its number in the table.
 */
#include "stored/calendrier/NetPeriodeCalendrier.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremiereLigne.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetTableVuz_PeriodeCalendrier, RS_AnneeComplete, "  Année Complète")

QString LibellePeriodeAnneeComplete() {
    // The label is translated when it is asked for, so it can differ between languages and cannot
    // serve to recognise the period.
    return ChargerChaineRessourceTraduite(NetTableVuz_PeriodeCalendrier_RS_AnneeComplete);
}

TGestionnaireArticlesInitiauxPeriodeCalendrier::TGestionnaireArticlesInitiauxPeriodeCalendrier(
    TBaseXi *ABase)
    : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("PERIODECALENDRIER")) {}

void TGestionnaireArticlesInitiauxPeriodeCalendrier::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    // Without the table there is nowhere to record a number, so nothing is set.
    if (!b || !b->XiPeriodeCalendrier) return;
    TXiPeriodeCalendrier &periodes = *b->XiPeriodeCalendrier;
    // By origin, whatever the label.
    uint32_t annee = PremiereLigneQui(periodes, [](const TypePeriodeCalendrier &P) {
        return P.OrigineCreation == OCPC_Pre_AnneeComplete;
    });
    // In check-only mode a missing period is not created, and the 0 from the search goes on to the
    // last line.
    if (!annee && !AVerificationSeule)
        annee = Essayer([&] {
            // The row operation of the period service's creation (IServicePeriodeCalendrier.
            // Creer, calendar 0).
            TypePeriodeCalendrier p;
            // Defaults come first, because set later they could overwrite the origin, label and
            // domain given below.
            periodes.ValeursParDefautDe(p);
            p.OrigineCreation = OCPC_Pre_AnneeComplete;
            p.Libelle = LibellePeriodeAnneeComplete();
            p.DomainePeriode = DomainePlein;
            return periodes.Creer(p);
        });
    // Runs in check-only mode too, and also when the period already existed, so the table's number
    // is refreshed on each pass.
    periodes.SetNumeroPeriodePredefinie(annee);
}

TNetXi *TInstanciateurPeriodeCalendrier::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetPeriodeCalendrier>(), TXiPeriodeCalendrier::ClassType(),
                            QStringLiteral("PERIODECALENDRIER"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_TAV, {9, 0, 0, 0}},
                                                                     {PKV_DORVANE, {12, 0, 0, 0}}}),
                            ATaille, AOption, false);
    // Declared once the table is created, because the declaration takes the table as well as the
    // handler.
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiPeriodeCalendrier::ClassType(),
        Creer<TGestionnaireArticlesInitiauxPeriodeCalendrier>(ABase.BaseXi()));
    return net;
}
