/*
 * Checks the table of school levels, which a new base already fills with predefined ones. Levels
 * can be reached by origin, by label, by class name, or through a cache that maps a predefined
 * index to a row number. The tests cover which levels may be edited or deleted, how they group
 * into families, and how labels are joined. They also check that the cache and the country
 * settings of the base are read at call time, so several tests change one of them midway and ask
 * again.
 */
#include "school/classes/Niveau.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/OrientationNiveau.h"
#include "school/classes/OrigineCreationNiveau.h"
#include "school/types/ParametresSelonPays.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TNiveauxScolairesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiNiveau &N = *Base->XiNiveau;
    // The origin and the label are set after the defaults, which would otherwise replace them.
    uint32_t Creer(const QString &ALibelle, TypeOrigineCreationNiveau AOrigine = OCN_Utilisateur) {
        TypeNiveau r;
        N.ValeursParDefautDe(r);
        r.OrigineCreation = AOrigine;
        r.Libelle = ALibelle;
        return N.Creer(r);
    }
};
} // namespace

TEST_F(TNiveauxScolairesEssai, NumeroNiveauDeNomDeClasse) {
    // Case does not matter (t2, ce1 b) and ulis is found inside a longer name. The match is not a
    // plain prefix or digit search, though: CP is recognised but CPA is not, and 1S is while BTS1
    // is not. A name that gives no level yields 0.
    const struct {
        QString nom;
        uint32_t niveau;
    } cas[] = {{u"6A"_s, N.NumeroNiveau6EME()},
               {u"t2"_s, N.NumeroNiveauTERMINALE()},
               {u"SEC3"_s, N.NumeroNiveau2ND()},
               {u"ce1 b"_s, N.NumeroNiveauCE1()},
               {u"Classe ulis"_s, N.GetNumeroNiveauPredefini(8)},
               {u"CP"_s, N.NumeroNiveauCP()},
               {u"CPA"_s, 0},
               {u"1S"_s, N.NumeroNiveau1ERE()},
               {u"BTS1"_s, 0},
               {QString(), 0}};
    for (const auto &c : cas)
        EXPECT_EQ(N.NumeroNiveauDeNomDeClasse(c.nom), c.niveau) << c.nom.toStdString();
    // The cache decides, not the rows.
    N.SetNumeroNiveauPredefini(1, 0);
    // With slot 1 emptied, 6A no longer leads to a level.
    EXPECT_EQ(N.NumeroNiveauDeNomDeClasse(u"6A"_s), 0u);
    // The row itself is still there, and this lookup does not depend on the emptied slot.
    EXPECT_NE(N.NumeroNiveau6EME(), 0u);
}

TEST(Niveau, MEFStat4) {
    // In these rows a failed search still writes 1 as genre, which 2111 also gets on success, so
    // the boolean must be tested first. The index exists for unmatched codes too and follows code
    // order: 2118 gives 19 and 2119 gives 20.
    const struct {
        const char16_t *code;
        bool trouve;
        int32_t genre, indice;
    } cas[] = {{u"2433", true, 3, 67}, {u"2118", false, 1, 19},  {u"2111", true, 1, 13},
               {u"2119", true, 8, 20}, {u"4712", true, 10, 133}, {u"9999", false, 1, 165},
               {u"1110", false, 1, 1}, {u"0000", false, 1, 0},   {u"", false, 1, 0}};
    for (const auto &c : cas) {
        // No expected genre is -1, so a call that failed to write the value would show.
        int32_t genre = -1;
        const QString code = QString::fromUtf16(c.code);
        EXPECT_EQ(NiveauPredefiniDeMEFStat4(code, genre), c.trouve) << code.toStdString();
        EXPECT_EQ(genre, c.genre) << code.toStdString();
        EXPECT_EQ(IndiceMEFStat4(code), c.indice) << code.toStdString();
    }
}

