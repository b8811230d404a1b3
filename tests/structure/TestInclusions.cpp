/*
 * Holds the source tree to its map: one test pins the layers and folders, two run the checker over
 * the files on disk, and the last feeds it single made-up includes and compares the faults. They
 * share one checker. Only the first test looks at Erreur(): with an unreadable map no file has a
 * layer, so the search for missing folders would find nothing and pass.
 */
#include "ControleInclusions.h"

#include <gtest/gtest.h>

namespace {

// Built on the first call and kept for the whole run, so the map is parsed once; the tests can
// share it because the methods they call are const. The build has to define TAV_RACINE_SOURCES as
// a string literal, since QStringLiteral accepts nothing else.
TControleInclusions &Controle() {
    static TControleInclusions c(QStringLiteral(TAV_RACINE_SOURCES));
    return c;
}

QString Lignes(const QStringList &AFautes) { return AFautes.join(QLatin1Char('\n')); }

} // namespace

TEST(Inclusions, LaCarteDonneLesCouchesEtLeursDossiers) {
    // Stops the test here, since the lists below could be partial or empty.
    ASSERT_TRUE(Controle().Erreur().isEmpty()) << Controle().Erreur().toStdString();
    // The order counts as much as the names: a layer's index is its rank, so core is 0 and app is
    // 9.
    EXPECT_EQ(Controle().Couches(), (QStringList{"core", "data", "school", "queries", "stored",
                                                 "calc", "verify", "services", "users", "app"}));
    EXPECT_EQ(Controle().Dossiers("core").first(), "socle");
    // A folder is named by its whole path below the layer, slash included.
    EXPECT_TRUE(Controle().Dossiers("data").contains("tables/coeur"));
    // A folder of the map may hold no file yet.
    for (const char *couche : {"queries", "stored", "calc", "verify", "services", "users"})
        EXPECT_EQ(Controle().Dossiers(couche).value(0), "contrats") << couche;
    // The calculation's folders, from the bottom up, the later ones still empty.
    EXPECT_EQ(
        Controle().Dossiers("calc"),
        (QStringList{"contrats",  "grille",      "conteneurs",   "traces",       "occupations",
                     "noyau",     "contraintes", "analyse",      "violations",   "resolution",
                     "coherence", "salles",      "optimisation", "verification", "permanences",
                     "pilotage",  "grilles",     "conseils",     "rencontres",   "copielocale",
                     "outils",    "lots"}));
    // The verifiers' folders: their services and shared helpers first, then by area.
    EXPECT_EQ(Controle().Dossiers("verify"),
              (QStringList{"contrats",    "tables", "classes",       "enseignements",  "occupation",
                           "viescolaire", "stages", "etablissement", "communication",  "familles",
                           "calendrier",  "eleves", "notation",      "cahierdetextes", "conseils",
                           "professeurs", "cours",  "agenda",        "previsionnel",   "commandes",
                           "base",        "patchs"}));
}

// Goes one way only: a folder in use that the map lacks fails, a folder of the map without files
// does not.
TEST(Inclusions, ChaqueDossierEstSurLaCarte) {
    const QStringList absents = Controle().DossiersAbsents();
    EXPECT_TRUE(absents.isEmpty()) << Lignes(absents).toStdString();
}

// Reads the real files, this one among them: it stands outside the layers, and its quoted include
// passes because the header is beside it.
TEST(Inclusions, LArbreSuitLOrdreDesCouchesEtDesDossiers) {
    const QStringList fautes = Controle().ControlerArbre();
    EXPECT_TRUE(fautes.isEmpty()) << Lignes(fautes).toStdString();
}

