#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetExamenScolaire.h"

#include "school/PaysDistributionEssai.h"
#include "school/etablissement/ExamenScolaire.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Abbreviation, long label and option of each exam, in number order.
QStringList Examens(const TXiExamenScolaire &AExamens) {
    QStringList r;
    for (const uint32_t n : AExamens.TousLesNumeros()) {
        const TypeExamenScolaire *e = AExamens.GetArticleExistant(n);
        r.append(QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(int(e->OrigineCreation))
                     .arg(e->Abreviation, e->LibelleLong, e->LibelleOption,
                          AExamens.ExamensProteges().Contains(n) ? u"p"_qs : u"-"_qs));
    }
    return r;
}

} // namespace

TEST(NetExamenScolaire, AllerRetour) {
    TBasesEcole b;
    b.Base->XiExamenScolaire->Creer(
        TypeExamenScolaire{0, OCES_Utilisateur, QStringLiteral("T"), QStringLiteral("tech"),
                           QStringLiteral("technologique 😀"), QStringLiteral("Option")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A new base gets the four series, the first two under "G", all protected; a user's exam of
// one series' abbreviation and long label becomes that series; nothing more on a second run,
// nothing with the check-only flag, nothing at all in the Italian distribution.
TEST(NetExamenScolaire, SeriesPredefinies) {
    const QStringList attendus = {
        u"1|G|générale||p"_qs,
        u"2|G|générale option facultative|Option facultative|p"_qs,
        u"3|SP|professionnelle sans option||p"_qs,
        u"4|SPA|professionnelle, option agricole|Option agricole|p"_qs,
    };
    {
        TBasesEcole b(false);
        TXiExamenScolaire &t = *b.Base->XiExamenScolaire;
        b.Base->TraiterArticlesInitiaux(TXiExamenScolaire::ClassType(), true);
        EXPECT_EQ(t.NombreArticles(), 0);
        for (int passe = 0; passe < 2; ++passe) {
            b.Base->TraiterArticlesInitiaux(TXiExamenScolaire::ClassType(), false);
            EXPECT_EQ(Examens(t).join(u'\n').toStdString(), attendus.join(u'\n').toStdString());
        }
    }
    {
        TBasesEcole b(false);
        TXiExamenScolaire &t = *b.Base->XiExamenScolaire;
        const uint32_t sp = t.Creer(
            TypeExamenScolaire{0, OCES_Utilisateur, QStringLiteral("SP"), QStringLiteral("pro"),
                               QStringLiteral("professionnelle sans option"), QString()});
        b.Base->TraiterArticlesInitiaux(TXiExamenScolaire::ClassType(), false);
        EXPECT_EQ(t.NombreArticles(), 4);
        EXPECT_EQ(t.NumeroExamenDOrigine(OCES_Pre_SerieProfessionnelle), sp);
        EXPECT_TRUE(t.ExamensProteges().Contains(sp));
    }
    {
        TBasesEcole b(false);
        DefinirPaysDistribution(*b.Base, ITALIE);
        b.Base->TraiterArticlesInitiaux(TXiExamenScolaire::ClassType(), false);
        EXPECT_EQ(b.Base->XiExamenScolaire->NombreArticles(), 0);
    }
}

// A base read from a file gets its series protected again: the set is not stored.
TEST(NetExamenScolaire, ProtegesApresLecture) {
    TBasesEcole b;
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(b.Ecrire()).toStdString(), "");
    const TXiExamenScolaire &t = *cible.Base->XiExamenScolaire;
    EXPECT_EQ(t.NombreArticles(), 4);
    for (const uint32_t n : t.TousLesNumeros()) EXPECT_TRUE(t.ExamensProteges().Contains(n));
}
