/*
 * Checks a settings file kept as XML, with one versioned section per subject under a ROOT element.
 * An object reads the file or, failing that, a model when it is built; sections are then changed
 * in memory and EcrireFichier merges them into the file. The tests cover corrupt and unreadable
 * files, several holders of one file, the mode of the file and the temporary name used while
 * writing. The last two run themselves again in child processes to make writes overlap or to kill
 * a writer.
 */
#include "core/systeme/PersistanceParametresApplicatif.h"

#include "core/systeme/DossierSpecial.h"
#include "core/systeme/EnvironnementTemporaire.h"
#include "core/systeme/InformationApplicationTest.h"
#include "core/systeme/ProcessusEnfant.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace Qt::StringLiterals;
using TPersistance = TPersistanceParametresApplicatif;

// A file that cannot be opened gives an empty array, just like an empty file.
QByteArray Contenu(const QString &ANom) {
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces any former content; the bytes reach the disk when f is destroyed. A failed ASSERT
// returns from this helper only, and the calling test goes on.
void Ecrire(const QString &ANom, const QByteArray &AContenu) {
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AContenu);
}

// The mask drops the file type. If stat fails the result is 07777, a mode no test expects, so the
// comparison fails.
mode_t Mode(const QString &ANom) {
    struct stat etat;
    return ::stat(QFile::encodeName(ANom).constData(), &etat) == 0 ? etat.st_mode & 07777 : 07777;
}

int32_t NbEnfants(const TPtr<IElementXml> &AElement) { return AElement->childNodes()->length(); }

TEST(PersistanceParametresApplicatif, SectionsVersionneesEtRecreees) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("Commun/Config.xcfg"));
    // A missing file is not a corrupt one: the document starts as an empty ROOT with version 0.
    const TPtr<TPersistance> p = Creer<TPersistance>(nom);
    EXPECT_FALSE(p->GetCorrompu());
    EXPECT_EQ(p->GetNodeRoot()->nodeName(), QStringLiteral("ROOT"));
    EXPECT_EQ(p->GetVersion(), 0);

    // The last argument tells what to do with an existing section: false keeps its content and
    // only stamps the version, true makes it anew.
    const TPtr<IElementXml> webcam = p->AjouterNoeud(QStringLiteral("WebCam"), 1, false);
    webcam->setAttribute(QStringLiteral("Peripherique"), QStringLiteral("Caméra"));
    p->AjouterNoeud(QStringLiteral("Autre"), 4, false);
    // The folder is made by the write.
    ASSERT_TRUE(p->EcrireFichier());
    EXPECT_TRUE(Contenu(nom).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT>"));
    EXPECT_TRUE(Contenu(nom).contains("Cam\xC3\xA9ra"));

    // A second object has only the file to go by, so the checks below show what was really
    // written.
    const TPtr<TPersistance> relue = Creer<TPersistance>(nom);
    TPtr<IElementXml> section;
    // These start at values other than the expected ones, so the call has to set them.
    bool modele = true;
    int32_t version = -1;
    ASSERT_TRUE(relue->AtteindreNoeud(QStringLiteral("WebCam"), section, modele, version));
    EXPECT_FALSE(modele);
    EXPECT_EQ(version, 1);
    EXPECT_EQ(section->getAttribute(QStringLiteral("Peripherique")), QStringLiteral("Caméra"));
    // A miss also resets what the previous call left: the section becomes null and the version 0.
    EXPECT_FALSE(relue->AtteindreNoeud(QStringLiteral("Absente"), section, modele, version));
    EXPECT_FALSE(section);
    EXPECT_EQ(version, 0);

    // Kept, stamped again; then made anew, empty, in its place.
    EXPECT_EQ(relue->AjouterNoeud(QStringLiteral("WebCam"), 2, false)
                  ->getAttribute(QStringLiteral("Peripherique")),
              QStringLiteral("Caméra"));
    // The new section takes the old one's place, still first of the two, instead of being added at
    // the end.
    const TPtr<IElementXml> recreee = relue->AjouterNoeud(QStringLiteral("WebCam"), 3, true);
    EXPECT_FALSE(recreee->hasAttribute(QStringLiteral("Peripherique")));
    EXPECT_EQ(recreee->getAttribute(QStringLiteral("VERSION")), QStringLiteral("3"));
    EXPECT_EQ(NbEnfants(relue->GetNodeRoot()), 2);
    EXPECT_EQ(relue->GetNodeRoot()->firstChild(), TPtr<INoeudXml>(recreee));

    relue->ReInitialiserDocument();
    EXPECT_EQ(NbEnfants(relue->GetNodeRoot()), 0);
    // The file is left until the next write.
    EXPECT_TRUE(Contenu(nom).contains("Cam\xC3\xA9ra"));
    // Reading again discards the document in memory and brings back both sections.
    EXPECT_TRUE(relue->LireFichier());
    EXPECT_EQ(NbEnfants(relue->GetNodeRoot()), 2);

    // A folder that cannot be made: the write fails.
    Ecrire(dossier.filePath(QStringLiteral("fichier")), "x");
    EXPECT_FALSE(
        Creer<TPersistance>(dossier.filePath(QStringLiteral("fichier/p.xcfg")))->EcrireFichier());
}

