/*
 * Writes and reads values as bare little-endian bytes, in a plain form and in a sized one.
 * Fixed-width values are copied straight into or out of the memory stream in FMemoire when there
 * is one, otherwise through the virtual WriteBuffer and ReadBuffer. Counts, strings and byte
 * arrays go to the current stream without those two calls. The sized form clears FMemoire, puts a
 * count before each buffer and redirects GetStream to a block per open element. Reads must repeat
 * the order and types of the writes.
 */
#include "core/serialisation/BinaryFormatter.h"

#include "core/serialisation/Flux.h"
#include "core/serialisation/LectureBornee.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QStringEncoder>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <typeinfo>

TAV_RESSOURCE(BinaryFormatter, RS_ElementsSansInfo,
              "Les éléments d'un tableau de type %s n'ont pas d'informations de type à "
              "l'exécution")

namespace {

// The stored form is little-endian whatever the machine.
template <class T> T PetitBoutiste(T AValeur) {
    // Swapping is its own inverse, so writing and reading share this function. On a big-endian
    // machine the int32 1, held as 00 00 00 01, becomes 01 00 00 00.
    if constexpr (std::endian::native == std::endian::big && sizeof(T) > 1) {
        char o[sizeof(T)];
        std::memcpy(o, &AValeur, sizeof(T));
        std::reverse(o, o + sizeof(T));
        std::memcpy(&AValeur, o, sizeof(T));
    }
    return AValeur;
}

[[noreturn]] void LeverHorsBornes(bool AEcriture) {
    throw ERangeError(AEcriture ? MessageErreurEcritureFlux() : MessageErreurLectureFlux());
}

// A set's stored bytes carry no element outside the set type's range.
bool EnsembleDansBornes(const TInfoType *AInfo, const uint8_t *AOctets) {
    const int32_t n = AInfo->OctetsEnsemble();
    // Bits below Minimum in the first byte and above Maximum in the last must be clear. With
    // Minimum 3 and Maximum 12, sousMinimum is 0x07 (bits 0 to 2) and surMaximum is 0xE0 (bits 5
    // to 7, as 12 % 8 is 4). With Maximum 15 the shift gives 256 and the mask ends as 0.
    const auto sousMinimum = uint8_t((1u << (AInfo->Minimum % 8)) - 1);
    const auto surMaximum = uint8_t(~((2u << (AInfo->Maximum % 8)) - 1));
    return !(AOctets[0] & sousMinimum) && !(AOctets[n - 1] & surMaximum);
}

// Only the plain memory streams: a derived stream may take bytes its own way.
TMemoryStream *MemoireDirecte(TStream *AFlux) {
    if (!AFlux) return nullptr;
    const std::type_info &type = typeid(*AFlux);
    return type == typeid(TMemoryStream) || type == typeid(TBytesStream)
               ? static_cast<TMemoryStream *>(AFlux)
               : nullptr;
}

// ASCII text is its own UTF-8 form: no encoder needed either way.
bool EstAscii(const char16_t *AChaine, qsizetype ANombre) {
    char16_t ou = 0;
    for (qsizetype i = 0; i < ANombre; ++i) ou |= AChaine[i];
    return ou < 0x80;
}

void VerifierElementsDecrits(const TInfoType *AInfo) {
    if (!AInfo->Element)
        throw Exception(Format(ChargerChaineRessourceTraduite(BinaryFormatter_RS_ElementsSansInfo),
                               AInfo->Nom));
}

} // namespace

// The stream is asked of the base class, already built at this point, and not taken from AFlux, so
// FMemoire matches the stream the base settled on.
TBinaryFormatter::TBinaryFormatter(QStringConverter::Encoding AEncodage, TStream *AFlux,
                                   bool APossedeFlux)
    : TCustomFormateur(AEncodage, AFlux, APossedeFlux),
      FMemoire(MemoireDirecte(TCustomFormateur::GetStream())) {}

TBinaryFormatter::TBinaryFormatter(QStringConverter::Encoding AEncodage, const QByteArray &AOctets)
    : TCustomFormateur(AEncodage, new TBytesStream(AOctets), true),
      FMemoire(MemoireDirecte(TCustomFormateur::GetStream())) {}

