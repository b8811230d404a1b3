/*
 * Checks the links between inspectors and disciplines: one row per pair, both ends required, and
 * lookups from either end. Small lambdas create disciplines, inspectors and links, in that order,
 * since a link is refused when an end is missing.
 */
#include "school/personnels/RelationInspecteurDiscipline.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/personnels/Discipline.h"
#include "school/personnels/InspecteurPedagogique.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(RelationInspecteurDiscipline, DisciplinesDesInspecteurs) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiRelationInspecteurDiscipline &R = *base->XiRelationInspecteurDiscipline;
    const auto discipline = [&](const QString &ANom) {
        TypeDiscipline r;
        base->XiDiscipline->ValeursParDefautDe(r);
        r.Nom = ANom;
        return base->XiDiscipline->Creer(r);
    };
    const auto inspecteur = [&](const QString &ANom) {
        TypeInspecteurPedagogique i;
        base->XiInspecteurPedagogique->ValeursParDefautDe(i);
        i.Nom = ANom;
        // Both authentication fields take the same number, created for this inspector before the
        // row that refers to it.
        i.NumeroAuthentifiant = i.NumeroAuthentifiantENT = base->CreerAuthentifiant(ANom);
        return base->XiInspecteurPedagogique->Creer(i);
    };
    const uint32_t lettres = discipline(u"Lettres"_s), maths = discipline(u"Mathématiques"_s);
    const uint32_t a = inspecteur(u"LEFEVRE"_s), b = inspecteur(u"ROUX"_s);
    const auto lier = [&](uint32_t AInspecteur, uint32_t ADiscipline) {
        return R.Creer(TypeRelationInspecteurDiscipline{0, AInspecteur, ADiscipline});
    };
    // The maths link of a is created before its lettres link, yet DInspecteur must give lettres
    // first: the result follows the discipline, not the order of creation.
    const uint32_t aMaths = lier(a, maths), aLettres = lier(a, lettres), bMaths = lier(b, maths);

    EXPECT_THROW(lier(a, maths), EExceptionCreationImpossible);
    EXPECT_THROW(lier(0, maths), EExceptionReferencementInvalide);
    EXPECT_THROW(lier(a, 0), EExceptionReferencementInvalide);
    EXPECT_EQ(R.DInspecteur(a), TCardinalDynArray({aLettres, aMaths}));
    EXPECT_EQ(R.DeDiscipline(maths), TCardinalDynArray({aMaths, bMaths}));
    // An unknown discipline gives an empty list on reading, whereas a bad reference raises an
    // exception on creation.
    EXPECT_TRUE(R.DeDiscipline(999).isEmpty());
}
