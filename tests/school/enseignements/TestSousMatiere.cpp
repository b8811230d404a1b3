/*
 * Checks how sub-subjects and the subjects grouped above them are kept unique, looked up by label
 * and tied to their origin. Sub-subjects are unique by parent subject and exact label, and a
 * refused duplicate can be given a new label and stored. For the other table the origin is what
 * must be unique, except for user rows, and it also decides whether a row can be modified. Both
 * tables offer an exact search and a looser one that ignores case and accents.
 */
#include "school/enseignements/SousMatiere.h"
#include "school/enseignements/SurMatiere.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/OrigineCreationSurMatiere.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TSousMatieresEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiSousMatiere &S = *Base->XiSousMatiere;
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Libelle = r.Code = ACode;
        return Base->XiMatiere->Creer(r);
    }
};
} // namespace

TEST_F(TSousMatieresEssai, LibellesParMatiere) {
    const uint32_t fra = Matiere(u"FRA"_s), mat = Matiere(u"MAT"_s);
    const uint32_t oral = S.Creer(TypeSousMatiere{0, fra, u"oral"_s});
    // Case alone tells two sub-subjects apart; the same label exactly is refused.
    const uint32_t oralMaj = S.Creer(TypeSousMatiere{0, fra, u"Oral"_s});
    EXPECT_THROW(S.Creer(TypeSousMatiere{0, fra, u"oral"_s}), EExceptionCreationImpossible);
    // The label is unique within its subject only, so "oral" is accepted again under another one.
    const uint32_t autre = S.Creer(TypeSousMatiere{0, mat, u"oral"_s});
    const uint32_t ecrit = S.Creer(TypeSousMatiere{0, fra, u"Écrit"_s});
    EXPECT_THROW(S.Creer(TypeSousMatiere{0, 0, u"x"_s}), EExceptionReferencementInvalide);

    EXPECT_EQ(S.NumeroSousMatiere(fra, u"Oral"_s), oralMaj);
    EXPECT_EQ(S.NumeroSousMatiere(fra, u"ORAL"_s), 0u);
    // Once case is ignored both "oral" and "Oral" match, so only the presence of a result is
    // checked. Under mat a single label matches and its number can be compared.
    EXPECT_NE(S.TrouverSousMatiere(fra, u"ORAL"_s, true), 0u);
    EXPECT_EQ(S.TrouverSousMatiere(mat, u"ORAL"_s, true), autre);
    // The loose search drops the accent as well as the case: "ecrit" finds "Écrit".
    EXPECT_EQ(S.TrouverSousMatiere(fra, u"ecrit"_s, true), ecrit);
    const TCardinalDynArray deFra = S.SousMatieresDeLaMatiere(fra);
    ASSERT_EQ(deFra.size(), 3);
    // Created last among the three yet listed first: the list is sorted by label, with É placed
    // before O.
    EXPECT_EQ(deFra[0], ecrit);
    EXPECT_TRUE(deFra.contains(oral));
    EXPECT_EQ(S.NumeroMatiereMere(autre), mat);
    EXPECT_EQ(S.NumeroMatiereMere(0), 0u);
    EXPECT_EQ(S.GetLibelle(999), QString());
}

namespace {
// Reaches the unique key the stored reader names when it refuses a row.
struct TXiSousMatiereEssai : TXiSousMatiere {
    using TXiSousMatiere::TXiSousMatiere;
    TAccrocheXi *IndexMatiereLibelle() const { return FIndexMatiereLibelle; }
};
} // namespace

