#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetMention.h"
#include "stored/notation/NetMentionParNiveauItalie.h"

#include "school/classes/Niveau.h"
#include "school/etablissement/GenreEtablissement.h"
#include "school/notation/Mention.h"
#include "school/notation/MentionParNiveauItalie.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

const QString KTagMention = QStringLiteral("MENTION");

// Origin and label of each mention, in number order.
QStringList Mentions(const TXiMention &AMentions) {
    QStringList r;
    for (const uint32_t n : AMentions.TousLesNumeros()) {
        const TypeMention *m = AMentions.GetArticleExistant(n);
        r.append(QStringLiteral("%1|%2").arg(int(m->OrigineCreation)).arg(m->Libelle));
    }
    return r;
}

const TypeMention *MentionDIdent(const TBasesEcole &ABases, uint32_t AIdent) {
    return ABases.Base->XiMention->Get(ABases.Base->XiMention->NumeroDeIdent(AIdent));
}

} // namespace

TEST(NetMention, AllerRetour) {
    TBasesEcole b;
    TypeMention m;
    b.Base->XiMention->ValeursParDefautDe(m);
    m.Libelle = QStringLiteral("Tableau d'honneur 😀");
    m.Imprimee = false;
    m.Ordre = -4;
    b.Base->XiMention->Creer(m);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// In 26 the printing is read and the order left as the table's defaults give it; in 25
// neither is read.
TEST(NetMention, FormesAnciennes) {
    {
        TBasesEcole cible(false, {26, 0, 0, 0});
        EXPECT_EQ(cible
                      .Lire(FichierAncien<TypeNetMentionAvant27_0_0>(
                          KTagMention, {{3, QStringLiteral("Bien"), OCMent_Utilisateur, false}}))
                      .toStdString(),
                  "");
        const TypeMention *m = MentionDIdent(cible, 3);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Libelle, QStringLiteral("Bien"));
        EXPECT_FALSE(m->Imprimee);
        EXPECT_EQ(m->Ordre, 1);
    }
    {
        TBasesEcole cible(false, {25, 0, 0, 0});
        EXPECT_EQ(cible
                      .Lire(FichierAncien<TypeNetMentionAvant26_0_0>(
                          KTagMention, {{3, QStringLiteral("Bien"), OCMent_Expl_Encouragements}}))
                      .toStdString(),
                  "");
        const TypeMention *m = MentionDIdent(cible, 3);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->OrigineCreation, OCMent_Expl_Encouragements);
        EXPECT_TRUE(m->Imprimee);
        EXPECT_EQ(m->Ordre, 1);
    }
}

// A table empty before the step gets the four mentions in order, and nothing more on a
// second run; one that held a mention gets none; the check-only step makes none.
TEST(NetMention, MentionsInitiales) {
    const QStringList attendues = {u"1|Félicitations"_qs, u"2|Encouragements"_qs,
                                   u"3|Mise en garde pour le travail"_qs,
                                   u"4|Mise en garde pour la conduite"_qs};
    {
        TBasesEcole b(false);
        TXiMention &t = *b.Base->XiMention;
        b.Base->TraiterArticlesInitiaux(TXiMention::ClassType(), true);
        EXPECT_EQ(t.NombreArticles(), 0);
        for (int passe = 0; passe < 2; ++passe) {
            b.Base->TraiterArticlesInitiaux(TXiMention::ClassType(), false);
            EXPECT_EQ(Mentions(t).join(u'\n').toStdString(), attendues.join(u'\n').toStdString());
        }
    }
    {
        TBasesEcole b(false);
        TXiMention &t = *b.Base->XiMention;
        TypeMention m;
        t.ValeursParDefautDe(m);
        m.Libelle = QStringLiteral("Félicitations");
        t.Creer(m);
        b.Base->TraiterArticlesInitiaux(TXiMention::ClassType(), false);
        EXPECT_EQ(Mentions(t).join(u'\n').toStdString(), "0|Félicitations");
    }
    // An initialised base has them, and a file read back keeps them without doubling.
    TBasesEcole b;
    EXPECT_EQ(Mentions(*b.Base->XiMention).join(u'\n').toStdString(),
              attendues.join(u'\n').toStdString());
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(b.Ecrire()).toStdString(), "");
    EXPECT_EQ(cible.Base->XiMention->NombreArticles(), 4);
}

TEST(NetMentionParNiveauItalie, AllerRetourEtClassification) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    TypeMention m;
    e.XiMention->ValeursParDefautDe(m);
    m.Libelle = QStringLiteral("Ottimo");
    const uint32_t mention = e.XiMention->Creer(m);
    const uint32_t niveau = e.XiNiveau->TousLesNumeros().first();
    const uint32_t genre = e.XiGenreEtablissement->TousLesNumeros().first();
    e.XiMentionParNiveauItalie->Creer(
        TypeMentionParNiveauItalie{0, mention, niveau, CL_Q4, genre, QStringLiteral("OT")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    // 26.0.0.0 has no classification; 26.0.0.1 reads the stored one.
    for (const bool avecClassification : {false, true}) {
        SCOPED_TRACE(avecClassification);
        TBasesEcole cible(false,
                          avecClassification ? TypeVersion{26, 0, 0, 1} : TypeVersion{26, 0, 0, 0});
        TBaseEcoleEssai &c = *cible.Base;
        // The levels and kinds of establishment as the file's own tables would have brought them.
        c.TraiterArticlesInitiaux(TXiNiveau::ClassType(), false);
        c.TraiterArticlesInitiaux(TXiGenreEtablissement::ClassType(), false);
        c.XiMention->Creer(TypeMention{0, QStringLiteral("Ottimo"), OCMent_Utilisateur, true, 9});
        const uint32_t im =
            c.XiMention->IdentDeNumero(c.XiMention->NumeroMentionDeLibelle(u"Ottimo"_qs));
        const uint32_t in = c.XiNiveau->IdentDeNumero(c.XiNiveau->TousLesNumeros().first());
        const uint32_t ig =
            c.XiGenreEtablissement->IdentDeNumero(c.XiGenreEtablissement->TousLesNumeros().first());
        const QString tag = QStringLiteral("MENTIONPARNIVEAUITALIE");
        const QString erreurs =
            avecClassification
                ? cible.Lire(FichierAncien<TypeNetMentionParNiveauItalie>(
                      tag, {{1, im, in, CL_PR, ig, QStringLiteral("C")}}))
                : cible.Lire(FichierAncien<TypeNetMentionParNiveauItalieAvant26_0_0_1>(
                      tag, {{1, im, in, ig, QStringLiteral("C")}}));
        EXPECT_EQ(erreurs.toStdString(), "");
        const TXiMentionParNiveauItalie &t = *c.XiMentionParNiveauItalie;
        const TypeMentionParNiveauItalie *l = t.Get(t.NumeroDeIdent(1));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Classification, avecClassification ? CL_PR : CL_Aucune);
        EXPECT_EQ(l->Code, QStringLiteral("C"));
        EXPECT_NE(l->NumeroGenreEtablissement, 0u);
    }
}
