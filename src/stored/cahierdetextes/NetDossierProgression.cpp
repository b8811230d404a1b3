/*
 * Registers the DOSSIERPROGRESSION table and ties each folder to its progression. A single layout
 * is used, from version 20 on.
 */
#include "stored/cahierdetextes/NetDossierProgression.h"

#include "school/cahierdetextes/Progression.h"

#include "data/net/NetBase.h"

// The final true marks the progression as required: a folder belongs to a progression and has no
// meaning without one.
const TReferenceVuz<TypeDossierProgression, TypeNetDossierProgression>
    TDescriptionNetDossierProgression::References[1] = {
        {&TypeDossierProgression::NumeroProgression, &TypeNetDossierProgression::IdentProgression,
         TableVuz<&TBaseViVur::XiProgression>, true}};

TNetXi *TInstanciateurDossierProgression::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetDossierProgression>(), TXiDossierProgression::ClassType(),
        QStringLiteral("DOSSIERPROGRESSION"), TypeVersion{20, 0, 0, 0}, ATaille, AOption, false);
}
