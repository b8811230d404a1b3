/*
 * Converts text to and from the bytes of a code page. UTF-16 is copied code unit by code unit;
 * other pages go through an ICU converter opened for each call, under a name the constructor has
 * looked up once. Outside Unicode pages, a callback replaces what the page lacks by a close letter
 * or "?". EncodageDePageDeCode hands out either one of six shared objects or a new one owned by
 * the caller, and LibererEncodage tells them apart by the FPartage flag, so every encoding
 * obtained there should be released through it.
 */
#include "core/texte/Encodage.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/ClasseFinalisable.h"
#include "core/socle/ExceptionSysteme.h"
#include "core/socle/Format.h"
#include "core/socle/Icu.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unorm2.h>

#include <array>
#include <memory>
#include <mutex>

TAV_RESSOURCE(Encodage, RS_PageDeCodeNonPriseEnCharge, "Page de code %u non prise en charge")

namespace {

// ICU names of the code pages whose name is not "windows-N", "cpN" or "ibm-N".
struct TNomPageDeCode {
    uint32_t Page;
    const char *Nom;
};
constexpr TNomPageDeCode NomsParticuliers[] = {
    {PageDeCodeAscii, "US-ASCII"},
    {PageDeCodeUtf7, "UTF-7"},
    {PageDeCodeUtf8, "UTF-8"},
    {10000, "macintosh"},
    {20866, "KOI8-R"},
    {21866, "KOI8-U"},
    {28591, "ISO-8859-1"},
    {28592, "ISO-8859-2"},
    {28593, "ISO-8859-3"},
    {28594, "ISO-8859-4"},
    {28595, "ISO-8859-5"},
    {28596, "ISO-8859-6"},
    {28597, "ISO-8859-7"},
    {28598, "ISO-8859-8"},
    {28599, "ISO-8859-9"},
    {28603, "ISO-8859-13"},
    {28605, "ISO-8859-15"},
    {50220, "ISO-2022-JP"},
    {51932, "EUC-JP"},
    {51949, "EUC-KR"},
    {54936, "GB18030"},
};

bool EstUtf16(uint32_t APage) { return APage == PageDeCodeUtf16LE || APage == PageDeCodeUtf16BE; }
// Pages that cover all of Unicode; OuvrirPour gives them no replacement callback.
bool EstUnicode(uint32_t APage) {
    return EstUtf16(APage) || APage == PageDeCodeUtf7 || APage == PageDeCodeUtf8;
}

struct TFermetureConvertisseur {
    void operator()(UConverter *AConvertisseur) const { ucnv_close(AConvertisseur); }
};
using TConvertisseur = std::unique_ptr<UConverter, TFermetureConvertisseur>;

// Returns null on failure instead of raising, which lets NomIcu try names one after another.
TConvertisseur Ouvrir(const char *ANom) {
    UErrorCode e = U_ZERO_ERROR;
    TConvertisseur c(ucnv_open(ANom, &e));
    if (U_FAILURE(e)) c.reset();
    return c;
}

// Page 1252 is tried as "windows-1252", then "cp1252", then "ibm-1252", and the first name ICU
// opens is kept. Names from the table are returned without being tried. An empty result means the
// page is unknown.
QByteArray NomIcu(uint32_t APage) {
    for (const auto &n : NomsParticuliers)
        if (n.Page == APage) return n.Nom;
    const QByteArray numero = QByteArray::number(APage);
    for (const char *prefixe : {"windows-", "cp", "ibm-"}) {
        const QByteArray nom = prefixe + numero;
        if (Ouvrir(nom.constData())) return nom;
    }
    return {};
}

// The letter a code page lacks, written without its accents (or its compatibility form)
// when that leaves one character: the platform's best fit.
bool LettreApprochee(UChar32 ACaractere, UChar &ALettre) {
    UErrorCode e = U_ZERO_ERROR;
    const UNormalizer2 *nfkd = unorm2_getNFKDInstance(&e);
    UChar decomposition[32];
    const int32_t n =
        U_SUCCESS(e) ? unorm2_getDecomposition(nfkd, ACaractere, decomposition, 32, &e) : -1;
    // A character without a decomposition gives a negative length, and one longer than the buffer
    // sets the error; both end up as "?".
    if (U_FAILURE(e) || n <= 0) return false;
    int32_t gardes = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (u_charType(decomposition[i]) == U_NON_SPACING_MARK) continue;
        ALettre = decomposition[i];
        ++gardes;
    }
    // U+00E9 decomposes into "e" and an accent, so one letter is kept and it is used. The "fi"
    // ligature leaves two letters and is refused, as is a character outside the BMP that leaves a
    // surrogate pair. ALettre has a meaning only when the result is true.
    return gardes == 1 && !U16_IS_SURROGATE(ALettre) && UChar32(ALettre) != ACaractere;
}

