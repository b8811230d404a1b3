#pragma once

#include "core/socle/ClasseFinalisable.h"
#include "core/socle/Exceptions.h"

#include <QString>
#include <QStringList>

TAV_EXCEPTION(EArgumentException, Exception)

// The folder of a module, with the platform when it lies in a development layout
// (".../bin/<configuration>/win64/" resolves to ".../bin/").
struct TypeNomEtPlateformeDossierBin {
    QString Nom;
    QString Plateforme;

    // Fills the record from the folder of the main executable (AExePrincipal) or of the
    // module holding this code, only while Nom is empty.
    void Init(bool AExePrincipal);
    // The same from a given folder.
    void InitDepuisDossier(const QString &ADossier);
};

// Paths of this platform: "/" separates folders and a path is absolute when it starts with
// "/", which plays the part of a drive.
class TPath : public TClasseNonInstanciable {
public:
    // AFileName alone when ADirectory is empty or AFileName is absolute, else ADirectory, a
    // separator when it lacks one, and AFileName. AExpand makes it absolute against the
    // current folder, "." and ".." resolved.
    static QString Make(const QString &ADirectory, const QString &AFileName, bool AExpand = false);
    // Joins the parts in order, skipping empty ones, with one separator between two; an
    // absolute part restarts the result. A part holding '"', '<', '>', '|' or a control
    // character raises EArgumentException.
    static QString Combine(const QStringList &AChemins);
    // A name that comes from outside (a file read, a peer) placed inside ADossier: refused
    // with EArgumentException when it is empty, absolute (a leading separator or a drive),
    // holds a ".." part (with "/" or "\" as separator) or a forbidden character, so that it
    // can never designate anything outside ADossier.
    static QString CombinerNomExterne(const QString &ADossier, const QString &ANom);
    // Paths have no length limit to work around here: the path comes back unchanged.
    static QString AjouterExtendedPrefix(const QString &AFileName);
    // A file or a folder exists at the path (links followed).
    static bool Exists(const QString &APath);
    // References %NOM% to environment variables replaced by their values; a reference to a
    // variable that does not exist stays as it is.
    static QString SubstituerVariablesDEnvironnement(const QString &APath);
    // With its trailing separator.
    static QString GetDossierTemporaire();
    // With its trailing separator; read only: the program writes under the user's folders.
    static QString GetRepertoireModule(bool AExePrincipal);
    static TypeNomEtPlateformeDossierBin GetNomEtPlateformeDossierBin(bool AExePrincipal);
    // The full path of the running executable.
    static QString CheminExecutable();
};
