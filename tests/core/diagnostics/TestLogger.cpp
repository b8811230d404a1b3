/*
 * Tests the loggers and the registry that finds them by name. One demonstration is sent to a list,
 * to the debugger output and to a file, and must give the same lines in each. The registry tests
 * use a logger that raises a flag when destroyed, which shows who frees it and when. The registry
 * outlives each test, so a test must not leave behind a name that leads to a logger writing into
 * its local list.
 */
#include "core/Core.h"
#include "core/diagnostics/Debogueur.h"
#include "core/diagnostics/Logger.h"
#include "core/diagnostics/RegistreLoggers.h"
#include "core/socle/ClasseFinalisable.h"
#include "core/socle/Exceptions.h"
#include "core/texte/FluxTexte.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

// The demonstration's five lines under two prefixes, the second pushed in the middle of a
// line: it applies from the next line on.
void EcrireDemonstration(TLogger &L) {
    // A prefix is put before each line that starts while it is on the stack; several are written
    // in the order they were pushed.
    L.PushPrefixe(QStringLiteral("> "));
    // A text added with ad leaves the line open, and adln ends it, with or without a last piece of
    // text.
    L.ad(QStringLiteral("Première ligne")).adln();
    L.adln(QStringLiteral("Deuxième ligne"));
    // ad_ puts a space after its text, so closing with adln(45) gives "suite : 42 43 44 45" with
    // no space at the end.
    L.ad_(QStringLiteral("suite :")).ad_(42).PushPrefixe(QStringLiteral("| "));
    L.ad_(uint32_t(43)).ad_(44).adln(45);
    L.adfln(QStringLiteral("Bonjour %s, vous avez %d messages"), QStringLiteral("Vavu"), 42);
    L.ad_(QStringLiteral("{ reel :")).ad_(3.14159).adln(QStringLiteral("}"));
    // Two prefixes were pushed and three are popped: a pop on an empty stack must do nothing.
    L.PopPrefixe().PopPrefixe().PopPrefixe();
    L.adln(QStringLiteral("sans préfixe"));
}

const QStringList GLignesAttendues = {
    QStringLiteral("> Première ligne"),
    QStringLiteral("> Deuxième ligne"),
    QStringLiteral("> suite : 42 43 44 45"),
    QStringLiteral("> | Bonjour Vavu, vous avez 42 messages"),
    QStringLiteral("> | { reel : 3,14159 }"),
    QStringLiteral("sans préfixe"),
};

TEST(Logger, LignesExactesEnMemoireFichierEtDebogueur) {
    QStringList lignes;
    // The logger writes straight into the list, so the list is declared first and is destroyed
    // after it.
    TLoggerPossede memoire(new TStringListLogger(lignes));
    EcrireDemonstration(*memoire);
    EXPECT_EQ(lignes, GLignesAttendues);

    QStringList debogueur;
    const TSortieDebogueur ancienne =
        DefinirSortieDebogueur([&](const QString &ALigne) { debogueur << ALigne; });
    TLoggerPossede debug(new TDebugLogger);
    EcrireDemonstration(*debug);
    // The lambda refers to a local list, so the former output must be back before this test ends.
    DefinirSortieDebogueur(ancienne);
    EXPECT_EQ(debogueur, GLignesAttendues);

    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("journal.log"));
    TLoggerPossede fichier(new TFileLogger(nom));
    EcrireDemonstration(*fichier);
    // Lines reach the file as they end, not when the logger goes.
    fichier->ad(QStringLiteral("dernière"));
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The text still open, "dernière", is not in the file yet. The exact comparison also shows
    // UTF-8 with CR LF endings and no byte order mark.
    EXPECT_EQ(f.readAll(),
              (GLignesAttendues.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    f.close();
    // Freeing ends the open line and closes the file.
    fichier.reset();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().endsWith(QStringLiteral("dernière\r\n").toUtf8()));
}

