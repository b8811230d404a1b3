#include "stored/cours/NetRelationDisciplineStructurePRV.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/StructurePRV.h"
#include "school/personnels/Discipline.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationDisciplineStructurePRV, TypeNetRelationDisciplineStructurePRV>
    TDescriptionNetRelationDisciplineStructurePRV::References[2] = {
        {&TypeRelationDisciplineStructurePRV::NumeroStructure,
         &TypeNetRelationDisciplineStructurePRV::IdentStructure,
         &TableVuz<&TBaseViVur::XiStructurePRV>, true},
        {&TypeRelationDisciplineStructurePRV::NumeroDiscipline,
         &TypeNetRelationDisciplineStructurePRV::IdentDiscipline,
         &TableVuz<&TBaseViVur::XiDiscipline>, false}};

TNetXi *TInstanciateurRelationDisciplineStructurePRV::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                 uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationDisciplineStructurePRV>(),
        TXiRelationDisciplineStructurePRV::ClassType(),
        QStringLiteral("RELATIONDISCIPLINESTRUCTUREPRV"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
