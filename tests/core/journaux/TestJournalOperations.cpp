/*
 * Checks a journal that keeps its events in numbered XML files, with a fresh temporary folder for
 * each test. Events go in through the administration interface or Tracer. They come back either by
 * loading the file itself or through LireEvenements, which hands out one file at a time as a block
 * counted back from the newest. Small helpers flatten a document into strings, so that a whole
 * block is compared in one check. The rules covered are when a new number starts, what the
 * category filter keeps, what the purge removes and how a damaged file is treated.
 */
#include "core/journaux/JournalOperations.h"

#include "core/dates/DateHeure.h"
#include "core/xml/DomXml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Comparing std::string instead of QString lets a failed check print its text in readable form.
std::string Texte(const QString &AValeur) { return AValeur.toStdString(); }

// "categories|statut|message" of every event of a block, in document order.
QStringList Evenements(const TPtr<IDocumentXml> &ADocument) {
    QStringList r;
    const TPtr<IListeNoeudsXml> l = ADocument->selectNodes("/ROOT/EVENTS/EVENT");
    for (int32_t i = 0; i < l->length(); ++i) {
        const TPtr<IElementXml> e = Interroger<IElementXml>(l->item(i));
        r << e->getAttribute("CATEGORIE") + '|' + e->getAttribute("STATUT") + '|' +
                 e->getAttribute("MESSAGE");
    }
    return r;
}

// A missing element gives "(absent)", so a block without the marker cannot pass for one that says
// "false".
QString Suivant(const TPtr<IDocumentXml> &ADocument) {
    const TPtr<INoeudXml> n = ADocument->selectSingleNode("/ROOT/JOURNALSUIVANT");
    return n ? n->textContent() : QStringLiteral("(absent)");
}

// A journal file written as another writer (or a former run) left it.
void EcrireFichierPlein(const QString &ANom, int32_t ANombre, const QString &AMessage) {
    QString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT><EVENTS>";
    // The second arg() also scans the text put in by the first, so AMessage must hold no %1-style
    // marker. Messages are numbered from 0: the first one of "plein" reads "plein 0".
    for (int32_t i = 0; i < ANombre; ++i)
        xml += QString("<EVENT CATEGORIE=\"BASE\" STATUT=\"0\" MESSAGE=\"%1 %2\" "
                       "DATE=\"2024-05-15T10:42:07.123Z\"/>")
                   .arg(AMessage)
                   .arg(i);
    xml += "</EVENTS></ROOT>";
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml.toUtf8());
}

// The order of the members matters: the folder path needs FRacine, the journal needs the path, and
// both interface pointers need the journal. Destruction runs backwards, so the fixture lets go of
// the journal before the temporary folder is removed.
class JournalOperations : public ::testing::Test {
protected:
    QTemporaryDir FRacine;
    // The final slash is needed because file names are simply appended to this path. The folder
    // does not exist yet; tests that place files in it beforehand must make it themselves.
    QString FDossier = FRacine.filePath("Journaux/4213/JournalOperations/");
    TPtr<TJournalOperations> FJournal =
        Creer<TJournalOperations>(QStringLiteral("JournalOperations"), FDossier, 0, true);
    // FAdmin and FSource are two interfaces of the one object in FJournal: what is written through
    // the first is read through the second.
    TPtr<IAdminJournalEvenement> FAdmin{FJournal.get()};
    TPtr<ISourceJournalEvenements> FSource{FJournal.get()};

    // ABloc 0 is the newest file and higher numbers go back in time. An empty ACategories means no
    // filter.
    TPtr<IDocumentXml> Lire(int32_t ABloc, const QStringList &ACategories = {}) {
        TPtr<IDocumentXml> d;
        FSource->LireEvenements(d, ACategories, ABloc);
        return d;
    }
};

