/*
 * Writes and reads typed values and whole objects over one stream, while derived formatters decide
 * how each elementary value looks there. Write and Read take an address and a type description,
 * and the kind found in the description selects the WriteX or ReadX to call. An object travels as
 * its meta-information name followed by its fields: the name alone tells the reader what to
 * instantiate, and the format class then fills the new object through this same formatter. The
 * reading operations have to be called in the order of the writing ones, with the same choice
 * about element names.
 */
#include "core/serialisation/Formateur.h"

#include "core/serialisation/Flux.h"
#include "core/serialisation/FormatSerialisation.h"
#include "core/serialisation/LectureBornee.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QStringDecoder>
#include <QStringEncoder>

TAV_RESSOURCE(Formateur, RS_NeSaitPasEcrire, "%s.Write () ne sait pas écrire une donnée de type %s")
TAV_RESSOURCE(Formateur, RS_NeSaitPasLire, "%s.Read () ne sait pas lire une donnée de type %s")
TAV_RESSOURCE(Formateur, RS_PasUneClasse, "Le type %s n'est pas une classe")
TAV_RESSOURCE(Formateur, RS_MetaInfoManquante,
              "Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.")
TAV_RESSOURCE(Formateur, RS_PasIAvecMetaInfoClasse,
              "L'interface ne supporte pas IAvecMetaInfoClasse")
TAV_RESSOURCE(Formateur, RS_PasDInstanciateur,
              "Pas d'instanciateur pour les méta-informations de nom %s")
TAV_RESSOURCE(Formateur, RS_PasInterfacable, "On ne sait desérialiser que des objets interfaçables")

namespace {
// Reserved name that stands for "no object" or "no class" in the stored data. Changing it would
// make streams already written unreadable, and the same holds for the element names below in forms
// that store them, as TFormateurTexte does.
const QString NomNil = QStringLiteral("NIL");
const QString ElementObjet = QStringLiteral("Objet");
const QString ElementNomMetaInfo = QStringLiteral("NomMetaInfo");

// One more object being read inside the others, for as long as it is read.
class TNiveauObjet {
public:
    // The test comes before the increment because a constructor that throws gets no destructor
    // call: a refusal leaves the count as it was. Objects entering at depths 0 to 255 are
    // accepted, and the one entering at 256 is refused.
    explicit TNiveauObjet(int32_t &AProfondeur) : FProfondeur(AProfondeur) {
        if (FProfondeur >= ProfondeurMaximaleObjets) LeverErreurLectureFlux();
        ++FProfondeur;
    }
    // A copy would decrement the counter a second time for a single increment.
    TNiveauObjet(const TNiveauObjet &) = delete;
    TNiveauObjet &operator=(const TNiveauObjet &) = delete;
    // Runs during exception unwinding too, so a failed reading gives back its levels.
    ~TNiveauObjet() { --FProfondeur; }

private:
    // The formatter's own counter, shared by all the nested levels; it must outlive this object.
    int32_t &FProfondeur;
};

// Nothing checks the type here: the address must hold a T, which the caller vouches for through
// the type description.
template <class T> T Valeur(const void *AAdresse) { return *static_cast<const T *>(AAdresse); }
// T is deduced from the value, so the return type of the ReadX passed in decides how many bytes
// are overwritten: one for ReadShortInt, eight for ReadInt64.
template <class T> void Affecter(void *AAdresse, T AValeur) {
    *static_cast<T *>(AAdresse) = AValeur;
}
} // namespace

void LeverMetaInfoManquante(const QString &ANom) {
    throw Exception(Format(ChargerChaineRessourceTraduite(Formateur_RS_MetaInfoManquante), ANom));
}

void LeverPasDInstanciateur(const QString &ANom) {
    throw Exception(Format(ChargerChaineRessourceTraduite(Formateur_RS_PasDInstanciateur), ANom));
}

TMethodesParametreesFormateur::~TMethodesParametreesFormateur() = default;

// Calls the virtual Write of the formatter, so kinds that a derived form adds, such as
// enumerations in the text form, are reached from here as well.
void TMethodesParametreesCustomFormateur::Write(const void *AValeur, const TInfoType *AInfo) {
    FFormateur->Write(AValeur, AInfo);
}

void TMethodesParametreesCustomFormateur::Read(void *AValeur, const TInfoType *AInfo) {
    FFormateur->Read(AValeur, AInfo);
}

