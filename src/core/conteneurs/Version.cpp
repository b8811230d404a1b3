/*
 * Converts versions to and from bytes, formatter streams and XML, compares them, and finds the
 * running program's own version. That version starts as compiled-in constants, which
 * InfosProgramme packs two to a word. LireInfosVersionFichier hands them out for the running
 * executable's path alone, and QuatreNumeros unpacks them into four numbers. VersionApplication
 * takes the packed words directly, with no file lookup.
 */
#include "core/conteneurs/Version.h"

#include "core/conteneurs/VersionProgramme.h"
#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/texte/Conversions.h"
#include "core/xml/XMLUtils.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

TAV_RESSOURCE(Version, RS_NumerosInvalides, "Numéros de version invalides.")
TAV_RESSOURCE(Version, RS_LectureVersionImpossible,
              "Impossible de lire les informations de version du fichier %s\r\n%s (%d)")

TypeVersion TypeVersion::Create(std::span<const uint32_t> ANumeros) {
    TypeVersion v;
    v.Numeros = TCardinalDynArray(ANumeros.begin(), ANumeros.end());
    return v;
}

TypeVersion TypeVersion::Create(const TCardinalDynArray &ANumeros) {
    TypeVersion v;
    v.Numeros = ANumeros;
    return v;
}

TypeVersion TypeVersion::Create(const TCardinalDynArray &ANumeros, int32_t ALongueur) {
    TypeVersion v;
    if (ALongueur <= 0) return v;
    v.Numeros = ANumeros.mid(0, ALongueur);
    v.Numeros.resize(ALongueur);
    return v;
}

TypeVersion::TypeVersion(const QByteArray &AOctets) {
    if (AOctets.isEmpty()) return;
    const auto *o = reinterpret_cast<const uint8_t *>(AOctets.constData());
    // The first byte selects the form, 255 being the mark of the extended one. A later byte of 255
    // is a plain number.
    if (o[0] < 255) {
        Numeros.reserve(AOctets.size());
        for (qsizetype i = 0; i < AOctets.size(); ++i) Numeros.append(o[i]);
        return;
    }
    const qsizetype reste = AOctets.size() - 1;
    // The mark must be followed by whole groups of 4 bytes. A mark alone passes and gives an empty
    // version.
    if (reste % 4 != 0)
        throw Exception(ChargerChaineRessourceTraduite(Version_RS_NumerosInvalides));
    Numeros.reserve(reste / 4);
    // After the mark, the bytes 0, 0, 1, 44 give 1 · 256 + 44 = 300.
    for (qsizetype i = 1; i < AOctets.size(); i += 4)
        Numeros.append(uint32_t(o[i]) << 24 | uint32_t(o[i + 1]) << 16 | uint32_t(o[i + 2]) << 8 |
                       o[i + 3]);
}

TypeVersion::operator QByteArray() const {
    QByteArray r;
    if (Numeros.isEmpty()) return r;
    // The first number has the tighter limit because a leading byte of 255 would be read back as
    // the mark: 255.1 takes 9 bytes, 1.255 takes 2.
    bool compact = Numeros.first() < 255;
    for (qsizetype i = 1; compact && i < Numeros.size(); ++i) compact = Numeros.at(i) < 256;
    if (compact) {
        r.reserve(Numeros.size());
        for (uint32_t n : Numeros) r.append(char(n));
        return r;
    }
    r.reserve(1 + 4 * Numeros.size());
    r.append(char(255));
    for (uint32_t n : Numeros) {
        r.append(char(n >> 24));
        r.append(char(n >> 16));
        r.append(char(n >> 8));
        r.append(char(n));
    }
    return r;
}

QString TypeVersion::EnChaine(const QString &ASeparateur, int32_t APremier) const {
    QString r;
    // A negative start counts as 0. The loop compares with debut to place separators, so 1.2.3
    // from position 1 gives "2.3" with no leading separator.
    const qsizetype debut = std::max(APremier, 0);
    for (qsizetype i = debut; i < Numeros.size(); ++i) {
        if (i > debut) r += ASeparateur;
        r += QString::number(Numeros.at(i));
    }
    return r;
}

int32_t TypeVersion::ComparerNumeros(const TCardinalDynArray &A, const TCardinalDynArray &B) {
    for (qsizetype i = 0;; ++i) {
        // The ends are tested before the numbers are read, which keeps both at(i) calls in range
        // and ends the loop at the latest just past the longer array.
        const bool finA = i >= A.size(), finB = i >= B.size();
        if (finA && finB) return 0;
        if (finA) return -1;
        if (finB) return 1;
        if (A.at(i) != B.at(i)) return A.at(i) < B.at(i) ? -1 : 1;
    }
}

void TypeVersion::Serialiser(IFormatter *AFormateur) const {
    AFormateur->WriteInteger(int32_t(Numeros.size()));
    for (const uint32_t n : Numeros) AFormateur->WriteCardinal(n);
}