// The direct paths move the same bytes as WriteBuffer / ReadBuffer; whatever they cannot do
// (growth, a short read) goes the general way, which raises the same errors.
template <class T> void TBinaryFormatter::EcrireFixe(T AValeur) {
    AValeur = PetitBoutiste(AValeur);
    if (!FMemoire || !FMemoire->EcrireDirect(&AValeur, sizeof(T)))
        WriteBuffer(&AValeur, int32_t(sizeof(T)));
}

template <class T> T TBinaryFormatter::LireFixe() {
    T v;
    if (const char *octets = FMemoire ? FMemoire->LireEnPlace(sizeof(T)) : nullptr)
        std::memcpy(&v, octets, sizeof(T));
    else
        ReadBuffer(&v, int32_t(sizeof(T)));
    return PetitBoutiste(v);
}

void TBinaryFormatter::EcrireBrut(const void *ABuffer, int64_t ANombre) {
    // GetStream is virtual, so in the sized form these bytes land in the block of the open
    // element, but without the count that WriteBuffer would add there.
    if (!FMemoire || !FMemoire->EcrireDirect(ABuffer, ANombre))
        GetStream()->WriteBuffer(ABuffer, ANombre);
}

void TBinaryFormatter::EcrireTailleBrute(int64_t ATaille) {
    if (ATaille > std::numeric_limits<int32_t>::max()) LeverErreurEcritureFlux();
    const int32_t n = PetitBoutiste(int32_t(ATaille));
    EcrireBrut(&n, 4);
}

int32_t TBinaryFormatter::LireTailleBrute() {
    int32_t n;
    if (const char *octets = FMemoire ? FMemoire->LireEnPlace(4) : nullptr)
        std::memcpy(&n, octets, 4);
    else
        GetStream()->ReadBuffer(&n, 4);
    return PetitBoutiste(n);
}

void TBinaryFormatter::WriteBoolean(bool AValeur) { EcrireFixe(uint8_t(AValeur ? 1 : 0)); }
// Any byte but 0 is true: a C++ bool cannot hold another value.
bool TBinaryFormatter::ReadBoolean() { return LireFixe<uint8_t>() != 0; }
void TBinaryFormatter::WriteShortInt(int8_t AValeur) { EcrireFixe(AValeur); }
int8_t TBinaryFormatter::ReadShortInt() { return LireFixe<int8_t>(); }
void TBinaryFormatter::WriteSmallInt(int16_t AValeur) { EcrireFixe(AValeur); }
int16_t TBinaryFormatter::ReadSmallInt() { return LireFixe<int16_t>(); }
void TBinaryFormatter::WriteInteger(int32_t AValeur) { EcrireFixe(AValeur); }
int32_t TBinaryFormatter::ReadInteger() { return LireFixe<int32_t>(); }
void TBinaryFormatter::WriteInt64(int64_t AValeur) { EcrireFixe(AValeur); }
int64_t TBinaryFormatter::ReadInt64() { return LireFixe<int64_t>(); }
void TBinaryFormatter::WriteByte(uint8_t AValeur) { EcrireFixe(AValeur); }
uint8_t TBinaryFormatter::ReadByte() { return LireFixe<uint8_t>(); }
void TBinaryFormatter::WriteWord(uint16_t AValeur) { EcrireFixe(AValeur); }
uint16_t TBinaryFormatter::ReadWord() { return LireFixe<uint16_t>(); }
void TBinaryFormatter::WriteCardinal(uint32_t AValeur) { EcrireFixe(AValeur); }
uint32_t TBinaryFormatter::ReadCardinal() { return LireFixe<uint32_t>(); }
void TBinaryFormatter::WriteUInt64(uint64_t AValeur) { EcrireFixe(AValeur); }
uint64_t TBinaryFormatter::ReadUInt64() { return LireFixe<uint64_t>(); }
// The bit pattern is stored as an integer, so the byte swap never handles a float and negative
// zero keeps its sign: 1.0f is 0x3F800000, stored 00 00 80 3F.
void TBinaryFormatter::WriteSingle(float AValeur) { EcrireFixe(std::bit_cast<uint32_t>(AValeur)); }
float TBinaryFormatter::ReadSingle() { return std::bit_cast<float>(LireFixe<uint32_t>()); }
void TBinaryFormatter::WriteDouble(double AValeur) { EcrireFixe(std::bit_cast<uint64_t>(AValeur)); }
double TBinaryFormatter::ReadDouble() { return std::bit_cast<double>(LireFixe<uint64_t>()); }
void TBinaryFormatter::WriteDateTime(double AValeur) { WriteDouble(AValeur); }
double TBinaryFormatter::ReadDateTime() { return ReadDouble(); }
void TBinaryFormatter::WriteChar(char16_t AValeur) { EcrireFixe(uint16_t(AValeur)); }
char16_t TBinaryFormatter::ReadChar() { return char16_t(LireFixe<uint16_t>()); }