TEST(Logger, FichierCreeVideOuCompleteEtRefus) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("f.log"));
    // The temporary owner goes at the end of the statement, which closes the file before the next
    // logger opens it.
    TLoggerPossede(new TFileLogger(nom))->adln(QStringLiteral("un"));
    // With true as first argument the lines already there are kept; without it the file starts
    // empty, as "trois" alone shows below.
    TLoggerPossede(new TFileLogger(true, nom))->adln(QStringLiteral("deux"));
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("un\r\ndeux\r\n"));
    f.close();
    TLoggerPossede(new TFileLogger(nom))->adln(QStringLiteral("trois"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("trois\r\n"));
    // Only the file is created, not its folder: a missing folder makes the constructor throw.
    EXPECT_THROW(TLoggerPossede(new TFileLogger(dossier.filePath(QStringLiteral("absent/f.log")))),
                 EFOpenError);
}

TEST(Logger, InactifEtEffacement) {
    QStringList lignes;
    TLoggerPossede l(new TStringListLogger(lignes));
    l->SetActif(false);
    // Not even the template is read.
    l->PushPrefixe(QStringLiteral("* ")).adln(QStringLiteral("caché")).adfln(QStringLiteral("%d"));
    EXPECT_TRUE(lignes.isEmpty());
    l->SetActif(true);
    // The prefix pushed while the logger was inactive was kept, so "vu" comes out as "* vu". The
    // text left open does not reach the list.
    l->adln(QStringLiteral("vu")).ad(QStringLiteral("à moitié"));
    EXPECT_EQ(lignes, QStringList{QStringLiteral("* vu")});
    // Clearing forgets the pending text too, and the next text starts a new line.
    l->Clear().adln(QStringLiteral("après"));
    EXPECT_EQ(lignes, QStringList{QStringLiteral("* après")});

    QBuffer tampon;
    tampon.open(QIODevice::ReadWrite);
    TLoggerPossede flux(new TLogger(std::make_unique<TUTF8StreamStorage>(&tampon, false)));
    flux->adln(QStringLiteral("é"));
    // The letter takes two bytes in UTF-8, and no byte order mark comes before it.
    EXPECT_EQ(tampon.data(), QByteArray("\xC3\xA9\r\n"));
    flux->Clear().adln(QStringLiteral("x"));
    // Clearing must cut the buffer as well as go back to its start: writing three bytes over the
    // former four would leave a second \n at the end.
    EXPECT_EQ(tampon.data(), QByteArray("x\r\n"));
}

TEST(Logger, StockageDouble) {
    QStringList a, b;
    TLoggerPossede l(new TLogger(std::make_unique<TDualStorage>(
        std::make_unique<TStringListStorage>(a), std::make_unique<TStringListStorage>(b))));
    l->ad_(1).adln(2);
    EXPECT_EQ(a, QStringList{QStringLiteral("1 2")});
    EXPECT_EQ(a, b);
}

TEST(Logger, NilLoggerUniqueEtIndestructible) {
    TLogger *l1 = TNilLogger::Create();
    TLogger *l2 = TNilLogger::Create();
    EXPECT_EQ(l1, l2);
    EXPECT_EQ(NilLogger(), l1);
    // Free must leave the shared instance alone, since the same pointer is used again below.
    l1->Free();
    l2->Free();
    TLogger *l3 = NilLogger();
    EXPECT_EQ(l3, l1);
    l3->PushPrefixe(QStringLiteral("x")).adln(QStringLiteral("toto")).adfln(QStringLiteral("%d"));
    // The nil logger refuses to become active, so no caller can make it write for the others.
    l3->SetActif(true);
    EXPECT_FALSE(l3->EstActif());
}

// A logger that tells when it is freed.
class TLoggerSuivi : public TStringListLogger {
public:
    TLoggerSuivi(QStringList &ALignes, bool &ALibere)
        : TStringListLogger(ALignes), FLibere(ALibere) {}
    // The registry holds plain TLogger pointers; the virtual destructor is what brings a deletion
    // through them here.
    ~TLoggerSuivi() override { FLibere = true; }

private:
    bool &FLibere;
};

