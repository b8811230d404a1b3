/*
 * Creates the RELATIONETABLISSEMENTLV1 table and defines the two references through which its rows
 * are converted. The stored row holds idents, the program's row holds numbers, and each reference
 * names the table that links one to the other.
 */
#include "stored/eleves/NetRelationEtablissementLV1.h"

#include "stored/socle/ChoixForme.h"

#include "school/eleves/LV1.h"
#include "school/etablissement/Etablissement.h"

#include "data/net/NetBase.h"

// The members and the table of an entry must belong together: pairing IdentLV1 with
// XiEtablissement would compile, yet look languages up among establishments.
const TReferenceVuz<TypeRelationEtablissementLV1, TypeNetRelationEtablissementLV1>
    TDescriptionNetRelationEtablissementLV1::References[2] = {
        {&TypeRelationEtablissementLV1::NumeroEtablissement,
         &TypeNetRelationEtablissementLV1::IdentEtablissement,
         &TableVuz<&TBaseViVur::XiEtablissement>, true},
        {&TypeRelationEtablissementLV1::NumeroLV1, &TypeNetRelationEtablissementLV1::IdentLV1,
         &TableVuz<&TBaseViVur::XiLV1>, true}};

TNetXi *TInstanciateurRelationEtablissementLV1::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationEtablissementLV1>(),
                               TXiRelationEtablissementLV1::ClassType(),
                               QStringLiteral("RELATIONETABLISSEMENTLV1"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