TEST(PersistanceParametresApplicatif, FichierCorrompuGardeDeCote) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("p.xcfg"));
    // A section left open, a root in the wrong case, text that is not XML, and an empty file: each
    // counts as corrupt, while a missing file does not.
    const QByteArray cas[] = {"<ROOT><WebCam VERSION=\"1\">", "<root/>", "pas du XML", ""};
    for (const QByteArray &contenu : cas) {
        Ecrire(nom, contenu);
        const TPtr<TPersistance> p = Creer<TPersistance>(nom);
        EXPECT_TRUE(p->GetCorrompu()) << contenu.constData();
        EXPECT_EQ(NbEnfants(p->GetNodeRoot()), 0);
        // The copy is already there once the object is built, before any write. It also replaces
        // the copy of the previous round.
        EXPECT_EQ(Contenu(nom + QStringLiteral(".corrompu")), contenu);
        p->EffacerStatutCorrompu();
        EXPECT_FALSE(p->GetCorrompu());
        p->AjouterNoeud(QStringLiteral("Neuve"), 1, false);
        ASSERT_TRUE(p->EcrireFichier());
        // The new document goes to the main file only; the bad content stays available beside it.
        EXPECT_EQ(Contenu(nom + QStringLiteral(".corrompu")), contenu);
        EXPECT_TRUE(p->LireFichier());
        EXPECT_FALSE(p->GetCorrompu());
    }
}

// A store of models held in memory: Lire gives back FModele, Sauvegarder notes what it receives,
// and FEchec makes both throw.
class TRecuperateurTest : public TObjetInterfacable, public IRecuperateurConfiguration {
    TAV_INTERFACES(TRecuperateurTest, TObjetInterfacable, IRecuperateurConfiguration)
public:
    TRecuperateurTest() : TObjetInterfacable(true) {}
    QString FModele;
    bool FEchec = false;
    QStringList FSauvegardes;

    void Sauvegarder(const TPtr<IDocumentXml> &ADocument) override {
        // Noted before the throw, so a failing save leaves a trace too.
        FSauvegardes << ADocument->documentElement()->xml();
        if (FEchec) throw Exception(QStringLiteral("disque plein"));
    }
    TPtr<IDocumentXml> Lire() override {
        if (FEchec) throw Exception(QStringLiteral("illisible"));
        // No model at all is told by a null document, not by an empty one.
        if (FModele.isEmpty()) return nullptr;
        const TPtr<IDocumentXml> d = CreerDocumentXml();
        d->loadXML(FModele);
        return d;
    }
};

