/*
 * Ties an educational course to a marking period and creates the table for these pairs. The
 * relation has no values of its own, so its two references carry all the content, and a single
 * layout serves whatever the base version.
 */
#include "stored/notation/NetRelationParcoursPeriodeNotation.h"

#include "stored/socle/ChoixForme.h"

#include "school/notation/PeriodeNotation.h"
#include "school/professeurs/ParcoursEducatif.h"

#include "data/net/NetBase.h"

// Both entries end in true, unlike the false given to references that may be left empty, such as
// the teacher of a simulation.
const TReferenceVuz<TypeRelationParcoursPeriodeNotation, TypeNetRelationParcoursPeriodeNotation>
    TDescriptionNetRelationParcoursPeriodeNotation::References[2] = {
        {&TypeRelationParcoursPeriodeNotation::NumeroParcoursEducatif,
         &TypeNetRelationParcoursPeriodeNotation::IdentParcoursEducatif,
         &TableVuz<&TBaseViVur::XiParcoursEducatif>, true},
        {&TypeRelationParcoursPeriodeNotation::NumeroPeriodeNotation,
         &TypeNetRelationParcoursPeriodeNotation::IdentPeriodeNotation,
         &TableVuz<&TBaseViVur::XiPeriodeNotation>, true}};

TNetXi *TInstanciateurRelationParcoursPeriodeNotation::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                  uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationParcoursPeriodeNotation>(),
                               TXiRelationParcoursPeriodeNotation::ClassType(),
                               QStringLiteral("RELATIONPARCOURSPERIODENOTATION"),
                               TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