void RemplacementApproche(const void *, UConverterFromUnicodeArgs *AArguments, const UChar *,
                          int32_t, UChar32 ACaractere, UConverterCallbackReason ARaison,
                          UErrorCode *AErreur) {
    // The later reasons are notices that the converter is reset, closed or cloned, with no
    // character to replace.
    if (ARaison > UCNV_IRREGULAR) return;
    *AErreur = U_ZERO_ERROR;
    // ICU calls in with the error already set. It is cleared above because the write functions do
    // nothing while it is set, and the conversion would stop.
    UChar lettre;
    if (LettreApprochee(ACaractere, lettre)) {
        // Written through the converter: a letter it lacks too comes back here and gives "?".
        const UChar *source = &lettre;
        ucnv_cbFromUWriteUChars(AArguments, &source, source + 1, 0, AErreur);
    } else {
        ucnv_cbFromUWriteSub(AArguments, 0, AErreur);
    }
}

// A converter holds state during a conversion, so each call gets its own and a shared encoding can
// serve several threads.
TConvertisseur OuvrirPour(uint32_t APage, const QByteArray &ANom) {
    TConvertisseur c = Ouvrir(ANom.constData());
    if (!c) LeverErreurIcu("ucnv_open", U_FILE_ACCESS_ERROR);
    if (!EstUnicode(APage)) {
        UErrorCode e = U_ZERO_ERROR;
        // This is the text that ucnv_cbFromUWriteSub writes in the callback; without it, ICU would
        // use the page's own substitution character.
        ucnv_setSubstString(c.get(), u"?", 1, &e);
        ucnv_setFromUCallBack(c.get(), RemplacementApproche, nullptr, nullptr, nullptr, &e);
        if (U_FAILURE(e)) LeverErreurIcu("ucnv_setFromUCallBack", e);
    }
    return c;
}

} // namespace

// The six shared encodings, made together on first use.
class TEncodagesPartages : public TClasseFinalisable {
public:
    // The index follows the order of the pages array below, which EncodageDePageDeCode repeats as
    // literal numbers: change both together.
    static TEncodage *Donner(std::size_t AIndice) {
        static std::mutex verrou;
        std::lock_guard garde(verrou);
        // The first entry stands for all six, which are filled under the same lock.
        if (!FInstances[0]) {
            const uint32_t pages[] = {PageDeCodeAnsi,  PageDeCodeUtf16LE, PageDeCodeUtf16BE,
                                      PageDeCodeAscii, PageDeCodeUtf7,    PageDeCodeUtf8};
            for (std::size_t i = 0; i < FInstances.size(); ++i) {
                FInstances[i] = new TEncodage(pages[i]);
                FInstances[i]->FPartage = true;
            }
            EnregistrerClasse<TEncodagesPartages>();
        }
        return FInstances[AIndice];
    }

    // Pointers handed out earlier become invalid. The entries are cleared so that a later Donner
    // builds a new set. No lock is taken here, so no other thread may still be using the
    // encodings.
    static void Finaliser() {
        for (auto &e : FInstances) {
            delete e;
            e = nullptr;
        }
    }

private:
    static inline std::array<TEncodage *, 6> FInstances{};
};

TEncodage::TEncodage(uint32_t APageDeCode) : FPageDeCode(APageDeCode) {
    // UTF-16 pages keep an empty name because they never reach ICU. For the others, an object that
    // exists has a name to open.
    if (!EstUtf16(APageDeCode)) FNomIcu = NomIcu(APageDeCode);
    if (!EstUtf16(APageDeCode) && FNomIcu.isEmpty())
        throw EEncodingError(Format(
            ChargerChaineRessourceTraduite(Encodage_RS_PageDeCodeNonPriseEnCharge), APageDeCode));
}

// Encoder does not put these bytes before its UTF-16 result, nor does Decoder remove them there:
// that is up to the caller.
QByteArray TEncodage::Preambule() const {
    switch (FPageDeCode) {
    case PageDeCodeUtf8: return QByteArray("\xEF\xBB\xBF", 3);
    case PageDeCodeUtf16LE: return QByteArray("\xFF\xFE", 2);
    case PageDeCodeUtf16BE: return QByteArray("\xFE\xFF", 2);
    default: return {};
    }
}

QString TEncodage::Nom() const {
    switch (FPageDeCode) {
    case PageDeCodeUtf16LE: return QStringLiteral("UTF-16");
    case PageDeCodeUtf16BE: return QStringLiteral("UTF-16BE");
    default: return QString::fromLatin1(FNomIcu);
    }
}