TEST(PersistanceParametresApplicatif, ModelesDesVersionsPrecedentes) {
    const TDossiersXdgTemporaires dossiers;
    const TPtr<TInformationApplicationTest> info = Creer<TInformationApplicationTest>();
    const TPtr<IDossierSpecial> dossierSpecial(
        Creer<TDossierSpecial>(TPtr<IInformationApplication>(info.get()), nullptr).get());
    const TPtr<TRecuperateurTest> recuperateur = Creer<TRecuperateurTest>();
    recuperateur->FModele = QStringLiteral("<ROOT><Grille VERSION=\"3\"/></ROOT>");
    const TPtr<IRecuperateurConfiguration> r(recuperateur.get());

    // No file of its own: the model.
    const TPtr<TPersistance> p = Creer<TPersistance>(dossierSpecial, r);
    EXPECT_EQ(p->GetNiveauDossierSpecial(), NDS_Application);
    EXPECT_EQ(p->NomFichier(),
              dossiers.Chemin(QStringLiteral("donnees/Orlek/Tav/Client/tav_tests_core.xcfg")));
    TPtr<IElementXml> section;
    bool modele = false;
    int32_t version = 0;
    ASSERT_TRUE(p->AtteindreNoeud(QStringLiteral("Grille"), section, modele, version));
    EXPECT_TRUE(modele);
    EXPECT_EQ(version, 3);
    // Once written, the settings are the user's own, and the model of this version follows.
    ASSERT_TRUE(p->EcrireFichier());
    // Exactly one save: building the object from the model did not store anything.
    EXPECT_EQ(recuperateur->FSauvegardes,
              QStringList{QStringLiteral("<ROOT><Grille VERSION=\"3\"/></ROOT>")});
    // The same object now reports the section as the user's, without being built again.
    p->AtteindreNoeud(QStringLiteral("Grille"), section, modele, version);
    EXPECT_FALSE(modele);
    // A model that cannot be written does not fail the write.
    recuperateur->FEchec = true;
    EXPECT_TRUE(p->EcrireFichier());

    // No usable model: an empty document.
    const struct {
        // In turn: no model, a model whose root has the wrong case, and a good model whose reading
        // throws. None of them makes the settings corrupt.
        const char16_t *modele;
        bool echec;
    } sansModele[] = {
        {u"", false}, {u"<root><Grille/></root>", false}, {u"<ROOT><Grille/></ROOT>", true}};
    for (const auto &c : sansModele) {
        // With the file present the model would not be needed. The write at the end of each round
        // makes the file again for the next removal.
        ASSERT_TRUE(QFile::remove(p->NomFichier()));
        recuperateur->FModele = QString::fromUtf16(c.modele);
        recuperateur->FEchec = c.echec;
        const TPtr<TPersistance> q = Creer<TPersistance>(dossierSpecial, r);
        EXPECT_FALSE(q->AtteindreNoeud(QStringLiteral("Grille"), section, modele, version));
        EXPECT_FALSE(modele);
        EXPECT_FALSE(q->GetCorrompu());
        ASSERT_TRUE(q->EcrireFichier());
    }

    // The versioned level.
    const TPtr<TPersistance> versionnee = Creer<TPersistance>(dossierSpecial, NDS_AppliVersionnee);
    EXPECT_EQ(versionnee->NomFichier(),
              dossiers.Chemin(
                  QStringLiteral("donnees/Orlek/Tav/Client/VERSION 2017-0/tav_tests_core.xcfg")));
}

// The version of each section of the file, 0 for none, in the order of the file.
QList<QPair<QString, int32_t>> Versions(const QString &ANom) {
    // The file is read through a new object. A section without a VERSION attribute gives an empty
    // string, which toInt turns into 0.
    QList<QPair<QString, int32_t>> r;
    const TPtr<TPersistance> p = Creer<TPersistance>(ANom);
    for (TPtr<INoeudXml> n = p->GetNodeRoot()->firstChild(); n; n = n->nextSibling())
        r.append({n->nodeName(), Interroger<IElementXml>(n)->getAttribute(u"VERSION"_s).toInt()});
    return r;
}

