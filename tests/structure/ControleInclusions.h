#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The layering rules of the tree, read from the map in docs/ARCHITECTURE.md: the layers from
// the bottom up, and inside each layer its folders from the bottom up. A file may include the
// headers of its own folder, of the folders below it in its layer, and of the layers below;
// a file at a layer's root stands above all of its folders. Tests, benchmarks and fuzz
// targets may also include the sources' headers of every folder of their own layer and its
// root (a test includes the units it uses, and may start its layer), but the test helpers
// they include keep the folder order, apart from those at the root of the layer's tests.
// Sources never include a test's helpers; tests and benchmarks see the helpers of their own
// layer and of the layers below. A project include is written from a layer's root, with no
// '.', '..' or empty segment, and is read alike in its quoted and its angle form; an angle
// include whose first segment is no layer is a system header and is not checked.
class TControleInclusions {
public:
    // Reads the map; an unreadable map leaves Erreur() set.
    explicit TControleInclusions(const QString &ARacine);

    QString Erreur() const { return FErreur; }
    const QStringList &Couches() const { return FCouches; }
    const QStringList &Dossiers(const QString &ACouche) const;

    // One line per fault: "src/core/objets/X.h:12: ...". AChemin is relative to the root;
    // AContenu stands for the file's text, so that a probe can be checked as if it were there.
    QStringList Controler(const QString &AChemin, const QString &AContenu) const;
    // Every source, test and benchmark file of the tree.
    QStringList ControlerArbre() const;
    // The folders of src/ that hold files and that the map lacks.
    QStringList DossiersAbsents() const;

private:
    struct TPlace {
        int Couche = -1;   // index in FCouches, -1 outside any layer
        int Dossier = -1;  // index in the layer's folders, INT_MAX at its root, -1 unknown
        bool Test = false; // tests/ or bench/
    };
    TPlace Place(const QString &AChemin, QString *AErreur) const;
    bool Existe(const QString &ARelatif) const;

    QString FRacine;
    QString FErreur;
    QStringList FCouches;
    QHash<QString, QStringList> FDossiers;
};
