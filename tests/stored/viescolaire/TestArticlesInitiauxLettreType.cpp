#include "stored/NetBaseEcoleEssai.h"
#include "stored/viescolaire/RacinesLettresEssai.h"

#include "stored/contrats/DuplicationLettreType.h"
#include "stored/socle/PremierDOrigine.h"
#include "stored/viescolaire/ArticlesInitiauxLettreType.h"

#include "school/etablissement/FichierExterne.h"
#include "school/types/FichierExterne.h"
#include "school/viescolaire/LettreType.h"

#include "data/verification/ErreursVerification.h"

#include "core/conteneurs/AssociationCardinalObjet.h"
#include "core/crypto/Hachage.h"
#include "core/objets/ObjetInterfacable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The default letter templates of a base made without the test fixture: each ensured by its
// origin, brought to its defaults, and given its shipped document, copied from the root of the
// templates' kind (else of kind 11) into the base's external files; a document in neither root
// is reported and its template left as it is.

namespace {

// The duplication as the template service makes it: the row under another label.
class TDuplicationEssai : public TObjetInterfacable, public IDuplicationLettreType {
    TAV_INTERFACES(TDuplicationEssai, TObjetInterfacable, IDuplicationLettreType)
public:
    explicit TDuplicationEssai(TXiLettreType &ALettres)
        : TObjetInterfacable(true), FLettres(ALettres) {}
    uint32_t Dupliquer(uint32_t ANumero) override {
        TypeLettreTypeCP copie = *FLettres.Get(ANumero);
        copie.Ident = 0;
        copie.Libelle += QStringLiteral(" (copie)");
        return FLettres.Creer(copie);
    }

private:
    TXiLettreType &FLettres;
};

struct TLettres {
    QTemporaryDir Dossier;
    TBasesEcole B{false};
    TXiLettreType &Lettres = *B.Base->XiLettreType;
    TXiFichierExterne &Fichiers = *B.Base->XiFichierExterne;

    TLettres() {
        RetirerFichiersExternes(B);
        Fichiers.SetInstanciateurConfiguration(TPtr<IInstanciateurConfigurationFichierExterne>(
            Creer<TInstanciateurLettresEssai>(Dossier.path()).get()));
        QDir().mkpath(Racine(TXiLettreType::GenreFichierLettreType));
        QDir().mkpath(Racine(TXiLettreType::GenreFichierLettreTypeSecondaire));
    }
    QString Racine(uint32_t AGenre) const {
        return QDir(Dossier.path()).filePath(QString::number(AGenre));
    }
    static void Ecrire(const QString &AChemin, const QByteArray &AContenu) {
        QFile f(AChemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(AContenu);
    }
    static QByteArray Lire(const QString &AChemin) {
        QFile f(AChemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The manager of AProduit, run once; its errors.
    QString Assurer(TypeProduitOrlek AProduit = PKV_TAV, bool AVerificationSeule = false) {
        const TPtr<TGestionnaireArticlesInitiauxLettreType> g =
            Creer<TGestionnaireArticlesInitiauxLettreType>(B.Base.get(), AProduit);
        g->CreerArticlesInitiaux(AVerificationSeule);
        return TexteErreur(g->PrendreErreurs());
    }
    uint32_t DOrigine(TypeOrigineCreationLettreType AOrigine) const {
        return PremierTel(Lettres, [&](const TypeLettreTypeCP &A) {
            return A.OrigineCreation_ == int32_t(AOrigine);
        });
    }
    QString CopieDe(uint32_t ALettre) const {
        return Fichiers.CheminPhysique(Lettres.NumeroFichierExterneLettreType(ALettre), false);
    }
};

} // namespace

// A program of the timetable product gets the first group only, each template with its
// document copied; the second template of a recipient, category and program is not proposed
// by default; the documents in neither root are reported; a second run makes nothing new.
TEST(ArticlesInitiauxLettreType, NouvelleBase) {
    TLettres l;
    const QString racine2 = l.Racine(TXiLettreType::GenreFichierLettreType);
    TLettres::Ecrire(racine2 + QStringLiteral("/TAV_ELEVE_CERTIF.COU"), "certificat");
    TLettres::Ecrire(racine2 + QStringLiteral("/ABS_ENV.COU"), "absence");
    // Only the second root holds this one.
    TLettres::Ecrire(l.Racine(TXiLettreType::GenreFichierLettreTypeSecondaire) +
                         QStringLiteral("/TAV_ELEVE_CERTIF_DUO.COU"),
                     "certificat x2 😀");
    const QString erreurs = l.Assurer(PKV_TAV);
    EXPECT_EQ(erreurs.count(QStringLiteral("de la lettre type introuvable")), 10)
        << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("LETTRETYPE"))) << erreurs.toStdString();
    EXPECT_TRUE(
        erreurs.contains(QStringLiteral("Document PROF_REMP.COU de la lettre type introuvable")));
    ASSERT_EQ(l.Lettres.NombreArticles(), 2) << erreurs.toStdString();