void TypeVersion::Deserialiser(IFormatter *AFormateur) {
    const int32_t n =
        LireNombreBorne(AFormateur, TailleMinimaleValeur(AFormateur, InfoType<uint32_t>()));
    // The whole array is allocated at once, so the count has to be checked against the stream
    // before this point.
    TCardinalDynArray numeros(n);
    for (uint32_t &v : numeros) v = AFormateur->ReadCardinal();
    // The field changes only after every number has been read; an exception on the way leaves the
    // former version in place.
    Numeros = numeros;
}

void TypeVersion::SerialiserDansXml(const TPtr<INoeudXml> &ANoeud) const {
    const TPtr<IElementXml> element =
        AjouterElementTexte(ANoeud, QStringLiteral("TypeVersion"), QString());
    // An empty version still leaves its "TypeVersion" element, without children.
    for (const uint32_t n : Numeros) AjouterElementTexte(element, QStringLiteral("Numero"), n);
}

void TypeVersion::DeserialiserDepuisXml(const TPtr<INoeudXml> &ANoeud) {
    const TPtr<IListeNoeudsXml> textes = SelectionnerNoeuds(
        SelectionnerNoeud(ANoeud, QStringLiteral("TypeVersion")), QStringLiteral("Numero/text()"));
    TCardinalDynArray numeros(textes->length());
    for (int32_t i = 0; i < textes->length(); ++i)
        numeros[i] = TexteEnUInt32(textes->item(i)->nodeValue());
    // As with the stream, a text that fails to convert leaves the former numbers untouched.
    Numeros = numeros;
}

// The addresses carry no type: both must point to live TypeVersion objects, as nothing here checks
// them.
int32_t TComparerVersion::ComparerVersion(const void *A, const void *B) {
    return TypeVersion::Comparer(*static_cast<const TypeVersion *>(A),
                                 *static_cast<const TypeVersion *>(B));
}

namespace {
QString CheminProgramme() {
    // On Linux this link leads to the running executable; resolving it gives a path comparable
    // with other canonical paths.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

TInfosVersionFixe InfosProgramme() {
    TInfosVersionFixe i;
    // The first number of each pair takes the high 16 bits: 3 and 5 give 3 · 65536 + 5 = 196613. A
    // second number above 65535 would spill into the first.
    i.VersionFichierMS = TAV_VERSION_1 << 16 | TAV_VERSION_2;
    i.VersionFichierLS = TAV_VERSION_3 << 16 | TAV_VERSION_4;
    i.VersionProduitMS = i.VersionFichierMS;
    i.VersionProduitLS = i.VersionFichierLS;
    return i;
}

TypeVersion QuatreNumeros(uint32_t AMS, uint32_t ALS) {
    // The inverse of the packing: 196613 gives back 3 and 5.
    return {AMS >> 16, AMS & 0xFFFF, ALS >> 16, ALS & 0xFFFF};
}
} // namespace

void LireInfosVersionFichier(const QString &AFichier, TInfosVersionFixe &AInfos) {
    const QFileInfo fichier(AFichier);
    // Existence is tested first because a missing file has an empty canonical path, which would
    // equal the program's path if that one could not be resolved either.
    if (fichier.exists() && fichier.canonicalFilePath() == CheminProgramme()) {
        AInfos = InfosProgramme();
        return;
    }
    // A file that exists but is not the program is reported as having no data, a missing one as
    // not found.
    const int code = fichier.exists() ? ENODATA : ENOENT;
    throw Exception(Format(ChargerChaineRessourceTraduite(Version_RS_LectureVersionImpossible),
                           AFichier, QString::fromLocal8Bit(std::strerror(code)), code));
}

TypeVersion VersionFichier(const QString &AFichier) {
    TInfosVersionFixe i;
    LireInfosVersionFichier(AFichier, i);
    return QuatreNumeros(i.VersionFichierMS, i.VersionFichierLS);
}

QString VersionProduitEnTexte(const QString &AFichier) {
    TInfosVersionFixe i;
    // A failed reading becomes an empty text here, whereas VersionFichier lets the exception
    // through.
    try {
        LireInfosVersionFichier(AFichier, i);
    } catch (const Exception &) {
        return QString();
    }
    const TypeVersion v = QuatreNumeros(i.VersionProduitMS, i.VersionProduitLS);
    // QuatreNumeros gives exactly four numbers of at most 65535, so positions 0 to 3 exist and the
    // signed conversion loses nothing.
    const auto n = [&](int k) { return int32_t(v.Numeros.at(k)); };
    if (v.Numeros.at(0) >= 2001)
        return Format(QStringLiteral("%d - %d.%d.%d"), n(0), n(1), n(2), n(3));
    return Format(QStringLiteral("%d.%d.%d.%d"), n(0), n(1), n(2), n(3));
}

const TypeVersion &VersionApplication() {
    // Built once, on the first call, even with several threads; the reference stays valid until
    // the program's static objects are destroyed.
    static const TypeVersion v =
        QuatreNumeros(InfosProgramme().VersionFichierMS, InfosProgramme().VersionFichierLS);
    return v;
}

int32_t PlateformeApplication() { return sizeof(void *) == 8 ? 1 : 0; }
