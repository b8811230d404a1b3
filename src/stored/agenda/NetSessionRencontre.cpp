/*
 * Describes the one link of a meeting session, to its calendar period, for both stored layouts,
 * and creates the table with the layout that suits the version of the base.
 */
#include "stored/agenda/NetSessionRencontre.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeSessionRencontre, TypeNetSessionRencontre>
    TDescriptionNetSessionRencontre::References[1] = {
        {&TypeSessionRencontre::NumeroPeriodeCalendrier,
         &TypeNetSessionRencontre::IdentPeriodeCalendrier,
         &TableVuz<&TBaseViVur::XiPeriodeCalendrier>, true}};

// Same article field and same table as above; only the row's field differs, IdentPeriode in place
// of IdentPeriodeCalendrier, which is why a second array is needed.
const TReferenceVuz<TypeSessionRencontre, TypeNetSessionRencontreAvant2700>
    TDescriptionNetSessionRencontreAvant2700::References[1] = {
        {&TypeSessionRencontre::NumeroPeriodeCalendrier,
         &TypeNetSessionRencontreAvant2700::IdentPeriode,
         &TableVuz<&TBaseViVur::XiPeriodeCalendrier>, true}};

TNetXi *TInstanciateurSessionRencontre::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    // A base at 26 gets the older layout and one at 27 the present one. For Dizudo and Dorvane the
    // table also has a minimum of 20.0.0.0.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{27}, ClasseNetXi<TNetSessionRencontreAvant2700>()}},
                     ClasseNetXi<TNetSessionRencontre>()),
        TXiSessionRencontre::ClassType(), QStringLiteral("SESSIONRENCONTRE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
