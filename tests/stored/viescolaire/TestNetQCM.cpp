#include "stored/NetBaseEcoleEssai.h"

#include "stored/contrats/ImportQuestionnaire.h"
#include "stored/viescolaire/NetQCM.h"
#include "stored/viescolaire/NetQCMEditeur.h"

#include "school/etablissement/FichierExterne.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/QCM.h"

#include "core/crypto/Hachage.h"
#include "core/objets/ObjetInterfacable.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

const QString KTagQCM = QStringLiteral("QCM");

// The external files are not stored: made alike in every base.
uint32_t FichierQCM(TBaseEcoleEssai &ABase) {
    return ABase.XiFichierExterne->Creer(
        TypeFichierExterne{0, 16, QStringLiteral("qcm\\fractions.xml"), 10, QStringLiteral("cd")});
}

const TypeQCM *SeulQCM(const TBasesEcole &AB) {
    const TCardinalDynArray n = AB.Base->XiQCM->TousLesNumeros();
    return n.size() == 1 ? AB.Base->XiQCM->GetArticleExistant(n.first()) : nullptr;
}

// The questionnaire reader as the base would have it: a file whose text begins with
// "illisible" does not read; any other gives a questionnaire whose document is the file
// itself, as a path relative to the working folder (a base without an external-file
// configuration finds its files there), so that a changed file is no longer confirmed.
class TImportQuestionnaireEssai : public TObjetInterfacable, public IImportQuestionnaire {
    TAV_INTERFACES(TImportQuestionnaireEssai, TObjetInterfacable, IImportQuestionnaire)
public:
    explicit TImportQuestionnaireEssai(TBaseEcoleEssai &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    uint32_t Importer(const QString &AChemin, TypeGenreProprietaireQuestionnaire AGenre,
                      uint32_t AProprietaire, uint32_t AAuteur, const QString &ANom) override {
        Importes.append(QDir(FRacine).relativeFilePath(AChemin));
        QFile f(AChemin);
        if (!f.open(QIODevice::ReadOnly)) return 0;
        const QByteArray contenu = f.readAll();
        if (contenu.startsWith("illisible")) return 0;
        TypeQCM q;
        FBase.XiQCM->ValeursParDefautDe(q);
        q.Libelle = ANom;
        q.NumeroFichierExterne = FBase.XiFichierExterne->Creer(TypeFichierExterne{
            0, 16, QDir(QDir::current().canonicalPath()).relativeFilePath(AChemin), contenu.size(),
            MD5EnTexte(HacherMD5(contenu))});
        q.GenreProprietaire = AGenre;
        q.NumeroProprietaire = AProprietaire;
        q.GenreAuteur = AGenre;
        q.NumeroAuteur = AAuteur;
        return FBase.XiQCM->Creer(q);
    }
    // The document goes with its questionnaire.
    void Supprimer(const TCardinalDynArray &AQuestionnaires) override {
        TCardinalDynArray documents;
        for (const uint32_t q : AQuestionnaires) {
            Supprimes.append(FBase.XiQCM->NomFichierQCM(q));
            documents.append(FBase.XiQCM->GetArticleExistant(q)->NumeroFichierExterne);
        }
        FBase.XiQCM->Supprimer(AQuestionnaires);
        FBase.XiFichierExterne->Supprimer(documents);
    }
    // Relative to the questionnaire folder.
    QString FRacine;
    QStringList Importes, Supprimes;

private:
    TBaseEcoleEssai &FBase;
};

// The program's questionnaire folder in a temporary folder under the working folder (the
// machine's data folder pointed at it while the object lives).
class TDossierQuestionnairesEssai {
public:
    TDossierQuestionnairesEssai()
        : FTemporaire(QDir::current().filePath(QStringLiteral("qcm-XXXXXX"))),
          FAncien(qgetenv("XDG_DATA_DIRS")),
          FAvaitAncien(qEnvironmentVariableIsSet("XDG_DATA_DIRS")) {
        qputenv("XDG_DATA_DIRS", QDir(FTemporaire.path()).canonicalPath().toUtf8());
        Racine = TGestionnaireArticlesInitiauxQCM::DossierQuestionnaires();
        QDir().mkpath(Racine);
        Exterieur = QDir(FTemporaire.path()).filePath(QStringLiteral("ailleurs"));
        QDir().mkpath(Exterieur);
    }
    ~TDossierQuestionnairesEssai() {
        if (FAvaitAncien)
            qputenv("XDG_DATA_DIRS", FAncien);
        else
            qunsetenv("XDG_DATA_DIRS");
    }
    TDossierQuestionnairesEssai(const TDossierQuestionnairesEssai &) = delete;
    TDossierQuestionnairesEssai &operator=(const TDossierQuestionnairesEssai &) = delete;
    bool Ecrire(const QString &AChemin, const QByteArray &AContenu) const {
        const QString chemin = QDir(Racine).filePath(AChemin);
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(AContenu) >= 0;
    }
    bool Valide() const { return FTemporaire.isValid(); }
    QString Racine, Exterieur;

private:
    QTemporaryDir FTemporaire;
    QByteArray FAncien;
    bool FAvaitAncien;
};

TImportQuestionnaireEssai *DeclarerImportQuestionnaire(TBasesEcole &AB, const QString &ARacine) {
    const TPtr<TImportQuestionnaireEssai> i = Creer<TImportQuestionnaireEssai>(*AB.Base);
    i->FRacine = ARacine;
    AB.Base->DictionnaireExtensions().AjouterExtension(IImportQuestionnaire::IID,
                                                       TPtr<IInterface>(i->CommeInterface()));
    return i.get();
}

QStringList FichiersInstalles(const TBasesEcole &AB, const QString &AEditeur) {
    QStringList r;
    const uint32_t e = AB.Base->XiQCMEditeur->NumeroEditeurDeNom(AEditeur);
    for (const uint32_t q : AB.Base->XiQCM->QCMsDuProprietaire(e, GPQ_Editeur))
        r.append(AB.Base->XiQCM->NomFichierQCM(q));
    r.sort();
    return r;
}

} // namespace

