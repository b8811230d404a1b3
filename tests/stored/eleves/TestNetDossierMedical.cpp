#include "stored/NetBaseEcoleEssai.h"

#include "stored/contrats/ConvertisseurProjetIndividuelAvant27.h"
#include "stored/eleves/NetDossierMedical.h"

#include "school/cours/Matiere.h"
#include "school/eleves/DossierMedical.h"
#include "school/suivi/ProjetIndividuel.h"

#include "core/objets/ObjetInterfacable.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

// The individual-project converter as its provider would make it: it keeps the medical files
// it is handed.
class TConvertisseurDossiersEssai : public TObjetInterfacable,
                                    public IConvertisseurProjetIndividuelAvant27 {
    TAV_INTERFACES(TConvertisseurDossiersEssai, TObjetInterfacable,
                   IConvertisseurProjetIndividuelAvant27)
public:
    TConvertisseurDossiersEssai() : TObjetInterfacable(true) {}
    void AjouterRelationDocJoint(uint32_t, uint32_t) override {}
    void AjouterRelationDossierInfoMedical(uint32_t, uint32_t) override {}
    void AjouterDossierMedical(const TDossierMedicalAvant27 &ADossier) override {
        Dossiers.append(ADossier);
    }
    QList<TDossierMedicalAvant27> Dossiers;
};

TPtr<TConvertisseurDossiersEssai> InscrireConvertisseurDossiers(const TBasesEcole &AB) {
    const TPtr<TConvertisseurDossiersEssai> c = Creer<TConvertisseurDossiersEssai>();
    AB.Net->Convertisseurs()->AjouterConvertisseur(QStringLiteral("C_Cvt_ProjetIndividuelAvant27"),
                                                   TPtr<IInterface>(c->CommeInterface()));
    return c;
}

// The projects are not stored: a base of that version holds them as the file's other
// tables left them.
uint32_t ProjetDossierMedical(const TBasesEcole &AB) {
    TypeProjetIndividuel p{};
    p.Ident = 40;
    p.Libelle = QStringLiteral("PAI");
    p.OrigineCreation = OCPrI_PAI;
    return AB.Base->XiProjetIndividuel->CreerArticle(&p);
}

const QString KTagDossierMedical = QStringLiteral("DOSSIERMEDICAL");
const QString KMedecinDossier = QStringLiteral("Docteur Quérard");

TypeDossierMedical DossierMedicalEssai() {
    TypeDossierMedical d{};
    d.NomMedecin = KMedecinDossier;
    d.TelephoneFixeMedecin = TypeTelephone(QStringLiteral("33"), QStringLiteral("0123456789"));
    d.TelephonePortableMedecin = TypeTelephone(QStringLiteral("262"), QStringLiteral("0692123456"));
    d.HospitatlisationAutorise = true;
    d.Commentaire = QStringLiteral("Asthme 😀");
    d.CommentaireParent = QStringLiteral("Ventoline");
    d.Confidentiel = true;
    return d;
}

} // namespace

// Every field travels, and the element holds no clear text of the file.
TEST(NetDossierMedical, AllerRetourChiffre) {
    TBasesEcole b;
    b.Base->XiDossierMedical->Creer(DossierMedicalEssai());
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    const QByteArray element = TableDeSection(b.Ecrire(), KTagDossierMedical);
    ASSERT_FALSE(element.isEmpty());
    for (const QString &clair : {KMedecinDossier, QStringLiteral("Ventoline")})
        EXPECT_FALSE(element.contains(clair.toUtf8())) << clair.toStdString();
}

