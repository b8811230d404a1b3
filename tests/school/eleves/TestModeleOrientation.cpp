/*
 * Checks what a new orientation model contains and which models may be changed or deleted. Models
 * are made through the fixture's helper, which starts from the table's defaults, so the first test
 * sees those defaults unchanged. The second test mixes predefined and user origins to show how the
 * origin limits creation and protects a row.
 */
#include "school/eleves/ModeleOrientation.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/eleves/ColonneStatOrientationClasse.h"
#include "school/eleves/OrigineCreationModeleOrientation.h"
#include "school/types/GenreTailleColonne.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TModelesOrientationEssai : ::testing::Test {
    // Declared before M, which refers to a table inside it.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiModeleOrientation &M = *Base->XiModeleOrientation;
    // Only the label and origin are set by the caller. Ranks, visibility and widths stay as
    // ValeursParDefautDe left them, which NouveauModele relies on.
    uint32_t Modele(const QString &ALibelle, TypeOrigineCreationModeleOrientation AOrigine) {
        TypeModeleOrientation r;
        M.ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.OrigineCreation = AOrigine;
        return M.Creer(r);
    }
};
} // namespace

// The default widths, one row per column in the enumeration's order, one value per
// screen-size class (640x480 ... 1600x1200, Autre1, Autre2, Exp, Imp).
constexpr int32_t
    LargeursAttendues[NombreColonnesStatOrientationClasse][NombreGenresTailleColonne] = {
        {50, 60, 80, 120, 120, 120, 120, 120, 120, 120}, // Niveau
        {60, 60, 80, 112, 112, 112, 112, 112, 112, 112}, // Classe
        {80, 80, 80, 82, 82, 82, 82, 82, 82, 82},        // Nature
        {60, 60, 80, 112, 112, 112, 112, 112, 112, 112}, // Orientation
        {60, 60, 80, 112, 112, 112, 112, 112, 112, 112}, // Specialite
        {50, 60, 80, 120, 120, 120, 120, 120, 120, 120}, // Eleve
        {30, 30, 30, 40, 40, 40, 40, 40, 40, 40},        // Sexe
        {50, 60, 80, 120, 120, 120, 120, 120, 120, 120}, // EtablissementOrigine
        {50, 60, 80, 120, 120, 120, 120, 120, 120, 120}, // Zone
        {50, 60, 80, 120, 120, 120, 120, 120, 120, 120}, // SecteurDActivite
        {50, 60, 80, 120, 120, 120, 120, 120, 120, 120}, // CSP
        {80, 80, 80, 100, 100, 100, 100, 100, 100, 100}, // Options
        {85, 85, 85, 50, 50, 50, 50, 50, 50, 50},        // Cycle
        {50, 60, 80, 120, 120, 120, 120, 120, 120, 120}, // Etablissement
        {40, 40, 50, 60, 60, 60, 60, 60, 60, 60},        // Origine
        {40, 40, 50, 60, 60, 60, 60, 60, 60, 60},        // ReponseCE
        {50, 60, 80, 120, 120, 120, 120, 120, 120, 120}, // CommentaireCE
        {40, 40, 50, 60, 60, 60, 60, 60, 60, 60},        // ReponseParent
};

TEST_F(TModelesOrientationEssai, NouveauModele) {
    // The row is copied, so the checks do not depend on the pointer given by Get.
    const TypeModeleOrientation r = *M.Get(Modele(u"Le mien"_s, OCMO_Utilisateur));
    for (int c = 0; c < NombreColonnesStatOrientationClasse; ++c) {
        // Ranks count from 1 while columns count from 0: column 12 has rank 13.
        EXPECT_EQ(r.TabRangCol[c], uint32_t(c + 1)) << c;
        EXPECT_TRUE(r.TabVisibleCol[c]) << c;
        for (int t = 0; t < NombreGenresTailleColonne; ++t) {
            // The shared default table and the new row are both compared with the expected widths,
            // so a failure shows which of them departs. For column 12 and size class 3, both must
            // give 50.
            EXPECT_EQ(LargeursColonnesOrientationParDefaut[c][t], LargeursAttendues[c][t])
                << c << " " << t;
            EXPECT_EQ(r.TabLargeurCol[c][t], LargeursAttendues[c][t]) << c << " " << t;
        }
    }
}

TEST_F(TModelesOrientationEssai, ModelesPredefinis) {
    const uint32_t standard = Modele(u"Standard"_s, OCMO_Pre_Standard);
    // The label is new, so the refusal comes from the origin: a second model of this predefined
    // origin is not accepted. Two models of user origin are, as the next line shows.
    EXPECT_THROW(Modele(u"Standard bis"_s, OCMO_Pre_Standard), EExceptionCreationImpossible);
    const uint32_t a = Modele(u"A"_s, OCMO_Utilisateur), b = Modele(u"B"_s, OCMO_Utilisateur);
    // Here the origin has not been used yet, but the label "A" is taken.
    EXPECT_THROW(Modele(u"A"_s, OCMO_Pre_CSP), EExceptionCreationImpossible);
    // User models may be changed and deleted, the predefined one may not. Zero and an unknown
    // number answer false instead of raising.
    const struct {
        uint32_t Numero;
        bool Permis;
    } cas[] = {{standard, false}, {a, true}, {b, true}, {0, false}, {999, false}};
    for (const auto &c : cas) {
        EXPECT_EQ(M.ArticleModifiable(c.Numero), c.Permis) << c.Numero;
        EXPECT_EQ(M.ArticleSupprimable(c.Numero), c.Permis) << c.Numero;
    }
}
