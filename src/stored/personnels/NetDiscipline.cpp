/*
 * Defines the one reference a discipline holds and creates its table with the record class that
 * suits the version of the base.
 */
#include "stored/personnels/NetDiscipline.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

// The closing false marks the reference as optional, so a discipline may have no national one.
template <class TNet>
const TReferenceVuz<TypeDiscipline, TNet> TDescriptionNetDiscipline<TNet>::References[1] = {
    {&TypeDiscipline::NumeroDisciplineGEP, &TNet::IdentDisciplineGEP,
     TableVuz<&TBaseViVur::XiDisciplineGEP>, false}};

// The member is defined in this source file, so each layout needs its explicit instantiation here
// to be linked from elsewhere.
template struct TDescriptionNetDiscipline<TypeNetDiscipline>;
template struct TDescriptionNetDiscipline<TypeNetDisciplineAvant2017_0_0>;
template struct TDescriptionNetDiscipline<TypeNetDisciplineAvant27_0_0>;

TNetXi *TInstanciateurDiscipline::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // Version 26 takes the form without weightings, 30 the one with bare durations, 2017 the
    // current one.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{27}, ClasseNetXi<TNetDisciplineAvant27_0_0>()},
                      {{2017}, ClasseNetXi<TNetDisciplineAvant2017_0_0>()}},
                     ClasseNetXi<TNetDiscipline>()),
        TXiDiscipline::ClassType(), QStringLiteral("DISCIPLINE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {9, 0, 0, 0}}}),
        ATaille, AOption, false);
}
