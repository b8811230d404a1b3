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

QString DossierConfigurationMachine() {
    for (const QString &d : qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(d)) return QDir::cleanPath(d);
    return QStringLiteral("/etc/xdg");
}
