/*
 * Checks the values that report the outcome of a timetable placement, without any base: refusal
 * codes turned into text, the rule that tells a refusal from a success, and the grouping and
 * merging of refusals by code. The last test covers the list of domains, its growth, copies,
 * positions and sorting.
 */
#include "school/cours/ListeDomaine.h"
#include "school/cours/TraitementEmploiDuTemps.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TraitementEmploiDuTemps, TextesDesCodes) {
    EXPECT_EQ(TexteCodesRefus({}), u"[ ]"_s);
    // Each code is followed by a comma and a space, even the last, and the empty set leaves only
    // the brackets and one space.
    EXPECT_EQ(TexteCodesRefus({CODE_REFUS_COURS_INEXISTANT, CODE_REFUS_SUPERPOSITION}),
              u"[ 1, 14, ]"_s);
    EXPECT_EQ(TexteCodesRefus({CODE_REFUS_NON_IMPLEMENTE}), u"[ 42, ]"_s);
    EXPECT_EQ(MessagesCodesRefus({CODE_REFUS_TROP_OCCURRENCES}),
              u"ressource deux fois dans le cours"_s);
    // The messages follow the order of the codes in the set, not the order in which they are
    // written here.
    EXPECT_EQ(MessagesCodesRefus({CODE_REFUS_SUPERPOSITION, CODE_REFUS_OK}, u" / "_s),
              u"OK / Conflit sur les cours."_s);
    EXPECT_EQ(MessageCodeRefus(CODE_REFUS_NON_IMPLEMENTE), u"problème non précisé"_s);
    EXPECT_EQ(MessageCodeRefus(CODE_REFUS_COURS_VERROUILLE), u"cours vérouillé"_s);
}

TEST(TraitementEmploiDuTemps, EstUnRefus) {
    TypeResultatPlacement r;
    r.CousinsGenants = {4};
    r.ConditionsBloquantes.Inclure(rasHorsGrille);
    r.Refus.Inclure(CODE_REFUS_OK);
    r.NumeroFractionne = 3;
    r.Clear();
    EXPECT_TRUE(r.CousinsGenants.isEmpty());
    EXPECT_EQ(r.NumeroFractionne, 0u);
    EXPECT_FALSE(r.EstUnRefus());

    r.ConditionsBloquantes = {rasRessourceAbsente};
    EXPECT_TRUE(r.EstUnRefus());
    // A blocking condition alone is a refusal, but it no longer counts once there are hindering
    // cousins. A code other than CODE_REFUS_OK is a refusal even then, as the last check shows.
    r.CousinsGenants = {7};
    EXPECT_FALSE(r.EstUnRefus());
    r.Refus = {CODE_REFUS_OK};
    EXPECT_FALSE(r.EstUnRefus());
    r.Refus.Inclure(CODE_REFUS_TRANSACTION);
    EXPECT_TRUE(r.EstUnRefus());
}

TEST(TraitementEmploiDuTemps, RefusMultiples) {
    TypeRefusMultiple a;
    AjouterRefus(a, CODE_REFUS_SUPERPOSITION, 5);
    AjouterRefus(a, CODE_REFUS_SUPERPOSITION, 2);
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0].IndicesRefuses, TCardinalDynArray({5, 2}));
    EXPECT_FALSE(AjouterRefusCodes(a, {}, 9));
    // The set is walked in code order, so CODE_REFUS_COURS_FILS is added first although it is
    // written second.
    EXPECT_TRUE(AjouterRefusCodes(a, {CODE_REFUS_PARTIEL, CODE_REFUS_COURS_FILS}, 1));
    EXPECT_EQ(a[1].CodeRefus, CODE_REFUS_COURS_FILS);
    EXPECT_EQ(CodesDeRefusMultiple(a),
              TypeRefus({CODE_REFUS_SUPERPOSITION, CODE_REFUS_PARTIEL, CODE_REFUS_COURS_FILS}));

    TypeRefusMultiple b;
    AjouterRefus(b, CODE_REFUS_SUPERPOSITION, 2);
    AjouterRefus(b, CODE_REFUS_SUPERPOSITION, 1);
    AjouterRefus(b, CODE_REFUS_ANORMAL, 8);
    // For a code held by both, 5, 2 and 2, 1 become 1, 2, 5: sorted and without the duplicate. A
    // code found only in b goes to the end.
    FusionnerRefus(a, b);
    EXPECT_EQ(a[0].IndicesRefuses, TCardinalDynArray({1, 2, 5}));
    EXPECT_EQ(a.last(), (TypeRefusIndices{CODE_REFUS_ANORMAL, {8}}));

    TypeRefusModificationRessources m;
    EXPECT_TRUE(AjouterRefusModificationCodes(m, {CODE_REFUS_DEJA_SALLE, CODE_REFUS_OK}, 1, 2, 3));
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0], (TypeRefusModificationRessource{CODE_REFUS_OK, 1, 2, 3}));
}

TEST(ListeDomaine, CopieEtPositions) {
    TypeListeDomaine l;
    // Eight items fill the capacity of 8, and the ninth raises it to 12 without touching the copy
    // taken before.
    for (uint64_t i = 1; i <= 8; ++i) l.Append(TypeDomaine(i << 1));
    EXPECT_EQ(l.Capacite(), 8);
    const TypeListeDomaine copie = l;
    l.Append(TypeDomaine(2));
    EXPECT_EQ(l.Capacite(), 12);
    EXPECT_EQ(copie.Count(), 8);
    TypeListeDomaine trois{TypeDomaine(2), TypeDomaine(4), TypeDomaine(8)};
    // Position -1 counts from the end, while 3 is one past the last item and throws.
    EXPECT_EQ(trois.GetItem(-1), TypeDomaine(8));
    EXPECT_THROW(trois.GetItem(3), ERangeError);
    trois.SortInPlace(
        [](const TypeDomaine &A, const TypeDomaine &B) { return TypeDomaine::Comparer(B, A); });
    EXPECT_TRUE(trois.IsEqual({TypeDomaine(8), TypeDomaine(4), TypeDomaine(2)}));
}
