/*
 * Registers the CAHIERDETEXTE table and ties an entry's two references to the course and
 * detachment tables. The base's version picks the record layout: a base in 24 is below 2017 and
 * gets the old one, a base in 2017 the current one. Both layouts share one reference list, written
 * once as a template.
 */
#include "stored/cahierdetextes/NetCahierDeTexte.h"

#include "stored/socle/ChoixForme.h"

#include "school/cahierdetextes/DetachementCDT.h"
#include "school/cours/Cours.h"

#include "data/net/NetBase.h"

template <class TNet>
const TReferenceVuz<TypeCahierDeTexte, TNet> TDescriptionNetCahierDeTexte<TNet>::References[2] = {
    {&TypeCahierDeTexte::NumeroCours, &TNet::IdentCours, &TableVuz<&TBaseViVur::XiCours>, false},
    {&TypeCahierDeTexte::NumeroDetachementCDT, &TNet::IdentDetachementCDT,
     &TableVuz<&TBaseViVur::XiDetachementCDT>, false}};

// The list is defined in this unit, so each layout must be instantiated here for other units to
// link against it.
template struct TDescriptionNetCahierDeTexte<TypeNetCahierDeTexte>;
template struct TDescriptionNetCahierDeTexte<TypeNetCahierDeTexteAvant2017>;

TNetXi *TInstanciateurCahierDeTexte::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{2017}, ClasseNetXi<TNetCahierDeTexteAvant2017>()}},
                     ClasseNetXi<TNetCahierDeTexte>()),
        TXiCahierDeTexte::ClassType(), QStringLiteral("CAHIERDETEXTE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