// A questionnaire of a publisher written by a teacher, every field set, and its publisher.
TEST(NetQCM, AllerRetour) {
    TBasesEcole b;
    TypeQCM q;
    b.Base->XiQCM->ValeursParDefautDe(q);
    q.Libelle = QStringLiteral("Fractions 😀");
    q.DateDeCreation = 45000.5;
    q.NumeroFichierExterne = FichierQCM(*b.Base);
    q.GenreAuteur = GPQ_Professeur;
    q.NumeroAuteur = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    q.GenreProprietaire = GPQ_Editeur;
    q.NumeroProprietaire =
        b.Base->XiQCMEditeur->Creer(TypeQCMEditeur{0, QStringLiteral("Éditions du Lac")});
    q.NumeroNiveau = b.Base->XiNiveau->GetNumeroNiveauPredefini(1);
    q.Diffusion = DQCM_Etablissement;
    q.StatutPayant = true;
    q.Parametres = {PQCM_MelangerLesQuestions, PQCM_TolererDesReponsesFausses};
    q.ModeCorrection = FBQ_CorrigeALaFin;
    q.DureeMaxQCM = 0.25;
    q.NombreQuestionsSoumises = 10;
    q.NombreQuestionsTotal = 12;
    q.Solutions.FBuffer = QByteArray("\x78\x9c\x01\x02", 4);
    b.Base->XiQCM->Creer(q);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      FichierQCM(*ACible.Base);
                                      RetirerFichiersExternes(ACible);
                                  })
                  .toStdString(),
              "");
}

