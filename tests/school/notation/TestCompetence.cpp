/*
 * Checks the tree of competences, from the pillar and its elements at a level down to competences
 * and their sub-items, along with the labels of language levels. The fixture extends a ready-made
 * tree with two elements, and its helpers hang competences and sub-items below them. Tests then go
 * through the tree in both directions and check sorting, uniqueness and what unknown numbers give.
 * Parents must be created before their children, as each child stores its parent's number.
 */
#include "school/notation/Competence.h"

#include "school/notation/ArbreCompetencesEssai.h"
#include "school/notation/SousItem.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/notation/GenreReferentiel.h"
#include "school/notation/NiveauEquivalenceCE.h"
#include "school/notation/OrigineCreationCompetence.h"
#include "school/notation/OrigineCreationPalier.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
TEST(NiveauEquivalenceCE, Libelles) {
    // Levels 7 and 8 have no label of their own and are handled like TNECE_Aucun: "Aucun" if asked
    // for, otherwise an empty string. The prefix goes only before a real level, so level 7 with
    // both options gives "Aucun" alone.
    const struct {
        TypeNiveauEquivalenceCE niveau;
        bool avecAucun, avecPrefixe;
        QString attendu;
    } cas[] = {
        {TNECE_Niveau7, true, true, u"Aucun"_s}, {TNECE_Niveau3, false, true, u"Niveau B1"_s},
        {TNECE_Aucun, false, false, QString()},  {TNECE_Niveau4, false, false, u"B2"_s},
        {TNECE_Niveau1, true, false, u"A1"_s},   {TNECE_Niveau6, true, true, u"Niveau C2"_s},
        {TNECE_Niveau8, false, true, QString()}, {TNECE_Aucun, true, false, u"Aucun"_s},
    };
    for (const auto &c : cas)
        EXPECT_EQ(LibelleNiveauEquivalenceCE(c.niveau, c.avecAucun, c.avecPrefixe), c.attendu)
            << int(c.niveau);
    // Reading back expects the bare label, without the prefix. The match is exact, so a lower-case
    // letter or a trailing blank gives TNECE_Aucun.
    EXPECT_EQ(NiveauEquivalenceCEDeLibelle(u"B1"_s), TNECE_Niveau3);
    EXPECT_EQ(NiveauEquivalenceCEDeLibelle(u"C2"_s), TNECE_Niveau6);
    EXPECT_EQ(NiveauEquivalenceCEDeLibelle(u"b1"_s), TNECE_Aucun);
    EXPECT_EQ(NiveauEquivalenceCEDeLibelle(u"B1 "_s), TNECE_Aucun);
}

// Two elements of the pillar at the level, and competences below them.
struct TCompetencesEssai : TArbreCompetencesEssai {
    TXiCompetence &C = *Base->XiCompetence;
    TXiSousItem &S = *Base->XiSousItem;
    // The orders 1 and 2 decide how lists over the whole pillar are sorted: what lies below E1
    // comes before what lies below E2.
    uint32_t E1 = Element(u"Lire"_s, 1), E2 = Element(u"Écrire"_s, 2);

    uint32_t Competence(uint32_t AElement, int32_t AOrdre, const QString &ALibelle,
                        const QString &AId = {}, const QString &ALibelleLong = {}) {
        TypeCompetence r;
        C.ValeursParDefautDe(r);
        r.NumeroElementPilierDeCompetence = AElement;
        r.Ordre = AOrdre;
        r.Libelle = ALibelle;
        // Identifiers must be unique in the whole table, so the default one joins label, order and
        // element: "A" with order 1 under element 7 gives "A1-7". A test passes AId when it wants
        // a clash or a particular form.
        r.IdCompetence = AId.isEmpty()
                             ? ALibelle + QString::number(AOrdre) + u'-' + QString::number(AElement)
                             : AId;
        r.LibelleLong = ALibelleLong;
        return C.Creer(r);
    }
    uint32_t SousItem(uint32_t ACompetence, int32_t AOrdre, const QString &ALibelle,
                      const QString &ACode = {}) {
        TypeSousItem r;
        S.ValeursParDefautDe(r);
        r.NumeroCompetence = ACompetence;
        r.Ordre = AOrdre;
        r.Libelle = ALibelle;
        r.Code = ACode;
        // Built like the competence identifier, from label, order and parent, so a refusal in the
        // tests below comes from the label, order or code and not from this field.
        r.IdSousItem = ALibelle + QString::number(AOrdre) + u'-' + QString::number(ACompetence);
        return S.Creer(r);
    }
};

