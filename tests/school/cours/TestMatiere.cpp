/*
 * Exercises the subject table inside a test base: keys and searches, defaults, renaming of a
 * duplicate, the AP and EPI questions, and the extraction. The fixture builds rows from the
 * table's own defaults, so a test sets just the fields it is about. The base already holds the
 * subject whose number is kept in Vide, and several checks show that counts, deletion and
 * extraction treat it apart from the subjects a test creates.
 */
#include "school/cours/Matiere.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/OrigineCreationMatiere.h"
#include "school/cours/OrigineCreationMetaMatiere.h"
#include "school/cours/OrigineCreationThematiqueEPI.h"
#include "school/cours/ThematiqueEPI.h"
#include "school/notation/Evolution.h"
#include "school/parametres/ParametresPrevisionnel.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TMatieresEssai : ::testing::Test {
    // The order of the members matters: M refers into Base, and Vide is read through M, so both
    // need Base to be built first. GoogleTest makes a new fixture for each test, hence a fresh
    // base.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiMatiere &M = *Base->XiMatiere;
    uint32_t Vide = M.NumeroMatiereVide();
    TypeMatiere Ligne(const QString &ALibelle, const QString &ACode,
                      TypeOrigineCreationMatiere AOrigine = OCMa_Utilisateur) {
        TypeMatiere r;
        // The defaults come first; called later, they would set the origin back to
        // OCMa_Utilisateur and lose AOrigine.
        M.ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.Code = ACode;
        r.OrigineCreation = AOrigine;
        return r;
    }
    uint32_t Creer(const QString &ALibelle, const QString &ACode,
                   TypeOrigineCreationMatiere AOrigine = OCMa_Utilisateur) {
        return M.Creer(Ligne(ALibelle, ACode, AOrigine));
    }
};
} // namespace

TEST_F(TMatieresEssai, ClesEtLectures) {
    const uint32_t a = Creer(u"Anglais"_s, u"ANG1"_s);
    const uint32_t b = Creer(u"Anglais"_s, u"ANG2"_s);
    // The key joins label and code and ignores case. ANG2 was accepted beside ANG1 under one
    // label, but here both parts match the first row.
    EXPECT_THROW(Creer(u"ANGLAIS"_s, u"ang1"_s), EExceptionCreationImpossible);
    const uint32_t p1 = Creer(u"Lecture"_s, u"L"_s, OCMa_Util_Primaire);
    const uint32_t p2 = Creer(u"Écriture"_s, u"E"_s, OCMa_Util_Primaire);
    const uint32_t visco =
        Creer(LibelleOrigineCreationMatiere(OCMa_Util_DirIzirorar),
              CodeOrigineCreationMatiere(OCMa_Util_DirIzirorar), OCMa_Util_DirIzirorar);
    // This origin allows one row, so a new label does not help; OCMa_Util_Primaire above took two.
    EXPECT_THROW(Creer(u"Autre"_s, {}, OCMa_Util_DirIzirorar), EExceptionCreationImpossible);
    // An origin that several rows may share does not lead to one row, so the answer is 0.
    EXPECT_EQ(M.NumeroDeOrigineCreation(OCMa_Util_Primaire), 0u);
    EXPECT_EQ(M.NumeroDeOrigineCreation(OCMa_Util_DirIzirorar), visco);
    EXPECT_EQ(M.NumeroDeOrigineCreation(OCMa_Vide), Vide);
    EXPECT_EQ(M.NumeroMatiereNonDesignee(), 0u);
    EXPECT_FALSE(M.EstMatiereNonDesigneeOuReservationSalle(a));
    EXPECT_EQ(M.LibelleAvecCode(visco, true), u"VISCO - VIE SCOLAIRE"_s);

    EXPECT_EQ(M.NumeroDeLibelleEtCode(u"Anglais"_s, u"ANG2"_s), b);
    // Two rows bear this label; the one with code ANG1 is returned.
    EXPECT_EQ(M.NumeroDeLibelle(u"Anglais"_s), a);
    EXPECT_EQ(M.NumeroDeLibelle(QString()), 0u);
    EXPECT_EQ(M.MatieresDeLibelle(u"anglais"_s, true), TableauCardinal({a, b}));
    // With true, case and accents are ignored in the label, and case in the code; with false the
    // same search finds nothing.
    EXPECT_EQ(M.TrouverNumero(u"ecriture"_s, u"e"_s, true), p2);
    EXPECT_EQ(M.TrouverNumero(u"ecriture"_s, u"e"_s, false), 0u);
    EXPECT_EQ(M.MatieresDeCode(u"L"_s), TableauCardinal({p1}));

    // Number 999 names no row: the reads then fall back to empty texts and a grey instead of
    // failing.
    const struct {
        uint32_t numero;
        QString code, libelle;
        TColor couleur;
    } lectures[] = {{a, u"ANG1"_s, u"Anglais"_s, TXiMatiere::CouleurParDefaut},
                    {999, {}, {}, CouleurRGB(0xC0, 0xC0, 0xC0)}};
    for (const auto &c : lectures) {
        EXPECT_EQ(M.GetCode(c.numero), c.code);
        EXPECT_EQ(M.GetLibelle(c.numero), c.libelle);
        EXPECT_EQ(M.GetCouleur(c.numero), c.couleur);
    }
    EXPECT_EQ(M.OrigineCreation(999), OCMa_Utilisateur);
    EXPECT_TRUE(M.OrigineCreationDansEnsemble(p1, {OCMa_Util_Primaire}));
    EXPECT_FALSE(M.OrigineCreationDansEnsemble(0, {OCMa_Utilisateur}));
    // Without a code the label stands alone, with no separator.
    EXPECT_EQ(M.LibelleAvecCode(Creer(u"Latin"_s, {}), true), u"Latin"_s);

    // The five are a, b, p1, p2 and the Latin row just created; visco and Vide are left out.
    EXPECT_EQ(M.NombreMatieresOrdinaires(), 5);
    EXPECT_EQ(M.EnsembleMatieresOrdinaires().Count(), 5);
    // a is given twice but counts once, and visco and Vide do not count, which leaves a and p1.
    EXPECT_EQ(M.NombreMatieresOrdinairesParmi({a, a, visco, Vide, p1}), 2);
    EXPECT_EQ(M.NombreMatieresReelles(), M.NombreArticles() - 1);
    EXPECT_FALSE(M.EstModifiable(Vide));
    EXPECT_FALSE(M.EstSupprimable(Vide));
    EXPECT_TRUE(M.EstSupprimable(a));
    // With no number held for the empty subject, nothing is taken off the count any more.
    M.SetNumeroMatiereVide(0);
    EXPECT_EQ(M.NombreMatieresReelles(), M.NombreArticles());
}

