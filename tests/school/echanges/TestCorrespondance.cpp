#include "school/echanges/Correspondance.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/cours/Matiere.h"
#include "school/echanges/CorrespondanceRessourceTav.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TCorrespondancesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiCorrespondance &C = *Base->XiCorrespondance;

    uint32_t Matiere(const QString &ALibelle) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle.left(3);
        return Base->XiMatiere->Creer(m);
    }
    uint32_t Correspondance(const QString &AL1, const QString &AL2,
                            TypeCorrespondanceRessourceTav AGenre, uint32_t AIdent) {
        return C.Creer(TypeCorrespondance{0, AIdent, AL1, AL2, AGenre});
    }
};
} // namespace

// The key is the two labels and the kind; several correspondences may name one article.
TEST_F(TCorrespondancesEssai, LibellesEtGenre) {
    const uint32_t maths = Matiere(u"Mathématiques"_s);
    const uint32_t identMaths = Base->XiMatiere->Get(maths)->Ident;
    const uint32_t identClasse = Base->XiClasse->Get(Base->CreerClasse(u"MATHS"_s))->Ident;

    const uint32_t a = Correspondance(u"MATHS"_s, u"Mathématiques"_s, MatiereTav, identMaths);
    const uint32_t b = Correspondance(u"MATHS"_s, u"Mathématiques"_s, ClasseTav, identClasse);
    EXPECT_THROW(Correspondance(u"MATHS"_s, u"Mathématiques"_s, MatiereTav, identMaths),
                 EExceptionCreationImpossible);
    // Labels keep their case: another spelling is another resource of the exchange.
    const uint32_t c = Correspondance(u"Maths"_s, u"Mathématiques"_s, MatiereTav, identMaths);

    EXPECT_EQ(C.NumeroCorrespondance(u"MATHS"_s, u"Mathématiques"_s, MatiereTav), a);
    EXPECT_EQ(C.NumeroCorrespondance(u"MATHS"_s, u"Mathématiques"_s, ClasseTav), b);
    EXPECT_EQ(C.NumeroCorrespondance(u"Maths"_s, u"Mathématiques"_s, MatiereTav), c);
    EXPECT_EQ(C.NumeroCorrespondance(u"maths"_s, u"Mathématiques"_s, MatiereTav), 0u);
    EXPECT_EQ(C.NumeroCorrespondance(u"MATHS"_s, u"Mathématiques"_s, GroupeTav), 0u);

    EXPECT_EQ(C.CorrespondancesDe(MatiereTav, identMaths), (TCardinalDynArray{a, c}));
    EXPECT_EQ(C.CorrespondancesDe(ClasseTav, identClasse), TCardinalDynArray{b});
    EXPECT_TRUE(C.CorrespondancesDe(GroupeTav, identMaths).isEmpty());
}

// The article is named by its identifier, in the kind's table, never 0; it cannot go while
// a correspondence names it.
TEST_F(TCorrespondancesEssai, ReferenceParIdentifiant) {
    // A freed number is reused, an identifier never: the new subject's number is the old
    // subject's identifier, which names no row any more.
    const uint32_t francais = Matiere(u"Français"_s);
    const uint32_t identFrancais = Base->XiMatiere->Get(francais)->Ident;
    Base->XiMatiere->Supprimer(TCardinalDynArray{francais});
    const uint32_t histoire = Matiere(u"Histoire"_s);
    const uint32_t identHistoire = Base->XiMatiere->Get(histoire)->Ident;
    ASSERT_EQ(histoire, francais);
    ASSERT_NE(identHistoire, identFrancais);

    const TypeCorrespondanceRessourceTav genre = MatiereTav;
    for (const uint32_t refuse : {0u, identFrancais, 99999u})
        EXPECT_THROW(Correspondance(u"HG"_s, u""_s, genre, refuse), EExceptionReferencementInvalide)
            << refuse;
    EXPECT_THROW(Correspondance(u"HG"_s, u""_s, ProfTav, identHistoire),
                 EExceptionReferencementInvalide);
    const uint32_t hg = Correspondance(u"HG"_s, u""_s, genre, identHistoire);
    EXPECT_EQ(C.CorrespondancesDe(genre, identHistoire), TCardinalDynArray{hg});

    EXPECT_THROW(Base->XiMatiere->Supprimer(TCardinalDynArray{histoire}),
                 EExceptionReferencementArticleSurSuppression);
    C.Supprimer(TCardinalDynArray{hg});
    Base->XiMatiere->Supprimer(TCardinalDynArray{histoire});
}
