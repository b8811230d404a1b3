/*
 * Gives each elementary value a text form and reads it back, with every value passing through two
 * operations, WriteToken and ReadToken, that derived forms can replace. Integers are widened to 64
 * bits for writing and checked against their own range when read. On top of this, TFormateurTexte
 * lays tokens out one per line, indented by element nesting. TCacheFormateurFichierTexte keeps
 * such a formatter open on the last file asked for and adds to the end of it.
 */
#include "core/serialisation/FormateurTexte.h"

#include "core/dates/DateHeure.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/FluxFichier.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/texte/Conversions.h"

#include <QFileInfo>

#include <cstring>
#include <limits>

TAV_RESSOURCE(FormateurTexte, RS_DebordementEntier, "Débordement d'entier")
TAV_RESSOURCE(FormateurTexte, RS_NombreCaracteres,
              "L'expression \"%s\" n'a pas le nombre de caractères attendu.")
TAV_RESSOURCE(FormateurTexte, RS_GuidIncorrect, "'%s' n'est pas une valeur GUID correcte")
TAV_RESSOURCE(FormateurTexte, RS_DateIso8601Incorrecte,
              "'%s' n'est pas une date et heure ISO 8601 correcte")
TAV_RESSOURCE(FormateurTexte, RS_Base64Incorrect, "'%s' n'est pas un texte Base64 correct")

namespace {

constexpr qsizetype LongueurLigneBase64 = 76;

[[noreturn]] void LeverConversion(const TChaineRessource &AMessage, const QString &ATexte) {
    throw EConvertError(Format(ChargerChaineRessourceTraduite(AMessage), ATexte));
}

// Tests the range before narrowing: for int8_t, 127 passes, while 128 raises instead of turning
// into -128.
template <class T> T VerifierLargeur(int64_t AValeur) {
    if (AValeur < std::numeric_limits<T>::min() || AValeur > std::numeric_limits<T>::max())
        throw EConvertError(ChargerChaineRessourceTraduite(FormateurTexte_RS_DebordementEntier));
    return T(AValeur);
}

// Kept apart from the signed version because values above 9223372036854775807 do not fit its
// int64_t parameter. For uint8_t, 255 passes and 256 raises.
template <class T> T VerifierLargeurNonSignee(uint64_t AValeur) {
    if (AValeur > std::numeric_limits<T>::max())
        throw EConvertError(ChargerChaineRessourceTraduite(FormateurTexte_RS_DebordementEntier));
    return T(AValeur);
}

// Base64 with a CR LF between lines of 76 characters.
QString Base64(const QByteArray &AOctets) {
    const QByteArray brut = AOctets.toBase64();
    QString texte;
    // Leaves room for the line breaks: 100 bytes give 136 characters, so 136 + 1 * 2 = 138,
    // exactly the lines of 76 and 60 with one CR LF between them.
    texte.reserve(brut.size() + brut.size() / LongueurLigneBase64 * 2);
    for (qsizetype i = 0; i < brut.size(); i += LongueurLigneBase64) {
        // Placed before each line except the first, so the text never ends with a break and empty
        // input gives an empty text.
        if (i > 0) texte += u"\r\n";
        texte +=
            QLatin1StringView(brut.constData() + i, std::min(LongueurLigneBase64, brut.size() - i));
    }
    return texte;
}

} // namespace

TCustomFormateurTexte::TCustomFormateurTexte(QStringConverter::Encoding AEncodage, TStream *AFlux,
                                             bool APossedeFlux, const QString &AEntete)
    : TCustomFormateur(AEncodage, AFlux, APossedeFlux), FEntete(AEntete) {}

// The header is not written at construction but together with the first token, when the stream
// stands at position 0; a stream already moved past its start gets none. An empty token writes
// nothing, header included. A write that takes fewer bytes than asked counts as a failure.
void TCustomFormateurTexte::WriteToken(const QString &AJeton) {
    if (AJeton.isEmpty()) return;
    TStream *flux = GetStream();
    const QByteArray octets = EncoderChaine(flux->GetPosition() == 0 ? FEntete + AJeton : AJeton);
    if (flux->Write(octets.constData(), octets.size()) != octets.size()) LeverErreurEcritureFlux();
}