TEST_F(TNiveauxScolairesEssai, ModificationEtSuppression) {
    const uint32_t nonDesigne =
        Creer(LibelleOrigineCreationNiveau(OCN_Util_NonDesigne), OCN_Util_NonDesigne);
    const uint32_t user = Creer(u"BTS"_s);
    EXPECT_EQ(N.NumeroNiveauNonDesigne(), nonDesigne);
    EXPECT_EQ(N.GetLibelle(nonDesigne), u"Non désigné"_s);
    // Three situations: predefined levels are fixed, the undesignated one can be deleted but not
    // edited, and a user's level allows both. An unknown number allows neither.
    const struct {
        const char *nom;
        uint32_t numero;
        bool modifiable, supprimable;
    } cas[] = {{"6EME", N.NumeroNiveau6EME(), false, false},
               {"CM2", N.NumeroNiveauCM2(), false, false},
               {"non désigné", nonDesigne, false, true},
               {"utilisateur", user, true, true},
               {"absent", 999, false, false}};
    for (const auto &c : cas) {
        EXPECT_EQ(N.EstModifiable(c.numero), c.modifiable) << c.nom;
        EXPECT_EQ(N.EstSupprimable(c.numero), c.supprimable) << c.nom;
    }
    N.Supprimer(TCardinalDynArray{nonDesigne});
    // The lookup by origin follows the deletion at once.
    EXPECT_EQ(N.NumeroNiveauNonDesigne(), 0u);
    // Labels are compared without regard to case, so bts collides with BTS.
    EXPECT_THROW(Creer(u"bts"_s), EExceptionCreationImpossible);
    // The label is new here; the origin is what already exists.
    EXPECT_THROW(Creer(u"Autre 6EME"_s, OCN_Pre_6EME), EExceptionCreationImpossible);
}

TEST_F(TNiveauxScolairesEssai, ValeursEtLectures) {
    const uint32_t user = Creer(u"Prépa"_s);
    const TypeNiveau &r = *N.Get(user);
    EXPECT_EQ(r.NombreMaxDemandeFamille, (TypeNombreDemandesFamille{4, 4}));
    EXPECT_EQ(r.BaremeNotation, 20);
    EXPECT_TRUE(r.OptionsDemandeFamille[Etape2].Contient(ODF_AvecCommentaireCE));
    EXPECT_TRUE(r.OptionsDecisionOrientation[Etape1].Contient(ODO_AvecCommentaireConseil));
    EXPECT_FALSE(r.OptionsDecisionOrientation[Etape1].Contient(ODO_AvecZone));
    EXPECT_FALSE(r.OptionsDecisionOrientation[Etape1].Contient(ODO_None));

    // Fallbacks for an unknown level differ by reader: 1 for the scale, 0 for the number of
    // requests, and the user origin.
    EXPECT_EQ(N.GetBaremeNotation(999), 1);
    EXPECT_EQ(N.GetNombreMaxDemandeFamille(user, Etape1), 4);
    EXPECT_EQ(N.GetNombreMaxDemandeFamille(999, Etape1), 0);
    EXPECT_EQ(N.GetOrigineCreation(999), OCN_Utilisateur);
    // A user-made level exists, but its origin does not identify a single row, so the answer is 0.
    EXPECT_EQ(N.NumeroNiveauDOrigine(OCN_Utilisateur), 0u);
    // The flag widens the comparison: PREPA matches Prépa with true and not with false.
    EXPECT_EQ(N.TrouverNumeroNiveau(u"PREPA"_s, false), 0u);
    EXPECT_EQ(N.TrouverNumeroNiveau(u"PREPA"_s, true), user);
    // The reverse of the cache lookup: a row number gives its predefined index, or 0 for a level
    // made by a user.
    EXPECT_EQ(N.NiveauPredefiniDeNumero(N.NumeroNiveauCE2()), 13);
    EXPECT_EQ(N.NiveauPredefiniDeNumero(user), 0);
    EXPECT_TRUE(N.EstPremiereOuTerminale(N.NumeroNiveauTERMINALE()));
    EXPECT_FALSE(N.EstPremiereOuTerminale(N.NumeroNiveau2ND()));
}