TEST_F(TCompetencesEssai, OrdreEtIdentifiant) {
    TypeCompetence r;
    C.InitialiserCompetence(r, E1);
    EXPECT_EQ(r.Ordre, 1);
    EXPECT_EQ(r.NumeroElementPilierDeCompetence, E1);
    EXPECT_EQ(r.OrigineCreation, OCCOM_Utilisateur);
    const uint32_t a = Competence(E1, 1, u"A"_s), b = Competence(E1, 2, u"B"_s),
                   c = Competence(E1, 5, u"C"_s);
    C.InitialiserCompetence(r, E1);
    // The next order is the highest one plus one: 1, 2 and 5 give 6, and the gap at 3 and 4 is not
    // filled.
    EXPECT_EQ(r.Ordre, 6);
    EXPECT_EQ(C.CompetencesDElement(E1), (TCardinalDynArray{a, b, c}));
    EXPECT_EQ(C.CompetenceDElementEtOrdre(E1, 5), c);
    // Order unique per element; identifier unique in the table; the element required.
    EXPECT_THROW(Competence(E1, 2, u"D"_s), EExceptionCreationImpossible);
    // Order 2 is taken under E1 but free under E2, so this one is accepted.
    EXPECT_NE(Competence(E2, 2, u"D"_s), 0u);
    // Order 3 is free under E2, which leaves the identifier borrowed from a as the only reason for
    // the refusal.
    EXPECT_THROW(Competence(E2, 3, u"E"_s, C.GetIdCompetence(a)), EExceptionCreationImpossible);
    EXPECT_THROW(Competence(0, 9, u"F"_s), EExceptionReferencementInvalide);
    EXPECT_EQ(C.CompetenceDIdCompetence(C.GetIdCompetence(b)), b);
    QString id;
    TXiCompetence::NouvelIdCompetence(id);
    EXPECT_FALSE(id.isEmpty());
}

TEST_F(TCompetencesEssai, LibelleApproche) {
    const uint32_t a = Competence(E1, 1, u"Lire"_s);
    bool unique = true;
    // An exact match returns the competence but sets unique to false, even though it is the only
    // one. The flag becomes true when a single competence matches apart from case, as "LIRE" does
    // next.
    EXPECT_EQ(C.CompetenceDElementEtLibelleApprochee(E1, u"Lire"_s, unique), a);
    EXPECT_FALSE(unique);
    EXPECT_EQ(C.CompetenceDElementEtLibelleApprochee(E1, u"LIRE"_s, unique), a);
    EXPECT_TRUE(unique);
    const uint32_t b = Competence(E1, 2, u"lire"_s);
    // Now "Lire" and "lire" both match apart from case and neither exactly, so the first by order
    // is returned and the flag warns of the ambiguity.
    EXPECT_EQ(C.CompetenceDElementEtLibelleApprochee(E1, u"LiRe"_s, unique), a);
    EXPECT_FALSE(unique);
    // An exact match among near ones: that one, not unique.
    EXPECT_EQ(C.CompetenceDElementEtLibelleApprochee(E1, u"lire"_s, unique), b);
    EXPECT_FALSE(unique);
    EXPECT_EQ(C.CompetenceDElementEtLibelleApprochee(E2, u"Lire"_s, unique), 0u);
    // The exact search respects case, so it returns b and leaves out a.
    EXPECT_EQ(C.CompetencesDElementDeLibelleExact(E1, u"lire"_s), TypeEnsembleCardinal{b});
}

TEST_F(TCompetencesEssai, Identifiants2013IL) {
    // The number is read after the prefix and is 0 when no digits follow. It does not depend on
    // the year: "2012_IL3" is not a 2013 competence but still yields 3, so check
    // EstCompetence2013IL before relying on the number.
    const struct {
        QString id;
        bool est;
        int32_t numero;
    } cas[] = {
        {u"2013_IL12"_s, true, 12},
        {u"2013_ILx"_s, true, 0},
        {u"2013_IL"_s, true, 0},
        {u"2012_IL3"_s, false, 3},
    };
    int32_t ordre = 0;
    for (const auto &c : cas) {
        // The order is raised each time because two competences of one element cannot share it.
        const uint32_t n = Competence(E1, ++ordre, c.id, c.id);
        EXPECT_EQ(C.EstCompetence2013IL(n), c.est) << qPrintable(c.id);
        EXPECT_EQ(C.NumeroDIdCompetence2013IL(n), c.numero) << qPrintable(c.id);
    }
    EXPECT_EQ(C.NumeroDIdCompetence2013IL(999), 0);
    EXPECT_FALSE(C.EstCompetence2013IL(999));
}

TEST_F(TCompetencesEssai, LibelleLongInterditLeChangement) {
    const uint32_t longue = Competence(E1, 1, u"A"_s, {}, u"Un long libellé"_s),
                   courte = Competence(E1, 2, u"B"_s);
    // A long label blocks changes but not deletion, so the two answers must be asked for
    // separately. An unknown number gets false for both.
    EXPECT_FALSE(C.EstModifiable(longue));
    EXPECT_TRUE(C.EstSupprimable(longue));
    EXPECT_TRUE(C.EstModifiable(courte));
    EXPECT_FALSE(C.EstModifiable(999));
    EXPECT_FALSE(C.EstSupprimable(999));
}

