#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetSMSType.h"
#include "stored/viescolaire/NetSymptomeMedical.h"

#include "school/viescolaire/SMSType.h"
#include "school/viescolaire/SymptomeMedical.h"

#include <gtest/gtest.h>

namespace {

QStringList Modeles(const TXiSMSType &ATypes) {
    QStringList l;
    for (const uint32_t n : ATypes) {
        const TypeSMSTypeCP *t = ATypes.Get(n);
        l << QStringLiteral("%1 %2").arg(t->OrigineCreation_).arg(t->Libelle);
    }
    return l;
}

uint32_t ModeleDOrigine(const TXiSMSType &ATypes, TypeOrigineCreationSMSType AOrigine) {
    for (const uint32_t n : ATypes)
        if (ATypes.Get(n)->OrigineCreation_ == int32_t(AOrigine)) return n;
    return 0;
}

QStringList Symptomes(const TXiSymptomeMedical &ASymptomes) {
    QStringList l;
    for (const uint32_t n : ASymptomes) {
        const TypeSymptomeMedical *s = ASymptomes.Get(n);
        l << QStringLiteral("%1 %2").arg(int(s->OrigineCreation)).arg(s->Libelle);
    }
    return l;
}

} // namespace

TEST(NetSMSType, AllerRetour) {
    TBasesEcole b;
    TypeSMSTypeCP t = b.Base->XiSMSType->Defaut();
    t.GenreDestinataire_ = GI_Responsable;
    t.Categorie_ = CM_Absence;
    t.Libelle = QStringLiteral("Absence du jour 😀");
    t.Texte = QStringLiteral("«PrenomEle» est absent(e).");
    t.ProduitsUtilisateurs = TypeProduitsMessage{PKV_TAV, PKV_DORVANE};
    t.OptionsVisibilite_ = 0x24;
    b.Base->XiSMSType->Creer(t);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    EXPECT_EQ(TBasesEcole(false, {19, 0, 0, 0}, PKV_DIZUDO).Net->Table(QStringLiteral("SMSTYPE")),
              nullptr);
}

// The timetable product's four templates beside the fixture's, the first of each kind offered
// by default; a second pass makes nothing. A table read empty also gets the back-to-school
// one. The school-management product adds its own.
TEST(NetSMSType, ArticlesInitiaux) {
    TBasesEcole b;
    TXiSMSType &types = *b.Base->XiSMSType;
    const QStringList tav{QStringLiteral("1 Absence"),
                          QStringLiteral("24 Connexion des professeurs"),
                          QStringLiteral("25 Rencontre"), QStringLiteral("26 Rencontre"),
                          QStringLiteral("27 Remplacements")};
    EXPECT_EQ(Modeles(types), tav);
    const uint32_t rencontre = ModeleDOrigine(types, OCSMST_Pre_ProfRencontre);
    EXPECT_TRUE(types.Get(rencontre)->ProposeParDefaut);
    EXPECT_TRUE(types.EstSMSTypeReserve(rencontre));
    b.Base->TraiterArticlesInitiaux(nullptr, false);
    EXPECT_EQ(Modeles(types), tav);

    TBasesEcole vide(false);
    EXPECT_EQ(
        vide.Lire(FichierAncien<TypeNetSMSTypeCP>(QStringLiteral("SMSTYPE"), {})).toStdString(),
        "");
    const TXiSMSType &lus = *vide.Base->XiSMSType;
    EXPECT_EQ(Modeles(lus),
              (QStringList{QStringLiteral("24 Connexion des professeurs"),
                           QStringLiteral("25 Rencontre"), QStringLiteral("26 Rencontre"),
                           QStringLiteral("27 Remplacements"), QStringLiteral("5 Bonne rentrée")}));
    EXPECT_FALSE(lus.EstSMSTypeReserve(ModeleDOrigine(lus, OCSMST_Expl_ProfBonneRentree)));

    b.Base->Information->FProduit = PKV_DORVANE;
    b.Base->TraiterArticlesInitiaux(nullptr, false);
    // The fixture's absence template is the school-management product's first.
    EXPECT_EQ(types.NombreArticles(), 5 + 20);
    EXPECT_NE(ModeleDOrigine(types, OCSMST_Pre_MdsMotDePasse), 0u);
    EXPECT_EQ(ModeleDOrigine(types, OCSMST_Pre_RespAlerteEleve), 0u);
}

// A user's template holding the predefined label is moved aside; the predefined one takes its
// label back. Only checking, nothing changes.
TEST(NetSMSType, LibelleRendu) {
    TBasesEcole b;
    TXiSMSType &types = *b.Base->XiSMSType;
    const uint32_t predefini = ModeleDOrigine(types, OCSMST_Pre_ProfRencontre);
    TypeSMSTypeCP p = *types.Get(predefini);
    p.Libelle = QStringLiteral("Réunion");
    types.Modifier(predefini, p);
    TypeSMSTypeCP u = p;
    u.Ident = 0;
    u.OrigineCreation_ = OCSMST_Utilisateur;
    u.Libelle = QStringLiteral("Rencontre");
    const uint32_t utilisateur = types.Creer(u);

    b.Base->TraiterArticlesInitiaux(nullptr, true);
    EXPECT_EQ(types.LibelleSMSType(predefini), QStringLiteral("Réunion"));
    b.Base->TraiterArticlesInitiaux(nullptr, false);
    EXPECT_EQ(types.LibelleSMSType(predefini), QStringLiteral("Rencontre"));
    EXPECT_EQ(types.LibelleSMSType(utilisateur), QStringLiteral("Rencontre_1"));
}

// The seven symptoms once; a user's row of a predefined label is given its origin.
TEST(NetSymptomeMedical, ArticlesInitiaux) {
    TBasesEcole b;
    const QStringList attendus{QStringLiteral("1 Brûlure"),      QStringLiteral("2 Coupure"),
                               QStringLiteral("3 Fièvre"),       QStringLiteral("4 Foulure"),
                               QStringLiteral("5 Maux de tête"), QStringLiteral("6 Maux de ventre"),
                               QStringLiteral("7 Membre cassé")};
    EXPECT_EQ(Symptomes(*b.Base->XiSymptomeMedical), attendus);
    b.Base->XiSymptomeMedical->Creer(
        TypeSymptomeMedical{0, OCSM_Utilisateur, QStringLiteral("Nausée 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    TBasesEcole cible(false);
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetSymptomeMedical>(
                      QStringLiteral("SYMPTOMEMEDICAL"),
                      {TypeNetSymptomeMedical{3, OCSM_Utilisateur, QStringLiteral("Fièvre")}}))
                  .toStdString(),
              "");
    const QStringList lus = Symptomes(*cible.Base->XiSymptomeMedical);
    EXPECT_EQ(lus.size(), 7);
    EXPECT_TRUE(lus.contains(QStringLiteral("3 Fièvre")));
}
