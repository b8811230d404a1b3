/*
 * Tests the table that links exams to subject families, where a pair may exist once and both ends
 * must exist. The fixture adds one exam to the base and tree it inherits, and Lier sends rows to
 * the table's Creer, so a refused link reaches the test as an exception. The lookups then return
 * link numbers, with 0 or an empty list when nothing matches.
 */
#include "school/notation/RelationExamenScolaireMetaMatiere.h"

#include "school/notation/ArbreCompetencesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/ExamenScolaire.h"
#include "school/etablissement/OrigineCreationExamenScolaire.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TExamenMetaMatiereEssai : TArbreCompetencesEssai {
    TXiRelationExamenScolaireMetaMatiere &R = *Base->XiRelationExamenScolaireMetaMatiere;
    uint32_t Examen = Base->XiExamenScolaire->Creer(
        TypeExamenScolaire{0, OCES_Utilisateur, u"DNB"_s, u"DNB"_s, u"Brevet"_s, {}});

    uint32_t Lier(uint32_t AExamen, uint32_t AMeta, uint32_t AOrdre) {
        TypeRelationExamenScolaireMetaMatiere r{};
        r.NumeroExamenScolaire = AExamen;
        r.NumeroMetaMatiere = AMeta;
        r.Ordre = AOrdre;
        r.Coefficient = 2.0;
        return R.Creer(r);
    }
};

TEST_F(TExamenMetaMatiereEssai, UneFamilleUneFoisParExamenEtParOrdre) {
    const uint32_t maths = CreerMetaMatiere(u"Mathématiques"_s);
    const uint32_t autre = Base->XiExamenScolaire->Creer(
        TypeExamenScolaire{0, OCES_Utilisateur, u"CFG"_s, u"CFG"_s, u"CFG"_s, {}});
    // Rank 2 is created before rank 1, so the list {deMaths, francais} expected for the exam
    // differs from creation order.
    const uint32_t francais = Lier(Examen, Meta, 2);
    const uint32_t deMaths = Lier(Examen, maths, 1);
    const uint32_t ailleurs = Lier(autre, Meta, 1);
    // Rank 3 is free, so the refusal comes from the pair (Examen, Meta) that francais already
    // holds.
    EXPECT_THROW(Lier(Examen, Meta, 3), EExceptionCreationImpossible);
    EXPECT_THROW(Lier(Examen, 999, 3), EExceptionReferencementInvalide);
    EXPECT_THROW(Lier(0, Meta, 3), EExceptionReferencementInvalide);

    EXPECT_EQ(R.RelationDeExamenEtMetaMatiere(Examen, Meta), francais);
    EXPECT_EQ(R.RelationDeExamenEtMetaMatiere(autre, maths), 0u);
    EXPECT_EQ(R.RelationsDeExamen(Examen), TCardinalDynArray({deMaths, francais}));
    EXPECT_EQ(R.RelationsDeMetaMatiere(Meta), TCardinalDynArray({francais, ailleurs}));
    EXPECT_TRUE(R.RelationsDeExamen(999).isEmpty());
    // The link ailleurs still points to this exam and blocks its deletion.
    EXPECT_THROW(Base->XiExamenScolaire->Supprimer(TCardinalDynArray{autre}),
                 EExceptionReferencementArticleSurSuppression);
}
} // namespace
