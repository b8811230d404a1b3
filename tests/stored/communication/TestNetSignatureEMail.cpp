#include "stored/NetBaseEcoleEssai.h"

#include "stored/communication/NetSignatureEMail.h"

#include "school/communication/SignatureEMail.h"
#include "school/etablissement/FichierExterne.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

const QString KTagSignatureEMail = QStringLiteral("SIGNATUREEMAIL");

// An external file, a staff member and a user's copy, made in the same order in every base.
struct TAppuisSignatureEMail {
    uint32_t Fichier, Personnel, Copie;
};

TAppuisSignatureEMail AppuisSignatureEMail(TBaseEcoleEssai &ABase) {
    TAppuisSignatureEMail a{};
    a.Fichier = ABase.XiFichierExterne->Creer(
        TypeFichierExterne{0, 1, QStringLiteral("signatures\\logo.png"), 10, QStringLiteral("ab")});
    TypePersonnel p;
    ABase.XiPersonnel->ValeursParDefautDe(p);
    p.Nom = QStringLiteral("Lefèvre");
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = ABase.CreerAuthentifiant(p.Nom);
    a.Personnel = ABase.XiPersonnel->Creer(p);
    a.Copie = ABase.XiCopieUtilisateur->Creer(
        TypeCopieUtilisateur{0, QStringLiteral("Petit"), QStringLiteral("Anne"), 0, 0});
    return a;
}

TypeSignatureEMailCP SignatureEMail(TypeGenreIndividuAuteur AGenre, uint32_t AProprietaire,
                                    const QString &ALibelle) {
    TypeSignatureEMailCP s{};
    s.GenreProprietaire_ = int32_t(AGenre);
    s.NumeroProprietaire_ = AProprietaire;
    s.Libelle = ALibelle;
    s.Texte = QStringLiteral("Cordialement,\nÉlodie — CPE 😀");
    return s;
}

} // namespace

// Every owner genre with a table, one naming nobody, a file, a default and a sharing level
// travel.
TEST(NetSignatureEMail, AllerRetour) {
    TBasesEcole b;
    const TAppuisSignatureEMail a = AppuisSignatureEMail(*b.Base);
    TXiSignatureEMail &t = *b.Base->XiSignatureEMail;
    TypeSignatureEMailCP s =
        SignatureEMail(GIA_Personnel, a.Personnel, QStringLiteral("Vie scolaire"));
    s.NumeroFichierExterne = a.Fichier;
    s.EstDefaut = true;
    s.NiveauPartage = 2;
    const uint32_t partagee = t.Creer(s);
    s = SignatureEMail(GIA_Professeur, b.Base->XiProfesseur->NumeroProfesseurNonDesigne(),
                       QStringLiteral("Remplaçant"));
    s.DefautRef = partagee;
    t.Creer(s);
    t.Creer(SignatureEMail(GIA_Utilisateur, a.Copie, QStringLiteral("Accueil")));
    t.Creer(SignatureEMail(GIA_MaitreDeStage, 0, QStringLiteral("Stages")));
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      AppuisSignatureEMail(*ACible.Base);
                                      RetirerPersonnels(ACible);
                                      RetirerFichiersExternes(ACible);
                                  })
                  .toStdString(),
              "");
}

// Read from records spelt out: the owner's table follows his genre; a genre with no table
// (one of the enumeration, or a value out of it) reads as nobody, without a fault; a default
// of 0 is none, another names a signature read before.
TEST(NetSignatureEMail, ProprietaireSelonGenre) {
    TBasesEcole cible(false);
    TBaseEcoleEssai &b = *cible.Base;
    const TAppuisSignatureEMail a = AppuisSignatureEMail(b);
    RetirerPersonnels(cible);
    const uint32_t prof = b.XiProfesseur->NumeroProfesseurNonDesigne();
    const uint32_t identProf = b.XiProfesseur->IdentDeNumero(prof);
    const uint32_t identCopie = b.XiCopieUtilisateur->IdentDeNumero(a.Copie);
    const uint32_t identFichier = b.XiFichierExterne->IdentDeNumero(a.Fichier);
    const QList<TypeNetSignatureEMailCP> lignes{
        {11, GIA_Professeur, identProf, QStringLiteral("A"), QStringLiteral("a"), identFichier,
         true, 0, 1},
        {12, GIA_MaitreDeStage, 55, QStringLiteral("B"), QStringLiteral("b"), 0, false, 11, 0},
        {13, 300, identProf, QStringLiteral("C"), QStringLiteral("c"), 0, false, 0, 0},
        {14, GIA_Utilisateur, identCopie, QStringLiteral("D"), QStringLiteral("d"), 0, false, 0,
         0}};
    EXPECT_EQ(cible.Lire(FichierAncien<TypeNetSignatureEMailCP>(KTagSignatureEMail, lignes))
                  .toStdString(),
              "");
    const TXiSignatureEMail &t = *b.XiSignatureEMail;
    const TCardinalDynArray n = t.TousLesNumeros();
    ASSERT_EQ(n.size(), 4);
    const struct {
        int32_t genre;
        uint32_t proprietaire, fichier, defaut;
    } attendus[] = {{GIA_Professeur, prof, a.Fichier, 0},
                    {GIA_MaitreDeStage, 0, 0, n[0]},
                    {300, 0, 0, 0},
                    {GIA_Utilisateur, a.Copie, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        const TypeSignatureEMailCP *s = t.GetArticleExistant(n[i]);
        EXPECT_EQ(s->Ident, lignes[i].Ident);
        EXPECT_EQ(s->GenreProprietaire_, attendus[i].genre) << i;
        EXPECT_EQ(s->NumeroProprietaire_, attendus[i].proprietaire) << i;
        EXPECT_EQ(s->NumeroFichierExterne, attendus[i].fichier) << i;
        EXPECT_EQ(s->DefautRef, attendus[i].defaut) << i;
        EXPECT_EQ(s->Libelle, lignes[i].Libelle);
        EXPECT_EQ(s->Texte, lignes[i].Texte);
        EXPECT_EQ(s->EstDefaut, lignes[i].EstDefaut);
        EXPECT_EQ(s->NiveauPartage, lignes[i].NiveauPartage);
    }
}

// An owner or a default that the base does not hold is reported; the row is still read.
TEST(NetSignatureEMail, ReferenceInconnue) {
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetSignatureEMailCP>(
        KTagSignatureEMail, {{5, GIA_Professeur, 999999, QStringLiteral("A"), {}, 0, false, 0, 0},
                             {6, GIA_Personnel, 0, QStringLiteral("B"), {}, 0, false, 77777, 0}}));
    EXPECT_NE(erreurs.indexOf(QStringLiteral("999999")), -1) << erreurs.toStdString();
    EXPECT_NE(erreurs.indexOf(QStringLiteral("77777")), -1) << erreurs.toStdString();
    EXPECT_EQ(cible.Base->XiSignatureEMail->NombreArticles(), 2);
}

TEST(NetSignatureEMail, VersionsSelonProduit) {
    EXPECT_EQ(CasStockageFaux(KTagSignatureEMail, {{PKV_TAV, {26, 0, 0, 0}, false},
                                                   {PKV_TAV, {27, 0, 0, 0}, true},
                                                   {PKV_DIZUDO, {26, 9, 0, 0}, false},
                                                   {PKV_DIZUDO, {27, 0, 0, 0}, true},
                                                   {PKV_DORVANE, {27, 0, 0, 0}, true}}),
              "");
}
