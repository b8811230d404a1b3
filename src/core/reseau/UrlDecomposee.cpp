/*
 * Splits an http or https address into its parts and joins them again. Both setters go through
 * DecomposerAvecProtocole, which keeps the scheme's name in Protocole and hands Decomposer a form
 * it accepts; they differ only in answering false or throwing the error code. The way back builds
 * the address from Https, then puts Protocole in place of the scheme. Nothing here decodes or adds
 * percent escapes.
 */
#include "core/reseau/UrlDecomposee.h"

#include "core/reseau/ExceptionWinhttp.h"
#include "core/texte/Encodage.h"

#include <optional>

namespace {

constexpr uint16_t PortHttp = 80;
constexpr uint16_t PortHttps = 443;

// ASCII only, where QChar's own letter test would also accept accented letters.
bool EstAlphanumerique(QChar AC) {
    return (AC >= u'a' && AC <= u'z') || (AC >= u'A' && AC <= u'Z') || (AC >= u'0' && AC <= u'9');
}

// A port: one to five ASCII digits, 1 to 65535 (0 would be written back as the default).
std::optional<uint16_t> LirePort(const QString &ATexte) {
    // Five digits keep valeur at 99999 or less, so it cannot overflow; the range test below then
    // refuses 65536 and above. Leading zeros pass: "00080" is 80.
    if (ATexte.isEmpty() || ATexte.size() > 5) return std::nullopt;
    uint32_t valeur = 0;
    for (const QChar c : ATexte) {
        if (c < u'0' || c > u'9') return std::nullopt;
        valeur = valeur * 10 + uint32_t(c.unicode() - u'0');
    }
    if (valeur == 0 || valeur > 0xFFFF) return std::nullopt;
    return uint16_t(valeur);
}

// "[...]" with no other bracket inside.
bool LitteralIPv6(const QString &AHote) {
    // The size test refuses "[]". What stands between the brackets is not checked as an address.
    return AHote.size() > 2 && AHote.front() == u'[' && AHote.back() == u']' &&
           AHote.count(u'[') == 1 && AHote.count(u']') == 1;
}

// The components as the platform's cracking reads them; AErreur tells why it failed.
bool Decomposer(const QString &AUrl, TypeUrlDecomposee &AUrlDecomposee, uint32_t &AErreur) {
    const qsizetype deux = AUrl.indexOf(QStringLiteral("://"));
    const QString schema = deux < 0 ? QString() : AUrl.left(deux).toLower();
    if (schema != QStringLiteral("http") && schema != QStringLiteral("https")) {
        AErreur = ErreurWinHttpSchemaNonReconnu;
        return false;
    }
    // Every refusal from here on reports an invalid address.
    AErreur = ErreurWinHttpUrlInvalide;
    const bool https = schema == QStringLiteral("https");
    const QString reste = AUrl.mid(deux + 3);
    qsizetype finAutorite = reste.size();
    // The nearest of the three ends the authority: "hote?u=a/b" gives "hote" and leaves "?u=a/b",
    // although its "/" comes later.
    for (const QChar c : {u'/', u'?', u'#'}) {
        const qsizetype p = reste.indexOf(c);
        if (p >= 0 && p < finAutorite) finAutorite = p;
    }
    QString autorite = reste.left(finAutorite);
    const QString chemin = reste.mid(finAutorite);
    QString identifiant, motDePasse;
    // The last "@" ends the credentials and the first ":" splits them: "jo@ex:a:b@hote" gives user
    // "jo@ex", password "a:b" and host "hote".
    const qsizetype arobase = autorite.lastIndexOf(u'@');
    if (arobase >= 0) {
        const QString utilisateur = autorite.left(arobase);
        const qsizetype deuxPoints = utilisateur.indexOf(u':');
        identifiant = deuxPoints < 0 ? utilisateur : utilisateur.left(deuxPoints);
        motDePasse = deuxPoints < 0 ? QString() : utilisateur.mid(deuxPoints + 1);
        // A password is sent and written back only with its user name.
        if (identifiant.isEmpty() && !motDePasse.isEmpty()) return false;
        autorite = autorite.mid(arobase + 1);
    }
    // A port follows the last ":" outside an IPv6 literal's brackets.
    QString hote = autorite;
    uint16_t port = https ? PortHttps : PortHttp;
    const qsizetype deuxPoints = autorite.lastIndexOf(u':');
    // In "[::1]:8080" the last ":" follows the "]" and starts a port; in "[::1]" it comes before
    // it and does not. "hote:" is refused, its port being empty.
    if (deuxPoints >= 0 && deuxPoints > autorite.lastIndexOf(u']')) {
        const std::optional<uint16_t> valeur = LirePort(autorite.mid(deuxPoints + 1));
        if (!valeur) return false;
        port = *valeur;
        hote = autorite.left(deuxPoints);
    }
    // A ":" in a host stands only inside an IPv6 literal's brackets: elsewhere the host
    // would be written back as a host and a port.
    if (hote.isEmpty() || (hote.contains(u':') && !LitteralIPv6(hote))) return false;
    // "/a?b#c" gives the path "/a" and the extra part "?b#c", its mark included.
    qsizetype finChemin = chemin.size();
    for (const QChar c : {u'?', u'#'}) {
        const qsizetype p = chemin.indexOf(c);
        if (p >= 0 && p < finChemin) finChemin = p;
    }
    // Written only now, so a refused address leaves these fields as they were.
    AUrlDecomposee.Https = https;
    AUrlDecomposee.NomServeur = hote;
    AUrlDecomposee.PortTcp = port;
    AUrlDecomposee.Identifiant = identifiant;
    AUrlDecomposee.MotDePasse = motDePasse;
    AUrlDecomposee.ParamUrl = chemin.left(finChemin);
    AUrlDecomposee.ExtraInfo = chemin.mid(finChemin);
    return true;
}

bool DecomposerAvecProtocole(const QString &AUrl, TypeUrlDecomposee &AUrlDecomposee,
                             uint32_t &AErreur) {
    QString url = AUrl;
    if (AUrl.startsWith(QStringLiteral("http:"), Qt::CaseInsensitive)) {
        AUrlDecomposee.Protocole = QStringLiteral("http");
    } else if (AUrl.startsWith(QStringLiteral("https:"), Qt::CaseInsensitive)) {
        AUrlDecomposee.Protocole = QStringLiteral("https");
    } else {
        qsizetype n = 0;
        while (n < AUrl.size() && EstAlphanumerique(AUrl[n])) ++n;
        if (n > 0 && n < AUrl.size() && AUrl[n] == u':') {
            AUrlDecomposee.Protocole = AUrl.left(n);
            url = QStringLiteral("http") + AUrl.mid(n);
        } else {
            AUrlDecomposee.Protocole.clear();
        }
    }
    return Decomposer(url, AUrlDecomposee, AErreur);
}

} // namespace

