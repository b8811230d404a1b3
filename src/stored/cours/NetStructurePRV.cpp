/*
 * Describes the five links of a row telling how a level is taught a subject, and creates the table
 * that stores those rows.
 */
#include "stored/cours/NetStructurePRV.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/personnels/Discipline.h"

#include "data/net/NetBase.h"

// The subject and the sub-subject are resolved in the same table and are told apart only by their
// member pointers. The weighting is required, like those two, whereas the level and the discipline
// may be missing. The bound of 5 must match the declaration in the header.
const TReferenceVuz<TypeStructurePRV, TypeNetStructurePRV>
    TDescriptionNetStructurePRV::References[5] = {
        {&TypeStructurePRV::NumeroNiveau, &TypeNetStructurePRV::IdentNiveau,
         &TableVuz<&TBaseViVur::XiNiveau>, false},
        {&TypeStructurePRV::NumeroMatiere, &TypeNetStructurePRV::IdentMatiere,
         &TableVuz<&TBaseViVur::XiMatiere>, true},
        {&TypeStructurePRV::NumeroSousMatiere, &TypeNetStructurePRV::IdentSousMatiere,
         &TableVuz<&TBaseViVur::XiMatiere>, true},
        {&TypeStructurePRV::NumeroDiscipline, &TypeNetStructurePRV::IdentDiscipline,
         &TableVuz<&TBaseViVur::XiDiscipline>, false},
        {&TypeStructurePRV::NumeroPonderation, &TypeNetStructurePRV::IdentPonderation,
         &TableVuz<&TBaseViVur::XiPonderation>, true}};

TNetXi *TInstanciateurStructurePRV::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // Version 20 is the minimum for both listed products.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetStructurePRV>(), TXiStructurePRV::ClassType(),
        QStringLiteral("STRUCTUREPRV"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
