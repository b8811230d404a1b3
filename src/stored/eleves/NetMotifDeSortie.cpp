/*
 * Declares the MOTIFDESORTIE table to a base and attaches the manager that can fill it with the
 * Italian leaving reasons. Instancier makes the table first, because the manager is registered
 * against the table object it returns. CreerArticlesInitiaux later goes through the predefined
 * labels and adds those the table lacks, so a repeated run makes no second row for a label.
 */
#include "stored/eleves/NetMotifDeSortie.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/systeme/InformationApplication.h"

namespace {

bool EstDistributionItalienne(TBaseViVur &ABase) {
    TPtr<IInformationApplication> information;
    // Without the extension the left side is false, so information is not dereferenced and the
    // base counts as not Italian.
    return ABase.TryGetExtension(information) && information->PaysDistribution() == ITALIE;
}

} // namespace

void TGestionnaireArticlesInitiauxMotifSortieIT::CreerArticlesInitiaux(bool) {
    // Made whatever the flag: the nomenclature is what the Italian base must hold.
    TBaseViVur *b = BaseViVur();
    // The base is tested before its table pointer is read or the base is dereferenced; keep this
    // order.
    if (!b || !b->XiMotifDeSortie || !EstDistributionItalienne(*b)) return;
    TXiMotifDeSortie &motifs = *b->XiMotifDeSortie;
    for (const QString &libelle : TXiMotifDeSortie::LibellesMotifsItaliens()) {
        if (motifs.MotifDeLibelle(libelle)) continue;
        Essayer([&] {
            // The row operation of the leaving-reason service's creation from a model
            // (IServiceMotifDeSortie.CreerSurModele), without a national code.
            TypeMotifDeSortie m = motifs.Defaut();
            // Defaut supplies the fields that are not set here.
            m.LibelleLong = libelle;
            m.CodeSconet = QString();
            return motifs.Creer(m);
        });
    }
}

TNetXi *TInstanciateurMotifDeSortie::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetMotifDeSortie>(), TXiMotifDeSortie::ClassType(),
                            QStringLiteral("MOTIFDESORTIE"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_DORVANE, {10, 0, 0, 0}}}),
                            ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiMotifDeSortie::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxMotifSortieIT>(
                                             ABase.BaseXi(), QStringLiteral("MOTIFDESORTIE")));
    return net;
}