TEST(PersistanceParametresApplicatif, DeuxDetenteursGardentChacunLeursSections) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(u"p.xcfg"_s);
    {
        const TPtr<TPersistance> p = Creer<TPersistance>(nom);
        p->AjouterNoeud(u"Commune"_s, 1, false);
        p->AjouterNoeud(u"Vieille"_s, 1, false);
        ASSERT_TRUE(p->EcrireFichier());
    }
    // Both read the file, then write in turn.
    const TPtr<TPersistance> detenteurs[] = {Creer<TPersistance>(nom), Creer<TPersistance>(nom)};
    // Each step is one change followed by one write, and the other holder's earlier changes must
    // survive it. After the third step "Commune" is at 2 in the file but still at 1 for holder 0,
    // whose next two writes must not put it back. "Vieille", removed by holder 1, must likewise
    // stay away when holder 0 writes "A" at 3.
    const struct {
        int detenteur;
        const char16_t *section;
        int32_t version; // 0: the section is removed
    } etapes[] = {
        {0, u"A", 1}, {1, u"B", 1},       {1, u"Commune", 2},
        {0, u"A", 2}, {1, u"Vieille", 0}, {0, u"A", 3},
    };
    for (const auto &e : etapes) {
        const TPtr<TPersistance> &p = detenteurs[e.detenteur];
        const QString section = QString::fromUtf16(e.section);
        if (e.version)
            p->AjouterNoeud(section, e.version, false);
        else
            p->GetNodeRoot()->removeChild(p->GetNodeRoot()->selectSingleNode(section));
        ASSERT_TRUE(p->EcrireFichier());
    }
    // The first holder's stale "Commune" and "Vieille", untouched by it, do not come back.
    EXPECT_EQ(Versions(nom),
              (QList<QPair<QString, int32_t>>{{u"Commune"_s, 2}, {u"A"_s, 3}, {u"B"_s, 1}}));
    // The root's attributes follow the same rule.
    detenteurs[1]->GetNodeRoot()->setAttribute(u"VERSION"_s, u"7"_s);
    ASSERT_TRUE(detenteurs[1]->EcrireFichier());
    // Holder 0 never had this attribute, and its write must not remove it.
    ASSERT_TRUE(detenteurs[0]->EcrireFichier());
    EXPECT_EQ(Creer<TPersistance>(nom)->GetVersion(), 7);
    // A re-initialised holder removes what it knew, and only that.
    detenteurs[1]->ReInitialiserDocument();
    ASSERT_TRUE(detenteurs[1]->EcrireFichier());
    EXPECT_EQ(Versions(nom), (QList<QPair<QString, int32_t>>{{u"A"_s, 3}}));
}

// Runs a scope without the rights of the administrator, who reads any file whatever its mode.
class TSansDroitsAdministrateur {
public:
    TSansDroitsAdministrateur() {
        // Only the effective identity changes. The real one stays root, which is what allows the
        // return in the destructor.
        if (::geteuid() == 0) FRetablir = ::seteuid(65534) == 0;
    }
    ~TSansDroitsAdministrateur() {
        // Going on without the rights would disturb the tests that follow, so the whole run stops
        // here.
        if (FRetablir && ::seteuid(0) != 0) std::abort();
    }
    // A copy would restore the rights a second time, possibly in the middle of another scope.
    TSansDroitsAdministrateur(const TSansDroitsAdministrateur &) = delete;
    TSansDroitsAdministrateur &operator=(const TSansDroitsAdministrateur &) = delete;

private:
    bool FRetablir = false;
};

TEST(PersistanceParametresApplicatif, UnFichierIllisibleNEstPasRemplace) {
    QTemporaryDir dossier;
    // QTemporaryDir makes its folder for the owner alone, and the lowered identity has to enter it
    // and create files there.
    ASSERT_EQ(::chmod(QFile::encodeName(dossier.path()).constData(), 0777), 0);
    const QString nom = dossier.filePath(u"p.xcfg"_s);
    const QByteArray reglages = "<ROOT><Reglages VERSION=\"4\"/></ROOT>";
    Ecrire(nom, reglages);
    // With mode 0 not even the owner can open the file for reading.
    ASSERT_EQ(::chmod(QFile::encodeName(nom).constData(), 0), 0);
    {
        const TSansDroitsAdministrateur sansDroits;
        const TPtr<TPersistance> p = Creer<TPersistance>(nom);
        // Unreadable is not corrupt: nothing is known of the content.
        EXPECT_FALSE(p->GetCorrompu());
        p->AjouterNoeud(u"Neuve"_s, 1, false);
        // The write must merge with the file and cannot read it, so it fails rather than lose the
        // settings inside.
        EXPECT_FALSE(p->EcrireFichier());
        // The holder's own choice: its document replaces the file.
        p->ReInitialiserDocument();
        p->AjouterNoeud(u"Neuve"_s, 1, false);
        EXPECT_TRUE(p->EcrireFichier());
    }
    // The replacing file takes over the mode of the old one, even when that mode is 0.
    EXPECT_EQ(Mode(nom), mode_t(0));
    EXPECT_TRUE(Contenu(nom).contains("<Neuve"));
    EXPECT_FALSE(Contenu(nom).contains("<Reglages"));
}

