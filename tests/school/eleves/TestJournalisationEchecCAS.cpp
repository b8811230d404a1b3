/*
 * Exercises the log of failed CAS logins and its links to disciplines through the tables of a
 * trial base. Each test gets a new fixture, so rows made by one test are not seen by another. A
 * failure is created first, then read back, searched by login or linked to a discipline by its
 * number.
 */
#include "school/eleves/JournalisationEchecCAS.h"
#include "school/eleves/RelationJournalisationEchecCASDiscipline.h"
#include "school/personnels/Discipline.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TJournalCASEssai : ::testing::Test {
    // Members are initialised in declaration order: the base must come before J and D, which are
    // references into it.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiJournalisationEchecCAS &J = *Base->XiJournalisationEchecCAS;
    TXiRelationJournalisationEchecCASDiscipline &D =
        *Base->XiRelationJournalisationEchecCASDiscipline;
    // Defaults go in first, since they would otherwise overwrite the three fields set after them.
    // Those three are also the ones the search by login takes.
    uint32_t Echec(const QString &ALogin) {
        TypeJournalisationEchecCASCP r;
        J.ValeursParDefautDe(r);
        r.GenreErreur = GEC_Reconnaissance;
        r.IdentifiantCAS = TXiJournalisationEchecCASCP::IdentifiantRecu(ALogin);
        r.ProfilUtilisateurCas = pucEleves;
        return J.Creer(r);
    }
};
} // namespace

// A new row: the empty login, no channel, every number and date at zero.
TEST_F(TJournalCASEssai, NouvelleLigne) {
    TypeJournalisationEchecCASCP r;
    J.ValeursParDefautDe(r);
    EXPECT_TRUE(r.IdentifiantCAS.ValeurEnClair().isEmpty());
    EXPECT_TRUE(r.GenresSignalementResolutionCAS.EstVide());
    EXPECT_EQ(r.NombreEchecs, 0);
    EXPECT_EQ(r.DatePremierEchec, 0.0);
    EXPECT_EQ(r.EtatErreurCAS, EEC_EnErreur);
}

// Two logins enciphered apart but equal in clear meet on index 1; a login longer than the
// bound is cut, whether received or written whole.
TEST_F(TJournalCASEssai, IdentifiantBorneEtCompareEnClair) {
    const uint32_t a = Echec(u"jdupont"_s);
    const uint32_t b = Echec(u"jdupont"_s);
    // The stored values differ for the same clear text, so comparing them as stored would not
    // bring a and b together.
    EXPECT_NE(J.Get(a)->IdentifiantCAS.FValeurChiffree, J.Get(b)->IdentifiantCAS.FValeurChiffree);
    EXPECT_EQ(J.EchecsDeIdentifiant(GEC_Reconnaissance, TypeLoginChiffre::Create(u"jdupont"_s),
                                    pucEleves),
              (TCardinalDynArray{a, b}));
    const QString enorme(100 * 1024, u'x');
    const uint32_t c = Echec(enorme);
    EXPECT_EQ(J.Get(c)->IdentifiantCAS.ValeurEnClair().size(), LongueurMaxIdentifiantCAS);
    TypeJournalisationEchecCASCP r = *J.Get(c);
    // The text is 102401 characters long. The cut keeps the head, so the "y" stays and the tail of
    // "x" is lost; the "y" also proves that the change was written, as row c held only "x".
    r.IdentifiantCAS = TypeLoginChiffre::Create(u'y' + enorme);
    J.Modifier(c, r);
    EXPECT_EQ(J.Get(c)->IdentifiantCAS.ValeurEnClair(),
              u'y' + enorme.left(LongueurMaxIdentifiantCAS - 1));
    r.IdentifiantCAS = TypeLoginChiffre::Create(enorme);
    EXPECT_EQ(J.Get(J.Creer(r))->IdentifiantCAS.ValeurEnClair().size(), LongueurMaxIdentifiantCAS);
}

// A failure's disciplines, each once; a link to no failure is refused.
TEST_F(TJournalCASEssai, Disciplines) {
    TypeDiscipline d{};
    d.Nom = u"L1300"_s;
    d.Libelle = u"Mathématiques"_s;
    const uint32_t maths = Base->XiDiscipline->Creer(d);
    const uint32_t e = Echec(u"prof"_s);
    D.Creer({0, e, maths});
    EXPECT_THROW(D.Creer({0, e, maths}), EExceptionCreationImpossible);
    // Number zero names no failure, which raises a different exception from the duplicate pair
    // above.
    EXPECT_THROW(D.Creer({0, 0, maths}), EExceptionReferencementInvalide);
    EXPECT_EQ(D.DisciplinesDeEchec(e), TCardinalDynArray{maths});
}