// Consumes nothing from the stream; a form that can be read back overrides it.
QString TCustomFormateurTexte::ReadToken() { return QString(); }

// Enumerations are caught here and written by name, as the base version refuses them.
void TCustomFormateurTexte::Write(const void *AValeur, const TInfoType *AInfo) {
    if (!AInfo || AInfo->Kind != TypeKind::tkEnumeration) {
        TCustomFormateur::Write(AValeur, AInfo);
        return;
    }
    const int64_t o = AInfo->LireOrdinal(AValeur);
    // The bounds are tested first, so the index o - Minimum cannot be negative. The last test
    // covers a description with fewer names than its range. With Minimum 1, Maximum 3 and three
    // names, ordinal 2 takes the name at index 1 and ordinal 4 raises.
    if (o < AInfo->Minimum || o > AInfo->Maximum || o - AInfo->Minimum >= AInfo->NomsValeurs.size())
        throw ERangeError(MessageErreurEcritureFlux());
    WriteToken(AInfo->NomsValeurs[o - AInfo->Minimum]);
}

void TCustomFormateurTexte::Read(void *AValeur, const TInfoType *AInfo) {
    if (!AInfo || AInfo->Kind != TypeKind::tkEnumeration) {
        TCustomFormateur::Read(AValeur, AInfo);
        return;
    }
    // Value names are identifiers, found whatever their letter case as the runtime does.
    const QString nom = ReadToken();
    // The reverse of Write: the index found plus Minimum gives the ordinal. The first match wins,
    // and an unknown name raises without touching the variable.
    for (qsizetype i = 0; i < AInfo->NomsValeurs.size(); ++i) {
        if (AInfo->NomsValeurs[i].compare(nom, Qt::CaseInsensitive) == 0) {
            AInfo->EcrireOrdinal(AValeur, AInfo->Minimum + i);
            return;
        }
    }
    throw ERangeError(MessageErreurLectureFlux());
}

void TCustomFormateurTexte::WriteBoolean(bool AValeur) {
    WriteToken(AValeur ? QStringLiteral("true") : QStringLiteral("false"));
}

// Unlike enumeration names, the two words are compared with their letter case: "True" is refused.
bool TCustomFormateurTexte::ReadBoolean() {
    const QString jeton = ReadToken();
    if (jeton == u"true") return true;
    if (jeton != u"false") LeverBooleenIncorrect(jeton);
    return false;
}

// The narrower signed types all go through the virtual 64-bit pair, so a form that overrides
// WriteInt64 and ReadInt64 changes them all at once.
void TCustomFormateurTexte::WriteShortInt(int8_t AValeur) { WriteInt64(AValeur); }
int8_t TCustomFormateurTexte::ReadShortInt() { return VerifierLargeur<int8_t>(ReadInt64()); }
void TCustomFormateurTexte::WriteSmallInt(int16_t AValeur) { WriteInt64(AValeur); }
int16_t TCustomFormateurTexte::ReadSmallInt() { return VerifierLargeur<int16_t>(ReadInt64()); }
void TCustomFormateurTexte::WriteInteger(int32_t AValeur) { WriteInt64(AValeur); }
int32_t TCustomFormateurTexte::ReadInteger() { return VerifierLargeur<int32_t>(ReadInt64()); }
void TCustomFormateurTexte::WriteInt64(int64_t AValeur) { WriteToken(QString::number(AValeur)); }
int64_t TCustomFormateurTexte::ReadInt64() { return TexteEnInt64(ReadToken()); }

