/*
 * Makes the three predefined intervention kinds, and creates the table object that stores the
 * kinds. The manager of the predefined rows is declared right after the table, under the same
 * class type and tag.
 */
#include "stored/viescolaire/NetTypeInterventionInfirmerie.h"

#include "data/net/NetBase.h"

#include "school/base/BaseViVur.h"

void TGestionnaireArticlesInitiauxTypeInterventionInfirmerie::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    // Without a school base, or without its table of kinds, there is nothing to check or make and
    // the call returns quietly.
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiTypeInterventionInfirmerie) return;
    TXiTypeInterventionInfirmerie &types = *b->XiTypeInterventionInfirmerie;
    for (const auto o : {OCTIII_Pre_Brev, OCTIII_Pre_Prolongee, OCTIII_Pre_Temporaire})
        ArticleFixe(
            AVerificationSeule, [&] { return types.NumeroDOrigine(o); }, {}, {},
            // The row operation of the kind service's creation.
            [&] {
                // The row carries its origin, which is what the search above goes by, so a later
                // run finds it instead of making a second one.
                return types.Creer(TypeTypeInterventionInfirmerie{
                    0, o, LibelleOrigineCreationTypeInterventionInfirmerie(o)});
            });
}

TNetXi *TInstanciateurTypeInterventionInfirmerie::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                             uint8_t AOption) {
    const QString tag = QStringLiteral("TYPEINTERVENTIONINFIRMERIE");
    TNetXi *net = ABase.CreerNetTable(ClasseNetXi<TNetTypeInterventionInfirmerie>(),
                                      TXiTypeInterventionInfirmerie::ClassType(), tag,
                                      TypeVersion{24, 0, 0, 0}, ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiTypeInterventionInfirmerie::ClassType(),
        Creer<TGestionnaireArticlesInitiauxTypeInterventionInfirmerie>(ABase.BaseXi(), tag));
    return net;
}