TEST(PersistanceParametresApplicatif, UnFichierRemplaceGardeSonMode) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(u"p.xcfg"_s);
    // 0646 lets others write, a bit that a usual umask of 022 clears from new files: creation
    // alone would give 0644. Finding 0646 shows that the mode is set explicitly.
    for (const mode_t mode : {mode_t(0600), mode_t(0646)}) {
        Ecrire(nom, "<ROOT/>");
        ASSERT_EQ(::chmod(QFile::encodeName(nom).constData(), mode), 0);
        const TPtr<TPersistance> p = Creer<TPersistance>(nom);
        p->AjouterNoeud(u"Neuve"_s, 1, false);
        ASSERT_TRUE(p->EcrireFichier());
        EXPECT_EQ(Mode(nom), mode);
    }
}

// A link planted at the temporary name is replaced, never written through.
TEST(PersistanceParametresApplicatif, UnLienAuNomTemporaireNEstPasSuivi) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(u"p.xcfg"_s), victime = dossier.filePath(u"victime"_s);
    Ecrire(nom, "<ROOT/>");
    Ecrire(victime, "intact");
    // The link stands at the temporary name and points to the other file, so writing through it
    // would destroy "intact".
    ASSERT_TRUE(QFile::link(victime, nom + u".tmp"_s));
    const TPtr<TPersistance> p = Creer<TPersistance>(nom);
    p->AjouterNoeud(u"Neuve"_s, 1, false);
    ASSERT_TRUE(p->EcrireFichier());
    QFile v(victime);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), QByteArray("intact"));
    // The temporary name is gone after a successful write, the link included.
    EXPECT_FALSE(QFileInfo::exists(nom + u".tmp"_s));
    EXPECT_TRUE(Creer<TPersistance>(nom)->GetDocument()->xml().contains(u"Neuve"_s));
}

// The section each child writes again and again, large enough for the writes of two
// processes to overlap.
constexpr int32_t NbElements = 2000;
// Versions run from 0 to 59 in each child, so the last one left in the file is NbEcritures - 1.
constexpr int32_t NbEcritures = 60;

// The section is made anew on each call, so it holds exactly NbElements elements however often it
// is filled. The elements are numbered from 0 to 1999 in order.
void RemplirSection(const TPtr<TPersistance> &AP, const QString &ANom, int32_t AVersion) {
    const TPtr<IElementXml> section = AP->AjouterNoeud(ANom, AVersion, true);
    const TPtr<IDocumentXml> d = AP->GetDocument();
    for (int32_t i = 0; i < NbElements; ++i) {
        const TPtr<IElementXml> e = d->createElement(QStringLiteral("E"));
        e->setAttribute(QStringLiteral("n"), QString::number(i));
        section->appendChild(e);
    }
}

// A section is whole when it holds all its elements, the last one last.
bool SectionEntiere(const TPtr<IElementXml> &ASection) {
    // The null test comes first because the rest uses the section. The last child must carry
    // number 1999, so a section cut short or mixed with another write does not pass.
    return ASection && NbEnfants(ASection) == NbElements &&
           Interroger<IElementXml>(ASection->lastChild())->getAttribute(QStringLiteral("n")) ==
               QString::number(NbElements - 1);
}

TEST(PersistanceParametresApplicatif, DeuxProcessusEcriventChacunLeurTour) {
    // This body runs in three processes: the role is empty in the parent and set in the two
    // children, which leave through _Exit before the parent's part.
    const QString role = RoleEnfant();
    if (!role.isEmpty()) {
        // Child: "<name of its section>|<file>"; each read must find a whole document, each
        // write must succeed.
        const QString section = role.section(u'|', 0, 0);
        // Takes everything after the first bar, so a path that contains a bar stays whole.
        const QString nom = role.section(u'|', 1);
        int echecs = 0;
        for (int32_t i = 0; i < NbEcritures; ++i) {
            // A new object each time makes the child read what the other one has just written.
            const TPtr<TPersistance> p = Creer<TPersistance>(nom);
            if (p->GetCorrompu()) ++echecs;
            RemplirSection(p, section, i);
            if (!p->EcrireFichier()) ++echecs;
        }
        // _Exit ends the child without destructors or the framework's report. An exit status keeps
        // only eight bits, so the count, at most two per turn, is capped and can never wrap round
        // to 0.
        std::_Exit(std::min(echecs, 100));
    }
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("Config.xcfg"));
    // Must match this test's suite and name, as the children are to run this very body.
    const char *test = "PersistanceParametresApplicatif.DeuxProcessusEcriventChacunLeurTour";
    // Both children are started before either is waited for, so that their writes overlap.
    const pid_t a = LancerEnfant(test, QStringLiteral("A|") + nom);
    const pid_t b = LancerEnfant(test, QStringLiteral("B|") + nom);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_EQ(AttendreEnfant(a), 0);
    EXPECT_EQ(AttendreEnfant(b), 0);

    const TPtr<TPersistance> p = Creer<TPersistance>(nom);
    EXPECT_FALSE(p->GetCorrompu());
    TPtr<IElementXml> section;
    bool modele = false;
    int32_t version = 0;
    // Each write keeps the other's section: both are there, each as its last write left it.
    for (const QString &s : {QStringLiteral("A"), QStringLiteral("B")}) {
        ASSERT_TRUE(p->AtteindreNoeud(s, section, modele, version)) << s.toStdString();
        EXPECT_TRUE(SectionEntiere(section));
        // Each child's last version is 59. A write that lost the other's section could leave it
        // absent or at an older version.
        EXPECT_EQ(version, NbEcritures - 1);
    }
    EXPECT_FALSE(QFile::exists(nom + QStringLiteral(".tmp")));
}