// Below 26: the private flag gives the sharing, the Booleans the settings, and nothing else.
TEST(NetQCM, FormeAvant26) {
    TBasesEcole cible(true, {25, 0, 0, 0});
    const uint32_t fichier = FichierQCM(*cible.Base);
    const uint32_t prof = cible.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    TypeNetQCMAvant26_0_0 r{};
    r.Ident = 2;
    r.Libelle = QStringLiteral("Ancien");
    r.IdentFichierExterne = cible.Base->XiFichierExterne->IdentDeNumero(fichier);
    r.GenreAuteur = r.GenreProprietaire = GPQ_Professeur;
    r.IdentAuteur = r.IdentProprietaire = cible.Base->XiProfesseur->IdentDeNumero(prof);
    r.StatutPrive = true;
    r.AutoriserLaNavigation = true;
    r.TolererDesReponsesFausses = true;
    r.ModeCorrection = FBQ_CorrigeApresQuestion;
    r.NombreQuestionsTotal = 5;
    EXPECT_EQ(cible.Lire(FichierAncien<TypeNetQCMAvant26_0_0>(KTagQCM, {r})).toStdString(), "");
    const TypeQCM *lu = SeulQCM(cible);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->Diffusion, DQCM_Prive);
    EXPECT_TRUE(lu->Parametres ==
                (TypeParametresQCM{PQCM_AutoriserLaNavigation, PQCM_TolererDesReponsesFausses}));
    EXPECT_EQ(lu->NumeroAuteur, prof);
    EXPECT_EQ(lu->NumeroProprietaire, prof);
    EXPECT_EQ(lu->NumeroFichierExterne, fichier);
    EXPECT_EQ(lu->ModeCorrection, FBQ_CorrigeApresQuestion);
    EXPECT_EQ(lu->NombreQuestionsTotal, 5);
}

// An author genre past the three names nobody and is reported once; the row stays.
TEST(NetQCM, GenreAuteurInconnu) {
    TBasesEcole cible;
    const uint32_t fichier = FichierQCM(*cible.Base);
    const uint32_t prof = cible.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    TypeNetQCM r{};
    r.Ident = 3;
    r.IdentFichierExterne = cible.Base->XiFichierExterne->IdentDeNumero(fichier);
    r.GenreAuteur = TypeGenreProprietaireQuestionnaire(3);
    r.IdentAuteur = 1;
    r.GenreProprietaire = GPQ_Professeur;
    r.IdentProprietaire = cible.Base->XiProfesseur->IdentDeNumero(prof);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetQCM>(KTagQCM, {r}));
    EXPECT_EQ(erreurs.count(QStringLiteral("Article ProprietaireQuestionnaire inexistant pour le "
                                           "genre")),
              1)
        << erreurs.toStdString();
    const TypeQCM *lu = SeulQCM(cible);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->NumeroAuteur, 0u);
    EXPECT_EQ(lu->NumeroProprietaire, prof);
}

// Both tables are stored from 24.
TEST(NetQCM, VersionMinimale) {
    for (const auto &[version, stockee] :
         {std::pair{TypeVersion{23, 0, 0, 0}, false}, std::pair{TypeVersion{24, 0, 0, 0}, true}}) {
        TBasesEcole b(false, version);
        for (const QString &tag : {KTagQCM, QStringLiteral("QCMEDITEUR")})
            EXPECT_EQ(b.Net->Table(tag) != nullptr, stockee) << tag.toStdString();
    }
}

