/*
 * Tests the links between an educational path and marking periods. The path needs a pupil and the
 * periods must exist first, so these are created before the links. The pair of path and period is
 * unique, and a path that still has links cannot be deleted.
 */
#include "school/notation/RelationParcoursPeriodeNotation.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/notation/PeriodeNotation.h"
#include "school/professeurs/ParcoursEducatif.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreParcoursEducatif.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(RelationParcoursPeriodeNotation, PeriodesDUnParcours) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationParcoursPeriodeNotation &R = *Base->XiRelationParcoursPeriodeNotation;
    // Starts from the table's defaults so that the label is the one field the test has to supply.
    const auto periode = [&](const QString &ALibelle) {
        TypePeriodeNotation r;
        Base->XiPeriodeNotation->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        return Base->XiPeriodeNotation->Creer(r);
    };
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s);
    const uint32_t parcours = Base->XiParcoursEducatif->Creer(TypeParcoursEducatif{
        0, TypeGenreRessource::Eleve, eleve, GPE_ParcoursAvenir, 44000, {}, GIA_Administratif, 0});
    const uint32_t t1 = periode(u"T1"_s), t2 = periode(u"T2"_s);
    // The t2 link is made first, while the list expected for the path names t1 first.
    const uint32_t r2 = R.Creer(TypeRelationParcoursPeriodeNotation{0, parcours, t2});
    R.Creer(TypeRelationParcoursPeriodeNotation{0, parcours, t1});
    EXPECT_EQ(R.PeriodesDeParcours(parcours), TableauCardinal({t1, t2}));
    EXPECT_EQ(R.NumeroRelation(parcours, t2), r2);
    // An unknown period in a lookup gives 0; the exception is kept for creating a row with a bad
    // reference.
    EXPECT_EQ(R.NumeroRelation(parcours, 999), 0u);
    EXPECT_THROW(R.Creer(TypeRelationParcoursPeriodeNotation{0, parcours, t2}),
                 EExceptionCreationImpossible);
    // The period is valid here, so the path number 0 is what gets refused.
    EXPECT_THROW(R.Creer(TypeRelationParcoursPeriodeNotation{0, 0, t2}),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Base->XiParcoursEducatif->Supprimer({parcours}),
                 EExceptionReferencementArticleSurSuppression);
}