// Unsigned types have their own 64-bit pair, since the upper half of uint64_t has no place in
// int64_t.
void TCustomFormateurTexte::WriteByte(uint8_t AValeur) { WriteUInt64(AValeur); }
uint8_t TCustomFormateurTexte::ReadByte() {
    return VerifierLargeurNonSignee<uint8_t>(ReadUInt64());
}
void TCustomFormateurTexte::WriteWord(uint16_t AValeur) { WriteUInt64(AValeur); }
uint16_t TCustomFormateurTexte::ReadWord() {
    return VerifierLargeurNonSignee<uint16_t>(ReadUInt64());
}
void TCustomFormateurTexte::WriteCardinal(uint32_t AValeur) { WriteUInt64(AValeur); }
uint32_t TCustomFormateurTexte::ReadCardinal() {
    return VerifierLargeurNonSignee<uint32_t>(ReadUInt64());
}
void TCustomFormateurTexte::WriteUInt64(uint64_t AValeur) { WriteToken(QString::number(AValeur)); }
uint64_t TCustomFormateurTexte::ReadUInt64() { return TexteEnUInt64(ReadToken()); }

// Widening a float to double is exact, so singles can share the text form of doubles.
void TCustomFormateurTexte::WriteSingle(float AValeur) { WriteDouble(AValeur); }
float TCustomFormateurTexte::ReadSingle() { return float(ReadDouble()); }
void TCustomFormateurTexte::WriteDouble(double AValeur) { WriteToken(DoubleEnTexte(AValeur)); }
double TCustomFormateurTexte::ReadDouble() { return TexteEnDouble(ReadToken()); }

// Zero is stored as "0" rather than as the date 1899-12-30, and ReadDateTime recognises it before
// trying ISO 8601.
void TCustomFormateurTexte::WriteDateTime(double AValeur) {
    WriteToken(AValeur == 0 ? QStringLiteral("0") : DateTimeEnIso8601(AValeur));
}

double TCustomFormateurTexte::ReadDateTime() {
    const QString jeton = ReadToken();
    if (jeton == u"0") return 0;
    TDateTime lue = 0;
    if (!Iso8601EnDateTime(jeton, lue))
        LeverConversion(FormateurTexte_RS_DateIso8601Incorrecte, jeton);
    return lue;
}

// Through the string operations, so that a form's escapes serve characters too.
void TCustomFormateurTexte::WriteChar(char16_t AValeur) { WriteString(QString(QChar(AValeur))); }

// Exactly one UTF-16 unit is accepted: an empty text is refused, and so is a character outside the
// basic plane, which takes two units.
char16_t TCustomFormateurTexte::ReadChar() {
    const QString jeton = ReadString();
    if (jeton.size() != 1) LeverConversion(FormateurTexte_RS_NombreCaracteres, jeton);
    return jeton[0].unicode();
}

void TCustomFormateurTexte::WriteString(const QString &AValeur) { WriteToken(AValeur); }
QString TCustomFormateurTexte::ReadString() { return ReadToken(); }

void TCustomFormateurTexte::WriteGUID(const TGUID &AValeur) { WriteToken(AValeur.VersTexte()); }

TGUID TCustomFormateurTexte::ReadGUID() {
    const QString jeton = ReadToken();
    TGUID g;
    if (!TGUID::DepuisTexte(jeton, g)) LeverConversion(FormateurTexte_RS_GuidIncorrect, jeton);
    return g;
}

void TCustomFormateurTexte::WriteBytes(const QByteArray &AValeur) { WriteToken(Base64(AValeur)); }

QByteArray TCustomFormateurTexte::ReadBytes() {
    const QString jeton = ReadToken();
    // Line breaks may have been turned from CR LF into LF on the way.
    QByteArray base64;
    base64.reserve(jeton.size());
    // White space is dropped by hand because the strict decoding below would stop at the line
    // breaks that Base64 inserts.
    for (const QChar c : jeton) {
        if (c == u'\r' || c == u'\n' || c == u' ' || c == u'\t') continue;
        // Must come before the narrowing to char, which keeps only the low byte: U+0141 would
        // become 0x41, the valid Base64 letter "A".
        if (c.unicode() > 0x7F) LeverConversion(FormateurTexte_RS_Base64Incorrect, jeton);
        base64 += char(c.unicode());
    }
    // Without this option Qt skips invalid characters and returns whatever it can decode; with it,
    // a damaged text is reported.
    auto r = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!r) LeverConversion(FormateurTexte_RS_Base64Incorrect, jeton);
    return *std::move(r);
}

