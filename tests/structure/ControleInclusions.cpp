/*
 * Checks the #include lines of the tree against the order of layers and folders written in the
 * map. The constructor parses the map into lists where a name's index is its rank from the bottom.
 * Place turns a path into a pair of ranks, and Controler compares the place of the including file
 * with that of each header it names. ControlerArbre and DossiersAbsents walk the disk and go
 * through these two. Erreur() has to be read first: without layers, Place puts every file outside
 * them and the results mean nothing.
 */
#include "ControleInclusions.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <climits>

namespace {

const QString CARTE = QStringLiteral("docs/ARCHITECTURE.md");

// AOk must not be null. It alone tells an unreadable file from an empty one, as both give an empty
// string.
QString LireTexte(const QString &AChemin, bool *AOk) {
    QFile f(AChemin);
    *AOk = f.open(QIODevice::ReadOnly);
    return *AOk ? QString::fromUtf8(f.readAll()) : QString();
}

bool EstSource(const QString &ANom) {
    return ANom.endsWith(QLatin1String(".h")) || ANom.endsWith(QLatin1String(".cpp")) ||
           ANom.endsWith(QLatin1String(".h.in"));
}

} // namespace

TControleInclusions::TControleInclusions(const QString &ARacine) : FRacine(ARacine) {
    bool ok = false;
    const QString carte = LireTexte(FRacine + QLatin1Char('/') + CARTE, &ok);
    if (!ok) {
        FErreur = CARTE + QStringLiteral(" cannot be read");
        return;
    }
    static const QRegularExpression nomCode(QStringLiteral("`([a-z/]+)`"));
    static const QRegularExpression titreCouche(QStringLiteral("^### `([a-z]+)`"));
    static const QRegularExpression element(QStringLiteral("^\\d+\\. `([a-z/]+)`"));
    QString couche;
    for (const QString &ligne : carte.split(QLatin1Char('\n'))) {
        // A name's index in FCouches is the layer's rank, so the order on this line is the rule
        // itself. Names on a continuation line would not be read.
        if (ligne.startsWith(QLatin1String("Layers, bottom to top:"))) {
            for (const auto &m : nomCode.globalMatch(ligne)) FCouches << m.captured(1);
            continue;
        }
        // Any heading ends the current layer, so numbered lists under other headings are not taken
        // for folders: "### `core`" opens core, "## Tests" opens nothing.
        if (ligne.startsWith(QLatin1Char('#'))) {
            const auto m = titreCouche.match(ligne);
            couche = m.hasMatch() ? m.captured(1) : QString();
            continue;
        }
        if (couche.isEmpty()) continue;
        const auto m = element.match(ligne);
        // The first folder found creates the entry, hence contains() below is true only for a
        // layer with at least one. The line "2. `tables/coeur`" adds tables/coeur.
        if (m.hasMatch()) FDossiers[couche] << m.captured(1);
    }
    if (FCouches.isEmpty()) FErreur = CARTE + QStringLiteral(" lists no layer");
    // Only app may go without a list. When several layers lack one, the last of them is reported.
    for (const QString &c : FCouches)
        if (!FDossiers.contains(c) && c != QLatin1String("app"))
            FErreur = CARTE + QStringLiteral(" lists no folder of ") + c;
}

// The static empty list gives an unknown layer something to refer to; for a known layer the
// reference lives as long as this object.
const QStringList &TControleInclusions::Dossiers(const QString &ACouche) const {
    static const QStringList aucun;
    const auto it = FDossiers.constFind(ACouche);
    return it == FDossiers.constEnd() ? aucun : *it;
}

bool TControleInclusions::Existe(const QString &ARelatif) const {
    return QFileInfo::exists(FRacine + QLatin1Char('/') + ARelatif);
}

