// The lock-result handlers over real files: they read the file's attributes and its
// lock-information file, so they are tested beside the container.

#include "data/fichier/BaseFichierEssai.h"
#include "data/fichier/OutilsFichier.h"

#include "data/net/ConfirmationModeOuverture.h"
#include "data/net/GestionnaireResultatVerrouillageFichier.h"
#include "data/net/InfosVerrouFichier.h"
#include "data/net/ModeAccesApplication.h"
#include "data/verification/ErreursVerification.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/MessageSimple.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// A base that keeps a lock-information file, as the single seat's file base does.
class TNetBaseInfosEssai : public TNetBaseFichierEssai, public IGestionInfosVerrouFichierDodudadiv {
    TAV_COMPTAGE(TNetBaseFichierEssai)
public:
    // Built over the base itself and owned by it. The four overrides below only forward to this
    // object, so writing, reading and deleting all share what it remembers about the file it
    // wrote.
    TInfosVerrouFichier Infos{this};
    // The inherited interfaces are looked up first. The lock-information interface is searched
    // only when that lookup fails, because || stops at the first success.
    bool TrouverInterface(const TGUID &AIID, void **AObj) override {
        return TNetBaseFichierEssai::TrouverInterface(AIID, AObj) ||
               TrouverDansListe<TNetBaseInfosEssai, IGestionInfosVerrouFichierDodudadiv>(this, AIID,
                                                                                         AObj);
    }
    void EnregistrerPosteVerrou() override { Infos.EnregistrerPosteVerrou(); }
    QString LirePosteVerrou(int32_t ALigne) override { return Infos.LirePosteVerrou(ALigne); }
    QString NomFichierInfosVerrou() override { return Infos.NomFichierInfosVerrou(); }
    void SupprimerFichierInfosVerrou() override { Infos.SupprimerFichierInfosVerrou(); }
};

// A base with its file object, without tables.
struct TBaseInfos {
    TPtr<TNetBaseInfosEssai> Net = Creer<TNetBaseInfosEssai>();
    TPtr<TFichierNetBaseEssai> Fichier;
    explicit TBaseInfos(const QString &ANom) {
        // The base and its file object refer to each other. The file object is made over the
        // existing base, then handed back to it as a plain pointer, and only then named.
        Fichier = Creer<TFichierNetBaseEssai>(Net.get(), QStringLiteral(".tav"));
        Net->SetFichierNetBase(Fichier.get());
        Fichier->SetNomFichier(ANom, true);
    }
    // Takes the pair down in reverse order: the file object, which was built over the base, is let
    // go before the base is freed.
    ~TBaseInfos() {
        Fichier = TPtr<TFichierNetBaseEssai>();
        Net->Free();
    }
};

// Stands in for the user and for the application. Both ways of asking, the message question and
// the consultation box, are caught and noted in Vus, and both give Reponse as the answer. A test
// can therefore check what was shown and choose what is answered without any window. A new fixture
// is made for each test, so neither the folder nor the consultation mode carries over.
class GestionnaireVerrou : public ::testing::Test {
protected:
    QTemporaryDir Dossier;
    // Made absolute because the expected messages and box texts contain the full path and are
    // compared character by character.
    QString Nom() const { return QFileInfo(Dossier.filePath("B.tav")).absoluteFilePath(); }
    QString NomInfos() const { return QFileInfo(Dossier.filePath("B.ivb")).absoluteFilePath(); }
    // What was shown, in order: "question <text>" or "boite <body>".
    QStringList Vus;
    // Read when a question is asked, not when the callbacks are installed, so a test may change it
    // between two calls.
    int32_t Reponse = ReponseMessageOui;
    TPtr<TModeAccesApplication> Mode = Creer<TModeAccesApplication>();