// Short strings, the common case, are encoded on the stack and leave as one write.
void TBinaryFormatter::WriteString(const QString &AValeur) {
    constexpr qsizetype Court = 256;
    if (GetEncoding() != QStringConverter::Utf8 || AValeur.size() > Court) {
        WriteBytes(EncoderChaine(AValeur));
        return;
    }
    // Four bytes for the count, then at most three UTF-8 bytes per UTF-16 unit: a surrogate pair
    // takes four bytes for two units, so 3 * Court covers any content.
    char tampon[4 + 3 * Court];
    const char *fin;
    const auto *unites = reinterpret_cast<const char16_t *>(AValeur.constData());
    if (EstAscii(unites, AValeur.size())) {
        // Narrowed straight into the stream when it has room.
        const int32_t n = PetitBoutiste(int32_t(AValeur.size()));
        char *octets = FMemoire ? FMemoire->EcrireEnPlace(4 + AValeur.size()) : nullptr;
        if (!octets) octets = tampon;
        std::memcpy(octets, &n, 4);
        std::copy(unites, unites + AValeur.size(), octets + 4);
        if (octets != tampon) return;
        fin = tampon + 4 + AValeur.size();
    } else {
        QStringEncoder encodeur(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        fin = encodeur.appendToBuffer(tampon + 4, AValeur);
    }
    // The count is known only after encoding, hence the four bytes kept free at the front. "né"
    // has 2 units and 3 bytes, so n is 3 and 7 bytes leave.
    const int32_t n = PetitBoutiste(int32_t(fin - tampon - 4));
    std::memcpy(tampon, &n, 4);
    EcrireBrut(tampon, fin - tampon);
}

QString TBinaryFormatter::ReadString() {
    const int32_t n = LireTailleBrute();
    if (!FMemoire) return LireChaineDuFlux(n);
    // Decoded where it lies; a count beyond the bytes left is refused before anything.
    const char *octets = FMemoire->LireEnPlace(n);
    if (!octets) LeverErreurLectureFlux();
    if (GetEncoding() == QStringConverter::Utf8) {
        // ASCII bytes are their own UTF-16 units: widened while they are checked.
        QString chaine(n, Qt::Uninitialized);
        auto *unites = reinterpret_cast<char16_t *>(const_cast<QChar *>(chaine.constData()));
        unsigned char ou = 0;
        for (int32_t i = 0; i < n; ++i) {
            const auto octet = static_cast<unsigned char>(octets[i]);
            ou |= octet;
            unites[i] = octet;
        }
        // One byte of 0x80 or more drops this widened string, and DecoderChaine starts over from
        // the raw bytes: "é" is C3 A9, whose OR is EB.
        if (ou < 0x80) return chaine;
    }
    return DecoderChaine(QByteArrayView(octets, n));
}

QString TBinaryFormatter::LireChaineDuFlux(int32_t ANombre) {
    constexpr int32_t Court = 1024;
    TStream *flux = GetStream();
    VerifierNombreLu(flux, ANombre);
    if (ANombre > Court) {
        QByteArray octets(ANombre, Qt::Uninitialized);
        flux->ReadBuffer(octets.data(), ANombre);
        return DecoderChaine(octets);
    }
    char tampon[Court];
    flux->ReadBuffer(tampon, ANombre);
    return DecoderChaine(QByteArrayView(tampon, ANombre));
}

void TBinaryFormatter::WriteGUID(const TGUID &AValeur) {
    char o[16];
    // The three integer fields are stored little-endian and D4 as it stands:
    // {8108BB82-8C3D-43F2-9B13-B5E18CE1B96A} begins 82 BB 08 81 3D 8C F2 43 9B 13. The 16 bytes
    // leave as one fixed-width value, so the sized form puts a single count before them.
    const uint32_t d1 = PetitBoutiste(AValeur.D1);
    const uint16_t d2 = PetitBoutiste(AValeur.D2);
    const uint16_t d3 = PetitBoutiste(AValeur.D3);
    std::memcpy(o, &d1, 4);
    std::memcpy(o + 4, &d2, 2);
    std::memcpy(o + 6, &d3, 2);
    std::memcpy(o + 8, AValeur.D4, 8);
    WriteBuffer(o, 16);
}

TGUID TBinaryFormatter::ReadGUID() {
    char o[16];
    ReadBuffer(o, 16);
    return TGUID::DepuisOctets(o);
}

void TBinaryFormatter::WriteBytes(const QByteArray &AValeur) {
    EcrireTailleBrute(AValeur.size());
    EcrireBrut(AValeur.constData(), AValeur.size());
}

QByteArray TBinaryFormatter::ReadBytes() {
    const int32_t n = LireTailleBrute();
    TStream *flux = GetStream();
    VerifierNombreLu(flux, n);
    QByteArray r(n, Qt::Uninitialized);
    flux->ReadBuffer(r.data(), n);
    return r;
}

void TBinaryFormatter::WriteBuffer(const void *ABuffer, int32_t ANombre) {
    EcrireBrut(ABuffer, ANombre);
}

void TBinaryFormatter::ReadBuffer(void *ABuffer, int32_t ANombre) {
    if (const char *octets = FMemoire ? FMemoire->LireEnPlace(ANombre) : nullptr)
        std::memcpy(ABuffer, octets, size_t(ANombre));
    else
        GetStream()->ReadBuffer(ABuffer, ANombre);
}

void TBinaryFormatter::WriteStartElement(const QString &) {}
void TBinaryFormatter::ReadStartElement(const QString &) {}
void TBinaryFormatter::WriteEndElement() {}
void TBinaryFormatter::ReadEndElement() {}

void TBinaryFormatter::WriteStream(TStream *ASource) {
    const int64_t taille = ASource->GetSize();
    EcrireTailleBrute(taille);
    ASource->SetPosition(0);
    if (GetStream()->CopierDepuis(*ASource, taille) != taille) LeverErreurEcritureFlux();
}

// A negative count is refused like an excessive one: nothing is copied.
void TBinaryFormatter::ReadStream(TStream *ACible) {
    const int32_t n = LireTailleBrute();
    TStream *flux = GetStream();
    VerifierNombreLu(flux, n);
    if (n >= 1 && ACible->CopierDepuis(*flux, n) != n) LeverErreurLectureFlux();
}

bool TBinaryFormatter::ReadIfBytesEqual(const QByteArray &AOctets) {
    TStream *flux = GetStream();
    const int64_t position = flux->GetPosition();
    int32_t n;
    // Read is used and not ReadBuffer because running out of bytes here means a mismatch, not an
    // error. The count is compared before the allocation, so lus is never larger than AOctets.
    if (flux->Read(&n, 4) == 4 && PetitBoutiste(n) == AOctets.size()) {
        if (n == 0) return true;
        QByteArray lus(n, Qt::Uninitialized);
        if (flux->Read(lus.data(), n) == n && lus == AOctets) return true;
    }
    // A mismatch comes here even after both parts were read, so the next read finds the value
    // whole; the stream must be able to move back.
    flux->SetPosition(position);
    return false;
}

bool TBinaryFormatter::ReadIfStringEqual(const QString &AChaine) {
    return ReadIfBytesEqual(EncoderChaine(AChaine));
}

int64_t TBinaryFormatter::TailleMinimaleValeur(const TInfoType *AInfo) {
    // A lower bound of the bytes one stored value takes, which Read hands to LireNombreBorne for
    // an array's count. Too high a figure would refuse valid arrays; too low only loosens the
    // bound. Enumerations give 4 because they are written as a Cardinal, strings and arrays 4 for
    // their count.
    int64_t t = 1;
    switch (AInfo->Kind) {
    case TypeKind::tkInteger: t = AInfo->Taille; break;
    case TypeKind::tkInt64: t = 8; break;
    case TypeKind::tkFloat:
        t = AInfo->Flottant == TypeFlottant::ftSingle   ? 4
            : AInfo->Flottant == TypeFlottant::ftDouble ? 8
                                                        : 1;
        break;
    case TypeKind::tkEnumeration:
    case TypeKind::tkUString:
    case TypeKind::tkClass:
    case TypeKind::tkDynArray: t = 4; break;
    case TypeKind::tkSet: t = AInfo->OctetsEnsemble(); break;
    default: break;
    }
    return std::max<int64_t>(1, t);
}

void TBinaryFormatter::Write(const void *AValeur, const TInfoType *AInfo) {
    switch (AInfo ? AInfo->Kind : TypeKind::tkUnknown) {
    case TypeKind::tkEnumeration: {
        const int64_t o = AInfo->LireOrdinal(AValeur);
        if (o < AInfo->Minimum || o > AInfo->Maximum) LeverHorsBornes(true);
        // Four bytes whatever the size of the enumeration in memory; an ordinal of -1 leaves as FF
        // FF FF FF.
        WriteCardinal(uint32_t(o));
        return;
    }
    case TypeKind::tkSet: {
        const auto *octets = static_cast<const uint8_t *>(AValeur);
        if (!EnsembleDansBornes(AInfo, octets)) LeverHorsBornes(true);
        WriteBuffer(octets, AInfo->OctetsEnsemble());
        return;
    }
    case TypeKind::tkDynArray: {
        VerifierElementsDecrits(AInfo);
        const int64_t n = AInfo->Tableau->Longueur(AValeur);
        if (n > std::numeric_limits<int32_t>::max()) LeverErreurEcritureFlux();
        WriteLongInt(int32_t(n));
        const auto *e = static_cast<const char *>(AInfo->Tableau->Elements(AValeur));
        for (int64_t i = 0; i < n; ++i) Write(e + i * AInfo->TailleElement, AInfo->Element);
        return;
    }
    default: TCustomFormateur::Write(AValeur, AInfo);
    }
}

void TBinaryFormatter::Read(void *AValeur, const TInfoType *AInfo) {
    switch (AInfo ? AInfo->Kind : TypeKind::tkUnknown) {
    case TypeKind::tkEnumeration: {
        const uint32_t lu = ReadCardinal();
        // The sign lost in the 32-bit form is restored from the type: FF FF FF FF is -1 for a
        // signed ordinal and 4294967295 otherwise. The range test follows in 64 bits, before the
        // variable is touched.
        const int64_t o = AInfo->EstOrdinalSigne() ? int64_t(int32_t(lu)) : int64_t(lu);
        if (o < AInfo->Minimum || o > AInfo->Maximum) LeverHorsBornes(false);
        AInfo->EcrireOrdinal(AValeur, o);
        return;
    }
    case TypeKind::tkSet: {
        auto *octets = static_cast<uint8_t *>(AValeur);
        // The set may take more bytes in memory than are stored, so the rest is cleared first.
        std::memset(octets, 0, size_t(AInfo->Taille));
        ReadBuffer(octets, AInfo->OctetsEnsemble());
        if (!EnsembleDansBornes(AInfo, octets)) LeverHorsBornes(false);
        return;
    }
    case TypeKind::tkDynArray: {
        VerifierElementsDecrits(AInfo);
        // The count is bounded before the resize, since a damaged count would otherwise allocate
        // first and fail later.
        const int32_t n = LireNombreBorne(this, TailleMinimaleValeur(AInfo->Element));
        AInfo->Tableau->Redimensionner(AValeur, n);
        auto *e = static_cast<char *>(AInfo->Tableau->ElementsModifiables(AValeur));
        for (int32_t i = 0; i < n; ++i) Read(e + int64_t(i) * AInfo->TailleElement, AInfo->Element);
        return;
    }
    default: TCustomFormateur::Read(AValeur, AInfo);
    }
}

TBinaryFormatterWithSize::TBinaryFormatterWithSize(QStringConverter::Encoding AEncodage,
                                                   TStream *AFlux, bool APossedeFlux)
    : TBinaryFormatter(AEncodage, AFlux, APossedeFlux) {
    // Without this a value could be copied straight into the outer stream, with no count and
    // outside the open element.
    SansAccesDirect();
    SetSansNomsElements(true);
}

TBinaryFormatterWithSize::TBinaryFormatterWithSize(QStringConverter::Encoding AEncodage,
                                                   const QByteArray &AOctets)
    : TBinaryFormatter(AEncodage, AOctets) {
    SansAccesDirect();
    SetSansNomsElements(true);
}

TBinaryFormatterWithSize::~TBinaryFormatterWithSize() = default;

void TBinaryFormatterWithSize::Destroy() {
    // FProfondeur returns to 0 along with the blocks, so GetStream answers the outer stream if the
    // base class asks for it; a depth kept above 0 would index an empty vector.
    FFluxImbriques.clear();
    FProfondeur = 0;
    TBinaryFormatter::Destroy();
}

TStream *TBinaryFormatterWithSize::GetStream() {
    return FProfondeur > 0 ? FFluxImbriques[size_t(FProfondeur - 1)].get()
                           : TBinaryFormatter::GetStream();
}

void TBinaryFormatterWithSize::WriteBuffer(const void *ABuffer, int32_t ANombre) {
    // EcrireTailleBrute does not pass through WriteBuffer, so the count gets no count of its own.
    // WriteInteger(5) stores 04 00 00 00 05 00 00 00.
    EcrireTailleBrute(ANombre);
    GetStream()->WriteBuffer(ABuffer, ANombre);
}

void TBinaryFormatterWithSize::ReadBuffer(void *ABuffer, int32_t ANombre) {
    // ReadInt64 over a stored Integer finds 4 where it expects 8 and raises before taking the
    // value's bytes.
    if (LireTailleBrute() != ANombre) LeverErreurLectureFlux();
    GetStream()->ReadBuffer(ABuffer, ANombre);
}

TMemoryStream *TBinaryFormatterWithSize::FluxImbrique(int32_t AProfondeur) {
    // Depth rises by one at a time, so the index asked for is at most one past the last block.
    // Blocks are held by pointer, and growth of the vector leaves the address of an outer block
    // valid.
    if (size_t(AProfondeur) == FFluxImbriques.size())
        FFluxImbriques.push_back(std::make_unique<TMemoryStream>());
    TMemoryStream *flux = FFluxImbriques[size_t(AProfondeur)].get();
    flux->Clear();
    return flux;
}

void TBinaryFormatterWithSize::WriteStartElement(const QString &) {
    // FProfondeur is still the index of the new block here; once raised, GetStream answers that
    // block at index FProfondeur - 1.
    FluxImbrique(FProfondeur);
    ++FProfondeur;
}

void TBinaryFormatterWithSize::WriteEndElement() {
    if (FProfondeur <= 0) return;
    // The finished block is taken before the depth drops and WriteStream runs after, so the block
    // goes into the enclosing one: at depth 2, block 1 is written into block 0.
    TStream *element = GetStream();
    --FProfondeur;
    WriteStream(element);
}

void TBinaryFormatterWithSize::ReadStartElement(const QString &) {
    TMemoryStream *element = FluxImbrique(FProfondeur);
    // Read before the depth rises, from the enclosing stream; after it, the empty block would be
    // read into itself. The copy leaves the block's position at its end, hence the return to 0.
    ReadStream(element);
    element->SetPosition(0);
    ++FProfondeur;
}

void TBinaryFormatterWithSize::ReadEndElement() {
    // The enclosing stream already stands after the whole block, so content the reader left unread
    // is skipped.
    if (FProfondeur > 0) --FProfondeur;
}
