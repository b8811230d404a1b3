/*
 * Brings the user's copy of a resource module up to date over HTTP. The digest of the file in use
 * is compared with the server's ".md5" answer, and the module itself is fetched only when that
 * comparison did not succeed. One client serves both requests, and a single flag, aJour, carries
 * the outcome from the digest check through the file replacement to the result.
 */
#include "core/traduction/MiseAJourModuleDeRessources.h"

#include "core/crypto/Hachage.h"
#include "core/diagnostics/Trace.h"
#include "core/reseau/ClientHttp.h"
#include "core/reseau/UrlDecomposee.h"
#include "core/systeme/DossiersXdg.h"
#include "core/texte/Encodage.h"
#include "core/traduction/ModuleDeRessources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

void Tracer(TModuleDeRessources &AModule, const QString &ATexte) {
    TracerChaine(AModule.Traceur(), ATexte);
}

// The URL as it may be shown: without its user name and password.
QString UrlMontrable(const QString &AUrl) {
    TypeUrlDecomposee u;
    if (u.TrySetUrlComplete(AUrl)) {
        u.Identifiant.clear();
        u.MotDePasse.clear();
        QString r;
        if (u.TryGetUrlComplete(r)) return r;
    }
    // Fallback for a URL that does not parse: everything between "//" and the last "@" before the
    // path goes, so "//u:p@h/x" becomes "//h/x".
    static const QRegularExpression identification(QStringLiteral("//[^/?#]*@"));
    return QString(AUrl).replace(identification, QStringLiteral("//"));
}

// The body of a "GET"; false unless the status is "200".
bool Telecharger(TClientHttp &AClient, const TypeUrlDecomposee &AUrl, const QString &ASuffixe,
                 QByteArray &ACorps) {
    TRequeteHttp requete(AClient, QStringLiteral("GET"), AUrl.ParamUrl + AUrl.ExtraInfo + ASuffixe,
                         AUrl.Https, false, QStringLiteral("HTTP/1.1"));
    requete.Executer(QByteArray(), AUrl.AuthentificationBasique(), false);
    // On another status ACorps keeps what it held.
    if (requete.LireEntete(19) != QStringLiteral("200")) return false;
    ACorps = requete.FReponse;
    return true;
}

QString Md5DuFichier(const QString &AFichier) {
    QFile f(AFichier);
    // An unreadable file gives an empty text, which differs from a real digest and so leads to a
    // download.
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return MD5EnTexte(HacherMD5(f));
}

} // namespace

QString CopieLocaleModuleDeRessources(const QString &ANomFichierInstalle) {
    return DossierDonneesUtilisateur() + u'/' + NomDossierFamille +
           QStringLiteral("/ModulesDeRessources/") + QFileInfo(ANomFichierInstalle).fileName();
}

bool MettreAJourModuleDeRessources(TModuleDeRessources &AModule, const QString &ACheminMiseAJour) {
    const QString nom = QFileInfo(AModule.NomFichier()).fileName();
    const QString adresse = ACheminMiseAJour + nom;
    Tracer(AModule, QStringLiteral("Mise à jour de ") + nom + QStringLiteral(" depuis ") +
                        UrlMontrable(adresse));
    TypeUrlDecomposee url;
    url.SetUrlComplete(adresse);
    TClientHttp client(nullptr, url.NomServeur, url.PortTcp);
    const QString copie = CopieLocaleModuleDeRessources(AModule.NomFichier());
    // The digest must be that of the file the program loads, hence the copy first. With neither
    // file present the ".md5" request is skipped and the module is fetched directly.
    const QString local = QFileInfo::exists(copie) ? copie : AModule.NomFichier();
    bool aJour = false;
    QString md5Attendu;
    if (QFileInfo::exists(local)) {
        QByteArray reponse;
        if (Telecharger(client, url, QStringLiteral(".md5"), reponse)) {
            // Trimming drops a line end after the digest, which would make the comparison fail.
            md5Attendu = EncodageDePageDeCode(0)->Decoder(reponse).trimmed();
            aJour = md5Attendu.compare(Md5DuFichier(local), Qt::CaseInsensitive) == 0;
            Tracer(AModule,
                   nom + (aJour ? QStringLiteral(" MD5 OK, pas de MAJ")
                                : QStringLiteral(" MD5 invalide, mise à jour nécessaire")));
        }
    }
    QByteArray module;
    // A digest mismatch leaves the existing copy untouched and aJour false.
    if (!aJour && Telecharger(client, url, QString(), module) &&
        (md5Attendu.isEmpty() ||
         md5Attendu.compare(MD5EnTexte(HacherMD5(module)), Qt::CaseInsensitive) == 0)) {
        // Written beside the copy and renamed over it once whole: a broken download never
        // leaves the program without its texts.
        QDir().mkpath(QFileInfo(copie).path());
        // QSaveFile does not create folders, hence mkpath first. Without a successful commit its
        // destructor discards the temporary file, so a short write changes nothing.
        QSaveFile fichier(copie);
        aJour = fichier.open(QIODevice::WriteOnly) && fichier.write(module) == module.size() &&
                fichier.commit();
    }
    Tracer(AModule, aJour ? nom + QStringLiteral(" est à jour")
                          : QStringLiteral("Échec de la mise à jour de ") + nom);
    return aJour;
}