    void SetUp() override {
        const TPtr<IPileGestionMessageSimple> pile(Creer<TPileGestionMessageSimple>().get());
        // The callback captures this fixture and refers to its members, so it must not stay
        // reachable once the fixture is gone. TearDown takes the stack out of the dictionary for
        // that reason.
        pile->Empiler(TPtr<IGestionMessageSimple>(
            Creer<TGestionMessageSimpleCallback>(
                [this](bool, const QString &AMessage, const QString &, uint8_t, uint16_t, QObject *,
                       uint8_t, uint8_t, uint8_t, uint8_t) {
                    Vus.append(QStringLiteral("question ") + AMessage);
                    return Reponse;
                },
                nullptr, false)
                .get()));
        // The handlers are given neither the message stack nor the application mode as arguments.
        // Both are registered in the shared dictionary under their interface identifiers before a
        // test runs.
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                           TPtr<IInterface>(pile.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(
            IModeAccesApplication::IID, TPtr<IInterface>(Mode->CommeInterface()));
        InstallerBoiteConfirmationModeOuverture(
            [this](const TTextesConfirmationModeOuverture &ATextes) {
                // The body is built with the full path, so it can be matched against Nom().
                Vus.append(QStringLiteral("boite ") + ATextes.Corps(ATextes.Chemin));
                return Reponse;
            });
    }
    // The box and the two extensions are global to the process and outlive the fixture. Left in
    // place, they would call into a destroyed object during a later test.
    void TearDown() override {
        InstallerBoiteConfirmationModeOuverture({});
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IModeAccesApplication::IID);
    }
};

// The message a refusal carries; "-" when nothing was raised.
QString Refus(const std::function<void()> &AAppel) {
    // Keeps three outcomes apart: "-" when the call returns, an empty string for a refusal raised
    // without text, and the text otherwise. Exceptions of another type are not caught and fail the
    // test.
    try {
        AAppel();
        return QStringLiteral("-");
    } catch (const EExceptionVerrouillageFichier &e) {
        return e.Message();
    }
}

} // namespace

