#include "core/systeme/DossiersXdg.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// An XDG variable counts only when it holds an absolute path.
QString VariableXdg(const char *ANom) {
    const QString v = qEnvironmentVariable(ANom);
    return QDir::isAbsolutePath(v) ? QDir::cleanPath(v) : QString();
}

} // namespace

QString DossierDonneesUtilisateur() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString DossierConfigurationUtilisateur() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString DossierEtatUtilisateur() {
    const QString v = VariableXdg("XDG_STATE_HOME");
    return v.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/state") : v;
}

QString DossierDocumentsUtilisateur() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

namespace {

// The first absolute entry of a list of folders, else the default: relative entries are
// ignored, as the folder lists require.
QString PremierDossierAbsolu(const char *AVariable, const QString &ADefaut) {
    for (const QString &d : qEnvironmentVariable(AVariable).split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(d)) return QDir::cleanPath(d);
    return ADefaut;
}

} // namespace

QString DossierConfigurationMachine() {
    return PremierDossierAbsolu("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
}

QString DossierDonneesMachine() {
    return PremierDossierAbsolu("XDG_DATA_DIRS", QStringLiteral("/usr/local/share"));
}
