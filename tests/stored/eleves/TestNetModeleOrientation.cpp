#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetModeleOrientation.h"

#include "school/eleves/ModeleOrientation.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using TModOr = TypeModeleOrientation;

const TModOr *DeLibelleModOr(const TXiModeleOrientation &A, const QString &ALibelle) {
    for (const uint32_t n : A.TousLesNumeros())
        if (A.GetArticleExistant(n)->Libelle == ALibelle) return A.GetArticleExistant(n);
    return nullptr;
}

// The columns shown, in rank order, as their ordinals.
QString VisiblesModOr(const TModOr &A) {
    QStringList r;
    for (uint32_t rang = 1; rang <= NombreColonnesStatOrientationClasse; ++rang)
        for (int c = 0; c < NombreColonnesStatOrientationClasse; ++c)
            if (A.TabRangCol[c] == rang && A.TabVisibleCol[c]) r.append(QString::number(c));
    return r.join(u',');
}

} // namespace

TEST(NetModeleOrientation, AllerRetour) {
    TBasesEcole b;
    TModOr m = b.Base->XiModeleOrientation->Defaut();
    m.Libelle = QStringLiteral("Mes colonnes 😀");
    m.TabRangCol[3] = 17;
    m.TabVisibleCol[5] = false;
    m.TabLargeurCol[17][9] = -3;
    m.TabLargeurCol[0][0] = 999;
    b.Base->XiModeleOrientation->Creer(m);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The widths are stored column by column, the ten screen sizes of a column in a row.
TEST(NetModeleOrientation, OctetsDesLargeurs) {
    TypeNetModeleOrientation n{};
    n.TabLargeurCol[0][1] = 7;
    n.TabLargeurCol[1][0] = 9;
    const QByteArray o = OctetsEnregistrement(n);
    const int largeurs = o.size() - 180 * 4;
    EXPECT_EQ(o.mid(largeurs + 4, 4), OctetsU32(7));
    EXPECT_EQ(o.mid(largeurs + 40, 4), OctetsU32(9));
}

// A new base: the five layouts, "Standard" without the two council columns, "CSP" and
// "Secteur" without the three answers, the two others with their first seven columns; nothing
// more on a second run.
TEST(NetModeleOrientation, ModelesPredefinis) {
    TBasesEcole b(false);
    const TXiModeleOrientation &t = *b.Base->XiModeleOrientation;
    for (int passe = 0; passe < 2; ++passe) {
        b.Base->TraiterArticlesInitiaux(TXiModeleOrientation::ClassType(), false);
        EXPECT_EQ(t.NombreArticles(), 5);
    }
    const struct {
        const char16_t *libelle;
        TypeOrigineCreationModeleOrientation origine;
        const char *visibles;
    } cas[] = {
        {u"Standard", OCMO_Pre_Standard, "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,17"},
        {u"CSP", OCMO_Pre_CSP, "10,2,3,4,0,1,5,6,7,8,9,11,12,13,14"},
        {u"Secteur", OCMO_Pre_Secteur, "9,3,4,6,2,0,1,5,7,8,10,11,12,13,14"},
        {u"Etablissement d'origine", OCMO_Pre_EtablissementOrigine, "7,3,5,1,4,11,13"},
        {u"Filles/Garçons", OCMO_Pre_FillesGarcons, "6,3,5,1,4,11,13"},
    };
    for (const auto &c : cas) {
        const TModOr *m = DeLibelleModOr(t, QString::fromUtf16(c.libelle));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->OrigineCreation, c.origine);
        EXPECT_EQ(VisiblesModOr(*m).toStdString(), c.visibles);
        EXPECT_EQ(m->TabLargeurCol[ColStatOrientationClasseSexe][9], 40);
    }
}

// A user's "CSP" becomes the predefined one with its columns as they were; a user's
// "Filles/Garçons" is left alone and none is made.
TEST(NetModeleOrientation, ModelesUtilisateur) {
    TBasesEcole b(false);
    TXiModeleOrientation &t = *b.Base->XiModeleOrientation;
    TModOr m = t.Defaut();
    m.Libelle = QStringLiteral("CSP");
    m.TabVisibleCol[0] = false;
    t.Creer(m);
    m.Libelle = QStringLiteral("Filles/Garçons");
    t.Creer(m);
    b.Base->TraiterArticlesInitiaux(TXiModeleOrientation::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 5);
    const TModOr *csp = DeLibelleModOr(t, u"CSP"_qs);
    EXPECT_EQ(csp->OrigineCreation, OCMO_Pre_CSP);
    EXPECT_FALSE(csp->TabVisibleCol[0]);
    EXPECT_EQ(csp->TabRangCol[0], 1u);
    EXPECT_EQ(DeLibelleModOr(t, u"Filles/Garçons"_qs)->OrigineCreation, OCMO_Utilisateur);
}
