/*
 * Describes the two links of a row joining a resource absence to a teacher, and registers the
 * table with a minimum version that depends on the product. The conversion itself comes from the
 * base template, which is given the References array.
 */
#include "stored/enseignements/NetRelationAbsenceRessourceProf.h"

#include "stored/socle/ChoixForme.h"

#include "school/enseignements/AbsenceRessource.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

// Both entries end with true, so a row needs its absence as well as its teacher: one without the
// other describes no relation.
const TReferenceVuz<TypeRelationAbsenceRessourceProf, TypeNetRelationAbsenceRessourceProf>
    TDescriptionNetRelationAbsenceRessourceProf::References[2] = {
        {&TypeRelationAbsenceRessourceProf::NumeroAbsenceRessource,
         &TypeNetRelationAbsenceRessourceProf::IdentAbsenceRessource,
         &TableVuz<&TBaseViVur::XiAbsenceRessource>, true},
        {&TypeRelationAbsenceRessourceProf::NumeroProf,
         &TypeNetRelationAbsenceRessourceProf::IdentProf, &TableVuz<&TBaseViVur::XiProfesseur>,
         true}};

TNetXi *TInstanciateurRelationAbsenceRessourceProf::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                               uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationAbsenceRessourceProf>(),
        TXiRelationAbsenceRessourceProf::ClassType(),
        QStringLiteral("RELATIONABSENCERESSOURCEPROF"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