// Each refused mode of the single seat's handler: who is asked, what is raised.
TEST_F(GestionnaireVerrou, EchecsDuPosteUnique) {
    struct Cas {
        const char *nom;
        uint32_t numero;
        bool existe, lectureSeule;
        // An empty string differs from nullptr: it creates an empty file, while nullptr leaves the
        // file absent. Both must lead to a box without a computer name.
        const char *infos; // the lock-information file; nullptr: none
        uint32_t etat;     // 0: none
        // The mode that was just refused and the one to be tried next, passed to the handler in
        // that order.
        uint8_t echoue, suivant;
        // 6 is the yes and 7 the no, as the paired rows show. Rows that show nothing ignore it:
        // the first one answers 7 and is still let through.
        int32_t reponse;
        const char *refus; // %1: the full path; "-": let through
        const char *vu;    // "": nothing shown
    };
    const char *const enUtilisation =
        "La base %1 est en cours d'utilisation ou vos droits sur le fichier sont insuffisants.";
    const char *const question = "question Cette base est en lecture seule :\r\nvoulez-vous y "
                                 "accéder en mode de consultation ?";
    // Stops before the date, which comes from a file written during the test. The comparison is
    // therefore on the start of the text only.
    const char *const corpsPoste =
        "boite    Base : %1\r\n   Utilisée par : PC-SALLE-12\r\n   Date/Heure : ";
    const char *const corpsSansPoste = "boite    Base : %1\r\n   Date/Heure : ";
    // For instance, "poste nommé" refuses mode 2 with mode 1 next, finds PC-SALLE-12 in the
    // information file, shows the box and is let through on 6. "boîte, non" shows the box without
    // a name, gets 7, and the refusal is raised with an empty message. Changing only the next mode
    // to 0, as in "dernier mode sans question", leaves nothing to offer, so the full message is
    // raised and nothing is shown.
    const Cas cas[] = {
        {"base auxiliaire", 1, true, false, nullptr, 0, 2, 1, 7, "-", ""},
        {"lecture seule, oui", 0, true, true, nullptr, 0, 2, 1, 6, "-", question},
        {"lecture seule, non", 0, true, true, nullptr, 0, 2, 1, 7, "", question},
        {"poste nommé", 0, true, false, "PC-SALLE-12\r\n", 0, 2, 1, 6, "-", corpsPoste},
        {"sans fichier d'informations", 0, true, false, nullptr, 0, 2, 1, 6, "-", corpsSansPoste},
        {"fichier d'informations vide", 0, true, false, "", 0, 2, 1, 6, "-", corpsSansPoste},
        {"boîte, non", 0, true, false, nullptr, 0, 2, 1, 7, "", corpsSansPoste},
        {"lecture seule refusée", 0, true, false, nullptr, 0, 1, 0, 6,
         "La base %1 est en cours d'utilisation : impossible de l'ouvrir !", ""},
        {"dernier mode sans question", 0, true, false, nullptr, 0, 2, 0, 6, enUtilisation, ""},
        {"autre combinaison", 0, true, false, nullptr, 0, 3, 2, 6, "", ""},
        {"création, fichier absent", 0, false, false, nullptr, EtatNetBaseCreation, 2, 1, 6,
         "Vous ne possédez pas les droits permettant d'écrire le fichier \"%1\"", ""},
        {"enregistrement, lecture seule", 0, true, true, nullptr, EtatNetBaseEnregistrement, 2, 1,
         6, "La base %1 est en lecture seule.", ""},
        {"création, fichier tenu", 0, true, false, nullptr, EtatNetBaseCreation, 1, 0, 6,
         enUtilisation, ""},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // The cases share one folder and one file name, so both files go first. A leftover
        // information file would put a computer name in a box expected without one.
        QFile::remove(Nom());
        QFile::remove(NomInfos());
        if (c.existe) {
            ASSERT_TRUE(EcrireFichier(Nom(), "base"));
            // The read-only rows depend on the file's own permissions: the handler is given no
            // flag for it and has to look at the file.
            if (c.lectureSeule)
                QFile::setPermissions(Nom(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        }
        if (c.infos) {
            ASSERT_TRUE(EcrireFichier(NomInfos(), c.infos));
        }
        TBaseInfos b(Nom());
        b.Net->SetNumeroBase(c.numero);
        if (c.etat) b.Net->AjouterEtat(c.etat);
        Vus.clear();
        Reponse = c.reponse;
        const TPtr<TGestionnaireResultatVerrouillageFichierDodudadiv> g =
            Creer<TGestionnaireResultatVerrouillageFichierDodudadiv>();
        // arg() replaces %1 with the full path. Expected texts without %1, such as "-" and the
        // empty one, come back unchanged, Qt only printing a warning.
        EXPECT_EQ(Refus([&] {
                      g->TraiterEchecOuverture(b.Net.get(), c.echoue, c.suivant, b.Fichier.get());
                  }),
                  QString::fromUtf8(c.refus).arg(Nom()));
        const QString vu = QString::fromUtf8(c.vu).arg(Nom());
        if (vu.isEmpty()) {
            EXPECT_EQ(Vus, QStringList());
        } else {
            // Fatal on purpose: the next line reads the first entry, which must exist. It also
            // proves that the user was asked exactly once.
            ASSERT_EQ(Vus.size(), 1);
            EXPECT_TRUE(Vus[0].startsWith(vu)) << Vus[0].toStdString();
        }
        // Gives the write right back before the next case. The result is not checked, since one
        // case has no file at all.
        QFile::setPermissions(Nom(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// The consultation question's texts, from the held file's last change; without a box nobody
// can answer, so the base is refused in silence.
TEST_F(GestionnaireVerrou, TextesDeLaConfirmation) {
    ASSERT_TRUE(EcrireFichier(Nom(), "base"));
    {
        QFile f(Nom());
        // Qt sets a file's time only through an open file. ReadWrite keeps the contents, and as
        // nothing is written, closing the file at the end of the block leaves the chosen time in
        // place.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2022, 3, 15), QTime(14, 5, 9)),
                                  QFileDevice::FileModificationTime));
    }
    const TTextesConfirmationModeOuverture t =
        TextesConfirmationModeOuverture(Nom(), QStringLiteral("PC-1"));
    EXPECT_EQ(t.Titre, QStringLiteral("La base B.tav semble être en cours d'utilisation."));
    EXPECT_EQ(t.Chemin, Nom());
    EXPECT_EQ(t.Date, QStringLiteral("mardi 15 mars 2022"));
    EXPECT_EQ(t.Heure, QStringLiteral("14:05:09"));
    EXPECT_EQ(t.Question, QStringLiteral("Souhaitez-vous ouvrir la base en consultation ?"));
    // The path in the body is the one passed in, not Chemin, so a caller can show a shortened path
    // while Chemin keeps the full one.
    EXPECT_EQ(t.Corps(QStringLiteral("…/B.tav")),
              QStringLiteral("   Base : …/B.tav\r\n   Utilisée par : PC-1\r\n   Date/Heure : mardi "
                             "15 mars 2022 à 14:05:09"));

    InstallerBoiteConfirmationModeOuverture({});
    // With no box installed the answer is 7, the same value as a no, so a missing box cannot open
    // the base in consultation.
    EXPECT_EQ(ConfirmerOuvertureEnConsultation(Nom(), QString()), 7);
    TBaseInfos b(Nom());
    const TPtr<TGestionnaireResultatVerrouillageFichierDodudadiv> g =
        Creer<TGestionnaireResultatVerrouillageFichierDodudadiv>();
    // The expected value is an empty message and not "-": the opening is refused, but without any
    // text to show.
    EXPECT_EQ(Refus([&] {
                  g->TraiterEchecOuverture(b.Net.get(), GOF_LectureEcriture, GOF_LectureSeule,
                                           b.Fichier.get());
              }),
              QString());
    EXPECT_TRUE(Vus.isEmpty());
}

// The auxiliary handler explains every refusal.
TEST_F(GestionnaireVerrou, EchecsAuxiliaires) {
    ASSERT_TRUE(EcrireFichier(Nom(), "base"));
    TBaseInfos b(Nom());
    const TPtr<TGestionnaireResultatVerrouillageFichierAuxiliaire> g =
        Creer<TGestionnaireResultatVerrouillageFichierAuxiliaire>();
    EXPECT_EQ(
        Refus([&] {
            // The same pair of modes makes the single seat's handler ask for consultation. Here
            // the ready yes is not used: the refusal is raised at once with its full message.
            g->TraiterEchecOuverture(b.Net.get(), GOF_LectureEcriture, GOF_LectureSeule,
                                     b.Fichier.get());
        }),
        QStringLiteral(
            "La base %1 est en cours d'utilisation ou vos droits sur le fichier sont insuffisants.")
            .arg(Nom()));
    EXPECT_TRUE(Vus.isEmpty());
}

// A mode obtained: consultation for the main base read only, the holder's name for a
// read-write opening, unless in consultation or the base is for one program only.
TEST_F(GestionnaireVerrou, ModeObtenu) {
    ASSERT_TRUE(EcrireFichier(Nom(), "base"));
    const TPtr<TGestionnaireResultatVerrouillageFichierDodudadiv> g =
        Creer<TGestionnaireResultatVerrouillageFichierDodudadiv>();
    {
        TBaseInfos b(Nom());
        // Any read-only opening of this base must leave the application's mode alone, since it
        // does not have number 0, the main base's.
        b.Net->SetNumeroBase(1);
        g->TraiterModeObtenu(b.Net.get(), GOF_LectureSeule);
        EXPECT_FALSE(Mode->EstEnConsultation());
        // With this option at 1 a read-write opening leaves no information file. Set back to 0
        // below, the same call writes it, which shows that the option alone made the difference.
        b.Net->SetOptionOctet(1);
        g->TraiterModeObtenu(b.Net.get(), GOF_LectureEcriture);
        EXPECT_FALSE(QFileInfo::exists(NomInfos()));
        b.Net->SetOptionOctet(0);
        g->TraiterModeObtenu(b.Net.get(), GOF_LectureEcriture);
        EXPECT_EQ(LireFichier(NomInfos()), TInfosVerrouFichier::NomPoste().toLatin1() + "\r\n");
        EXPECT_EQ(b.Net->LirePosteVerrou(0), TInfosVerrouFichier::NomPoste());
        // Only one line was written, so asking for the second gives an empty string, not an error.
        EXPECT_EQ(b.Net->LirePosteVerrou(1), QString());
        // Deleted first so that the next check means something: a file found after the exclusive
        // opening could only have been written by it.
        b.Net->SupprimerFichierInfosVerrou();
        EXPECT_FALSE(QFileInfo::exists(NomInfos()));
        g->TraiterModeObtenu(b.Net.get(), GOF_LectureEcritureExclusive);
        EXPECT_FALSE(QFileInfo::exists(NomInfos()));
    }
    // A second base, left with its default number, acts as the main one. Its read-only opening
    // switches the application to consultation, and that mode then keeps the read-write opening
    // below from writing the information file.
    TBaseInfos b(Nom());
    g->TraiterModeObtenu(b.Net.get(), GOF_LectureSeule);
    EXPECT_TRUE(Mode->EstEnConsultation());
    EXPECT_TRUE(Mode->GetConsultationDemandee());
    g->TraiterModeObtenu(b.Net.get(), GOF_LectureEcriture);
    EXPECT_FALSE(QFileInfo::exists(NomInfos()));
}

// The lock-information file: its name, only the file this process wrote deleted, nothing on
// a removable drive, a name read back from Windows-1252 and a foreign file read only as text.
TEST_F(GestionnaireVerrou, FichierInfosVerrou) {
    struct CasNom {
        const char *base, *infos;
    };
    // Only the last extension of the file name is replaced, so "base.v2.tav" gives "base.v2.ivb".
    // A dot in a folder name does not count: "/b.d/base" has no extension and gets one added.
    const CasNom noms[] = {{"/b/Lycée.tav", "/b/Lycée.ivb"},
                           {"/b/base", "/b/base.ivb"},
                           {"/b.d/base", "/b.d/base.ivb"},
                           {"/b/base.v2.tav", "/b/base.v2.ivb"}};
    for (const CasNom &c : noms)
        EXPECT_EQ(TInfosVerrouFichier::NomFichierInfosVerrouDe(QString::fromUtf8(c.base)),
                  QString::fromUtf8(c.infos));
    EXPECT_LE(TInfosVerrouFichier::NomPoste().size(), 15);

    TBaseInfos b(Nom());
    // Another computer's file is read, never deleted by this process.
    ASSERT_TRUE(EcrireFichier(NomInfos(), QByteArray("Poste-\xE9l\xE8ve\r\n../../etc\r\n")));
    EXPECT_EQ(b.Net->NomFichierInfosVerrou(), NomInfos());
    // Bytes E9 and E8 are é and è in Windows-1252. Read as UTF-8 they would be invalid and the
    // name would not match.
    EXPECT_EQ(b.Net->LirePosteVerrou(0), QStringLiteral("Poste-élève"));
    EXPECT_EQ(b.Net->LirePosteVerrou(1), QStringLiteral("../../etc"));
    EXPECT_EQ(b.Net->LirePosteVerrou(-1), QString());
    b.Net->SupprimerFichierInfosVerrou();
    EXPECT_TRUE(QFileInfo::exists(NomInfos()));
    // Recording replaces the other computer's file with this process's own, so the same deletion
    // call that left the file alone above now removes it.
    b.Net->EnregistrerPosteVerrou();
    EXPECT_TRUE(QFileInfo(NomInfos()).permissions() & QFileDevice::ReadOther);
    b.Net->SupprimerFichierInfosVerrou();
    EXPECT_FALSE(QFileInfo::exists(NomInfos()));

    // Under a new name, the file written for the old one goes first.
    b.Net->EnregistrerPosteVerrou();
    const QString autresInfos = QFileInfo(Dossier.filePath("C.ivb")).absoluteFilePath();
    // The base changes name while B.ivb is still on disk. The next recording has to remove that
    // file as well as write C.ivb, otherwise B.ivb would stay behind with no base naming it.
    b.Fichier->SetNomFichier(Dossier.filePath("C.tav"), true);
    b.Net->EnregistrerPosteVerrou();
    EXPECT_FALSE(QFileInfo::exists(NomInfos()));
    EXPECT_TRUE(QFileInfo::exists(autresInfos));
    b.Net->SupprimerFichierInfosVerrou();
    EXPECT_FALSE(QFileInfo::exists(autresInfos));
    // The steps below expect the information file at B.ivb again.
    b.Fichier->SetNomFichier(Nom(), true);

    // A link planted at the name is replaced; its target stays as it was.
    const QString victime = Dossier.filePath("victime.txt");
    ASSERT_TRUE(EcrireFichier(victime, "intact"));
    ASSERT_TRUE(QFile::link(victime, NomInfos()));
    b.Net->EnregistrerPosteVerrou();
    EXPECT_FALSE(QFileInfo(NomInfos()).isSymLink());
    EXPECT_EQ(b.Net->LirePosteVerrou(0), TInfosVerrouFichier::NomPoste());
    EXPECT_EQ(LireFichier(victime), QByteArray("intact"));
    b.Net->SupprimerFichierInfosVerrou();
    EXPECT_FALSE(QFileInfo::exists(NomInfos()));
    // The listing also shows that no temporary file is left behind by the writing or the deletion.
    EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files), QStringList{"victime.txt"});

    // On a removable drive (as a sysfs tree built for the test tells it) nothing is written.
    struct stat etat;
    // The device number of the test folder's file system is needed to describe that very drive in
    // the imitation tree.
    ASSERT_EQ(::stat(QFile::encodeName(Dossier.path()).constData(), &etat), 0);
    QTemporaryDir sysfs;
    ASSERT_TRUE(QDir().mkpath(sysfs.filePath("devices/sdz")));
    ASSERT_TRUE(QDir().mkpath(sysfs.filePath("dev/block")));
    ASSERT_TRUE(EcrireFichier(sysfs.filePath("devices/sdz/removable"), "1\n"));
    // Follows the sysfs layout, where a block device is found by its numbers: a folder on device
    // 8:1 would be looked up as dev/block/8:1, which leads here to sdz and its "removable" file
    // containing 1.
    ASSERT_TRUE(QFile::link(
        sysfs.filePath("devices/sdz"),
        sysfs.filePath(
            QStringLiteral("dev/block/%1:%2").arg(major(etat.st_dev)).arg(minor(etat.st_dev)))));
    // A second object over the same base, with the imitation tree as its root instead of the
    // system's. B.ivb was checked absent above, so finding none afterwards proves that nothing was
    // written.
    TInfosVerrouFichier amovible(b.Net.get(), sysfs.path());
    amovible.EnregistrerPosteVerrou();
    EXPECT_FALSE(QFileInfo::exists(NomInfos()));
}

// A base another process holds read-write, opened with [read-write, read only] through the
// single seat's handler and the user's yes: read only, and the application in consultation.
TEST_F(GestionnaireVerrou, BaseTenueParUnAutreProcessus) {
    {
        // The block ends before the lock is taken, so this process has let go of the file when the
        // other one claims it.
        TBaseFichier a(Nom());
        ASSERT_EQ(a.Enregistrer(), QString());
    }
    const TVerrouAutreProcessus verrou(Nom());
    ASSERT_TRUE(verrou.Tenu());
    TBaseFichier b(Nom());
    const TPtr<TGestionnaireResultatVerrouillageFichierDodudadiv> g =
        Creer<TGestionnaireResultatVerrouillageFichierDodudadiv>();
    // The modes are tried in order. Read-write fails against the other process, the handler shows
    // the box, and the yes lets the reading go on to read only, with no error reported.
    EXPECT_EQ(TexteErreur(b.Net->LireBase(Nom(), false, 0, PKV_TAV, {}, g.get(), nullptr,
                                          {GOF_LectureEcriture, GOF_LectureSeule})),
              QString());
    EXPECT_EQ(b.Net->ModeOuverture(), GOF_LectureSeule);
    EXPECT_TRUE(Mode->EstEnConsultation());
    ASSERT_EQ(Vus.size(), 1);
    EXPECT_TRUE(Vus[0].startsWith(QStringLiteral("boite    Base : ") + Nom()));
}

// A new base over a file another process holds, and a save under its name: the handler
// explains the refusal in the user's terms, and the base keeps what it had.
TEST_F(GestionnaireVerrou, CreationEtEnregistrementSurUneBaseTenue) {
    {
        TBaseFichier a(Nom());
        ASSERT_EQ(a.Enregistrer(), QString());
    }
    const TVerrouAutreProcessus verrou(Nom());
    ASSERT_TRUE(verrou.Tenu());
    const QString enUtilisation =
        QStringLiteral(
            "La base %1 est en cours d'utilisation ou vos droits sur le fichier sont insuffisants.")
            .arg(Nom());
    const TPtr<IGestionResultatVerrouillageFichier> g(
        Creer<TGestionnaireResultatVerrouillageFichierDodudadiv>().get());

    TBaseFichier neuve;
    neuve.Net->SetGestionResultatVerrouillage(g);
    // A single mode is offered, so there is no read-only opening to propose and the handler raises
    // its message without asking.
    EXPECT_EQ(Refus([&] { neuve.Net->CreerBase(Nom(), {GOF_LectureEcriture}); }), enUtilisation);
    // The creation state must not outlive the failure, as the handler chooses its message from it.
    EXPECT_FALSE(neuve.Net->AEtat(EtatNetBaseCreation));

    const QString autre = QFileInfo(Dossier.filePath("A.tav")).absoluteFilePath();
    TBaseFichier c(autre);
    // Saved under its own name first, so that there is a name to keep when the save under the held
    // one fails.
    ASSERT_EQ(c.Enregistrer(), QString());
    c.Net->SetGestionResultatVerrouillage(g);
    try {
        c.Net->EnregistrerSous(Nom());
        ADD_FAILURE() << "saved over a held file";
    } catch (const EExceptionVerrouillageFichier &e) {
        EXPECT_EQ(e.Message(), enUtilisation);
    }
    // The failed save must leave the base attached to A.tav. Had it kept the new name, a later
    // plain save would aim at the file the other process holds.
    EXPECT_EQ(c.Net->NomFichierBase(), autre);
    EXPECT_FALSE(c.Net->AEtat(EtatNetBaseEnregistrement));
    EXPECT_EQ(Vus, QStringList());
}