bool TypeUrlDecomposee::TrySetUrlComplete(const QString &AUrl) {
    uint32_t erreur = 0;
    return DecomposerAvecProtocole(AUrl, *this, erreur);
}

void TypeUrlDecomposee::SetUrlComplete(const QString &AUrl) {
    uint32_t erreur = 0;
    if (!DecomposerAvecProtocole(AUrl, *this, erreur))
        throw EExceptionWinhttp(erreur, QStringLiteral("WinHttpCrackUrl"));
}

bool TypeUrlDecomposee::TryGetUrlComplete(QString &AUrl) const {
    AUrl.clear();
    if (NomServeur.isEmpty()) return false;
    QString r = Https ? QStringLiteral("https://") : QStringLiteral("http://");
    if (!Identifiant.isEmpty()) {
        r += Identifiant;
        if (!MotDePasse.isEmpty()) r += u':' + MotDePasse;
        r += u'@';
    }
    r += NomServeur;
    // Port 0 stands for the default. 443 is left out under https but written under http.
    if (PortTcp != 0 && PortTcp != (Https ? PortHttps : PortHttp))
        r += u':' + QString::number(PortTcp);
    // An empty path gets no "/": host "hote" with extra part "?x" gives "hote?x".
    if (!ParamUrl.isEmpty() && !ParamUrl.startsWith(u'/')) r += u'/';
    r += ParamUrl + ExtraInfo;
    if (!Protocole.isEmpty()) r = Protocole + r.mid(r.indexOf(u':'));
    AUrl = r;
    return true;
}

QString TypeUrlDecomposee::GetUrlComplete() const {
    QString r;
    if (!TryGetUrlComplete(r))
        throw EExceptionWinhttp(ErreurWinHttpUrlInvalide, QStringLiteral("WinHttpCreateUrl"));
    return r;
}

QString TypeUrlDecomposee::AuthentificationBasique() const {
    // No user name gives a null string, not a header with empty credentials; an empty password
    // still keeps its ":", as in "jo:".
    if (Identifiant.isEmpty()) return QString();
    return QStringLiteral("Authorization: Basic ") +
           EncoderBase64Ansi(Identifiant + u':' + MotDePasse);
}

QString EncoderBase64Ansi(const QString &ATexte) {
    // The text becomes bytes in code page 0's encoding, which decides how accented letters are
    // sent. Base64 is pure ASCII, so fromLatin1 loses nothing.
    return QString::fromLatin1(EncodageDePageDeCode(0)->Encoder(ATexte).toBase64());
}