    const uint32_t simple = l.DOrigine(OCLT_Pre_EleveCertifVuzSimpleTAV);
    const uint32_t double_ = l.DOrigine(OCLT_Pre_EleveCertifVuzDoubleTAV);
    ASSERT_NE(simple, 0u);
    ASSERT_NE(double_, 0u);
    EXPECT_EQ(l.DOrigine(OCLT_Pre_RespAbsenceEleve1erEnvoi), 0u);
    const TypeLettreTypeCP &s = *l.Lettres.Get(simple);
    EXPECT_EQ(s.Libelle, QStringLiteral("Certificat de scolarité"));
    EXPECT_EQ(s.GenreDestinataire_, GI_Eleve);
    EXPECT_EQ(s.GenreCible_, GI_Eleve);
    EXPECT_EQ(s.Categorie_, CM_Divers);
    EXPECT_TRUE(s.ProduitsUtilisateurs.Contient(PKV_TAV));
    EXPECT_FALSE(s.ProduitsUtilisateurs.Contient(PKV_DORVANE));
    EXPECT_EQ(s.OptionsVisibilite_, (1u << OVM_Eleves) | (1u << OVM_VS));
    EXPECT_TRUE(s.FichierPresent);
    EXPECT_TRUE(s.ProposeeParDefaut);
    EXPECT_FALSE(l.Lettres.Get(double_)->ProposeeParDefaut);
    EXPECT_TRUE(l.Lettres.EstLettreTypeReservee(simple));
    EXPECT_TRUE(l.Lettres.EstLettreTypeReservee(double_));
    // The copies lie in the base's folder of the templates' kind, the rows describe them.
    EXPECT_EQ(l.CopieDe(double_), racine2 + QStringLiteral("/Base/TAV_ELEVE_CERTIF_DUO.COU"));
    EXPECT_EQ(TLettres::Lire(l.CopieDe(double_)), QByteArray("certificat x2 😀"));
    EXPECT_TRUE(l.Fichiers.FichierPhysiqueValide(l.Lettres.NumeroFichierExterneLettreType(simple)));

    EXPECT_EQ(l.Assurer(PKV_TAV).count(QStringLiteral("introuvable")), 10);
    EXPECT_EQ(l.Lettres.NombreArticles(), 2);
    EXPECT_EQ(l.Fichiers.NombreArticles(), 2);