// A base of 26 reads its files in clear; the project a file names goes to the converter with
// the file's identifier. A project 0 hands nothing without a word; one that is gone hands
// nothing and is reported.
TEST(NetDossierMedical, FormeAvant27) {
    TBasesEcole cible(false, {26, 0, 0, 0});
    const uint32_t projet = ProjetDossierMedical(cible);
    const TPtr<TConvertisseurDossiersEssai> c = InscrireConvertisseurDossiers(cible);
    TypeNetDossierMedicalAvant27 r{};
    r.Ident = 7;
    r.NomMedecin = KMedecinDossier;
    r.TelephoneFixeMedecin = TypeTelephone(QStringLiteral("33"), QStringLiteral("0123456789"));
    r.Commentaire = QStringLiteral("Asthme");
    r.IdentProjetIndividuel = 40;
    r.ConsultableParEquipePedagogique = true;
    r.Confidentiel = true;
    TypeNetDossierMedicalAvant27 sansProjet = r;
    sansProjet.Ident = 8;
    sansProjet.IdentProjetIndividuel = 0;
    // Through the reading base's own form: in clear at 26.
    const QByteArray fichier =
        FichierAncien<TypeNetDossierMedicalAvant27>(cible, KTagDossierMedical, {r, sansProjet});
    EXPECT_TRUE(fichier.contains(KMedecinDossier.toUtf8()));
    EXPECT_EQ(cible.Lire(fichier).toStdString(), "");
    ASSERT_EQ(c->Dossiers.size(), 1);
    EXPECT_EQ(c->Dossiers[0].Ident, 7u);
    EXPECT_EQ(c->Dossiers[0].NumeroProjetIndividuel, projet);
    EXPECT_TRUE(c->Dossiers[0].ConsultableParEquipePedagogique);
    const uint32_t n = cible.Base->XiDossierMedical->NumeroDeIdent(7);
    ASSERT_NE(n, 0u);
    const TypeDossierMedical *d = cible.Base->XiDossierMedical->GetArticleExistant(n);
    EXPECT_EQ(d->NomMedecin, KMedecinDossier);
    EXPECT_EQ(d->TelephoneFixeMedecin.Numero(), QStringLiteral("0123456789"));
    EXPECT_TRUE(d->Confidentiel);
    EXPECT_NE(cible.Base->XiDossierMedical->NumeroDeIdent(8), 0u);

    TBasesEcole perdu(false, {26, 0, 0, 0});
    const TPtr<TConvertisseurDossiersEssai> c2 = InscrireConvertisseurDossiers(perdu);
    r.IdentProjetIndividuel = 999;
    const QString erreurs =
        perdu.Lire(FichierAncien<TypeNetDossierMedicalAvant27>(KTagDossierMedical, {r}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiProjetIndividuel"))) << erreurs.toStdString();
    EXPECT_TRUE(c2->Dossiers.isEmpty());
    EXPECT_NE(perdu.Base->XiDossierMedical->NumeroDeIdent(7), 0u);
}

// Below 26 the one doctor's telephone is the fixed one, digits only; the mobile is empty. A
// project named without the converter is reported as not taken over.
TEST(NetDossierMedical, FormeAvant26) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    ProjetDossierMedical(cible);
    TypeNetDossierMedicalVuzAvant26 r{};
    r.Ident = 5;
    r.NomMedecin = KMedecinDossier;
    r.TelephoneMedecin = QStringLiteral("01.23.45-67 89");
    r.IdentProjetIndividuel = 40;
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetDossierMedicalVuzAvant26>(KTagDossierMedical, {r}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("C_Cvt_ProjetIndividuelAvant27")))
        << erreurs.toStdString();
    const uint32_t n = cible.Base->XiDossierMedical->NumeroDeIdent(5);
    ASSERT_NE(n, 0u);
    const TypeDossierMedical *d = cible.Base->XiDossierMedical->GetArticleExistant(n);
    EXPECT_EQ(d->TelephoneFixeMedecin.Numero(), QStringLiteral("0123456789"));
    EXPECT_EQ(d->TelephoneFixeMedecin.Indicatif(), QString());
    EXPECT_EQ(d->TelephonePortableMedecin.Numero(), QString());
    EXPECT_EQ(d->TelephonePortableMedecin.Indicatif(), QString());
}

// A damaged medical-file element is refused under its tag; the other tables read whole.
TEST(NetDossierMedical, ElementEndommage) {
    TBasesEcole b;
    b.Base->XiDossierMedical->Creer(DossierMedicalEssai());
    const QByteArray section = b.Ecrire();
    const QByteArray table =
        OctetsU32(9) + OctetsU32(1) + QByteArray("ArTi", 4) + OctetsU32(15) + QByteArray(15, 'x');
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(RemplacerTable(section, KTagDossierMedical, table));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("DOSSIERMEDICAL"))) << erreurs.toStdString();
    EXPECT_EQ(cible.Base->XiDossierMedical->NombreArticles(), 0);
    EXPECT_EQ(cible.Base->XiMatiere->NombreArticles(), b.Base->XiMatiere->NombreArticles());
}