// Works on the text of the path alone, so the file need not exist, but at least one folder must
// precede its name. With data second in the layers, src/data/tables/coeur/X.h gives Couche 1 and,
// as Dossier, the index of "tables/coeur". AErreur may be null; it is written only when the map
// lacks a layer's folder.
TControleInclusions::TPlace TControleInclusions::Place(const QString &AChemin,
                                                       QString *AErreur) const {
    TPlace p;
    QStringList parties = AChemin.split(QLatin1Char('/'));
    const QString haut = parties.takeFirst();
    p.Test = haut != QLatin1String("src");
    // The fuzz targets stand where the tests of the same place stand: tests/fuzz/core/xml is
    // tests/core/xml, tests/fuzz/core the core's root.
    if (haut == QLatin1String("tests") && parties.size() > 1 &&
        parties.first() == QLatin1String("fuzz"))
        parties.removeFirst();
    if (parties.size() == 1) {
        // tests/TestMain.cpp runs every layer's tests: it stands at the core's root.
        if (haut == QLatin1String("tests") && !FCouches.isEmpty()) {
            p.Couche = 0;
            p.Dossier = INT_MAX;
        }
        return p;
    }
    p.Couche = FCouches.indexOf(parties.first());
    if (p.Couche < 0) return p; // tests/structure and the like: outside the layers
    const QString couche = parties.takeFirst();
    parties.removeLast();
    // INT_MAX ranks a root file above every folder index. Benchmarks get it whatever their
    // subfolder, so their folders need no entry in the map.
    if (parties.isEmpty() || haut == QLatin1String("bench")) {
        p.Dossier = INT_MAX;
        return p;
    }
    p.Dossier = Dossiers(couche).indexOf(parties.join(QLatin1Char('/')));
    if (p.Dossier < 0 && AErreur)
        *AErreur = QStringLiteral("folder %1/%2 is not in the map of %3")
                       .arg(couche, parties.join(QLatin1Char('/')), CARTE);
    return p;
}

// Reads line by line with no preprocessor, so an include under a false #if is checked too. Each
// include gives at most one fault, from the first check that fails.
QStringList TControleInclusions::Controler(const QString &AChemin, const QString &AContenu) const {
    QStringList fautes;
    QString erreur;
    const TPlace source = Place(AChemin, &erreur);
    // A source without a known rank cannot be compared: this single fault, with no line number,
    // replaces the reading of the text.
    if (!erreur.isEmpty()) return {AChemin + QStringLiteral(": ") + erreur};
    static const QRegularExpression inclusion(
        QStringLiteral("^\\s*#\\s*include\\s*(?:\"([^\"]+)\"|<([^>]+)>)"));
    const QStringList lignes = AContenu.split(QLatin1Char('\n'));
    for (int i = 0; i < lignes.size(); ++i) {
        const auto m = inclusion.match(lignes[i]);
        if (!m.hasMatch()) continue;
        const bool chevrons = m.capturedStart(2) >= 0;
        const QString cible = m.captured(chevrons ? 2 : 1);
        const QString couche = cible.section(QLatin1Char('/'), 0, 0);
        // An angle include is the project's when it starts with a layer, a system header
        // otherwise.
        if (chevrons && !FCouches.contains(couche)) continue;
        const QString lieu = QStringLiteral("%1:%2: #include %3: ")
                                 .arg(AChemin)
                                 .arg(i + 1)
                                 .arg(chevrons ? u'<' + cible + u'>' : u'"' + cible + u'"');
        // Through the include root's link "core/.." is src/, and "." or an empty segment
        // would hide the folder: such a path would be placed wrongly below.
        const QStringList segments = cible.split(QLatin1Char('/'));
        // Comes after system headers are left out, so <QtCore/../QtCore/QString> passes.
        if (segments.contains(QLatin1String("..")) || segments.contains(QLatin1String(".")) ||
            segments.contains(QString())) {
            fautes << lieu + QStringLiteral("no '.', '..' or empty segment in a project include");
            continue;
        }
        if (source.Couche < 0) {
            // Outside the layers only a file's own neighbours may be included.
            if (cible.contains(QLatin1Char('/')) ||
                !Existe(QFileInfo(AChemin).path() + QLatin1Char('/') + cible))
                fautes << lieu + QStringLiteral(
                                     "a file outside the layers includes none of their headers");
            continue;
        }
        if (!cible.contains(QLatin1Char('/')) || !FCouches.contains(couche)) {
            fautes << lieu + QStringLiteral("write the path from the layer's root (\"core/...\")");
            continue;
        }
        QString chemin;
        // src/ is searched first, so a source header wins over a test helper of the same path. A
        // header made from X.h.in is found by its template; its name is kept without ".in", as
        // Place looks only at the folders.
        if (Existe(QStringLiteral("src/") + cible) ||
            Existe(QStringLiteral("src/") + cible + QStringLiteral(".in")))
            chemin = QStringLiteral("src/") + cible;
        else if (Existe(QStringLiteral("tests/") + cible))
            chemin = QStringLiteral("tests/") + cible;
        else if (Existe(QStringLiteral("tests/fuzz/") + cible))
            chemin = QStringLiteral("tests/fuzz/") + cible;
        else if (Existe(QStringLiteral("bench/") + cible))
            chemin = QStringLiteral("bench/") + cible;
        else {
            fautes << lieu + QStringLiteral("no such header");
            continue;
        }
        // An unknown folder is not reported here: its rank of -1 exceeds no other. The fault comes
        // out when that folder's own files are checked.
        const TPlace place = Place(chemin, nullptr);
        // Comes before the ranks, so a source including a helper of a higher layer gets this
        // message. Then the ranks decide: with contrats at 0 and noyau at 5 in calc, a source of
        // contrats may not include noyau, while the reverse passes.
        if (place.Test && !source.Test) {
            fautes << lieu + QStringLiteral("a source includes a test's helper");
        } else if (place.Couche > source.Couche) {
            fautes << lieu + QStringLiteral("layer %1 stands above layer %2")
                                 .arg(FCouches[place.Couche], FCouches[source.Couche]);
        } else if (place.Couche == source.Couche && place.Dossier > source.Dossier &&
                   !(source.Test && (!place.Test || place.Dossier == INT_MAX))) {
            // A test includes the units it uses from any folder of its layer, and may start
            // the whole layer (core/Core.h) as the test runner does; of the test helpers, those
            // at the root of the layer's tests stand above its folders.
            const QStringList &d = Dossiers(FCouches[source.Couche]);
            auto nom = [&](int ADossier) {
                return ADossier == INT_MAX ? QStringLiteral("the layer's root") : d.value(ADossier);
            };
            fautes << lieu + QStringLiteral("%1 stands above %2 in the folders of %3")
                                 .arg(nom(place.Dossier), nom(source.Dossier),
                                      FCouches[source.Couche]);
        }
    }
    return fautes;
}