TEST(PersistanceParametresApplicatif, ProcessusTueEnEcrivantLaissantLAncienFichier) {
    const QString role = RoleEnfant();
    if (!role.isEmpty()) {
        // Child: writes the file until it is killed (or for a minute, should its parent be
        // gone).
        const TPtr<TPersistance> p = Creer<TPersistance>(role);
        // Measured with the steady clock, so a change of the system's time does not alter the
        // limit.
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int32_t i = 1; std::chrono::steady_clock::now() < fin; ++i) {
            // The version grows at each write, while the section always has the same number of
            // elements: whichever write survives can be checked as whole.
            RemplirSection(p, QStringLiteral("Grosse"), i);
            p->EcrireFichier();
        }
        std::_Exit(0);
    }
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("Config.xcfg"));
    const QString temporaire = nom + QStringLiteral(".tmp");
    {
        // A whole file exists before the first kill, so every later reading has a section to find.
        const TPtr<TPersistance> p = Creer<TPersistance>(nom);
        RemplirSection(p, QStringLiteral("Grosse"), 0);
        ASSERT_TRUE(p->EcrireFichier());
    }
    const char *test =
        "PersistanceParametresApplicatif.ProcessusTueEnEcrivantLaissantLAncienFichier";
    int tuesEnEcrivant = 0;
    for (int tour = 0; tour < 4; ++tour) {
        // A file left by the previous round would end the wait below at once, before this child
        // had written anything.
        QFile::remove(temporaire);
        const pid_t enfant = LancerEnfant(test, nom);
        ASSERT_GT(enfant, 0);
        // Killed as soon as it is seen writing.
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The temporary file exists only while a write is going on. The wait is bounded, so a
        // child that never writes makes the test fail instead of hanging it.
        while (!QFile::exists(temporaire) && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        // SIGKILL cannot be caught, so the child has no chance to finish its write or tidy up.
        kill(enfant, SIGKILL);
        // A death by signal is reported as 1000 plus the signal's number, which keeps it apart
        // from an ordinary exit status.
        EXPECT_EQ(AttendreEnfant(enfant), 1000 + SIGKILL);
        // The child may have completed its write between the sighting and the kill, so not every
        // round counts.
        if (QFile::exists(temporaire)) ++tuesEnEcrivant;

        const TPtr<TPersistance> p = Creer<TPersistance>(nom);
        EXPECT_FALSE(p->GetCorrompu());
        TPtr<IElementXml> section;
        bool modele = false;
        int32_t version = -1;
        EXPECT_TRUE(p->AtteindreNoeud(QStringLiteral("Grosse"), section, modele, version));
        // Old or new, the section must be whole: the version depends on the moment of the kill and
        // is only shown in the message.
        EXPECT_TRUE(SectionEntiere(section)) << "tour " << tour << ", version " << version;
    }
    // The kill did land inside a write at least once: it left its temporary file behind.
    EXPECT_GE(tuesEnEcrivant, 1);
    // What a killed writer leaves stops nobody.
    const TPtr<TPersistance> p = Creer<TPersistance>(nom);
    EXPECT_TRUE(p->EcrireFichier());
    // The successful write also clears the temporary name that the killed child may have left.
    EXPECT_FALSE(QFile::exists(temporaire));
}

} // namespace