TEST_F(TMatieresEssai, ValeursParDefaut) {
    // The default group size comes from the settings of the base, so 17 must turn up in the new
    // row.
    Base->ParametresPrevisionnel->SetNombreElevesParGroupeParDefaut(17);
    TypeMatiere r;
    M.ValeursParDefautDe(r);
    EXPECT_EQ(r.EffectifParGroupe, 17u);
    EXPECT_EQ(r.CouleurMatiere, CouleurRGB(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(r.OrigineCreation, OCMa_Utilisateur);
    EXPECT_FALSE(r.EstExtraite);
}

// A stored base holding two subjects of one label and code loads both.
TEST_F(TMatieresEssai, ResoudreDoublon) {
    Creer(u"Histoire"_s, u"HG"_s);
    TypeMatiere r = Ligne(u"Histoire"_s, u"HG"_s);
    EXPECT_THROW(M.Creer(r), EExceptionCreationImpossible);
    // Without a key there is nothing to resolve: the answer is false and the label stays as it
    // was.
    EXPECT_FALSE(M.ResoudreDoublon(&r, nullptr));
    EXPECT_EQ(r.Libelle, u"Histoire"_s);
    // For the first unique key, the label gets a suffix of 36 characters in braces, and the row
    // can then be created.
    ASSERT_TRUE(M.ResoudreDoublon(&r, M.PremiereCleUnique()));
    EXPECT_TRUE(QRegularExpression(u"^Histoire_\\{[0-9A-F-]{36}\\}$"_s).match(r.Libelle).hasMatch())
        << r.Libelle.toStdString();
    EXPECT_NE(M.Creer(r), 0u);
}

TEST_F(TMatieresEssai, APEtEPI) {
    TXiMetaMatiere &F = *Base->XiMetaMatiere;
    const auto famille = [&](TypeOrigineCreationMetaMatiere AOrigine) {
        TypeMetaMatiere r;
        F.ValeursParDefautDe(r);
        r.OrigineCreation = AOrigine;
        r.Libelle = LibelleOrigineCreationMetaMatiere(AOrigine);
        return F.Creer(r);
    };
    const uint32_t ap = famille(OCMM_Pre_AP), epi = famille(OCMM_Pre_EPI);
    const uint32_t theme = Base->XiThematiqueEPI->Creer(
        TypeThematiqueEPI{0, OCTEPI_Utilisateur, u"SA"_s, u"Santé"_s, {}});
    const auto matiere = [&](const QString &ALibelle, uint32_t AFamille, bool AAP,
                             uint32_t ATheme) {
        TypeMatiere r = Ligne(ALibelle, {});
        r.NumeroMetaMatiere = AFamille;
        r.AP = AAP;
        r.NumeroThematiqueEPI = ATheme;
        return M.Creer(r);
    };
    // Each question needs two things at once. AP wants the AP family and the flag, EPI wants the
    // EPI family and a theme; the cases drop one of them in turn.
    const struct {
        const char *nom;
        uint32_t numero;
        bool ap, epi;
    } cas[] = {{"AP", matiere(u"AP"_s, ap, true, 0), true, false},
               {"AP sans drapeau", matiere(u"AP2"_s, ap, false, 0), false, false},
               {"drapeau sans famille", matiere(u"AP3"_s, 0, true, 0), false, false},
               {"EPI", matiere(u"EPI"_s, epi, false, theme), false, true},
               {"EPI sans thème", matiere(u"EPI2"_s, epi, false, 0), false, false},
               {"absente", 999, false, false}};
    for (const auto &c : cas) {
        EXPECT_EQ(M.EstAP(c.numero), c.ap) << c.nom;
        EXPECT_EQ(M.EstEPI(c.numero), c.epi) << c.nom;
    }
    EXPECT_EQ(M.MatieresDeThematiqueEPI(theme).size(), 1);
    // Membership of the family ignores the flag, so AP2 counts here although EstAP denies it.
    EXPECT_EQ(M.MatieresDeMetaMatiere(ap).size(), 2);
    // The subject EPI still refers to the theme, so the theme cannot be deleted.
    EXPECT_THROW(Base->XiThematiqueEPI->Supprimer(TCardinalDynArray{theme}),
                 EExceptionReferencementArticleSurSuppression);
    TypeMatiere r = Ligne(u"X"_s, {});
    r.NumeroDiscipline = 999;
    EXPECT_THROW(M.Creer(r), EExceptionReferencementInvalide);
}

TEST_F(TMatieresEssai, Extraction) {
    const uint32_t a = Creer(u"B"_s, {}), b = Creer(u"A"_s, {}), c = Creer(u"C"_s, {});
    EXPECT_FALSE(M.SetEstExtraiteListe({}, true));
    EXPECT_TRUE(M.SetEstExtraite(a, true));
    // The result says whether something changed, so repeating the call gives false, as does an
    // unknown number.
    EXPECT_FALSE(M.SetEstExtraite(a, true));
    EXPECT_FALSE(M.SetEstExtraite(999, true));
    // The list replaces the extraction instead of adding to it: a was extracted before and is no
    // longer.
    EXPECT_TRUE(M.SetEstExtraiteListe({b}, true));
    EXPECT_EQ(M.MatieresExtraites(), TableauCardinal({b}));
    // An empty list clears the whole extraction, and says whether it did.
    EXPECT_TRUE(M.SetEstExtraiteListe({}, true));
    EXPECT_EQ(M.NombreMatieresExtraites(), 0);
    EXPECT_FALSE(M.SetEstExtraiteListe({}, true));
    EXPECT_TRUE(M.SetEstExtraiteToutes(true));
    EXPECT_FALSE(M.EstExtraite(Vide));
    EXPECT_EQ(M.NombreMatieresExtraites(), 3);
    M.SetEstExtraite(c, false);
    EXPECT_EQ(M.ListeMatieres(true).Count(), 2);
    const TypeListeCardinal tous = M.MatieresParLibelle();
    // An assertion that stops the test, because the next line reads three elements.
    ASSERT_EQ(tous.Count(), 3);
    EXPECT_EQ((QList<uint32_t>{tous[0], tous[1], tous[2]}), (QList<uint32_t>{b, a, c}));
    QList<std::pair<QString, uint32_t>> libelles;
    M.RemplirListeLibelles(&libelles);
    // A null list is accepted and nothing is written.
    M.RemplirListeLibelles(nullptr);
    EXPECT_EQ(libelles,
              (QList<std::pair<QString, uint32_t>>{{u"A"_s, b}, {u"B"_s, a}, {u"C"_s, c}}));

    const uint32_t vide = Creer(QString(), u"Z"_s);
    // Four subjects exceed the limit of 3, so the text is just the dots, without a partial list. A
    // limit of 0 means none, and an empty label then keeps its place between separators.
    EXPECT_EQ(M.StrLibelles({a, b, c, vide}, 3, u", "_s), u"..."_s);
    EXPECT_EQ(M.StrLibelles({a, vide, b}, 0, u", "_s), u"B, , A"_s);
    // Exactly three still fit the limit, and they follow the order given, not the alphabet.
    EXPECT_EQ(M.StrLibelles({a, b, c}, 3, u"/"_s), u"B/A/C"_s);
}
