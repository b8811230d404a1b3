#include "stored/IdentifiantsPartenairesLus.h"
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetMatiere.h"

#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"

#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

namespace {

TypeMatiere Matiere(TBaseEcoleEssai &ABase, const QString &ACode, const QString &ALibelle) {
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.OrigineCreation = OCMa_Util_Permanence;
    m.Code = ACode;
    m.Libelle = ALibelle;
    m.LibelleLong = ALibelle + QStringLiteral(" (long) 😀");
    m.CouleurMatiere = 0x123456;
    m.EffectifParGroupe = 17;
    m.EstSpecialite = true;
    m.EstLVE = true;
    m.AP = true;
    m.NumeroMetaMatiere = 0;
    m.NumeroDiscipline = 0;
    m.NumeroThematiqueEPI = 0;
    return m;
}

TypeNetMatiereAvant27 Ancienne(uint32_t AIdent, const QString &ALibelle,
                               const QString &APartenaire) {
    TypeNetMatiereAvant27 m{};
    m.Ident = AIdent;
    m.OrigineCreation = OCMa_Utilisateur;
    m.Code = QStringLiteral("C%1").arg(AIdent);
    m.Libelle = ALibelle;
    m.CouleurMatiere = 0x00FF00;
    m.EffectifParGroupe = 12;
    m.IDPartenaire = APartenaire;
    m.EstLVE = true;
    return m;
}

const TypeMatiere *DeLibelle(const TBasesEcole &AB, const QString &ALibelle) {
    const TCardinalDynArray n = AB.Base->XiMatiere->MatieresDeLibelle(ALibelle, false);
    return n.isEmpty() ? nullptr : AB.Base->XiMatiere->GetArticleExistant(n.first());
}

} // namespace

// The record's bytes in the field order: the origin one byte, the booleans one byte each.
TEST(NetMatiere, OctetsDeLEnregistrement) {
    const TypeNetMatiere m{7,
                           OCMa_Util_Religion,
                           QStringLiteral("RE"),
                           QStringLiteral("Rel"),
                           QStringLiteral("Religion"),
                           0x00C0FFEE,
                           25,
                           3,
                           4,
                           true,
                           false,
                           true,
                           9};
    const QByteArray attendu =
        OctetsU32(7) + QByteArray(1, char(OCMa_Util_Religion)) +
        OctetsChaine(QStringLiteral("RE")) + OctetsChaine(QStringLiteral("Rel")) +
        OctetsChaine(QStringLiteral("Religion")) + OctetsU32(0x00C0FFEE) + OctetsU32(25) +
        OctetsU32(3) + OctetsU32(4) + QByteArray("\x01\x00\x01", 3) + OctetsU32(9);
    EXPECT_EQ(OctetsEnregistrement(m).toHex().toStdString(), attendu.toHex().toStdString());
}

