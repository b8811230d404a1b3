/*
 * Creates the net table of the statuses and gives it the handler that sees to the two predefined
 * rows. Instancier creates the table first, as the handler is declared against the net it returns.
 * CreerArticlesInitiaux then works on the base's own status table.
 */
#include "stored/personnels/NetStatut.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TGestionnaireArticlesInitiauxStatut::TGestionnaireArticlesInitiauxStatut(TBaseXi *ABase)
    : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("STATUT")) {}

void TGestionnaireArticlesInitiauxStatut::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiStatut) return;
    TXiStatut &table = *b->XiStatut;
    const struct {
        TypeOrigineCreationStatutProfesseur origine;
        TypeStatutProfesseur statut;
    } predefinis[] = {{OCST_Pre_Definitif, STP_Definitif}, {OCST_Pre_Provisoire, STP_Provisoire}};
    for (const auto &p : predefinis) {
        const QString libelle = LibelleOrigineCreationStatutProfesseur(p.origine);
        Essayer([&]() -> uint32_t {
            // Origin comes before label, so a predefined row that was renamed is still recognised
            // and not doubled. Number 0 means not found, hence the plain test on n.
            if (const uint32_t n = table.NumeroDeOrigineCreation(p.origine)) return n;
            if (const uint32_t n = table.NumeroDeLibelle(libelle)) {
                // The row operation of the service's change of origin.
                TypeStatut ligne;
                // The whole row is read before its origin changes, so that Modifier writes back
                // the other fields as they were, the status included.
                table.LireExistant(n, ligne);
                ligne.OrigineCreation = p.origine;
                table.Modifier(n, ligne);
                return n;
            }
            // Reached only when neither search found a row: a check then answers 0 and adds
            // nothing.
            if (AVerificationSeule) return 0;
            // The row operation of the service's creation from a label, a status and an origin.
            return table.Creer(TypeStatut{0, p.origine, libelle, p.statut});
        });
    }
}

TNetXi *TInstanciateurStatut::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetStatut>(), TXiStatut::ClassType(), QStringLiteral("STATUT"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiStatut::ClassType(),
        Creer<TGestionnaireArticlesInitiauxStatut>(ABase.BaseXi()));
    return net;
}