// When no stream is given, APossedeFlux is ignored and ownership is forced, since nobody else
// holds the memory stream made here. The helper receives this before construction is complete,
// which is fine as long as its constructor only stores the pointer.
TCustomFormateur::TCustomFormateur(QStringConverter::Encoding AEncodage, TStream *AFlux,
                                   bool APossedeFlux)
    : TObjetInterfacable(false),
      FMethodes(std::make_unique<TMethodesParametreesCustomFormateur>(this)),
      FPossedeFlux(AFlux ? APossedeFlux : true), FFlux(AFlux ? AFlux : new TMemoryStream),
      FEncodage(AEncodage) {}

// A borrowed stream is left to its owner. An owned one is replaced by null as it is freed, so
// GetStream cannot hand out a dangling pointer afterwards. The helper obtained from
// GetMethodesParametrees dies here too. The base call stays last, after this class has let go of
// its own members.
void TCustomFormateur::Destroy() {
    if (FPossedeFlux) delete std::exchange(FFlux, nullptr);
    FMethodes.reset();
    FContexte = nullptr;
    TObjetInterfacable::Destroy();
}

// A new encoder is made for each string, so SetEncoding takes effect from the next one. No
// byte-order mark is added, as the flag that asks for it is not set.
QByteArray TCustomFormateur::EncoderChaine(const QString &AChaine) const {
    // Stateless: a lone surrogate or a cut sequence becomes a replacement character
    // instead of being held back and lost.
    QStringEncoder encodeur(FEncodage, QStringConverter::Flag::Stateless);
    return encodeur(AChaine);
}

QString TCustomFormateur::DecoderChaine(QByteArrayView AOctets) const {
    // A leading U+FEFF is a character of the string, not a byte-order mark to drop:
    // QString::fromUtf8 would drop it.
    QStringDecoder decodeur(FEncodage, QStringConverter::Flag::Stateless |
                                           QStringConverter::Flag::ConvertInitialBom);
    return decodeur(AOctets);
}

// A null description is reported as tkUnknown, so the message can be built for it too.
void TCustomFormateur::LeverNeSaitPasEcrire(const TInfoType *AInfo) const {
    throw Exception(Format(ChargerChaineRessourceTraduite(Formateur_RS_NeSaitPasEcrire),
                           ClassName(), NomTypeKind(AInfo ? AInfo->Kind : TypeKind::tkUnknown)));
}

void TCustomFormateur::LeverNeSaitPasLire(const TInfoType *AInfo) const {
    throw Exception(Format(ChargerChaineRessourceTraduite(Formateur_RS_NeSaitPasLire), ClassName(),
                           NomTypeKind(AInfo ? AInfo->Kind : TypeKind::tkUnknown)));
}

// The address must point to a variable of the described type. A null description and the kinds
// without a case, enumerations among them, end in the refusal; a form that supports more kinds has
// to handle them before calling this version.
void TCustomFormateur::Write(const void *AValeur, const TInfoType *AInfo) {
    switch (AInfo ? AInfo->Kind : TypeKind::tkUnknown) {
    case TypeKind::tkInteger:
        // Width and sign both matter: the byte 0xC8 is 200 as otUByte but -56 as otSByte.
        switch (AInfo->Ordinal) {
        case TypeOrdinal::otSByte: WriteShortInt(Valeur<int8_t>(AValeur)); return;
        case TypeOrdinal::otUByte: WriteByte(Valeur<uint8_t>(AValeur)); return;
        case TypeOrdinal::otSWord: WriteSmallInt(Valeur<int16_t>(AValeur)); return;
        case TypeOrdinal::otUWord: WriteWord(Valeur<uint16_t>(AValeur)); return;
        case TypeOrdinal::otSLong: WriteInteger(Valeur<int32_t>(AValeur)); return;
        case TypeOrdinal::otULong: WriteCardinal(Valeur<uint32_t>(AValeur)); return;
        }
        return;
    case TypeKind::tkInt64:
        // Both 64-bit types share one kind, and only the lower bound tells them apart: 0 means
        // unsigned. Eight bytes of 0xFF are written as -1 in the first case and as
        // 18446744073709551615 in the second.
        if (AInfo->Minimum != 0)
            WriteInt64(Valeur<int64_t>(AValeur));
        else
            WriteUInt64(Valeur<uint64_t>(AValeur));
        return;
    case TypeKind::tkFloat:
        // Other widths have no stored form: nothing is written.
        if (AInfo->Flottant == TypeFlottant::ftSingle)
            WriteSingle(Valeur<float>(AValeur));
        else if (AInfo->Flottant == TypeFlottant::ftDouble)
            WriteDouble(Valeur<double>(AValeur));
        return;
    case TypeKind::tkClass: WriteClass(Valeur<TClass>(AValeur)); return;
    case TypeKind::tkUString: WriteString(*static_cast<const QString *>(AValeur)); return;
    default: LeverNeSaitPasEcrire(AInfo);
    }
}

