#include "core/systeme/Path.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <dlfcn.h>

TAV_RESSOURCE(KvPath, RS_CaracteresInterdits_S, "%0:s contient des caractères interdits.")
TAV_RESSOURCE(KvPath, RS_NomHorsDossier_S,
              "Le nom \"%0:s\" désigne un emplacement hors de son dossier.")

namespace {

constexpr QChar GSeparateur = u'/';

bool EstAbsolu(const QString &AChemin) { return AChemin.startsWith(GSeparateur); }

bool FinitParSeparateur(const QString &AChemin) { return AChemin.endsWith(GSeparateur); }

QString AvecSeparateurFinal(const QString &ADossier) {
    return FinitParSeparateur(ADossier) ? ADossier : ADossier + GSeparateur;
}

bool ContientCaracteresInterdits(const QString &APartie) {
    for (const QChar c : APartie)
        if (c.unicode() < 32 || c == u'"' || c == u'<' || c == u'>' || c == u'|') return true;
    return false;
}

void VerifierCaracteres(const QString &APartie) {
    if (ContientCaracteresInterdits(APartie))
        throw EArgumentException(
            Format(ChargerChaineRessourceTraduite(KvPath_RS_CaracteresInterdits_S), APartie));
}

QString DossierModuleCourant() {
    Dl_info info;
    if (dladdr(reinterpret_cast<const void *>(&DossierModuleCourant), &info) && info.dli_fname &&
        QDir::isAbsolutePath(QString::fromLocal8Bit(info.dli_fname)))
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalPath();
    return QFileInfo(TPath::CheminExecutable()).path();
}

} // namespace

void TypeNomEtPlateformeDossierBin::Init(bool AExePrincipal) {
    if (!Nom.isEmpty()) return;
    InitDepuisDossier(AExePrincipal ? QFileInfo(TPath::CheminExecutable()).path()
                                    : DossierModuleCourant());
}

void TypeNomEtPlateformeDossierBin::InitDepuisDossier(const QString &ADossier) {
    Nom = AvecSeparateurFinal(ADossier);
    Plateforme.clear();
    if (!Nom.endsWith(QStringLiteral("/win64/"), Qt::CaseInsensitive)) return;
    QString bin = QDir::cleanPath(Nom + QStringLiteral("../.."));
    bin = AvecSeparateurFinal(bin);
    if (bin.endsWith(QStringLiteral("/bin/"), Qt::CaseInsensitive)) {
        Nom = bin;
        Plateforme = QStringLiteral("win64");
    }
}

QString TPath::Make(const QString &ADirectory, const QString &AFileName, bool AExpand) {
    QString r = !ADirectory.isEmpty() && !EstAbsolu(AFileName)
                    ? AvecSeparateurFinal(ADirectory) + AFileName
                    : AFileName;
    if (AExpand) {
        const bool dossier = FinitParSeparateur(r);
        r = QDir::cleanPath(QDir::current().absoluteFilePath(r));
        if (dossier) r = AvecSeparateurFinal(r);
    }
    return r;
}

QString TPath::Combine(const QStringList &AChemins) {
    qsizetype debut = 0;
    for (qsizetype i = 0; i < AChemins.size(); ++i) {
        if (AChemins[i].isEmpty()) continue;
        VerifierCaracteres(AChemins[i]);
        if (EstAbsolu(AChemins[i])) debut = i;
    }
    QString r;
    for (qsizetype i = debut; i < AChemins.size(); ++i) {
        if (AChemins[i].isEmpty()) continue;
        if (!r.isEmpty() && !FinitParSeparateur(r)) r += GSeparateur;
        r += AChemins[i];
    }
    return r;
}

QString TPath::CombinerNomExterne(const QString &ADossier, const QString &ANom) {
    VerifierCaracteres(ANom);
    static const QRegularExpression separateurs(QStringLiteral("[/\\\\]"));
    const bool lecteur = ANom.size() >= 2 && ANom[1] == u':';
    bool remonte = false;
    for (const QString &p : ANom.split(separateurs)) remonte = remonte || p == QStringLiteral("..");
    if (ANom.isEmpty() || EstAbsolu(ANom) || ANom.startsWith(u'\\') || lecteur || remonte)
        throw EArgumentException(
            Format(ChargerChaineRessourceTraduite(KvPath_RS_NomHorsDossier_S), ANom));
    return AvecSeparateurFinal(ADossier) + ANom;
}

QString TPath::AjouterExtendedPrefix(const QString &AFileName) { return AFileName; }

bool TPath::Exists(const QString &APath) { return !APath.isEmpty() && QFileInfo::exists(APath); }

QString TPath::SubstituerVariablesDEnvironnement(const QString &APath) {
    static const QRegularExpression reference(QStringLiteral("%([^%]+)%"));
    QString r;
    qsizetype fin = 0;
    auto it = reference.globalMatch(APath);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        r.append(QStringView(APath).mid(fin, m.capturedStart() - fin));
        const QByteArray nom = m.captured(1).toLocal8Bit();
        r += qEnvironmentVariableIsSet(nom.constData()) ? qEnvironmentVariable(nom.constData())
                                                        : m.captured(0);
        fin = m.capturedEnd();
    }
    return r.append(QStringView(APath).mid(fin));
}

QString TPath::GetDossierTemporaire() { return AvecSeparateurFinal(QDir::tempPath()); }

QString TPath::GetRepertoireModule(bool AExePrincipal) {
    return GetNomEtPlateformeDossierBin(AExePrincipal).Nom;
}

TypeNomEtPlateformeDossierBin TPath::GetNomEtPlateformeDossierBin(bool AExePrincipal) {
    static const TypeNomEtPlateformeDossierBin principal = [] {
        TypeNomEtPlateformeDossierBin r;
        r.Init(true);
        return r;
    }();
    static const TypeNomEtPlateformeDossierBin module = [] {
        TypeNomEtPlateformeDossierBin r;
        r.Init(false);
        return r;
    }();
    return AExePrincipal ? principal : module;
}

QString TPath::CheminExecutable() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}
