/*
 * Gives a new base its predefined natures of works. The manager declared by Instancier is called
 * back with the number of records the table had before, and adds the natures whose label is
 * missing.
 */
#include "stored/intendance/NetNatureTravaux.h"

#include "stored/socle/PremierDOrigine.h"

#include "data/net/NetBase.h"

void TGestionnaireArticlesInitiauxNatureTravaux::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    TBaseViVur *b = BaseViVur();
    // Looks at the count from before the creation, not the current one, so records added since
    // then do not stop the filling; the label test below keeps them from being doubled.
    if (!b || !b->XiNatureTravaux || ANombreArticlesAvant != 0) return;
    TXiNatureTravaux &natures = *b->XiNatureTravaux;
    for (const TypeOrigineCreationNatureTravaux o :
         {OCNT_EntretienGeneral, OCNT_EntretienTechnique, OCNT_Nettoyage, OCNT_Reparation}) {
        const QString libelle = LibelleOrigineCreationNatureTravaux(o);
        // The comparison is exact: a label differing only in case counts as missing.
        if (PremierTel(natures, [&](const TypeNatureTravaux &A) { return A.Libelle == libelle; }))
            continue;
        // One call for each nature, so each creation is tried on its own.
        Essayer([&] {
            // The row operation of the works service's creation of a label
            // (IServiceNatureTravaux.Creer), which gives a predefined label its origin.
            return natures.Creer(TypeNatureTravaux{0, o, libelle});
        });
    }
}

TNetXi *TInstanciateurNatureTravaux::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetNatureTravaux>(), TXiNatureTravaux::ClassType(),
        QStringLiteral("NATURETRAVAUX"), TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiNatureTravaux::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxNatureTravaux>(
                                             ABase.BaseXi(), QStringLiteral("NATURETRAVAUX")));
    return net;
}