// Mirror of Write, case for case. Each value is read completely before the assignment, so a
// reading that throws leaves the caller's variable unchanged.
void TCustomFormateur::Read(void *AValeur, const TInfoType *AInfo) {
    switch (AInfo ? AInfo->Kind : TypeKind::tkUnknown) {
    case TypeKind::tkInteger:
        switch (AInfo->Ordinal) {
        case TypeOrdinal::otSByte: Affecter(AValeur, ReadShortInt()); return;
        case TypeOrdinal::otUByte: Affecter(AValeur, ReadByte()); return;
        case TypeOrdinal::otSWord: Affecter(AValeur, ReadSmallInt()); return;
        case TypeOrdinal::otUWord: Affecter(AValeur, ReadWord()); return;
        case TypeOrdinal::otSLong: Affecter(AValeur, ReadInteger()); return;
        case TypeOrdinal::otULong: Affecter(AValeur, ReadCardinal()); return;
        }
        return;
    case TypeKind::tkInt64:
        // Has to be the same test as in Write, or a value would be written by one pair of
        // operations and read by the other.
        if (AInfo->Minimum != 0)
            Affecter(AValeur, ReadInt64());
        else
            Affecter(AValeur, ReadUInt64());
        return;
    // The widths that Write skips consume nothing here and leave the variable untouched, which
    // keeps both sides in step.
    case TypeKind::tkFloat:
        if (AInfo->Flottant == TypeFlottant::ftSingle)
            Affecter(AValeur, ReadSingle());
        else if (AInfo->Flottant == TypeFlottant::ftDouble)
            Affecter(AValeur, ReadDouble());
        return;
    case TypeKind::tkClass: Affecter(AValeur, ReadClass()); return;
    case TypeKind::tkUString: *static_cast<QString *>(AValeur) = ReadString(); return;
    default: LeverNeSaitPasLire(AInfo);
    }
}

// The loosest bound that still limits a count. With 100 bytes left, 1 allows up to 100 elements,
// while a form that answers 4 would allow only 25.
int64_t TCustomFormateur::TailleMinimaleValeur(const TInfoType *) { return 1; }

int64_t TCustomFormateur::OctetsRestants() { return GetStream()->Restant(); }

// Null is written as the reserved name, so a meta-information really called "NIL" would read back
// as empty.
void TCustomFormateur::WriteMetaInfo(const TPtr<IMetaInfo> &AMetaInfo) {
    const QString nom = AMetaInfo ? AMetaInfo->GetNom() : NomNil;
    if (!FSansNomsElements) WriteStartElement(ElementNomMetaInfo);
    WriteString(nom);
    if (!FSansNomsElements) WriteEndElement();
}

// An empty result only ever means "NIL": an unknown name raises instead. The element is closed
// before the lookup, so the stream already stands after the name when that happens.
TPtr<IMetaInfo> TCustomFormateur::ReadMetaInfo() {
    if (!FSansNomsElements) ReadStartElement(ElementNomMetaInfo);
    const QString nom = ReadString();
    if (!FSansNomsElements) ReadEndElement();
    if (nom == NomNil) return {};
    TPtr<IMetaInfo> m = TSingletonMetaInfo::GetMetaInfoParNom(nom);
    if (!m) LeverMetaInfoManquante(nom);
    return m;
}

void TCustomFormateur::WriteClass(TClass AClasse) {
    TSectionMetaInfo section;
    WriteMetaInfo(TSingletonMetaInfo::GetMetaInfoClasse(AClasse));
}

// Returns null for "NIL". Any other name must lead to meta-information that describes a class,
// otherwise the reading fails with that name in the message.
TClass TCustomFormateur::ReadClass() {
    TSectionMetaInfo section;
    const TPtr<IMetaInfo> m = ReadMetaInfo();
    if (!m) return nullptr;
    TPtr<IMetaInfoClasse> mc;
    if (!Supports(m, mc))
        throw Exception(
            Format(ChargerChaineRessourceTraduite(Formateur_RS_PasUneClasse), m->GetNom()));
    return mc->GetClasse();
}