// A negative count is brought to 0, because QByteArray takes a negative size as a request to
// search for a terminating zero.
void TCustomFormateurTexte::WriteBuffer(const void *ABuffer, int32_t ANombre) {
    WriteBytes(QByteArray(static_cast<const char *>(ABuffer), std::max(ANombre, 0)));
}

// The size is not stored apart, so the decoded length must match the one asked for. The test comes
// before the copy: on a mismatch the buffer is left untouched. With a count of 0 the buffer is not
// accessed at all.
void TCustomFormateurTexte::ReadBuffer(void *ABuffer, int32_t ANombre) {
    const QByteArray octets = ReadBytes();
    if (octets.size() != ANombre) LeverErreurLectureFlux();
    if (ANombre > 0) std::memcpy(ABuffer, octets.constData(), size_t(ANombre));
}

TFormateurTexte::TFormateurTexte(QStringConverter::Encoding AEncodage, TStream *AFlux,
                                 bool APossedeFlux, const QString &AEntete,
                                 const QString &AUniteIndentation)
    : TCustomFormateurTexte(AEncodage, AFlux, APossedeFlux, AEntete),
      FUniteIndentation(AUniteIndentation) {}

// The line end makes the token non-empty, so an empty value still gets its line, which the base
// version would have skipped. The qualified call avoids coming back into this override.
void TFormateurTexte::WriteToken(const QString &AJeton) {
    TCustomFormateurTexte::WriteToken(FIndentation + AJeton + QStringLiteral("\r\n"));
}

// The name is written before the indentation grows, so it stands at the outer level and its
// content one unit deeper.
void TFormateurTexte::WriteStartElement(const QString &ANom) {
    WriteToken(ANom);
    FIndentation += FUniteIndentation;
}

// Only follows the nesting: the name is neither read nor compared.
void TFormateurTexte::ReadStartElement(const QString &) { FIndentation += FUniteIndentation; }

// Takes off one unit by its length; on an indentation that is already empty this changes nothing.
// Ends of elements write no line, so the indentation alone shows where an element stops.
void TFormateurTexte::Desindenter() { FIndentation.chop(FUniteIndentation.size()); }

void TFormateurTexte::WriteEndElement() { Desindenter(); }
void TFormateurTexte::ReadEndElement() { Desindenter(); }

TCacheFormateurFichierTexte::TCacheFormateurFichierTexte(const QString &AEntete)
    : FEntete(AEntete) {}

// The formatter stays the property of the cache, and the pointer is valid until a call with
// another name. Asking for a.txt, a.txt, then b.txt opens two files. Names are compared as text,
// so two spellings of one path count as different files.
IFormatter *TCacheFormateurFichierTexte::GetFormateur(const QString &ANomFichier) {
    if (!FFormateur || ANomFichier != FNomFichier) {
        // The previous file is let go before the next is opened, and its name is forgotten. If the
        // opening then throws, the cache is simply empty and the next call tries again.
        FFormateur.reset();
        FNomFichier.clear();
        // The temporary stream creates the file and closes it at once, ready for the opening
        // below. An existing file is not created again, which keeps its content.
        if (!QFileInfo::exists(ANomFichier)) TFileStream(ANomFichier, TModeFichier::Creer);
        auto flux = std::make_unique<TFileStream>(ANomFichier, TModeFichier::Ecriture, true);
        // Text is added after what the file holds. Only an empty file leaves the position at 0,
        // and so only there does WriteToken put the header.
        flux->Seek(0, TSeekOrigin::soEnd);
        FFormateur = CreerPossede<TFormateurTexte>(QStringConverter::Utf8, flux.get(), true,
                                                   FEntete, QStringLiteral("  "));
        // Until this point the unique_ptr frees the stream if building the formatter throws.
        // Afterwards the formatter owns it, and keeping both would free it twice.
        flux.release();
        FNomFichier = ANomFichier;
    }
    return FFormateur.get();
}