// Up from a sub-item to its element, referential and level; down from a pillar at a level.
TEST_F(TCompetencesEssai, ParcoursDeLArbre) {
    // Created in the reverse of the expected order, so the sorted lists below cannot come from
    // creation order.
    const uint32_t c2 = Competence(E2, 1, u"C2"_s), c1b = Competence(E1, 2, u"C1b"_s),
                   c1a = Competence(E1, 1, u"C1a"_s);
    // A second level with an element of the same name and order, whose competence must stay out of
    // every list asked for Cycle3.
    const uint32_t autrePalier = Palier(u"Cycle 4"_s, 4, OCPA_Cycle4);
    Competence(Element(u"Lire"_s, 1, autrePalier), 1, u"Hors palier"_s);
    EXPECT_EQ(C.CompetencesDePilierEtPalier(Pilier, Cycle3), (TCardinalDynArray{c1a, c1b, c2}));
    EXPECT_EQ(C.CompetencesDeReferentielEtPalier(
                  TypeReferentiel::Create(GR_PilierDeCompetence, Pilier), Cycle3),
              (TCardinalDynArray{c1a, c1b, c2}));
    // Same number but another kind of referential: the kind counts in the search, so nothing is
    // found.
    EXPECT_TRUE(
        C.CompetencesDeReferentielEtPalier(TypeReferentiel::Create(GR_Metamatiere, Pilier), Cycle3)
            .isEmpty());

    const uint32_t z = SousItem(c1a, 1, u"Zèbre"_s), a = SousItem(c1a, 2, u"âne"_s),
                   x = SousItem(c2, 1, u"X"_s);
    EXPECT_EQ(S.SousItemsDeCompetence(c1a), (TCardinalDynArray{z, a}));
    // Within a competence this list is sorted by label, ignoring accents and case, so "âne"
    // precedes "Zèbre", while the list per competence above follows the order field. X still comes
    // last because its competence belongs to E2.
    EXPECT_EQ(S.SousItemsDePilierEtPalier(Pilier, Cycle3), (TCardinalDynArray{a, z, x}));
    EXPECT_EQ(S.ElementPilierDeSousItem(x), E2);
    EXPECT_EQ(S.PalierDeSousItem(x), Cycle3);
    EXPECT_EQ(S.ReferentielDeSousItem(x), TypeReferentiel::Create(GR_PilierDeCompetence, Pilier));
    EXPECT_EQ(S.ReferentielEtenduDeSousItem(x),
              TypeReferentielEtendu::Create(Cycle3, GR_PilierDeCompetence, Pilier));
    // An unknown sub-item gives a default referential and no exception. In the same way, a
    // competence without sub-items has 0 as its highest order.
    EXPECT_EQ(S.ReferentielEtenduDeSousItem(999), TypeReferentielEtendu{});
    EXPECT_EQ(S.OrdreMaxDeCompetence(c1a), 2);
    EXPECT_EQ(S.OrdreMaxDeCompetence(c1b), 0);
}

TEST_F(TCompetencesEssai, SousItemsUniques) {
    const uint32_t c = Competence(E1, 1, u"C"_s);
    const uint32_t a = SousItem(c, 1, u"Lire"_s, u"L1"_s);
    // The exact label is unique per competence, case counting.
    EXPECT_THROW(SousItem(c, 2, u"Lire"_s), EExceptionCreationImpossible);
    EXPECT_NE(SousItem(c, 2, u"LIRE"_s), 0u);
    // The label is new, but order 2 now belongs to "LIRE". On the next line the order is free and
    // the code L1 is what clashes.
    EXPECT_THROW(SousItem(c, 2, u"Dire"_s), EExceptionCreationImpossible);
    EXPECT_THROW(SousItem(c, 3, u"Dire"_s, u"L1"_s), EExceptionCreationImpossible);
    // Any number of sub-items without code, and without competence.
    const uint32_t sansCode1 = SousItem(c, 3, u"Écrire"_s), sansCode2 = SousItem(0, 1, u"Libre"_s);
    EXPECT_NE(sansCode1, 0u);
    EXPECT_NE(sansCode2, 0u);
    // Searching for an empty code finds nothing, although several sub-items have no code.
    EXPECT_EQ(S.SousItemDeCode(u""_s), 0u);
    EXPECT_EQ(S.SousItemDeCode(u"L1"_s), a);
    EXPECT_EQ(S.SousItemDeLibelleEtCompetence(u"Lire"_s, c), a);
    EXPECT_EQ(S.SousItemDeCompetenceEtOrdre(c, 3), sansCode1);
    EXPECT_EQ(S.SousItemDIdSousItem(S.Get(a)->IdSousItem), a);
    // Without a competence there is no way up the tree, so the element is 0.
    EXPECT_EQ(S.ElementPilierDeSousItem(sansCode2), 0u);
    // A competence number of 0 is allowed, but any other number must exist: c + 50 points to no
    // row and is refused.
    EXPECT_THROW(SousItem(c + 50, 1, u"Perdu"_s), EExceptionReferencementInvalide);
}
} // namespace
