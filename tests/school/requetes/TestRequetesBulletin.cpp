#include "school/requetes/RequetesBulletin.h"

#include "school/etablissement/Bulletin.h"
#include "school/requetes/PeriodesClassesEssai.h"
#include "school/types/GenreNotation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// 6A graded by trimesters, 6B by semesters, and a model M besides the standard one.
struct TRequetesBulletinEssai : TPeriodesClassesEssai {
    TRequetesBulletin &R = *Base->RequetesBulletin;
    uint32_t M = 0;

    void SetUp() override {
        TPeriodesClassesEssai::SetUp();
        Notation(A, TypeGenreNotation::Trimestrielle);
        Notation(B, TypeGenreNotation::Semestrielle);
        TypeBulletin b;
        Base->XiBulletin->ValeursParDefautDe(b);
        b.Nom = u"M"_s;
        M = Base->XiBulletin->Creer(b);
    }
    // The class-period row naming the model; 0 keeps the table's default model.
    void Ligne(uint32_t AClasse, uint32_t APeriode, uint32_t ABulletin) {
        TPeriodesClassesEssai::Ligne(AClasse, APeriode, [&](auto &r) {
            if (ABulletin) r.NumeroBulletin = ABulletin;
        });
    }
};

TEST_F(TRequetesBulletinEssai, BulletinDeEleveSelonLeGenreDeNotation) {
    Ligne(A, T1, M);
    Ligne(A, S1, M); // a semester row on a trimester class
    Ligne(B, S1, M);
    Ligne(B, T1, M);
    EXPECT_EQ(R.BulletinDeEleve(Anne, T1), M);
    EXPECT_EQ(R.BulletinDeEleve(Anne, S1), 0u);
    EXPECT_EQ(R.BulletinDeEleve(Chloe, S1), M);
    EXPECT_EQ(R.BulletinDeEleve(Chloe, T1), 0u);
    EXPECT_EQ(R.BulletinDeEleve(Anne, T3), 0u); // no row
    EXPECT_EQ(R.BulletinDeEleve(Emma, T1), 0u); // no class
}

TEST_F(TRequetesBulletinEssai, ClassesEtElevesDuBulletin) {
    Ligne(A, T1, M);
    Ligne(B, T1, M);
    Ligne(A, T3, M);
    Ligne(B, T3, 0);
    EXPECT_EQ(R.ClassesDeBulletinPourPeriode(T1, M), (TypeEnsembleCardinal{A, B}));
    EXPECT_EQ(R.ClassesDeBulletinPourPeriode(T3, M), (TypeEnsembleCardinal{A}));
    EXPECT_TRUE(R.ClassesDeBulletinPourPeriode(S1, M).IsEmpty());
    EXPECT_TRUE(R.ClassesDeBulletinPourPeriode(T1, 0).IsEmpty());

    EXPECT_EQ(R.ElevesDeBulletinPourPeriode(M, T1),
              (TypeEnsembleCardinal{Anne, Bruno, Chloe, David}));
    // The third trimester starts on Monday 17: Bruno has left 6A, David has come.
    EXPECT_EQ(R.ElevesDeBulletinPourPeriode(M, T3), (TypeEnsembleCardinal{Anne, David}));
    EXPECT_TRUE(R.ElevesDeBulletinPourPeriode(M, S1).IsEmpty());
}

} // namespace
