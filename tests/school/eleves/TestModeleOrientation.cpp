#include "school/eleves/ModeleOrientation.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TModelesOrientationEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiModeleOrientation &M = *Base->XiModeleOrientation;
    uint32_t Modele(const QString &ALibelle, TypeOrigineCreationModeleOrientation AOrigine) {
        TypeModeleOrientation r;
        M.ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.OrigineCreation = AOrigine;
        return M.Creer(r);
    }
};
} // namespace

TEST_F(TModelesOrientationEssai, NouveauModele) {
    const TypeModeleOrientation r = *M.Get(Modele(u"Le mien"_s, OCMO_Utilisateur));
    for (int c = 0; c < NombreColonnesStatOrientationClasse; ++c) {
        EXPECT_EQ(r.TabRangCol[c], uint32_t(c + 1)) << c;
        EXPECT_TRUE(r.TabVisibleCol[c]) << c;
        for (int t = 0; t < NombreGenresTailleColonne; ++t)
            EXPECT_EQ(r.TabLargeurCol[c][t], LargeursColonnesOrientationParDefaut[c][t]) << c;
    }
    const struct {
        TypeColonneStatOrientationClasse Colonne;
        TypeGenreTailleColonne Taille;
        int32_t Largeur;
    } cas[] = {
        {ColStatOrientationClasseCycle, TailleCol640X480, 85},
        {ColStatOrientationClasseCycle, TailleCol1024X768, 85},
        {ColStatOrientationClasseCycle, TailleCol1152X864, 50},
        {ColStatOrientationClasseNiveau, TailleCol640X480, 50},
        {ColStatOrientationClasseNature, TailleColImp, 82},
        {ColStatOrientationClasseSexe, TailleCol800X600, 30},
        {ColStatOrientationClasseOptions, TailleCol1600X1200, 100},
        {ColStatOrientationClasseReponseParent, TailleColExp, 60},
    };
    for (const auto &c : cas)
        EXPECT_EQ(r.TabLargeurCol[c.Colonne][c.Taille], c.Largeur) << c.Colonne << " " << c.Taille;
}

TEST_F(TModelesOrientationEssai, ModelesPredefinis) {
    const uint32_t standard = Modele(u"Standard"_s, OCMO_Pre_Standard);
    EXPECT_THROW(Modele(u"Standard bis"_s, OCMO_Pre_Standard), EExceptionCreationImpossible);
    const uint32_t a = Modele(u"A"_s, OCMO_Utilisateur), b = Modele(u"B"_s, OCMO_Utilisateur);
    EXPECT_THROW(Modele(u"A"_s, OCMO_Pre_CSP), EExceptionCreationImpossible);
    const struct {
        uint32_t Numero;
        bool Permis;
    } cas[] = {{standard, false}, {a, true}, {b, true}, {0, false}, {999, false}};
    for (const auto &c : cas) {
        EXPECT_EQ(M.ArticleModifiable(c.Numero), c.Permis) << c.Numero;
        EXPECT_EQ(M.ArticleSupprimable(c.Numero), c.Permis) << c.Numero;
    }
}