// The shipped questionnaires: one publisher per sub-folder, each of its files imported for it.
// A sub-folder whose name could lead elsewhere, a link out of the folder and a file that
// does not read install nothing and are reported; the others are installed. A second run
// over an unchanged folder imports nothing; a file taken out deletes its questionnaire, a
// changed file is imported again.
TEST(NetQCM, QuestionnairesLivres) {
    const TDossierQuestionnairesEssai d;
    ASSERT_TRUE(d.Valide());
    for (const char *f : {"A/fractions.xml", "A/illisible.xml", "A/notes.txt", "B/verbes.xml"})
        ASSERT_TRUE(d.Ecrire(QString::fromUtf8(f), QByteArray(f) == "A/illisible.xml"
                                                       ? QByteArray("illisible")
                                                       : QByteArray(f)));
    // A sub-folder whose name holds a ".." part (the path functions of the toolkit would read
    // its backslash as a separator: made by the system's own calls).
    const std::filesystem::path remonte = std::filesystem::path(d.Racine.toStdString()) / "..\\x";
    ASSERT_TRUE(std::filesystem::create_directory(remonte));
    std::ofstream(remonte / "fuite.xml") << "qcm";
    std::ofstream(std::filesystem::path(d.Racine.toStdString()) / "B" / "..\\y.xml") << "qcm";
    ASSERT_TRUE(QFile(d.Exterieur + QStringLiteral("/dehors.xml")).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(d.Exterieur, d.Racine + QStringLiteral("/Lien")));
    ASSERT_TRUE(QFile::link(d.Exterieur + QStringLiteral("/dehors.xml"),
                            d.Racine + QStringLiteral("/A/lien.xml")));

    TBasesEcole b(false);
    TImportQuestionnaireEssai *import = DeclarerImportQuestionnaire(b, d.Racine);
    const QString erreurs = b.Lire(FichierAncien<TypeNetQCM>(KTagQCM, {}));
    for (const QString &attendu : {QStringLiteral("Dossier de questionnaires ignoré : ..\\x"),
                                   QStringLiteral("Dossier de questionnaires ignoré : Lien"),
                                   QStringLiteral("Fichier de questionnaire ignoré : A/lien.xml"),
                                   QStringLiteral("Fichier de questionnaire ignoré : B/..\\y.xml"),
                                   QStringLiteral("Questionnaire non installé : ") + d.Racine +
                                       QStringLiteral("/A/illisible.xml")})
        EXPECT_TRUE(erreurs.contains(attendu)) << attendu.toStdString() << "\n"
                                               << erreurs.toStdString();
    // A reading runs the table's managers after the table and once the base is read: the
    // second run finds them installed, and tries the unreadable file again.
    EXPECT_EQ(import->Importes.count(QStringLiteral("A/fractions.xml")), 1);
    EXPECT_EQ(import->Importes.count(QStringLiteral("B/verbes.xml")), 1);
    EXPECT_EQ(import->Importes.filter(QStringLiteral("illisible")).size(),
              import->Importes.size() - 2)
        << import->Importes.join(u' ').toStdString();
    EXPECT_EQ(b.Base->XiQCMEditeur->NombreArticles(), 2);
    EXPECT_EQ(FichiersInstalles(b, QStringLiteral("A")),
              QStringList{QStringLiteral("fractions.xml")});
    EXPECT_EQ(FichiersInstalles(b, QStringLiteral("B")), QStringList{QStringLiteral("verbes.xml")});

    QFile::remove(d.Racine + QStringLiteral("/A/illisible.xml"));
    import->Importes.clear();
    b.Base->TraiterArticlesInitiaux(TXiQCM::ClassType(), false);
    EXPECT_EQ(import->Importes.join(u' ').toStdString(), "");
    EXPECT_EQ(import->Supprimes.join(u' ').toStdString(), "");

    // Only checking changes nothing either.
    QFile::remove(d.Racine + QStringLiteral("/A/fractions.xml"));
    ASSERT_TRUE(d.Ecrire(QStringLiteral("B/verbes.xml"), "changé"));
    b.Base->TraiterArticlesInitiaux(TXiQCM::ClassType(), true);
    EXPECT_EQ(b.Base->XiQCM->NombreArticles(), 2);
    b.Base->TraiterArticlesInitiaux(TXiQCM::ClassType(), false);
    EXPECT_EQ(import->Supprimes.join(u' ').toStdString(), "fractions.xml verbes.xml");
    EXPECT_EQ(import->Importes.join(u' ').toStdString(), "B/verbes.xml");
    EXPECT_EQ(FichiersInstalles(b, QStringLiteral("A")), QStringList());
    EXPECT_EQ(FichiersInstalles(b, QStringLiteral("B")), QStringList{QStringLiteral("verbes.xml")});
}

// Without the reader nothing is installed and the installation says so; a folder without
// sub-folders has nothing to install, and nothing to say.
TEST(NetQCM, QuestionnairesLivresSansLecteur) {
    const TDossierQuestionnairesEssai d;
    ASSERT_TRUE(d.Valide());
    {
        TBasesEcole b(false);
        EXPECT_EQ(b.Lire(FichierAncien<TypeNetQCM>(KTagQCM, {})).toStdString(), "");
    }
    ASSERT_TRUE(d.Ecrire(QStringLiteral("A/fractions.xml"), "qcm"));
    TBasesEcole b(false);
    const QString erreurs = b.Lire(FichierAncien<TypeNetQCM>(KTagQCM, {}));
    EXPECT_EQ(erreurs.count(
                  QStringLiteral("Articles initiaux QCM : Service IImportQuestionnaire absent")),
              1)
        << erreurs.toStdString();
    EXPECT_EQ(b.Base->XiQCM->NombreArticles(), 0);
    EXPECT_EQ(b.Base->XiQCMEditeur->NombreArticles(), 0);
}
