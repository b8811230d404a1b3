/*
 * Tests two link tables that attach subject families to a level, one with a rank and a display
 * flag, the other with figures for a teacher. The fixture creates the teacher and takes the first
 * level of the test base; both tests share that level, so it is the constant part of their keys.
 * Creation refuses duplicates and missing references, and the lookups by full key return 0 when no
 * row matches.
 */
#include "school/notation/RelationNiveauMetaMatiere.h"
#include "school/notation/RelationProfMetaMatiere.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Niveau.h"
#include "school/cours/MetaMatiere.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TLiensMetaMatieresEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationNiveauMetaMatiere &RN = *Base->XiRelationNiveauMetaMatiere;
    TXiRelationProfMetaMatiere &RP = *Base->XiRelationProfMetaMatiere;
    // first() needs a non-empty list, so the test base must already contain a level.
    uint32_t Niveau = Base->XiNiveau->TousLesNumeros().first();
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));

    uint32_t Meta(const QString &ALibelle) {
        TypeMetaMatiere r;
        Base->XiMetaMatiere->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        return Base->XiMetaMatiere->Creer(r);
    }
    uint32_t Montrer(uint32_t AMeta, uint32_t AOrdre, bool AAffiche) {
        TypeRelationNiveauMetaMatiere r;
        // The row starts from the table's defaults, and the four fields under test are then
        // overwritten.
        RN.ValeursParDefautDe(r);
        r.NumeroNiveau = Niveau;
        r.NumeroMetaMatiere = AMeta;
        r.Ordre = AOrdre;
        r.EstAffiche = AAffiche;
        return RN.Creer(r);
    }
};

TEST_F(TLiensMetaMatieresEssai, NiveauxDesMetaMatieres) {
    TypeRelationNiveauMetaMatiere r;
    RN.ValeursParDefautDe(r);
    EXPECT_TRUE(r.EstAffiche);
    EXPECT_EQ(r.NumeroNiveau, 0u);
    const uint32_t fra = Meta(u"Français"_s), mat = Meta(u"Maths"_s), his = Meta(u"Histoire"_s);
    const uint32_t cachee = Montrer(fra, 1, false);
    const uint32_t trois = Montrer(mat, 3, true);
    // Shares rank 1 with the hidden row cachee: equal ranks are accepted on one level, and the
    // ordered list must then break the tie.
    const uint32_t deux = Montrer(his, 1, true);
    // Rank 4 is free; the pair of mat and Niveau is what already exists.
    EXPECT_THROW(Montrer(mat, 4, true), EExceptionCreationImpossible);
    EXPECT_THROW(Montrer(0, 4, true), EExceptionReferencementInvalide);
    // Hidden rows too, by order then identifier.
    EXPECT_EQ(RN.RelationsDuNiveau(Niveau), TableauCardinal({cachee, deux, trois}));
    EXPECT_EQ(RN.NumeroDeCle(his, Niveau), deux);
    EXPECT_EQ(RN.NumeroDeCle(his, Niveau + 1), 0u);
    EXPECT_EQ(RN.RelationsDeMetaMatiere(mat), TableauCardinal({trois}));
    // The row that holds fra is the hidden one, and it still blocks the deletion: EstAffiche =
    // false does not release the reference.
    EXPECT_THROW(Base->XiMetaMatiere->Supprimer(TCardinalDynArray{fra}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TLiensMetaMatieresEssai, ChiffresDesProfesseurs) {
    const uint32_t fra = Meta(u"Français"_s), mat = Meta(u"Maths"_s);
    const uint32_t autreProf =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"RAS"_s, u"Io"_s));
    const auto creer = [&](uint32_t AMeta, uint32_t AProf) {
        // The row takes the teacher before the family, the reverse of the lambda's parameters.
        // Both are uint32_t, so a swap would compile without an error.
        return RP.Creer(TypeRelationProfMetaMatiere{0, AProf, AMeta, Niveau, 12, 2, 3, 1});
    };
    // a and b share the teacher, a and c share the family, so the key needs the family and the
    // teacher to tell these three rows apart.
    const uint32_t a = creer(fra, Prof), b = creer(mat, Prof), c = creer(fra, autreProf);
    EXPECT_THROW(creer(fra, Prof), EExceptionCreationImpossible);
    EXPECT_THROW(creer(fra, 999), EExceptionReferencementInvalide);
    EXPECT_EQ(RP.NumeroDeCle(fra, Niveau, autreProf), c);
    // The teacher and the family both have rows on this level, but not together, which gives 0.
    EXPECT_EQ(RP.NumeroDeCle(mat, Niveau, autreProf), 0u);
    EXPECT_EQ(RP.RelationsDeMetaMatiere(fra), TableauCardinal({a, c}));
    EXPECT_EQ(RP.RelationsDuProfesseur(Prof), TableauCardinal({a, b}));
    EXPECT_EQ(RP.RelationsDuNiveau(Niveau), TableauCardinal({a, b, c}));
}

} // namespace