QStringList TControleInclusions::ControlerArbre() const {
    QStringList fautes;
    const QDir racine(FRacine);
    for (const char *haut : {"src", "tests", "bench"}) {
        QDirIterator it(FRacine + QLatin1Char('/') + QLatin1String(haut), QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList fichiers;
        while (it.hasNext()) {
            const QString f = it.next();
            const QString relatif = racine.relativeFilePath(f);
            // The probes break the rules on purpose: the build must refuse them.
            if (EstSource(f) && !relatif.startsWith(QLatin1String("tests/structure/sondes/")))
                fichiers << relatif;
        }
        // The iterator promises no order; sorting keeps the report stable from one run to the
        // next.
        fichiers.sort();
        for (const QString &f : fichiers) {
            bool ok = false;
            const QString contenu = LireTexte(FRacine + QLatin1Char('/') + f, &ok);
            if (!ok)
                fautes << f + QStringLiteral(": cannot be read");
            else
                fautes << Controler(f, contenu);
        }
    }
    return fautes;
}

// Collects the texts set by Place, once per folder however many files it holds. bench/ is left out
// because Place never reports its folders; the probes need no exception, as their folder is
// outside the layers.
QStringList TControleInclusions::DossiersAbsents() const {
    QStringList absents;
    const QDir racine(FRacine);
    for (const char *haut : {"src", "tests"}) {
        QDirIterator it(FRacine + QLatin1Char('/') + QLatin1String(haut), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = racine.relativeFilePath(it.next());
            if (!EstSource(f)) continue;
            QString erreur;
            Place(f, &erreur);
            if (!erreur.isEmpty() && !absents.contains(erreur)) absents << erreur;
        }
    }
    return absents;
}