// The count goes first, since LireTableau needs it before the elements; an empty list is a lone 0.
void TCustomFormateur::WriteIntegerArray(const QList<int32_t> &AValeur) {
    WriteLongInt(int32_t(AValeur.size()));
    for (const int32_t v : AValeur) WriteLongInt(v);
}

void TCustomFormateur::WriteCardinalArray(const QList<uint32_t> &AValeur) {
    WriteLongInt(int32_t(AValeur.size()));
    for (const uint32_t v : AValeur) WriteLongWord(v);
}

// The count is checked against what is left to read before the list is allocated, so a corrupt
// count cannot claim a huge block of memory. ALire is called once per element, in stream order.
template <class T, class L> QList<T> TCustomFormateur::LireTableau(L ALire) {
    const int32_t n = LireNombreBorne(this, TailleMinimaleValeur(InfoType<T>()));
    QList<T> r(n);
    for (T &v : r) v = ALire();
    return r;
}

QList<int32_t> TCustomFormateur::ReadIntegerArray() {
    return LireTableau<int32_t>([this] { return ReadLongInt(); });
}

QList<uint32_t> TCustomFormateur::ReadCardinalArray() {
    return LireTableau<uint32_t>([this] { return ReadLongWord(); });
}

// ReadObjectInstance expects this exact order: element, name, fields, end of element. An object
// without IAvecMetaInfoClasse is refused after the element has been opened, so what was written
// before the failure stays in the stream.
void TCustomFormateur::WriteObject(IInterface *AObjet, TClass AFormat) {
    if (!FSansNomsElements) WriteStartElement(ElementObjet);
    if (!AObjet) {
        WriteMetaInfo(nullptr);
    } else {
        TPtr<IAvecMetaInfoClasse> avecMetaInfo;
        if (!Supports(AObjet, avecMetaInfo))
            throw Exception(ChargerChaineRessourceTraduite(Formateur_RS_PasIAvecMetaInfoClasse));
        {
            // The inner block ends the section before the fields are serialised, which may come
            // back here for nested objects.
            TSectionMetaInfo section;
            WriteMetaInfo(avecMetaInfo->GetMetaInfoClasse());
        }
        TCustomFormatSerialisation::Serialiser(AFormat, AObjet, this);
    }
    if (!FSansNomsElements) WriteEndElement();
}

// Identities are interfaces already: the check for IInterface that the object protocol
// makes on an instance has nothing left to refuse.
void TCustomFormateur::WriteObjectInstance(IInterface *AObjet, TClass AFormat) {
    WriteObject(AObjet, AFormat);
}

// Gives null for "NIL", and otherwise a new instance that the caller must free.
IInterface *TCustomFormateur::ReadObjectInstance(TClass AFormat) {
    if (!FSansNomsElements) ReadStartElement(ElementObjet);
    IInterface *objet = nullptr;
    {
        // Covers the name lookup and the instantiation only, and is over before the fields are
        // read. That is why objet is declared outside the block.
        TSectionMetaInfo section;
        const TPtr<IMetaInfo> m = ReadMetaInfo();
        if (m) {
            TPtr<IInstanciateur> instanciateur;
            if (!Supports(m, instanciateur)) LeverPasDInstanciateur(m->GetNom());
            objet = instanciateur->Instancier();
            if (!objet)
                throw Exception(ChargerChaineRessourceTraduite(Formateur_RS_PasInterfacable));
        }
    }
    // A failure frees the half-read object; the stream stays where the failure left it.
    TObjetPossede<IInterface> possede(objet);
    if (objet) {
        // Every object read, whoever reads it, passes here: the one place where the nesting
        // of a stream is bounded.
        const TNiveauObjet niveau(FProfondeurObjets);
        TCustomFormatSerialisation::Deserialiser(AFormat, objet, this);
    }
    if (!FSansNomsElements) ReadEndElement();
    // Ownership is given up only after the closing element has been read, so a failure there still
    // frees the object.
    return possede.release();
}

TPtr<IInterface> TCustomFormateur::ReadObject(TClass AFormat) {
    return RemettreAuxReferences(ReadObjectInstance(AFormat));
}
