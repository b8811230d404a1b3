/*
 * Gives the FAMILLEGENERIQUE table its single link, to a teacher, and the factory that creates it
 * with one layout for every version.
 */
#include "stored/notation/NetFamilleGenerique.h"

#include "stored/socle/ChoixForme.h"

#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

// The closing false makes the teacher optional, so a family may have none.
const TReferenceVuz<TypeFamilleGenerique, TypeNetFamilleGenerique>
    TDescriptionNetFamilleGenerique::References[1] = {
        {&TypeFamilleGenerique::NumeroProfesseur, &TypeNetFamilleGenerique::IdentProfesseur,
         &TableVuz<&TBaseViVur::XiProfesseur>, false}};

TNetXi *TInstanciateurFamilleGenerique::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    // Only Dizudo and Tav bases have a minimum version, 20 for both; the list has no entry for
    // another product.
    return ABase.CreerNetTable(ClasseNetXi<TNetFamilleGenerique>(),
                               TXiFamilleGenerique::ClassType(), QStringLiteral("FAMILLEGENERIQUE"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