// Each probe is checked as if it stood at the given place; the fault names its line.
TEST(Inclusions, UneInclusionInterditeEstNommee) {
    struct TCas {
        // Serves only to work out a place: no file need exist there.
        const char *chemin;
        // A bare name is put between quotes below; one that starts with '<' is kept as it is.
        const char *inclusion;
        const char *faute; // empty: allowed
    };
    // The including files are made up, but a target must exist wherever the expected answer comes
    // after the search for the header; renaming it turns that answer into "no such header". In the
    // first case core has rank 0 and data rank 1, and 1 > 0 gives the layer fault. core/Core.h is
    // refused to a source of objets, because a root file ranks above the folders, yet allowed to a
    // test of socle, which may use any source header of its layer.
    const TCas cas[] = {
        {"src/core/objets/Sonde.cpp", "data/tables/coeur/CustomXi.h",
         "layer data stands above layer core"},
        {"src/data/base/Sonde.cpp", "school/types/Note.h", "layer school stands above layer data"},
        {"src/core/socle/Sonde.cpp", "core/objets/Interface.h",
         "objets stands above socle in the folders of core"},
        {"src/data/tables/coeur/Sonde.h", "data/tables/index/Xi.h",
         "tables/index stands above tables/coeur"},
        {"src/core/objets/Sonde.cpp", "core/Core.h", "the layer's root stands above objets"},
        {"src/core/objets/Sonde.cpp", "core/socle/ParametresLocaleTemporaires.h",
         "a source includes a test's helper"},
        {"src/core/objets/Sonde.cpp", "Interface.h", "write the path from the layer's root"},
        {"src/core/objets/Sonde.cpp", "core/objets/Absent.h", "no such header"},
        {"src/core/inconnu/Sonde.cpp", "core/socle/Format.h",
         "folder core/inconnu is not in the map"},
        {"src/core/objets/Sonde.cpp", "core/socle/Format.h", ""},
        {"tests/core/socle/Sonde.cpp", "core/Core.h", ""},
        {"tests/core/socle/Sonde.cpp", "core/objets/MessagesTest.h", "objets stands above socle"},
        {"src/data/tables/index/Sonde.cpp", "data/tables/coeur/CustomXi.h", ""},
        {"tests/data/base/Sonde.cpp", "core/socle/ParametresLocaleTemporaires.h", ""},
        {"bench/data/Sonde.cpp", "data/base/BaseXi.h", ""},
        {"bench/school/Sonde.cpp", "school/BaseGenereeRequetes.h", ""},
        {"src/school/requetes/Sonde.cpp", "school/BaseGenereeRequetes.h",
         "a source includes a test's helper"},
        {"src/app/Sonde.cpp", "school/School.h", ""},
        {"tests/fuzz/core/xml/Sonde.cpp", "core/xml/DomXml.h", ""},
        {"tests/fuzz/core/socle/Sonde.cpp", "core/xml/DomXml.h", ""},
        {"tests/fuzz/core/socle/Sonde.cpp", "core/serialisation/ValeursFuzz.h",
         "serialisation stands above socle"},
        {"tests/fuzz/core/Sonde.cpp", "school/types/Note.h",
         "layer school stands above layer core"},
        {"tests/fuzz/school/types/Sonde.cpp", "core/CibleFuzz.h", ""},
        {"src/core/socle/Sonde.cpp", "core/CibleFuzz.h", "a source includes a test's helper"},
        // A test includes the units it uses from any folder of its layer, not its helpers.
        {"tests/data/tables/coeur/Sonde.cpp", "data/base/BaseXi.h", ""},
        {"tests/data/tables/coeur/Sonde.cpp", "data/tables/references/TablesReferencees.h",
         "tables/references stands above tables/coeur"},
        {"tests/data/base/Sonde.cpp", "school/types/Note.h",
         "layer school stands above layer data"},
        // The layers above the school.
        {"src/queries/contrats/Sonde.h", "queries/Queries.h",
         "the layer's root stands above contrats in the folders of queries"},
        {"src/stored/Sonde.cpp", "calc/Calc.h", "layer calc stands above layer stored"},
        {"src/calc/contrats/Sonde.h", "services/Services.h",
         "layer services stands above layer calc"},
        {"src/verify/Sonde.cpp", "services/Services.h", "layer services stands above layer verify"},
        {"src/verify/contrats/Sonde.h", "calc/Calc.h", ""},
        {"src/services/contrats/Sonde.h", "users/Users.h",
         "layer users stands above layer services"},
        {"src/users/Sonde.cpp", "app/Main.cpp", "layer app stands above layer users"},
        {"src/app/Sonde.cpp", "users/Users.h", ""},
        // No path steps out of its layer's root, whatever its form; angle includes of the
        // layers are read as quoted ones, others are system headers.
        {"src/core/objets/Sonde.cpp", "core/../data/verification/ErreursVerification.h",
         "no '.', '..' or empty segment"},
        {"src/core/socle/Sonde.cpp", "core/./objets/Interface.h", "no '.', '..' or empty segment"},
        {"src/core/objets/Sonde.cpp", "<core/../data/verification/ErreursVerification.h>",
         "no '.', '..' or empty segment"},
        {"src/data/base/Sonde.cpp", "<school/types/Note.h>",
         "layer school stands above layer data"},
        {"src/core/socle/Sonde.cpp", "<core/objets/Interface.h>",
         "objets stands above socle in the folders of core"},
        {"tests/structure/Sonde.cpp", "<core/socle/Format.h>",
         "a file outside the layers includes none of their headers"},
        {"src/core/objets/Sonde.cpp", "<core/socle/Format.h>", ""},
        {"src/core/objets/Sonde.cpp", "<QString>", ""},
        {"src/core/objets/Sonde.cpp", "<QtCore/../QtCore/QString>", ""},
    };
    for (const TCas &c : cas) {
        const QString inclusion = QString::fromUtf8(c.inclusion);
        const QString contenu =
            QStringLiteral("#pragma once\n\n#include %1\n")
                .arg(inclusion.startsWith(u'<') ? inclusion : u'"' + inclusion + u'"');
        const QStringList fautes = Controle().Controler(c.chemin, contenu);
        // An empty expected text asks for no fault at all.
        if (*c.faute == 0) {
            EXPECT_TRUE(fautes.isEmpty()) << c.chemin << " " << Lignes(fautes).toStdString();
            continue;
        }
        // The test stops here on failure, because fautes[0] is read next and the list could be
        // empty. The cases after a failing one are then not run.
        ASSERT_EQ(fautes.size(), 1)
            << c.chemin << " " << c.inclusion << " " << Lignes(fautes).toStdString();
        // Only a part of the message is looked for, so a case quotes just the words that matter to
        // it.
        EXPECT_TRUE(fautes[0].contains(QString::fromUtf8(c.faute))) << fautes[0].toStdString();
        // An unknown folder is reported before the text is read, so its fault carries the path but
        // no line number.
        if (!QString::fromUtf8(c.faute).startsWith("folder")) {
            EXPECT_TRUE(fautes[0].startsWith(QStringLiteral("%1:3: ").arg(c.chemin)))
                << fautes[0].toStdString();
        }
    }
}
