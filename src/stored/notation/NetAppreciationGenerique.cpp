/*
 * Ties the generic appreciations in memory to their stored table, through an array of two links
 * used by the inherited relation class and a factory that has the base create the table.
 */
#include "stored/notation/NetAppreciationGenerique.h"

#include "stored/socle/ChoixForme.h"

#include "school/notation/FamilleGenerique.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

// The family is required and the teacher optional, so an appreciation without a teacher is a valid
// row.
const TReferenceVuz<TypeAppreciationGenerique, TypeNetAppreciationGenerique>
    TDescriptionNetAppreciationGenerique::References[2] = {
        {&TypeAppreciationGenerique::NumeroFamilleGenerique,
         &TypeNetAppreciationGenerique::IdentFamilleGenerique,
         &TableVuz<&TBaseViVur::XiFamilleGenerique>, true},
        {&TypeAppreciationGenerique::NumeroProfesseur,
         &TypeNetAppreciationGenerique::IdentProfesseur, &TableVuz<&TBaseViVur::XiProfesseur>,
         false}};

TNetXi *TInstanciateurAppreciationGenerique::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                        uint8_t AOption) {
    // The version counts only for the two products listed: a Dizudo base at 19 is under the
    // minimum, one at 20 reaches it.
    return ABase.CreerNetTable(ClasseNetXi<TNetAppreciationGenerique>(),
                               TXiAppreciationGenerique::ClassType(),
                               QStringLiteral("APPRECIATIONGENERIQUE"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