TEST(SousMatiere, ResoudreDoublon) {
    TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TypeMatiere m;
    base->XiMatiere->ValeursParDefautDe(m);
    m.Libelle = m.Code = u"FRA"_s;
    const uint32_t fra = base->XiMatiere->Creer(m);
    // A separate table object built on the base's subjects, needed to reach the index. Its
    // references are declared before the first row is created, and base must outlive it.
    TXiSousMatiereEssai S(*base->XiMatiere);
    S.DeclarerReferencements();
    S.Creer(TypeSousMatiere{0, fra, u"oral"_s});
    TypeSousMatiere doublon{0, fra, u"oral"_s};
    EXPECT_THROW(S.Creer(doublon), EExceptionCreationImpossible);
    // The index tells which key refused the row. The label is changed in place, and the row can
    // then be created.
    EXPECT_TRUE(S.ResoudreDoublon(&doublon, S.IndexMatiereLibelle()));
    EXPECT_TRUE(doublon.Libelle.startsWith(u"oral_{"_s));
    // The old label of 4 characters, the underscore, then 38 characters beginning with the brace:
    // 43 in all.
    EXPECT_EQ(doublon.Libelle.size(), 4 + 1 + 38);
    EXPECT_NE(S.Creer(doublon), 0u);
    TypeSousMatiere autre{0, fra, u"x"_s};
    // Without an index there is no known conflict to resolve: the answer is false and the label
    // stays as it was.
    EXPECT_FALSE(S.ResoudreDoublon(&autre, nullptr));
    EXPECT_EQ(autre.Libelle, u"x"_s);
}

TEST(SurMatiere, OriginesEtLibelles) {
    TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiSurMatiere &s = *base->XiSurMatiere;
    const uint32_t fra = s.Creer(TypeSurMatiere{0, u"Français"_s, OCSMA_Primaire_FRA});
    EXPECT_THROW(s.Creer(TypeSurMatiere{0, u"Autre"_s, OCSMA_Primaire_FRA}),
                 EExceptionCreationImpossible);
    // The user origin may repeat, and labels differing only by case are both accepted.
    const uint32_t u1 = s.Creer(TypeSurMatiere{0, u"Sciences"_s, OCSMA_Utilisateur});
    const uint32_t u2 = s.Creer(TypeSurMatiere{0, u"sciences"_s, OCSMA_Utilisateur});
    EXPECT_NE(u1, u2);
    EXPECT_EQ(s.NumeroSurMatiereDOrigine(OCSMA_Primaire_FRA), fra);
    // Two user rows exist, yet the lookup gives 0 because this origin does not identify a single
    // row.
    EXPECT_EQ(s.NumeroSurMatiereDOrigine(OCSMA_Utilisateur), 0u);
    EXPECT_EQ(s.NumeroSurMatiereDOrigine(OCSMA_Pre_EPI), 0u);
    EXPECT_EQ(s.TrouverSurMatiere(u"sciences"_s, false), u2);
    EXPECT_EQ(s.TrouverSurMatiere(u"FRANCAIS"_s, false), 0u);
    EXPECT_EQ(s.TrouverSurMatiere(u"FRANCAIS"_s, true), fra);
    EXPECT_FALSE(s.EstModifiable(fra));
    EXPECT_TRUE(s.EstModifiable(u1));
}

TEST(SurMatiere, CodesDesOrigines) {
    struct Cas {
        TypeOrigineCreationSurMatiere origine;
        const char16_t *code;
    };
    const Cas cas[] = {{OCSMA_Utilisateur, u""},         {OCSMA_Pre_AP, u""},
                       {OCSMA_Primaire_FRA, u"FRA-RAC"}, {OCSMA_Primaire_MAT, u"MAT-RAC"},
                       {OCSMA_Primaire_LGV, u"LGV-RAC"}, {OCSMA_Primaire_QLM, u"QLM-RAC"},
                       {OCSMA_Primaire_ART, u"ART-RAC"}};
    for (const Cas &c : cas) {
        EXPECT_EQ(CodeOrigineCreationSurMatiere(c.origine), QString::fromUtf16(c.code));
        // Entries without a code are checked in one direction only: an empty text reads back as
        // OCSMA_Utilisateur, whichever origin it came from.
        if (*c.code) {
            EXPECT_EQ(OrigineCreationSurMatiereDeCode(QString::fromUtf16(c.code)), c.origine);
        }
    }
    // Codes are matched with their exact case; one that is not recognised falls back to the user
    // origin.
    EXPECT_EQ(OrigineCreationSurMatiereDeCode(u"fra-rac"_s), OCSMA_Utilisateur);
    EXPECT_EQ(OrigineCreationSurMatiereDeCode(QString()), OCSMA_Utilisateur);
}
