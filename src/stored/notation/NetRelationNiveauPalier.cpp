/*
 * Translates the link between a level and a referential stage to and from its stored record, and
 * creates its net table; two references make up the whole content of a row.
 */
#include "stored/notation/NetRelationNiveauPalier.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Niveau.h"
#include "school/notation/Palier.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationNiveauPalier, TypeNetRelationNiveauPalier>
    TDescriptionNetRelationNiveauPalier::References[2] = {
        {&TypeRelationNiveauPalier::NumeroNiveau, &TypeNetRelationNiveauPalier::IdentNiveau,
         &TableVuz<&TBaseViVur::XiNiveau>, true},
        {&TypeRelationNiveauPalier::NumeroPalier, &TypeNetRelationNiveauPalier::IdentPalier,
         &TableVuz<&TBaseViVur::XiPalier>, true}};

TNetXi *TInstanciateurRelationNiveauPalier::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                       uint8_t AOption) {
    // The minimum version is a fixed 2017.0.0.0: unlike the tables that call
    // VersionMinSelonProduit, this one does not look at the product.
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationNiveauPalier>(),
                               TXiRelationNiveauPalier::ClassType(),
                               QStringLiteral("RELATIONNIVEAUPALIER"), TypeVersion{2017, 0, 0, 0},
                               ATaille, AOption, false);
}