    // The management products get the second group too; only checking, nothing is made.
    l.Assurer(PKV_DORVANE, true);
    EXPECT_EQ(l.DOrigine(OCLT_Pre_RespAbsenceEleve1erEnvoi), 0u);
    l.Assurer(PKV_DORVANE);
    EXPECT_NE(l.DOrigine(OCLT_Pre_RespAbsenceEleve1erEnvoi), 0u);
    EXPECT_EQ(l.Lettres.NombreArticles(), 3);
    EXPECT_EQ(TGestionnaireArticlesInitiauxLettreType::LettresTypesParDefaut().size(), 58u);
}

// Without any root nothing is looked for and nothing reported; a template of its origin is
// still brought to its defaults; a document edited on disk gets the shipped one back.
TEST(ArticlesInitiauxLettreType, ValeursEtDocumentsRetablis) {
    TLettres l;
    const QString racine2 = l.Racine(TXiLettreType::GenreFichierLettreType);
    TLettres::Ecrire(racine2 + QStringLiteral("/PROF_REMP.COU"), "remplacement");
    l.Assurer(PKV_TAV);
    const uint32_t remp = l.DOrigine(OCLT_Pre_ProfRemplacement);
    ASSERT_NE(remp, 0u);
    TypeLettreTypeCP r = *l.Lettres.Get(remp);
    r.Libelle = QStringLiteral("Ma lettre");
    r.Categorie_ = CM_Divers;
    l.Lettres.Modifier(remp, r);
    TLettres::Ecrire(l.CopieDe(remp), "modifiée");
    l.Assurer(PKV_TAV);
    EXPECT_EQ(l.Lettres.Get(remp)->Libelle, QStringLiteral("Lettre de remplacement"));
    EXPECT_EQ(l.Lettres.Get(remp)->Categorie_, CM_Remplacement);
    EXPECT_EQ(TLettres::Lire(l.CopieDe(remp)), QByteArray("remplacement"));

    // The shipped document gone from both roots: the record still comes back, the file stays.
    ASSERT_TRUE(QFile::remove(racine2 + QStringLiteral("/PROF_REMP.COU")));
    r = *l.Lettres.Get(remp);
    r.Libelle = QStringLiteral("Ma lettre");
    l.Lettres.Modifier(remp, r);
    TLettres::Ecrire(l.CopieDe(remp), "modifiée");
    const QString erreurs = l.Assurer(PKV_TAV);
    EXPECT_TRUE(
        erreurs.contains(QStringLiteral("Document PROF_REMP.COU de la lettre type introuvable")))
        << erreurs.toStdString();
    EXPECT_EQ(l.Lettres.Get(remp)->Libelle, QStringLiteral("Lettre de remplacement"));
    EXPECT_EQ(TLettres::Lire(l.CopieDe(remp)), QByteArray("modifiée"));

    TBasesEcole nue(false);
    RetirerFichiersExternes(nue);
    const TPtr<TGestionnaireArticlesInitiauxLettreType> g =
        Creer<TGestionnaireArticlesInitiauxLettreType>(nue.Base.get(), PKV_DIZUDO);
    g->CreerArticlesInitiaux(false);
    EXPECT_EQ(TexteErreur(g->PrendreErreurs()).toStdString(), "");
    EXPECT_EQ(nue.Base->XiLettreType->NombreArticles(), 0);
}

// A user's template of the default label, recipient and program, its document intact, is kept
// as a copy and the original becomes the default template; without the duplication it is left
// the user's, and reported.
TEST(ArticlesInitiauxLettreType, ModeleDeLUtilisateur) {
    for (const bool avec : {false, true}) {
        SCOPED_TRACE(avec);
        TLettres l;
        const QString racine2 = l.Racine(TXiLettreType::GenreFichierLettreType);
        TLettres::Ecrire(racine2 + QStringLiteral("/PROF_REMP.COU"), "remplacement");
        QDir().mkpath(racine2 + QStringLiteral("/Base"));
        TLettres::Ecrire(racine2 + QStringLiteral("/Base/mienne.COU"), "la mienne");
        TypeFichierExterne document{0, TXiLettreType::GenreFichierLettreType,
                                    QStringLiteral("mienne.COU"), 9,
                                    MD5EnTexte(HacherMD5(QByteArray("la mienne")))};
        const uint32_t fichier = l.Fichiers.Creer(document);
        TypeLettreTypeCP r;
        l.Lettres.ViderArticle(&r);
        r.Libelle = QStringLiteral("Lettre de remplacement");
        r.GenreDestinataire_ = GI_Professeur;
        r.Categorie_ = CM_Divers;
        r.ProduitsUtilisateurs.Inclure(PKV_TAV);
        r.NumeroFichierExterne = fichier;
        const uint32_t mienne = l.Lettres.Creer(r);
        if (avec)
            l.B.Base->DictionnaireExtensions().AjouterExtension(
                IDuplicationLettreType::IID, TPtr<IInterface>(static_cast<IDuplicationLettreType *>(
                                                 Creer<TDuplicationEssai>(l.Lettres).get())));
        const QString erreurs = l.Assurer(PKV_TAV);
        if (!avec) {
            EXPECT_TRUE(erreurs.contains(QStringLiteral("Service IDuplicationLettreType absent")))
                << erreurs.toStdString();
            EXPECT_EQ(l.Lettres.Get(mienne)->OrigineCreation_, OCLT_Utilisateur);
            EXPECT_EQ(l.DOrigine(OCLT_Pre_ProfRemplacement), 0u);
            continue;
        }
        EXPECT_EQ(l.DOrigine(OCLT_Pre_ProfRemplacement), mienne) << erreurs.toStdString();
        EXPECT_EQ(l.Lettres.Get(mienne)->Categorie_, CM_Remplacement);
        const uint32_t copie = l.Lettres.NumeroDeLibelleGenreProduits(
            QStringLiteral("Lettre de remplacement (copie)"), GI_Professeur,
            l.Lettres.Get(mienne)->ProduitsUtilisateurs);
        ASSERT_NE(copie, 0u);
        EXPECT_EQ(l.Lettres.Get(copie)->OrigineCreation_, OCLT_Utilisateur);
        // The template's document bears another name: it takes the shipped one's name.
        EXPECT_EQ(l.Fichiers.GetNomFichier(l.Lettres.NumeroFichierExterneLettreType(mienne)),
                  QStringLiteral("PROF_REMP.COU"));
    }
}
