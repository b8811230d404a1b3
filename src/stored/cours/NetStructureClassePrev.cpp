/*
 * Describes the single link of a forecast class structure, its discipline, and creates the table
 * with a minimum version that depends on the product.
 */
#include "stored/cours/NetStructureClassePrev.h"

#include "stored/socle/ChoixForme.h"

#include "school/personnels/Discipline.h"

#include "data/net/NetBase.h"

// The closing false makes the discipline optional, so a structure may exist without one.
const TReferenceVuz<TypeStructureClassePrev, TypeNetStructureClassePrev>
    TDescriptionNetStructureClassePrev::References[1] = {
        {&TypeStructureClassePrev::NumeroDiscipline, &TypeNetStructureClassePrev::IdentDiscipline,
         &TableVuz<&TBaseViVur::XiDiscipline>, false}};

TNetXi *TInstanciateurStructureClassePrev::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                      uint8_t AOption) {
    // The thresholds differ here: at version 15 a Dorvane base has reached its minimum of 12,
    // while a Dizudo base is still below its 20.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetStructureClassePrev>(), TXiStructureClassePrev::ClassType(),
        QStringLiteral("STRUCTURECLASSEPREV"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
