#pragma once

#include <QString>

class TCustomTraceur;

// One load of the resource module, a Qt binary resource file (made by rcc) holding only
// resources: "CHAINES/<language>" and "VERSION". A load registers the file under a root of
// its own; attaching it makes it the root that the dictionary reads, and frees the load
// attached before.
class TModuleDeRessources {
public:
    TModuleDeRessources(const QString &ANomFichier, TCustomTraceur *ATraceur);
    ~TModuleDeRessources();
    TModuleDeRessources(const TModuleDeRessources &) = delete;
    TModuleDeRessources &operator=(const TModuleDeRessources &) = delete;

    // The root of the last load not yet handed over, loading the file when there is none;
    // empty when the file cannot be loaded. With AAppelantProprietaire the caller owns it.
    QString Handle(bool AAppelantProprietaire);
    // The module's version entry ("a.b.c.d"), empty when it has none.
    QString Version();
    void AttacherATousLesModules();

    const QString &NomFichier() const { return FNomFichier; }
    TCustomTraceur *Traceur() const { return FTraceur; }

    // Where the attached module is seen (":/..."), empty when none is attached.
    static QString RacineAttachee();
    static void Detacher();

private:
    QString FNomFichier;
    TCustomTraceur *FTraceur;
    QString FDernierHandle;
};
