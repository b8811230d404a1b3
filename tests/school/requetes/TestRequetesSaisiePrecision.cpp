/*
 * Checks two queries over a course's precision entries: the primary-resource ranks of one
 * relation, and the entries whose relation meets a range of weeks. One course gets two room
 * relations with a gap between them, then entries of several forms are attached. Each query
 * refills the set passed in, so leftovers from an earlier call must vanish.
 */
#include "school/requetes/RequetesSaisiePrecision.h"

#include "school/classes/Salle.h"
#include "school/enseignements/SaisiePrecision.h"
#include "school/requetes/CoursEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The primary-resource ranks of a relation, and the entries of a course's relations that
// meet a domain.
TEST(RequetesSaisiePrecision, RangsEtSaisiesDeCours) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    const TRequetesSaisiePrecision &Q = *Base->RequetesSaisiePrecision;
    TXiSaisiePrecision &T = *Base->XiSaisiePrecision;
    const uint32_t cours = CreerCours(*Base, Semaines(1, 30));
    const auto salle = [&](const QString &ANom) {
        return Base->XiSalle->Creer(TypeSalle{0, ANom, 1, 30, 0, false, {}, 0});
    };
    const uint32_t tot =
        LierAuCours(*Base, cours, TypeGenreRessource::Salle, salle(u"A"_s), Semaines(1, 10));
    const uint32_t tard =
        LierAuCours(*Base, cours, TypeGenreRessource::Salle, salle(u"B"_s), Semaines(20, 30));
    const auto saisie = [&](uint32_t ARelation, int32_t AIndice, TypeFormePrecision AForme) {
        TypeSaisiePrecision s = T.Defaut();
        s.NumeroRelationCoursRessource = ARelation;
        s.IndiceGroupePrecision = AIndice;
        s.FormePrecision = AForme;
        return T.Creer(s);
    };
    // Starts with 42 so that an empty answer proves the query clears its argument.
    TypeEnsembleInteger indices{42};
    Q.IndicesGroupesRessourcePrimaire(indices, tot);
    EXPECT_TRUE(indices.IsEmpty());

    const uint32_t s3 = saisie(tot, 3, fpRessourcePrimaire);
    const uint32_t s1 = saisie(tot, 1, fpRessourcePrimaire);
    const uint32_t s2 = saisie(tot, 2, fpRessourceExclusive);
    saisie(tot, 4, fpProfSecondaire);
    const uint32_t t0 = saisie(tard, 0, fpClasseAPartager);
    Q.IndicesGroupesRessourcePrimaire(indices, tot);
    // Ranks 2 and 4 drop out because their forms differ from fpRessourcePrimaire, although they
    // sit on the same relation.
    EXPECT_TRUE(indices.IsEqual({1, 3}));

    TypeEnsembleCardinal saisies;
    Q.SaisiesDeCoursSurDomaine(saisies, cours, Semaines(25, 25));
    EXPECT_TRUE(saisies.IsEqual({t0}));
    // Overlap is enough: weeks 5 to 25 contain neither relation entirely, yet meet both, giving
    // four entries plus t0.
    Q.SaisiesDeCoursSurDomaine(saisies, cours, Semaines(5, 25));
    EXPECT_EQ(saisies.Count(), 5);
    EXPECT_TRUE(saisies.Contains(s1) && saisies.Contains(s2) && saisies.Contains(s3));
    // Weeks 12 to 18 fall between the relations, which end at 10 and start at 20.
    Q.SaisiesDeCoursSurDomaine(saisies, cours, Semaines(12, 18));
    EXPECT_TRUE(saisies.IsEmpty());
}
