/*
 * Checks the MEF table: its keys, its lookups by code and by diploma, the deduction of a level
 * from a four-character code, and the extraction flags. The fixture's helpers build a row and,
 * where needed, the MEFGEP and MEFStat4 rows it refers to, which must exist first because
 * references are checked on creation. Lookups answer 0 when they find no single match.
 */
#include "school/classes/MEF.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Niveau.h"
#include "school/eleves/Diplome.h"
#include "school/eleves/MEFGEP.h"
#include "school/eleves/MEFStat4GEP.h"
#include "school/parametres/ParametresPrevisionnel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TMEFEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiMEF &M = *Base->XiMEF;
    // Zero for the level or the MEFGEP means no reference and is accepted.
    uint32_t Creer(const QString &AFormation, const QString &ASpecialite, uint32_t ANiveau = 0,
                   uint32_t AMEFGEP = 0, const QString &ACodeSTS = QString()) {
        TypeMEF r;
        M.ValeursParDefautDe(r);
        r.Formation = AFormation;
        r.Specialite = ASpecialite;
        r.Libelle = AFormation + ASpecialite;
        r.NumeroNiveau = ANiveau;
        r.NumeroMEFGEP = AMEFGEP;
        r.CodeSTS = ACodeSTS;
        return M.Creer(r);
    }
    // The MEFStat4 row is created just when a code is given; otherwise the zeroed record keeps the
    // reference at 0. Both codes go into Formation, so rows built from different codes differ.
    uint32_t MEFGEP(const QString &AStat4, const QString &AStat11) {
        TypeMEFGEP r{};
        r.Formation = AStat4 + AStat11;
        r.MEFStat11 = AStat11;
        if (!AStat4.isEmpty())
            r.NumeroMEFStat4 = Base->XiMEFStat4GEP->Creer(TypeMEFStat4GEP{0, AStat4, false});
        return Base->XiMEFGEP->Creer(r);
    }
};
} // namespace

TEST_F(TMEFEssai, DefautEtCles) {
    TypeMEF r;
    M.ValeursParDefautDe(r);
    EXPECT_TRUE(r.EstExtrait);
    EXPECT_EQ(r.EffectifParClasse,
              Base->ParametresPrevisionnel->GetNombreElevesParClasseParDefaut());
    Creer(u"F"_s, u"S"_s);
    // Formation and speciality together form the key; either may repeat alone, as other tests do
    // with C or with 1.
    EXPECT_THROW(Creer(u"F"_s, u"S"_s), EExceptionCreationImpossible);
    // The pair F and T is new, so the refusal comes from the missing level 9999.
    EXPECT_THROW(Creer(u"F"_s, u"T"_s, 9999), EExceptionReferencementInvalide);
}

TEST_F(TMEFEssai, CodeSTSEtDiplome) {
    const uint32_t a = Creer(u"A"_s, u"1"_s, 0, 0, u"X1"_s);
    Creer(u"B"_s, u"1"_s, 0, 0, u"X2"_s);
    Creer(u"C"_s, u"1"_s, 0, 0, u"X2"_s);
    EXPECT_EQ(M.NumeroParCodeSTS(u"X1"_s), a);
    // Two rows share X2, and an ambiguous code gives 0 rather than the first match.
    EXPECT_EQ(M.NumeroParCodeSTS(u"X2"_s), 0u);
    EXPECT_EQ(M.NumeroParCodeSTS(QString()), 0u);

    const uint32_t diplome = Base->XiDiplome->Creer(TypeDiplome{0, u"BAC"_s, {}, {}, {}, 3, 2020});
    const uint32_t niveau = Base->XiNiveau->GetNumeroNiveauPredefini(1);
    TypeMEF r = M.GetExistant(a);
    r.NumeroDiplome = diplome;
    M.Modifier(a, r);
    // The level must match exactly: a was created with level 0, so asking for another level finds
    // nothing. The list by diploma takes no level.
    EXPECT_EQ(M.MEFDuDiplomeEtNiveau(diplome, 0), a);
    EXPECT_EQ(M.MEFDuDiplomeEtNiveau(diplome, niveau), 0u);
    EXPECT_EQ(M.MEFsDuDiplome(diplome), TCardinalDynArray{a});
}

TEST_F(TMEFEssai, CodeMEFStat4EtPremiereOuTerminale) {
    const uint32_t terminale = Base->XiNiveau->GetNumeroNiveauPredefini(7);
    // The cases below rely on this level, so the test stops here if it does not qualify.
    ASSERT_TRUE(Base->XiNiveau->EstPremiereOuTerminale(terminale));
    const uint32_t sansStat4 = Creer(u"A"_s, u"1"_s, terminale, MEFGEP(QString(), u"2213101"_s));
    // No MEFStat4 row is linked, so true allows the code to come from the first four characters of
    // 2213101. With false the answer stays empty.
    EXPECT_EQ(M.GetCodeMEFStat4(sansStat4, true), u"2213"_s);
    EXPECT_EQ(M.GetCodeMEFStat4(sansStat4, false), QString());

    const struct {
        const char16_t *stat4;
        bool niveauTerminal, attendu, horsListe;
    } cas[] = {
        {u"2212", false, true, false}, {u"2213", false, true, false}, {u"ZZZZ", true, true, true},
        {u"ZZZY", false, false, true}, {u"2111", true, false, false},
    };
    int i = 0;
    for (const auto &c : cas) {
        const QString code = QString::fromUtf16(c.stat4);
        // The counter gives each row its own speciality, since all of them share formation C.
        const uint32_t n = Creer(u"C"_s, QString::number(++i), c.niveauTerminal ? terminale : 0,
                                 MEFGEP(code, QString()));
        // Starts at the opposite of the expected value, so a call that left it untouched would
        // fail.
        bool horsListe = !c.horsListe;
        EXPECT_EQ(M.EstMEFPremiereOuTerminale(n, horsListe), c.attendu) << code.toStdString();
        EXPECT_EQ(horsListe, c.horsListe) << code.toStdString();
    }
}

TEST_F(TMEFEssai, Extraction) {
    const uint32_t a = Creer(u"A"_s, u"1"_s), b = Creer(u"B"_s, u"1"_s);
    EXPECT_EQ(M.NombreMEFsExtraits(), 2);
    // New rows are already extracted, so setting the flag again changes nothing and gives false.
    EXPECT_FALSE(M.SetEstExtrait(a, true));
    EXPECT_TRUE(M.SetEstExtrait(a, false));
    EXPECT_EQ(M.MEFsExtraits(), TCardinalDynArray{b});
    M.SetEstExtraitTous(false);
    EXPECT_TRUE(M.MEFsExtraits().isEmpty());
    EXPECT_FALSE(M.GetEstExtrait(b));
    EXPECT_FALSE(M.SetEstExtrait(999, true));
}
