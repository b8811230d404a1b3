#include "stored/eleves/NetStatutEleve.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/systeme/InformationApplication.h"

TGestionnaireArticlesInitiauxStatutEleve::TGestionnaireArticlesInitiauxStatutEleve(TBaseXi *ABase)
    : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("STATUTELEVE")) {}

void TGestionnaireArticlesInitiauxStatutEleve::CreerArticlesInitiaux(bool) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiStatutEleve) return;
    // Asked when the step runs, as the other Italian nomenclatures are: the distribution is
    // known by then, not always when the stored parts are made.
    TPtr<IInformationApplication> information;
    if (!b->TryGetExtension(information) || information->PaysDistribution() != ITALIE) return;
    TXiStatutEleve &statuts = *b->XiStatutEleve;
    for (const QString &libelle : TXiStatutEleve::LibellesStatutsPredefinis()) {
        if (statuts.NumeroParLibelleLong(libelle)) continue;
        Essayer([&] {
            // The row operation of the pupil-status service's creation from a long label
            // (IServiceStatutEleve.Creer).
            TypeStatutEleve s = statuts.Defaut();
            s.LibelleLong = libelle;
            return statuts.Creer(s);
        });
    }
}

TNetXi *TInstanciateurStatutEleve::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetStatutEleve>(), TXiStatutEleve::ClassType(), QStringLiteral("STATUTELEVE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiStatutEleve::ClassType(),
        Creer<TGestionnaireArticlesInitiauxStatutEleve>(ABase.BaseXi()));
    return net;
}
