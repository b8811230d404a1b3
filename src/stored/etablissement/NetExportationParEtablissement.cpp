/*
 * Names the one table these export rows refer to and makes their stored table, with 26 as its
 * lowest version.
 */
#include "stored/etablissement/NetExportationParEtablissement.h"

#include "data/net/NetBase.h"

// Pairs the row number held in memory with the identifier held in the file, both resolved in the
// base establishments' table; the closing true makes the reference required.
const TReferenceVuz<TypeExportationParEtablissement, TypeNetExportationParEtablissement>
    TDescriptionNetExportationParEtablissement::References[1] = {
        {&TypeExportationParEtablissement::NumeroEtablissement,
         &TypeNetExportationParEtablissement::IdentEtablissement,
         &TableVuz<&TBaseViVur::XiEtablissementBase>, true}};

TNetXi *TInstanciateurExportationParEtablissement::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                              uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetExportationParEtablissement>(),
                               TXiExportationParEtablissement::ClassType(),
                               QStringLiteral("EXPORTATIONPARETABLISSEMENT"),
                               TypeVersion{26, 0, 0, 0}, ATaille, AOption, false);
}