// The table reads the base's country settings where they stand, as every table does.
TEST_F(TNiveauxScolairesEssai, ParametresSelonPaysDeLaBase) {
    const uint32_t user = Creer(u"Prépa"_s);
    // Asked before the settings change, to show that the answer for the same row flips afterwards.
    EXPECT_TRUE(N.EstModifiable(user));
    Base->ParametresSelonPays.BaremeNotationParDefaut = 10;
    // Counting the user origin among the default levels is enough to lock the existing row, which
    // itself is not modified.
    Base->ParametresSelonPays.NiveauxParDefaut.Inclure(OCN_Utilisateur);
    TypeNiveau r;
    N.ValeursParDefautDe(r);
    EXPECT_EQ(r.BaremeNotation, 10);
    EXPECT_FALSE(N.EstModifiable(user));
}

TEST_F(TNiveauxScolairesEssai, Familles) {
    // Cycle 4 lies within college: 3EME belongs to both, 6EME to college alone. ULIS has an index
    // but no family, and 0 has none either.
    const struct {
        const char *nom;
        uint32_t numero;
        bool college, cycle4, lycee, primaire;
    } cas[] = {{"6EME", N.NumeroNiveau6EME(), true, false, false, false},
               {"3EME", N.NumeroNiveau3EME(), true, true, false, false},
               {"1ERE", N.NumeroNiveau1ERE(), false, false, true, false},
               {"CP", N.NumeroNiveauCP(), false, false, false, true},
               {"ULIS", N.GetNumeroNiveauPredefini(8), false, false, false, false},
               {"0", 0, false, false, false, false}};
    for (const auto &c : cas) {
        EXPECT_EQ(N.EstNiveauCollege(c.numero), c.college) << c.nom;
        EXPECT_EQ(N.EstNiveauCycle4(c.numero), c.cycle4) << c.nom;
        EXPECT_EQ(N.EstNiveauLycee(c.numero), c.lycee) << c.nom;
        EXPECT_EQ(N.EstNiveauPrimaire(c.numero), c.primaire) << c.nom;
    }
    const auto libelles = [&](const TCardinalDynArray &ANumeros) {
        return N.StrLibelles(ANumeros, u","_s);
    };
    // The order is that of the labels, not of schooling, so 3EME precedes 6EME and CP comes last.
    EXPECT_EQ(libelles(N.NiveauxCollegeTries()), u"3EME,4EME,5EME,6EME"_s);
    EXPECT_EQ(libelles(N.NiveauxLyceeTries()), u"1ERE,2NDE,TERMINALE"_s);
    EXPECT_EQ(libelles(N.NiveauxPrimaireTries()), u"CE1,CE2,CM1,CM2,CP"_s);
}

TEST_F(TNiveauxScolairesEssai, StrLibelles) {
    // A label made of spaces counts as blank.
    const uint32_t vide = Creer(u"  "_s);
    const uint32_t a = N.NumeroNiveau6EME(), b = N.NumeroNiveau5EME();
    // Blank labels and unknown numbers are dropped along with their separator, and the given order
    // is kept.
    EXPECT_EQ(N.StrLibelles({a, vide, b}, u", "_s), u"6EME, 5EME"_s);
    EXPECT_EQ(N.StrLibelles({vide, 999, a}, u", "_s), u"6EME"_s);
    EXPECT_EQ(N.StrLibelles({}, u", "_s), QString());
}

// The cache follows rollbacks and is emptied with the rows.
TEST_F(TNiveauxScolairesEssai, Cache) {
    const uint32_t sixieme = N.GetNumeroNiveauPredefini(1);
    // The change is visible inside the block and undone after it, so the slot must return to the
    // number saved above.
    FaireEtAnnuler(*Base, [&] {
        N.SetNumeroNiveauPredefini(1, 0);
        EXPECT_EQ(N.GetNumeroNiveauPredefini(1), 0u);
    });
    EXPECT_EQ(N.GetNumeroNiveauPredefini(1), sixieme);
    // Indexes 0 and 16 are out of range: the writes are ignored, and reading them back gives 0
    // rather than 5.
    N.SetNumeroNiveauPredefini(0, 5);
    N.SetNumeroNiveauPredefini(16, 5);
    EXPECT_EQ(N.GetNumeroNiveauPredefini(0), 0u);
    EXPECT_EQ(N.GetNumeroNiveauPredefini(16), 0u);
    N.Vider();
    for (int32_t g = 1; g <= TXiNiveau::NombreNiveauxPredefinis; ++g)
        EXPECT_EQ(N.GetNumeroNiveauPredefini(g), 0u) << g;
}
