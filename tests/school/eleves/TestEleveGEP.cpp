/*
 * Checks the GEP pupils: their key, the repair of duplicates, homonyms, leaving dates and lists by
 * reference. The fixture's Eleve() only prepares a row; a test may still change it before passing
 * it to Creer. Dates are day numbers, so consecutive values are consecutive days.
 */
#include "school/eleves/EleveGEP.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/eleves/RegimeEleve.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TElevesGEPEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiEleveGEP &E = *Base->XiEleveGEP;
    // The defaults come first because they supply the main establishment, without which creation
    // is refused; the name and birth date are then set over them.
    TypeEleveGEP Eleve(const QString &ANom, const QString &APrenom, TDateTime ANaissance) {
        TypeEleveGEP r;
        E.ValeursParDefautDe(r);
        r.Nom = ANom;
        r.Prenom = APrenom;
        r.InfoNaissance.Date = ANaissance;
        return r;
    }
};
} // namespace

TEST_F(TElevesGEPEssai, CleEtDoublonsLus) {
    const TypeEleveGEP r = Eleve(u"Durand"_s, u"Léa"_s, 40000);
    EXPECT_EQ(r.NumeroEtablissementBase,
              Base->XiEtablissementBase->NumeroEtablissementBasePrincipal());
    const uint32_t a = E.Creer(r);
    EXPECT_THROW(E.Creer(r), EExceptionCreationImpossible);
    EXPECT_EQ(E.NumeroParNomPrenomDate(u"Durand"_s, u"Léa"_s, 40000), a);

    // The stored reader's repair: the second homonym gets a surname of its own.
    TypeEleveGEP copie = r;
    // With no index given there is no conflict to settle, so the call answers false.
    EXPECT_FALSE(E.ResoudreConflitCle(&copie, nullptr));
    EXPECT_TRUE(E.ResoudreConflitCle(&copie, E.IndexTries()[1]));
    EXPECT_TRUE(copie.Nom.startsWith(u"Durand_{"_s));
    // The 6 letters of Durand, one underscore and a 38-character suffix that starts with a brace.
    EXPECT_EQ(copie.Nom.size(), 6 + 1 + 38);
    EXPECT_NE(E.Creer(copie), 0u);

    TypeEleveGEP sansBase = Eleve(u"Martin"_s, QString(), 0);
    sansBase.NumeroEtablissementBase = 0;
    EXPECT_THROW(E.Creer(sansBase), EExceptionReferencementInvalide);
}

TEST_F(TElevesGEPEssai, Homonymes) {
    const uint32_t seul = E.Creer(Eleve(u"Seul"_s, u"Ana"_s, 40000));
    const uint32_t a = E.Creer(Eleve(u"Dupont"_s, u"Jean"_s, 40000));
    // Differs from the previous pupil by case, an accent and one day of birth, so the two must
    // count as homonyms of each other.
    const uint32_t b = E.Creer(Eleve(u"DUPONT"_s, u"Jéan"_s, 40001));
    // Dupond is another surname, not a variant of Dupont, so this pupil has no homonym.
    const uint32_t c = E.Creer(Eleve(u"Dupond"_s, u"Marc"_s, 40000));
    EXPECT_FALSE(E.AUnHomonymeNeAUneAutreDate(seul));
    EXPECT_TRUE(E.AUnHomonymeNeAUneAutreDate(a));
    EXPECT_TRUE(E.AUnHomonymeNeAUneAutreDate(b));
    EXPECT_FALSE(E.AUnHomonymeNeAUneAutreDate(c));
    EXPECT_FALSE(E.AUnHomonymeNeAUneAutreDate(999));
}

TEST_F(TElevesGEPEssai, SortieEtListes) {
    TypeEleveGEP r = Eleve(u"Durand"_s, u"Léa"_s, 40000);
    r.DateSortieEtablissement = 45000;
    r.InfoAnneeEnCours.NumeroRegimeEleve = Base->XiRegimeEleve->Creer(TypeRegimeEleve{});
    const uint32_t sorti = E.Creer(r);
    // The leaving day itself still counts as present: with 45000 stored, the pupil is out from
    // 45001.
    EXPECT_FALSE(E.EstSorti(sorti, 45000));
    EXPECT_TRUE(E.EstSorti(sorti, 45001));
    const uint32_t present = E.Creer(Eleve(u"Petit"_s, u"Tom"_s, 40000));
    // No leaving date was set, so even a very late day does not make this pupil count as gone.
    EXPECT_FALSE(E.EstSorti(present, 99999));
    EXPECT_EQ(E.ElevesGEPDeRegime(r.InfoAnneeEnCours.NumeroRegimeEleve), TCardinalDynArray{sorti});
    EXPECT_EQ(E.ElevesGEPDeEtablissementBase(r.NumeroEtablissementBase),
              (TCardinalDynArray{sorti, present}));
    // The regime is referenced: it cannot go.
    EXPECT_THROW(Base->XiRegimeEleve->Supprimer({r.InfoAnneeEnCours.NumeroRegimeEleve}),
                 EExceptionReferencementArticleSurSuppression);
}