TEST(RegistreLoggers, TrouveRemplaceEtLibereSelonLaPropriete) {
    QStringList lignes;
    bool libere1 = false, libere2 = false, libere3 = false;
    // These two have no owner until the registry takes them, while l3 stays with its own smart
    // pointer.
    auto *l1 = new TLoggerSuivi(lignes, libere1);
    auto *l2 = new TLoggerSuivi(lignes, libere2);
    TLoggerPossede l3(new TLoggerSuivi(lignes, libere3));

    EXPECT_EQ(LoggerNomme(QStringLiteral("répartiteur")), nullptr);
    EnregistrerLogger(QStringLiteral("répartiteur"), l1);
    EXPECT_EQ(LoggerNomme(QStringLiteral("répartiteur")), l1);
    // Names are case sensitive, and an unknown one gives null.
    EXPECT_EQ(ChercherLogger(QStringLiteral("Répartiteur")), nullptr);
    // Registering the same logger again frees nothing.
    EnregistrerLogger(QStringLiteral("répartiteur"), l1);
    EXPECT_FALSE(libere1);
    // Replaced while owned: freed.
    EnregistrerLogger(QStringLiteral("répartiteur"), l2);
    EXPECT_TRUE(libere1);
    EXPECT_EQ(TrouverLogger(QStringLiteral("répartiteur")), l2);
    // Replaced while not owned: left to its owner.
    EnregistrerLogger(QStringLiteral("Merge"), l3.get(), false);
    EnregistrerLogger(QStringLiteral("Merge"), nullptr);
    EXPECT_EQ(LoggerDeNom(QStringLiteral("Merge")), nullptr);
    EXPECT_FALSE(libere3);
    // A name holding the logger still owns it when another name goes.
    EnregistrerLogger(QStringLiteral("cliques"), l2, false);
    RetirerLogger(QStringLiteral("répartiteur"));
    EXPECT_FALSE(libere2);
    l2->SetActif(false);
    EXPECT_EQ(LoggerNomme(QStringLiteral("cliques")), l2);
    // With true, an inactive logger is treated as absent.
    EXPECT_EQ(LoggerNomme(QStringLiteral("cliques"), true), nullptr);
    // This name was registered without ownership, yet removing it frees l2: ownership passed to it
    // when "répartiteur" was removed above.
    SupprimerLogger(QStringLiteral("cliques"));
    EXPECT_TRUE(libere2);
    RetirerLogger(QStringLiteral("absent"));

    // The nil logger survives an owning registry.
    EnregistrerLoggerNomme(QStringLiteral("optimiseur"), NilLogger());
    SupprimerLoggerNomme(QStringLiteral("optimiseur"));
    NilLogger()->adln(QStringLiteral("toujours là"));
}

TEST(RegistreLoggers, ReserveAuThreadPrincipal) {
    QStringList lignes;
    bool libere = false;
    auto *l = new TLoggerSuivi(lignes, libere);
    EnregistrerLogger(QStringLiteral("répartiteur"), l);
    // Another thread could otherwise keep a logger that the main thread frees.
    const std::function<void()> operations[] = {
        [] { LoggerNomme(QStringLiteral("répartiteur")); },
        [] { EnregistrerLogger(QStringLiteral("répartiteur"), nullptr); },
        [] { RetirerLogger(QStringLiteral("répartiteur")); },
    };
    for (const auto &operation : operations) {
        bool refuse = false;
        std::thread t([&] {
            // An exception leaving a thread's function would end the program, so it is caught here
            // and carried out in the flag. No exception, or one that is not grave, leaves the flag
            // false and fails the test.
            try {
                operation();
            } catch (const Exception &e) {
                refuse = e.EstGraveNePasIgnorer();
            }
        });
        t.join();
        EXPECT_TRUE(refuse);
    }
    // The second and third operations would have freed the logger, so the refusal comes before the
    // registry is changed.
    EXPECT_FALSE(libere);
    EXPECT_EQ(LoggerNomme(QStringLiteral("répartiteur")), l);
    RetirerLogger(QStringLiteral("répartiteur"));
    EXPECT_TRUE(libere);
}

TEST(RegistreLoggers, LaFinDuProgrammeLibereCeQueLeRegistrePossede) {
    QStringList lignes;
    bool libere = false;
    EnregistrerLogger(QStringLiteral("fin"), new TLoggerSuivi(lignes, libere));
    LoggerNomme(QStringLiteral("fin"))->ad(QStringLiteral("ouverte"));
    TClasseFinalisable::FinaliserClasses();
    EXPECT_TRUE(libere);
    // Freeing the logger ended its open line, which is how "ouverte" reached the list.
    EXPECT_EQ(lignes, QStringList{QStringLiteral("ouverte")});
    EXPECT_EQ(LoggerNomme(QStringLiteral("fin")), nullptr);
    // The tests that follow see the program as it starts.
    InitialiserCore();
}

} // namespace
