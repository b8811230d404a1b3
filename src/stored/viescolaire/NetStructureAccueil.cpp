/*
 * Describes how a host structure's contact details are linked between memory and storage, and
 * creates the table's handler for bases from version 22.
 */
#include "stored/viescolaire/NetStructureAccueil.h"

#include "stored/socle/ChoixForme.h"

#include "school/lieux/Coordonnees.h"

#include "data/net/NetBase.h"

// Pairs the row number held in memory with the identifier held in storage, both resolved through
// the contact details table. The final false makes the link optional.
const TReferenceVuz<TypeStructureAccueil, TypeNetStructureAccueil>
    TDescriptionNetStructureAccueil::References[1] = {
        {&TypeStructureAccueil::NumeroCoordonnees, &TypeNetStructureAccueil::IdentCoordonnees,
         TableVuz<&TBaseViVur::XiCoordonnees>, false}};

TNetXi *TInstanciateurStructureAccueil::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetStructureAccueil>(),
                               TXiStructureAccueil::ClassType(), QStringLiteral("STRUCTUREACCUEIL"),
                               TypeVersion{22, 0, 0, 0}, ATaille, AOption, false);
}
