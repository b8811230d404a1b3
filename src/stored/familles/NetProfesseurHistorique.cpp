/*
 * Supplies the civility reference of the historic teachers and creates their table. The conversion
 * code is in the TNetRelationVuz base, which is given this reference array and CopierValeurs
 * through the description struct.
 */
#include "stored/familles/NetProfesseurHistorique.h"

#include "stored/socle/ChoixForme.h"

#include "school/eleves/Civilite.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeProfesseurHistorique, TypeNetProfesseurHistorique>
    TDescriptionNetProfesseurHistorique::References[1] = {
        {&TypeProfesseurHistorique::NumeroCivilite, &TypeNetProfesseurHistorique::IdentCivilite,
         &TableVuz<&TBaseViVur::XiCivilite>, false}};

TNetXi *TInstanciateurProfesseurHistorique::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                       uint8_t AOption) {
    // Storage and enciphering have separate thresholds: a Dorvane base at 15 has the table, but
    // not enciphered.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetProfesseurHistorique>(), TXiProfesseurHistorique::ClassType(),
        QStringLiteral("PROFESSEURHISTORIQUE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, !(ABase.VersionBase() < TypeVersion{27}));
}