TEST_F(JournalOperations, EvenementsEcritsPuisRelus) {
    // The name is already known before the first event, when neither the file nor its folder
    // exists: numbering starts at 1.
    EXPECT_EQ(Texte(FAdmin->GetNomFichier()), Texte(FDossier + "JournalOperations_1.xml"));
    const TDateTime avant = Maintenant();
    FAdmin->AjouterEvenement({"SAUVEGARDE"}, StatutEvenementErreur,
                             "Exception levée lors de la sauvegarde automatique : disque plein");
    FAdmin->AjouterEvenement({"EXPORT", "HIST"}, StatutEvenementInformation,
                             "Export automatique au format ICAL");
    // Characters XML cannot carry do not lose the event.
    FAdmin->AjouterEvenement({"BASE"}, StatutEvenementAvertissement, QString("a\x01 <b> & \"c\""));
    // Tracer takes only a text, so its event carries no category and status 0, and reads
    // "|0|tracé" below.
    FJournal->Tracer("tracé");

    const QString fichier = FDossier + "JournalOperations_1.xml";
    EXPECT_EQ(Texte(FAdmin->GetNomFichier()), Texte(fichier));
    // The file itself is a journal document in the attribute form.
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    ASSERT_TRUE(d->load(fichier));
    // Several categories share one attribute, joined by semicolons. The control character U+0001
    // is replaced by U+FFFD, while the angle brackets, ampersand and quotes come back unchanged
    // because XML can escape them.
    const QStringList attendu = {
        "SAUVEGARDE|2|Exception levée lors de la sauvegarde automatique : disque plein",
        "EXPORT;HIST|0|Export automatique au format ICAL",
        QString("BASE|1|a\uFFFD <b> & \"c\""),
        "|0|tracé",
    };
    EXPECT_EQ(Evenements(d), attendu);
    const TPtr<IElementXml> premier =
        Interroger<IElementXml>(d->selectSingleNode("/ROOT/EVENTS/EVENT"));
    const QStringList attributs = {"CATEGORIE", "STATUT", "MESSAGE", "DATE"};
    const TPtr<ITableNoeudsNommesXml> table = premier->attributes();
    // An ASSERT, since the loop below reads four items and must not run on a shorter table. The
    // loop also fixes the order in which the attributes are listed, not just their presence.
    ASSERT_EQ(table->length(), 4);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(Texte(table->item(i)->nodeName()), Texte(attributs[i]));
    TDateTime date = 0;
    ASSERT_TRUE(Iso8601EnDateTime(premier->getAttribute("DATE"), date));
    // Dates count in days, so 1/1440 is one minute: the stamp must lie within a minute of the time
    // taken before the first event was added.
    EXPECT_LE(std::abs(date - avant), 1.0 / 1440);

    // Block 0 is that file, the only one.
    const TPtr<IDocumentXml> bloc = Lire(0);
    EXPECT_EQ(Evenements(bloc), attendu);
    EXPECT_EQ(Texte(Suivant(bloc)), "false");
}

