#include "stored/NetBaseEcoleEssai.h"

#include "stored/socle/PremierDOrigine.h"
#include "stored/viescolaire/NetMotifAbsenceEleve.h"

#include "school/viescolaire/MotifAbsenceEleve.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using TMotAbs = TypeMotifAbsenceEleve;

// Origin, label and code of each reason, in number order.
QStringList MotifsMotAbs(const TXiMotifAbsenceEleve &AMotifs) {
    QStringList r;
    for (const uint32_t n : AMotifs.TousLesNumeros()) {
        const TMotAbs *m = AMotifs.GetArticleExistant(n);
        r.append(QStringLiteral("%1|%2|%3").arg(int(m->OrigineCreation)).arg(m->Libelle, m->Code));
    }
    return r;
}

uint32_t MotifUtilisateurMotAbs(TXiMotifAbsenceEleve &AMotifs, const QString &ALibelle,
                                const QString &ACode) {
    TMotAbs m = AMotifs.Defaut();
    m.Libelle = ALibelle;
    m.Code = ACode;
    m.Couleur = 0x123456;
    m.Recevable = true;
    m.Sante = true;
    m.NePasComptabiliserBulletin = true;
    return AMotifs.Creer(m);
}

} // namespace

TEST(NetMotifAbsenceEleve, AllerRetour) {
    TBasesEcole b;
    TMotAbs m = b.Base->XiMotifAbsenceEleve->Defaut();
    m.Libelle = QStringLiteral("Grève des transports 😀");
    m.Code = QStringLiteral("GT");
    m.Couleur = 0x10203;
    m.HorsEtablissement = m.NePasComptabiliserBulletin = m.RegleAdministrativement = true;
    m.PublicationAbsenceWeb = false;
    b.Base->XiMotifAbsenceEleve->Creer(m);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A new base: the reason not yet known first, then the eighteen in origin order; nothing more
// on a second run. A base that held a reason gets only the reason not yet known.
TEST(NetMotifAbsenceEleve, MotifsPredefinis) {
    TBasesEcole b(false);
    const TXiMotifAbsenceEleve &t = *b.Base->XiMotifAbsenceEleve;
    for (int passe = 0; passe < 2; ++passe) {
        b.Base->TraiterArticlesInitiaux(TXiMotifAbsenceEleve::ClassType(), false);
        const QStringList m = MotifsMotAbs(t);
        ASSERT_EQ(m.size(), 19);
        EXPECT_EQ(m.first().toStdString(), "19|Motif non encore connu|MNC");
        EXPECT_EQ(m[1].toStdString(), "1|INFIRMERIE|99");
        EXPECT_EQ(m[6].toStdString(), "6|CONVOCATION ADMINISTRATIV|CA");
        EXPECT_EQ(m.last().toStdString(), "18|STAGE EN ENTREPRISE|ST");
    }
    const TMotAbs *infirmerie =
        t.GetArticleExistant(t.NumeroDeOrigineCreation(OCMAE_Expl_Infirmerie));
    EXPECT_EQ(infirmerie->Couleur, 0xFFFF00); // red 0, green 255, blue 255
    EXPECT_TRUE(infirmerie->Sante);

    TBasesEcole u(false);
    TXiMotifAbsenceEleve &v = *u.Base->XiMotifAbsenceEleve;
    MotifUtilisateurMotAbs(v, QStringLiteral("Grève"), QStringLiteral("G"));
    u.Base->TraiterArticlesInitiaux(TXiMotifAbsenceEleve::ClassType(), false);
    EXPECT_EQ(MotifsMotAbs(v).join(u'\n').toStdString(),
              "0|Grève|G\n19|Motif non encore connu|MNC");
}

// A user's reason of a predefined label becomes it: the reason not yet known takes its code
// and the five flags of its model, the others keep theirs. Checking only changes nothing.
TEST(NetMotifAbsenceEleve, MotifUtilisateurAdopte) {
    TBasesEcole b(false);
    TXiMotifAbsenceEleve &t = *b.Base->XiMotifAbsenceEleve;
    const uint32_t inconnu =
        MotifUtilisateurMotAbs(t, QStringLiteral("Motif non encore connu"), QStringLiteral("X"));
    const uint32_t divers =
        MotifUtilisateurMotAbs(t, QStringLiteral("DIVERS"), QStringLiteral("D9"));
    b.Base->TraiterArticlesInitiaux(TXiMotifAbsenceEleve::ClassType(), true);
    EXPECT_EQ(t.GetArticleExistant(inconnu)->OrigineCreation, OCMAE_Utilisateur);
    EXPECT_EQ(t.NombreArticles(), 2);
    // Not an empty table: only the reason not yet known is ensured.
    b.Base->TraiterArticlesInitiaux(TXiMotifAbsenceEleve::ClassType(), false);
    const TMotAbs *i = t.GetArticleExistant(inconnu);
    EXPECT_EQ(i->OrigineCreation, OCMAE_Expl_MotifNonEncoreConnu);
    EXPECT_EQ(i->Code, QStringLiteral("MNC"));
    EXPECT_FALSE(i->Recevable);
    EXPECT_FALSE(i->Sante);
    EXPECT_FALSE(i->NePasComptabiliserBulletin);
    EXPECT_TRUE(i->HorsEtablissement);
    EXPECT_EQ(i->Couleur, 0x123456);
    EXPECT_EQ(t.GetArticleExistant(divers)->OrigineCreation, OCMAE_Utilisateur);
    EXPECT_EQ(t.NombreArticles(), 2);
}

// Below 26 the exemption is the flag of a reason not counted, and once the table is read the
// receivable predefined reasons but the excluded ones are settled; the others keep what was
// read.
TEST(NetMotifAbsenceEleve, FormeAvant26EtConvertisseur) {
    const struct {
        TypeOrigineCreationMotifAbsenceEleve origine;
        bool recevable;
        bool regle;
    } cas[] = {
        {OCMAE_Expl_Infirmerie, true, true},       {OCMAE_Expl_StageEntreprise, true, true},
        {OCMAE_Expl_Divers, true, false},          {OCMAE_Expl_MaladieSansCertificat, true, false},
        {OCMAE_Expl_VisiteMedicale, false, false}, {OCMAE_Utilisateur, true, false},
    };
    TBasesEcole cible(false, {25, 0, 0, 0});
    QList<TypeNetMotifAbsenceEleveVuzAvant26_0_0> stockes;
    for (const auto &c : cas) {
        TypeNetMotifAbsenceEleveVuzAvant26_0_0 r{};
        r.Ident = uint32_t(stockes.size() + 1);
        r.OrigineCreation = c.origine;
        r.Libelle = QStringLiteral("M%1").arg(r.Ident);
        r.Recevable = c.recevable;
        r.Dispense = c.origine == OCMAE_Expl_Divers;
        stockes.append(r);
    }
    EXPECT_EQ(cible.Lire(FichierAncien(QStringLiteral("MOTIFABSENCEELEVE"), stockes)).toStdString(),
              "");
    const TXiMotifAbsenceEleve &t = *cible.Base->XiMotifAbsenceEleve;
    for (const auto &c : cas) {
        const TMotAbs *m = nullptr;
        for (const uint32_t n : t.TousLesNumeros())
            if (t.GetArticleExistant(n)->OrigineCreation == c.origine &&
                t.GetArticleExistant(n)->Libelle.startsWith(u'M'))
                m = t.GetArticleExistant(n);
        ASSERT_NE(m, nullptr) << int(c.origine);
        EXPECT_EQ(m->RegleAdministrativement, c.regle) << int(c.origine);
        EXPECT_EQ(m->NePasComptabiliserBulletin, c.origine == OCMAE_Expl_Divers);
    }
}

// A letter template the base lacks reads as none, with one translation error.
TEST(NetMotifAbsenceEleve, ReferenceManquante) {
    TBasesEcole cible(false);
    TypeNetMotifAbsenceEleve r{};
    r.Ident = 1;
    r.Libelle = QStringLiteral("Grève");
    r.IdentSMSType = 777;
    const QString erreurs = cible.Lire(
        FichierAncien<TypeNetMotifAbsenceEleve>(QStringLiteral("MOTIFABSENCEELEVE"), {r}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("IDENT = 777"))) << erreurs.toStdString();
    const uint32_t n = PremierTel(*cible.Base->XiMotifAbsenceEleve, [](const TMotAbs &A) {
        return A.Libelle == QStringLiteral("Grève");
    });
    ASSERT_NE(n, 0u);
    EXPECT_EQ(cible.Base->XiMotifAbsenceEleve->GetArticleExistant(n)->NumeroSMSType, 0u);
}