QByteArray TEncodage::Encoder(QStringView ATexte) const {
    if (EstUtf16(FPageDeCode)) {
        // Code units copied as they are, lone surrogates included.
        QByteArray r(ATexte.size() * 2, Qt::Uninitialized);
        // U+20AC is written AC 20 in little-endian order and 20 AC in big-endian order.
        const bool grosBoutiste = FPageDeCode == PageDeCodeUtf16BE;
        for (qsizetype i = 0; i < ATexte.size(); ++i) {
            const char16_t u = ATexte[i].unicode();
            r[2 * i + (grosBoutiste ? 1 : 0)] = char(u & 0xFF);
            r[2 * i + (grosBoutiste ? 0 : 1)] = char(u >> 8);
        }
        return r;
    }
    if (ATexte.isEmpty()) return {};
    TConvertisseur c = OuvrirPour(FPageDeCode, FNomIcu);
    const int32_t longueur = int32_t(ATexte.size());
    // Sized for the worst case of the page, so a single call is enough; the excess is cut off once
    // the real length is known.
    QByteArray r(UCNV_GET_MAX_BYTES_FOR_STRING(longueur, ucnv_getMaxCharSize(c.get())),
                 Qt::Uninitialized);
    UErrorCode e = U_ZERO_ERROR;
    const int32_t n =
        ucnv_fromUChars(c.get(), r.data(), int32_t(r.size()), Icu(ATexte), longueur, &e);
    if (U_FAILURE(e)) LeverErreurIcu("ucnv_fromUChars", e);
    r.truncate(n);
    return r;
}

QString TEncodage::Decoder(QByteArrayView AOctets) const {
    if (EstUtf16(FPageDeCode)) {
        // An odd last byte makes no code unit.
        QString r(AOctets.size() / 2, Qt::Uninitialized);
        const bool grosBoutiste = FPageDeCode == PageDeCodeUtf16BE;
        // Read as unsigned, since a signed char above 0x7F would spread its sign bits over the
        // other byte.
        const auto *o = reinterpret_cast<const uint8_t *>(AOctets.data());
        for (qsizetype i = 0; i < r.size(); ++i)
            r[i] = grosBoutiste ? QChar(char16_t(o[2 * i] << 8 | o[2 * i + 1]))
                                : QChar(char16_t(o[2 * i + 1] << 8 | o[2 * i]));
        return r;
    }
    if (AOctets.isEmpty()) return {};
    TConvertisseur c = OuvrirPour(FPageDeCode, FNomIcu);
    // The starting capacity suits pages that give at most one code unit per byte. ucnv_toUChars
    // resets the converter and starts from the first byte, so the lambda can be run again with
    // more room.
    return TexteIcu(AOctets.size() + 16, "ucnv_toUChars",
                    [&](UChar *ASortie, int32_t ACapacite, UErrorCode *AErreur) {
                        return ucnv_toUChars(c.get(), ASortie, ACapacite, AOctets.data(),
                                             int32_t(AOctets.size()), AErreur);
                    });
}

// Page 0 stands for PageDeCodeAnsi. An unsupported page raises EEncodingError from the
// constructor.
TEncodage *EncodageDePageDeCode(uint32_t APageDeCode) {
    switch (APageDeCode) {
    case 0: return TEncodagesPartages::Donner(0);
    case PageDeCodeUtf16LE: return TEncodagesPartages::Donner(1);
    case PageDeCodeUtf16BE: return TEncodagesPartages::Donner(2);
    case PageDeCodeAscii: return TEncodagesPartages::Donner(3);
    case PageDeCodeUtf7: return TEncodagesPartages::Donner(4);
    case PageDeCodeUtf8: return TEncodagesPartages::Donner(5);
    default: return new TEncodage(APageDeCode);
    }
}

// The caller's pointer is cleared in both cases, but a shared object stays alive for its other
// users.
void LibererEncodage(TEncodage *&AEncodage) {
    if (AEncodage && !AEncodage->EstPartage()) delete AEncodage;
    AEncodage = nullptr;
}

// Returns the length of the byte order mark, to be skipped before decoding: EF BB BF 41 gives 3
// and UTF-8. Without a mark the result is 0 and AEncodage is null, leaving the choice to the
// caller. The encodings given are shared ones.
qsizetype DetecterEncodage(QByteArrayView AOctets, TEncodage *&AEncodage) {
    AEncodage = nullptr;
    if (AOctets.startsWith(QByteArrayView("\xEF\xBB\xBF", 3))) {
        AEncodage = EncodageDePageDeCode(PageDeCodeUtf8);
        return 3;
    }
    if (AOctets.startsWith(QByteArrayView("\xFF\xFE", 2))) {
        AEncodage = EncodageDePageDeCode(PageDeCodeUtf16LE);
        return 2;
    }
    if (AOctets.startsWith(QByteArrayView("\xFE\xFF", 2))) {
        AEncodage = EncodageDePageDeCode(PageDeCodeUtf16BE);
        return 2;
    }
    return 0;
}

// Shows what the text becomes once stored in that encoding: through US-ASCII, U+00E9 comes back as
// "e" and U+20AC as "?", while UTF-16 returns the text unchanged.
QString ConvertirParEncodage(const QString &ATexte, const TEncodage *AEncodage) {
    return AEncodage->Decoder(AEncodage->Encoder(ATexte));
}