// An event passes when at least one of its categories is in the filter: "EXPORT;HIST" passes for
// HIST as well as for BASE,EXPORT. The event without categories appears only when there is no
// filter.
TEST_F(JournalOperations, FiltreDesCategories) {
    FAdmin->AjouterEvenement({"HIST"}, 0, "un");
    FAdmin->AjouterEvenement({"BASE"}, 2, "deux");
    FAdmin->AjouterEvenement({"EXPORT", "HIST"}, 0, "trois");
    FAdmin->AjouterEvenement({}, 0, "quatre");
    struct Cas {
        QStringList filtre;
        QStringList messages;
    };
    const Cas cas[] = {
        {{}, {"HIST|0|un", "BASE|2|deux", "EXPORT;HIST|0|trois", "|0|quatre"}},
        {{"HIST"}, {"HIST|0|un", "EXPORT;HIST|0|trois"}},
        {{"BASE", "EXPORT"}, {"BASE|2|deux", "EXPORT;HIST|0|trois"}},
        {{"AUCUNE"}, {}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(Texte(c.filtre.join(',')));
        const TPtr<IDocumentXml> d = Lire(0, c.filtre);
        EXPECT_EQ(Evenements(d), c.messages);
        EXPECT_EQ(Texte(Suivant(d)), "false");
    }
}

TEST_F(JournalOperations, UnFichierPleinPasseAuNumeroSuivant) {
    ASSERT_TRUE(QDir().mkpath(FDossier));
    // Numbers compare as numbers: 10 is the newest, and full.
    EcrireFichierPlein(FDossier + "JournalOperations_2.xml", 3, "ancien");
    // This file holds exactly the maximum number of events, so the next one added has to open
    // number 11. File 2 has room left but is not the newest, so it is not used.
    EcrireFichierPlein(FDossier + "JournalOperations_10.xml", EvenementsParFichierJournal, "plein");
    EXPECT_EQ(Texte(FAdmin->GetNomFichier()), Texte(FDossier + "JournalOperations_10.xml"));

    FAdmin->AjouterEvenement({"HIST"}, 0, "nouveau");
    EXPECT_EQ(Texte(FAdmin->GetNomFichier()), Texte(FDossier + "JournalOperations_11.xml"));

    struct Cas {
        int32_t bloc;
        qsizetype nombre;
        QString premier;
        QString suivant;
    };
    // The files present are now 11, 10 and 2, read as blocks 0, 1 and 2: gaps in the numbering
    // make no empty blocks. The last column tells whether an older block follows.
    const Cas cas[] = {
        {0, 1, "HIST|0|nouveau", "true"},
        {1, EvenementsParFichierJournal, "BASE|0|plein 0", "true"},
        {2, 3, "BASE|0|ancien 0", "false"},
        // Beyond the last block, and before the first: no events, no further block.
        {3, 0, "", "false"},
        {-1, 0, "", "false"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.bloc);
        const TPtr<IDocumentXml> d = Lire(c.bloc);
        ASSERT_TRUE(d);
        const QStringList e = Evenements(d);
        EXPECT_EQ(e.size(), c.nombre);
        // first() must not be called on an empty list, which is what the two out-of-range blocks
        // give.
        if (!e.isEmpty()) {
            EXPECT_EQ(Texte(e.first()), Texte(c.premier));
        }
        EXPECT_EQ(Texte(Suivant(d)), Texte(c.suivant));
    }
    // A block that the filter empties is still a block: the newer ones go on.
    const TPtr<IDocumentXml> d = Lire(0, {"BASE"});
    EXPECT_TRUE(Evenements(d).isEmpty());
    EXPECT_EQ(Texte(Suivant(d)), "true");
}

TEST_F(JournalOperations, UnFichierIlisibleResteIntact) {
    ASSERT_TRUE(QDir().mkpath(FDossier));
    const QString abime = FDossier + "JournalOperations_3.xml";
    {
        // The inner scope closes the file, so the cut-off XML is on disk before the journal looks
        // at it.
        QFile f(abime);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<ROOT><EVENTS><EVENT CATEGORIE=");
    }
    FAdmin->AjouterEvenement({"BASE"}, 2, "après");
    QFile f(abime);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are compared exactly: the journal must neither repair nor overwrite what it cannot
    // parse. The event goes to number 4 instead.
    EXPECT_EQ(f.readAll(), QByteArray("<ROOT><EVENTS><EVENT CATEGORIE="));
    EXPECT_EQ(Texte(FAdmin->GetNomFichier()), Texte(FDossier + "JournalOperations_4.xml"));
    EXPECT_EQ(Evenements(Lire(0)), QStringList({"BASE|2|après"}));
    // The damaged block reads as a block without events.
    EXPECT_TRUE(Evenements(Lire(1)).isEmpty());
    EXPECT_EQ(Texte(Suivant(Lire(1))), "false");
}

TEST_F(JournalOperations, LaPurgeSuitLesNumeros) {
    // 1 MiB allowed: a new file removes the oldest ones by number, not by name.
    const TPtr<TJournalOperations> j =
        Creer<TJournalOperations>(QStringLiteral("JournalLimite"), FDossier, 1, false);
    ASSERT_TRUE(QDir().mkpath(FDossier));
    // With 600 KiB each, files 10 and 9 together make 1200 KiB and pass the limit of 1024, so only
    // one can stay. By number 9 is the older and goes; by name "_9" sorts after "_10" and the
    // wrong one would be removed.
    for (int n : {9, 10}) {
        QFile f(FDossier + TJournalOperations::NomFichierNumero(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(600 * 1024));
    }
    // A full newest file forces the next event into number 12, and starting a new file is what
    // sets off the purge.
    EcrireFichierPlein(FDossier + "JournalOperations_11.xml", EvenementsParFichierJournal, "plein");
    j->AjouterEvenement({"BASE"}, 0, "nouveau");
    // The files are still called JournalOperations although this journal is named JournalLimite:
    // the file name does not follow the name given at creation.
    EXPECT_EQ(QDir(FDossier).entryList(QDir::Files, QDir::Name),
              QStringList({"JournalOperations_10.xml", "JournalOperations_11.xml",
                           "JournalOperations_12.xml"}));
    EXPECT_EQ(Texte(TPtr<IAdministrationJournal>(j.get())->GetTypeContenu()), "text/xml");
}

TEST_F(JournalOperations, InactifIlNEcritRien) {
    FJournal->SetActif(false);
    FAdmin->AjouterEvenement({"BASE"}, 0, "perdu");
    // File 1 is the one a first event would have created, so its absence shows that the event was
    // dropped.
    EXPECT_FALSE(QFileInfo::exists(FDossier + "JournalOperations_1.xml"));
}

} // namespace