TEST(NetMatiere, AllerRetour) {
    TBasesEcole b;
    b.Base->XiMatiere->Creer(Matiere(*b.Base, QStringLiteral("MA"), QStringLiteral("Maths")));
    TypeMatiere francais = Matiere(*b.Base, QStringLiteral("FR"), QStringLiteral("Français"));
    francais.OrigineCreation = OCMa_Utilisateur;
    francais.EstLVE = false;
    b.Base->XiMatiere->Creer(francais);
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// The empty subject: found by origin, else by its empty label (given the origin), else
// made; only checking makes nothing and leaves the number 0; a second run makes nothing.
TEST(NetMatiere, MatiereVide) {
    TBasesEcole b(false);
    TXiMatiere &t = *b.Base->XiMatiere;
    b.Base->TraiterArticlesInitiaux(TXiMatiere::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    EXPECT_EQ(t.NumeroMatiereVide(), 0u);
    b.Base->TraiterArticlesInitiaux(TXiMatiere::ClassType(), false);
    ASSERT_EQ(t.NombreArticles(), 1);
    EXPECT_NE(t.NumeroMatiereVide(), 0u);
    EXPECT_EQ(t.GetArticleExistant(t.NumeroMatiereVide())->OrigineCreation, OCMa_Vide);
    EXPECT_EQ(t.GetArticleExistant(t.NumeroMatiereVide())->CouleurMatiere, 0xC0C0C0);
    b.Base->TraiterArticlesInitiaux(TXiMatiere::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 1);

    TBasesEcole u(false);
    TypeMatiere m = Matiere(*u.Base, QString(), QString());
    m.OrigineCreation = OCMa_Utilisateur;
    const uint32_t n = u.Base->XiMatiere->Creer(m);
    u.Base->TraiterArticlesInitiaux(TXiMatiere::ClassType(), false);
    EXPECT_EQ(u.Base->XiMatiere->NombreArticles(), 1);
    EXPECT_EQ(u.Base->XiMatiere->NumeroMatiereVide(), n);
    EXPECT_EQ(u.Base->XiMatiere->GetArticleExistant(n)->OrigineCreation, OCMa_Vide);
}

// A file of 26: the older layout, the help flag and the theme left at the table's defaults,
// and each partner identifier recorded under the file's partner; a file of 24 has no
// action, so its identifiers go without an error.
TEST(NetMatiere, AncienneFormeEtIdentifiantsPartenaires) {
    const QByteArray fichier = FichierAncien<TypeNetMatiereAvant27>(
        QStringLiteral("MATIERE"), {Ancienne(3, QStringLiteral("Anglais"), QStringLiteral("ANG-1")),
                                    Ancienne(4, QStringLiteral("Latin"), QString())});
    {
        TBasesEcole cible(false, {26, 0, 0, 0}, PKV_TAV, 8);
        EXPECT_EQ(cible.Lire(fichier).toStdString(), "");
        const TypeMatiere *m = DeLibelle(cible, QStringLiteral("Anglais"));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->CouleurMatiere, 0x00FF00);
        EXPECT_EQ(m->EffectifParGroupe, 12u);
        EXPECT_TRUE(m->EstLVE);
        EXPECT_FALSE(m->AP);
        const TIdentifiantsPartenairesLus ids(*cible.Base);
        EXPECT_EQ(ids.Sources, QStringList{QStringLiteral("PLURILOGIC")});
        ASSERT_EQ(ids.Identifiants.size(), 1);
        EXPECT_EQ(ids.Identifiants[0].Valeur, QStringLiteral("ANG-1"));
        EXPECT_EQ(ids.Identifiants[0].Genre, RP_Matiere);
        EXPECT_EQ(
            ids.Identifiants[0].Ressource,
            cible.Base->XiMatiere->MatieresDeLibelle(QStringLiteral("Anglais"), false).first());
    }
    TBasesEcole cible(false, {24, 0, 0, 0}, PKV_TAV, 8);
    EXPECT_EQ(cible.Lire(fichier).toStdString(), "");
    EXPECT_NE(DeLibelle(cible, QStringLiteral("Anglais")), nullptr);
    const TIdentifiantsPartenairesLus ids(*cible.Base);
    EXPECT_TRUE(ids.Sources.isEmpty());
}

// The converters by the file's version: both below 26, the second alone up to {2017, 0, 2,
// 3}, neither from {2017, 0, 2, 4}.
TEST(NetMatiere, ConvertisseursSelonLaVersion) {
    struct Cas {
        TypeVersion version;
        bool vieScolaire, langues;
    };
    const Cas cas[] = {{{24, 0, 0, 0}, true, true},
                       {{26, 0, 0, 0}, false, true},
                       {{2017, 0, 2, 3}, false, true},
                       {{2017, 0, 2, 4}, false, false}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.version.EnChaine().toStdString());
        TBasesEcole b(false, c.version);
        TDictionnaireConvertisseurs *d = b.Net->Convertisseurs();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->ContainsKey(QStringLiteral("C_Cvt_MatiereDirIzirorarAvant26")), c.vieScolaire);
        EXPECT_EQ(d->ContainsKey(QStringLiteral("C_Cvt_MatiereLVEPrimaireAvant2017_2_4")),
                  c.langues);
    }
}

// A subject of 25 labelled " vie scolaire " becomes the school-life subject.
TEST(NetMatiere, ConvertisseurVieScolaire) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    auto m = Ancienne(5, QStringLiteral(" vie scolaire "), QString());
    EXPECT_EQ(cible.Lire(FichierAncien<TypeNetMatiereAvant27>(QStringLiteral("MATIERE"), {m})),
              QString());
    TPtr<IErreur> erreurs;
    cible.Net->Convertisseurs()->TraiterPostLecture(erreurs);
    EXPECT_EQ(TexteErreur(erreurs), QString());
    const TypeMatiere *v = DeLibelle(cible, QStringLiteral("VIE SCOLAIRE"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Code, QStringLiteral("VISCO"));
    EXPECT_EQ(v->OrigineCreation, OCMa_Util_DirIzirorar);
    EXPECT_FALSE(v->EstLVE);
}

// Only "Langues vivantes" exactly, of the primary school, without a meta-subject, moves
// under the language meta-subject.
TEST(NetMatiere, ConvertisseurLanguesDuPrimaire) {
    TBasesEcole b(true, {2017, 0, 2, 3});
    TXiMetaMatiere &metas = *b.Base->XiMetaMatiere;
    const uint32_t nonDesignee = metas.NumeroDeOrigineCreation(OCMM_Util_NonDesignee);
    // The languages' family is one of the meta-subjects' manager's.
    const uint32_t langues = metas.NumeroDeOrigineCreation(OCMM_Pre_LVE);
    ASSERT_NE(langues, 0u);
    auto primaire = [&](const QString &ACode, const QString &ALibelle) {
        TypeMatiere m = Matiere(*b.Base, ACode, ALibelle);
        m.OrigineCreation = OCMa_Util_Primaire;
        m.NumeroMetaMatiere = nonDesignee;
        return b.Base->XiMatiere->Creer(m);
    };
    const uint32_t exacte = primaire(QStringLiteral("LV1"), QStringLiteral("Langues vivantes"));
    const uint32_t casse = primaire(QStringLiteral("LV2"), QStringLiteral("Langues Vivantes"));
    TPtr<IErreur> erreurs;
    b.Net->Convertisseurs()->TraiterPostLecture(erreurs);
    EXPECT_EQ(b.Base->XiMatiere->GetArticleExistant(exacte)->NumeroMetaMatiere, langues);
    EXPECT_EQ(b.Base->XiMatiere->GetArticleExistant(casse)->NumeroMetaMatiere, nonDesignee);
}
