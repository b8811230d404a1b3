/*
 * Moves the parameters of a service call between native memory and a formatter, with one
 * serialiser class per family of values. A serialiser describes a type and makes a holder for one
 * value of it; values are read into and written from that holder, then it is given back to the
 * same serialiser to be freed. Records and arrays keep scratch holders for their fields or
 * elements, and pass each part through one on its way to or from the stream. The descriptions are
 * themselves serialisable, and the layout of a record is recomputed when its description is read.
 * The flag ALiberer says whether objects, which have no reference count here, are freed along with
 * the place that pointed at them.
 */
#include "core/services/SerialisateurParametre.h"

#include "core/objets/MetaInfo.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"

#include <QArrayData>
#include <QList>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// The start and end calls frame whatever AEcrire writes, which keeps the trace elements paired. If
// AEcrire throws, the end call is skipped.
template <class F> void Element(IFormatter *AFormateur, const QString &ANom, F AEcrire) {
    AFormateur->WriteStartElement(ANom);
    AEcrire();
    AFormateur->WriteEndElement();
}

// Bytes whose storage is 8-aligned, zeroed: the empty value of every native type.
class TOctetsAlignes {
public:
    // Rounds up to whole 8-byte words: 5 bytes take (5 + 7) / 8 = 1 word, 9 take 2. A null or
    // negative size takes no word, so Donnees() then gives an address that must not be read.
    explicit TOctetsAlignes(int64_t ATaille)
        : FMots(size_t((std::max<int64_t>(ATaille, 0) + 7) / 8)) {}
    uint8_t *Donnees() { return reinterpret_cast<uint8_t *>(FMots.data()); }

private:
    std::vector<uint64_t> FMots;
};

// A holder over bytes of its own.
class TConteneurOctets : public TConteneurParametre {
public:
    // The base is built before FOctets, so the address of the value can be set only in the body,
    // once the bytes exist. They are not resized afterwards, which keeps that address valid for
    // the life of the holder.
    TConteneurOctets(const QString &ANom, int64_t ATaille)
        : TConteneurParametre(ANom), FOctets(ATaille) {
        FAdresseValeur = FOctets.Donnees();
    }

private:
    TOctetsAlignes FOctets;
};

// One holder class per family of values, each named after what it holds.
class TConteneurParametreRaw : public TConteneurOctets {
public:
    using TConteneurOctets::TConteneurOctets;
};

class TConteneurParametreString : public TConteneurParametre {
public:
    // The value lives inside the holder and FAdresseValeur points at it, so a holder has to stay
    // at the address where it was made. The interface and object holders below follow the same
    // rule.
    explicit TConteneurParametreString(const QString &ANom) : TConteneurParametre(ANom) {
        FAdresseValeur = &FValeur;
    }
    QString FValeur;
};

class TConteneurParametreInterface : public TConteneurParametre {
public:
    explicit TConteneurParametreInterface(const QString &ANom) : TConteneurParametre(ANom) {
        FAdresseValeur = &FValeur;
    }
    IInterface *FValeur = nullptr; // counted through the serialiser's copies
};

// A bare pointer with no count. The holder has no destructor of its own for it: whether the object
// dies with the holder is decided by the flag given to LibererConteneur.
class TConteneurParametreObjet : public TConteneurParametre {
public:
    explicit TConteneurParametreObjet(const QString &ANom) : TConteneurParametre(ANom) {
        FAdresseValeur = &FValeur;
    }
    TObjetInterfacable *FValeur = nullptr;
};

// Holds the record twice over: the whole value in the bytes of the base, laid out by the fields'
// offsets, and one scratch holder per field. FChamps follows the order of InfoChamps, and the
// serialiser pairs the two lists by index.
class TConteneurParametreRecord : public TConteneurOctets {
public:
    using TConteneurOctets::TConteneurOctets;
    QList<TConteneurParametre *> FChamps; // freed by the serialiser
};

// The array holders: the array value in bytes of their own (a list's storage, the open
// array's pair, or the static array's elements) and the holder of one element, freed by
// the serialiser.
class TConteneurTableau : public TConteneurOctets {
public:
    using TConteneurOctets::TConteneurOctets;
    TConteneurParametre *FElements = nullptr;
};

// Haut is the index of the last element, not a count: three elements give 2 and an empty array
// gives -1. Loops over the pair therefore run while i <= Haut.
struct TPaireTableauOuvert {
    void *Elements;
    int64_t Haut;
};

class TConteneurParametreTableauOuvert : public TConteneurTableau {
public:
    // Zeroed bytes would mean one element at a null address, since Haut would be 0. The pair is
    // set to -1 at once so that a new holder stands for an empty array.
    explicit TConteneurParametreTableauOuvert(const QString &ANom)
        : TConteneurTableau(ANom, sizeof(TPaireTableauOuvert)) {
        const TPaireTableauOuvert vide{nullptr, -1};
        std::memcpy(FAdresseValeur, &vide, sizeof vide);
    }
    // The elements received, which this holder owns.
    std::unique_ptr<TOctetsAlignes> FTampon;
    // Counts the elements in FTampon. It is kept apart from Haut in the pair, because the pair can
    // be overwritten with the address of someone else's elements while the holder still owes the
    // release of its own.
    int64_t FNombreTampon = 0;
};

// Byte arithmetic on an untyped address. It also removes const, so a caller that started from a
// constant source must itself refrain from writing through the result.
void *Decaler(const void *AAdresse, int64_t ADecalage) {
    return static_cast<uint8_t *>(const_cast<void *>(AAdresse)) + ADecalage;
}

// A length read off the stream, refused before any allocation when negative or when its
// elements would need more than four times the stream's whole size, unless each of them
// can still stand in one of the bytes (or nodes) left to read: elements far larger in
// memory than on the stream (strings, lists) are not refused for that alone, and what is
// allocated stays in proportion to what was received.
void VerifierLongueurTableau(IFormatter *AFormateur, int64_t ANombre, int32_t ATailleElement) {
    // A size of 0 counts as 1, so that a huge count of empty elements still weighs something. With
    // a stream of 100 bytes and 24-byte elements, 16 elements pass at once (384 <= 400); 17 need
    // 408 and pass only if at least 17 bytes or nodes are left. The product is in 64 bits, so a
    // 32-bit count times a 32-bit size cannot overflow.
    const int64_t taille = std::max<int32_t>(ATailleElement, 1);
    if (ANombre < 0) throw Exception(MessageErreurLectureFlux());
    if (ANombre * taille <= 4 * AFormateur->GetStream()->GetSize()) return;
    if (ANombre > OctetsRestants(AFormateur)) throw Exception(MessageErreurLectureFlux());
}

// The storage of a QList, whatever its element type: a counted block (a QArrayData
// header, then the elements), the address of the first element, the length. An empty
// list has no block. The block is made and freed with the list's own allocator, so that
// a list built here is a list like any other for the code that receives it.
struct TStockageListe {
    QArrayData *d;
    void *ptr;
    qsizetype size;
};
// Only the sizes are checked here. The order of the three members matters just as much, since the
// functions below copy the structure over a real list byte for byte.
static_assert(sizeof(TStockageListe) == sizeof(QList<int>) &&
              sizeof(TStockageListe) == sizeof(QString) &&
              sizeof(TStockageListe) == sizeof(QByteArray));

// Copies the three words without touching the reference count: the result is a view, valid as long
// as the list it was read from keeps its block.
TStockageListe LireStockage(const void *AAdresse) {
    TStockageListe s;
    std::memcpy(&s, AAdresse, sizeof s);
    return s;
}

// Overwrites the three words without releasing what they referred to. The caller has to drop the
// old reference first, or the old block is lost.
void EcrireStockage(void *AAdresse, const TStockageListe &AStockage) {
    std::memcpy(AAdresse, &AStockage, sizeof AStockage);
}

// The alignment the list's allocator is given for its blocks.
qsizetype AlignementBloc(int32_t AAlignementElement) {
    // The header sits in front of the elements in the same block, so the block needs the stricter
    // of the two alignments. Allocation and release must both use this value for the same element
    // type.
    return std::max<qsizetype>(alignof(QArrayData), AAlignementElement);
}

} // namespace

// Sizes under 8 go up to the next power of two: 3 gives 4, 5 gives 8, and 0 gives 1. From 8
// upwards the size is returned as it is, so 10 stays 10.
int32_t ArrondirTaille(int32_t ATaille) {
    if (ATaille >= 8) return ATaille;
    int32_t t = 1;
    while (t < ATaille) t *= 2;
    return t;
}

// The number of bytes the set occupies, either exact or as stored in a rounded slot: a set of 3
// bytes gives 3 without AArrondir and 4 with it.
int32_t TailleEnsemble(const TInfoType *AInfo, bool AArrondir) {
    const int32_t n = AInfo->OctetsEnsemble();
    return AArrondir ? ArrondirTaille(n) : n;
}

// --- TSerialisateurParametre ---

TSerialisateurParametre::TSerialisateurParametre(bool AAutoLiberer)
    : TObjetSerialisable(AAutoLiberer) {}

// The value is emptied before the holder goes, because it lives in the holder's memory and may own
// references that deleting the holder would not release. ALiberer is passed on and matters for
// values that contain objects.
void TSerialisateurParametre::LibererConteneur(TConteneurParametre *AConteneur, bool ALiberer) {
    if (!AConteneur) return;
    FinaliserValeur(AConteneur->FAdresseValeur, ALiberer);
    delete AConteneur;
}

// Writes the part common to the traces. The overrides in this unit call it first, so the class
// name comes ahead of the details.
void TSerialisateurParametre::SerialiserPourTrace(IFormatter *AFormateur, TClass) {
    Element(AFormateur, QStringLiteral("Classe"), [&] { AFormateur->WriteString(ClassName()); });
}

// --- Raw ---

TSerialisateurParametreRaw::TSerialisateurParametreRaw(bool AAutoLiberer)
    : TSerialisateurParametre(AAutoLiberer) {}

TSerialisateurParametreRaw::TSerialisateurParametreRaw(int32_t ATailleUtile, int32_t AAlignement)
    : TSerialisateurParametre(true) {
    Definir(ATailleUtile, AAlignement);
}

// Sets the three numbers together so that they agree: the useful size goes on the stream, the
// rounded one is what is held and copied in memory. An alignment of -1 stands for the useful size,
// so Definir(4, -1) gives size 4 and alignment 4.
void TSerialisateurParametreRaw::Definir(int32_t ATailleUtile, int32_t AAlignement) {
    FTailleUtile = ATailleUtile;
    FTaille = ArrondirTaille(ATailleUtile);
    FAlignement = AAlignement == -1 ? ATailleUtile : AAlignement;
}

TConteneurParametre *TSerialisateurParametreRaw::CreerConteneur(const QString &ANom) {
    return new TConteneurParametreRaw(ANom, FTaille);
}

// Copies the rounded size, not the useful one, so both addresses must have that many bytes: 4 for
// a useful size of 3. The regions may overlap.
void TSerialisateurParametreRaw::CopierValeur(const void *ASource, void *ADestination, bool) {
    std::memmove(ADestination, ASource, size_t(FTaille));
}

void TSerialisateurParametreRaw::FinaliserValeur(void *AAdresse, bool) {
    std::memset(AAdresse, 0, size_t(FTaille));
}

// Only the useful bytes go out, without a length: the reader knows how many to take from its own
// description, which must give the same useful size.
void TSerialisateurParametreRaw::EcrireValeur(TConteneurParametre *AConteneur,
                                              IFormatter *AFormateur, TClass, bool) {
    AFormateur->WriteBuffer(AConteneur->FAdresseValeur, FTailleUtile);
}

void TSerialisateurParametreRaw::LireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur,
                                            TClass, bool) {
    AFormateur->ReadBuffer(AConteneur->FAdresseValeur, FTailleUtile);
    // The stream does not carry the bytes between the useful and the rounded size. They are
    // cleared so that no leftover of an earlier value stays in the slot: for 3 useful bytes in a
    // slot of 4, one byte is zeroed.
    std::memset(Decaler(AConteneur->FAdresseValeur, FTailleUtile), 0,
                size_t(FTaille - FTailleUtile));
}

// The rounded size is left out because Definir derives it again from the useful size on reading.
void TSerialisateurParametreRaw::Serialiser(IFormatter *AFormateur, TClass) {
    AFormateur->WriteLongInt(FTailleUtile);
    AFormateur->WriteLongInt(FAlignement);
}

void TSerialisateurParametreRaw::Deserialiser(IFormatter *AFormateur, TClass) {
    const int32_t tailleUtile = AFormateur->ReadLongInt();
    const int32_t alignement = AFormateur->ReadLongInt();
    // Refusing a negative alignment also keeps the -1 that Definir treats as a default from coming
    // off a stream. Both numbers are read before the check, and the serialiser keeps its former
    // description if it fails.
    if (tailleUtile < 0 || alignement < 0) throw Exception(MessageErreurLectureFlux());
    Definir(tailleUtile, alignement);
}

void TSerialisateurParametreRaw::SerialiserGeneriqueV1(IFormatter *AFormateur, TClass) {
    AFormateur->WriteLongInt(FTailleUtile);
}

// This form carries no alignment, so the rounded size takes its place: a useful size of 3 is read
// back with alignment 4. An alignment other than that one does not survive a round trip through
// this form.
void TSerialisateurParametreRaw::DeserialiserGeneriqueV1(IFormatter *AFormateur, TClass) {
    const int32_t tailleUtile = AFormateur->ReadLongInt();
    if (tailleUtile < 0) throw Exception(MessageErreurLectureFlux());
    Definir(tailleUtile, ArrondirTaille(tailleUtile));
}

void TSerialisateurParametreRaw::SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) {
    TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
    Element(AFormateur, QStringLiteral("TailleUtile"),
            [&] { AFormateur->WriteLongInt(FTailleUtile); });
    Element(AFormateur, QStringLiteral("Taille"), [&] { AFormateur->WriteLongInt(FTaille); });
    Element(AFormateur, QStringLiteral("Alignement"),
            [&] { AFormateur->WriteLongInt(FAlignement); });
}

// --- String ---

TConteneurParametre *TSerialisateurParametreString::CreerConteneur(const QString &ANom) {
    return new TConteneurParametreString(ANom);
}

// Plain assignment between two live QString values: the destination's old text is released and the
// characters are shared until one side changes. Zeroed bytes are accepted as an empty string,
// which is how strings inside records and arrays begin.
void TSerialisateurParametreString::CopierValeur(const void *ASource, void *ADestination, bool) {
    *static_cast<QString *>(ADestination) = *static_cast<const QString *>(ASource);
}

// Assigns an empty string instead of destroying the value, so the slot can be used again or
// finalised a second time.
void TSerialisateurParametreString::FinaliserValeur(void *AAdresse, bool) {
    *static_cast<QString *>(AAdresse) = QString();
}

void TSerialisateurParametreString::EcrireValeur(TConteneurParametre *AConteneur,
                                                 IFormatter *AFormateur, TClass, bool) {
    AFormateur->WriteString(*static_cast<const QString *>(AConteneur->FAdresseValeur));
}

void TSerialisateurParametreString::LireValeur(TConteneurParametre *AConteneur,
                                               IFormatter *AFormateur, TClass, bool) {
    *static_cast<QString *>(AConteneur->FAdresseValeur) = AFormateur->ReadString();
}

int32_t TSerialisateurParametreString::TailleValeur() { return int32_t(sizeof(QString)); }

// --- Interface ---

namespace {
// Returns the pointer without adding a reference, so it is borrowed from the slot. It must not be
// used after the slot has been replaced unless a reference was taken first.
IInterface *LireInterface(const void *AAdresse) {
    IInterface *i;
    std::memcpy(&i, AAdresse, sizeof i);
    return i;
}

// Stores an already counted reference and releases the previous one.
void RemplacerInterface(void *AAdresse, IInterface *AValeur) {
    // The new pointer is stored before the old one is released, so code run by that release finds
    // the slot already up to date.
    IInterface *ancienne = LireInterface(AAdresse);
    std::memcpy(AAdresse, &AValeur, sizeof AValeur);
    if (ancienne) ancienne->_Release();
}
} // namespace

TSerialisateurParametreInterface::TSerialisateurParametreInterface(bool AAutoLiberer)
    : TSerialisateurParametre(AAutoLiberer) {}

TSerialisateurParametreInterface::TSerialisateurParametreInterface(const TGUID &AGuid)
    : TSerialisateurParametre(true), FGuid(AGuid) {}

TConteneurParametre *TSerialisateurParametreInterface::CreerConteneur(const QString &ANom) {
    return new TConteneurParametreInterface(ANom);
}

// The source gains its reference before the destination loses its own. In the other order, copying
// a slot onto itself could destroy the object when that slot held the last reference.
void TSerialisateurParametreInterface::CopierValeur(const void *ASource, void *ADestination, bool) {
    IInterface *source = LireInterface(ASource);
    if (source) source->_AddRef();
    RemplacerInterface(ADestination, source);
}

// Releases the reference and leaves null, so finalising again does nothing. ALiberer plays no part
// because the count decides the life of the object.
void TSerialisateurParametreInterface::FinaliserValeur(void *AAdresse, bool) {
    RemplacerInterface(AAdresse, nullptr);
}

// In the normal mode the object is written whole, null included. With AEntreeSortie the other side
// already has the object, so only its content is written, and a null value writes nothing at all;
// the reader has to hold null at the same place or it would take the following bytes for the
// content.
void TSerialisateurParametreInterface::EcrireValeur(TConteneurParametre *AConteneur,
                                                    IFormatter *AFormateur, TClass AFormat,
                                                    bool AEntreeSortie) {
    IInterface *valeur = LireInterface(AConteneur->FAdresseValeur);
    if (!AEntreeSortie)
        AFormateur->WriteObject(valeur, AFormat);
    else if (valeur)
        TCustomFormatSerialisation::Serialiser(AFormat, valeur, AFormateur);
}

void TSerialisateurParametreInterface::LireValeur(TConteneurParametre *AConteneur,
                                                  IFormatter *AFormateur, TClass AFormat,
                                                  bool AEntreeSortie) {
    IInterface *valeur = LireInterface(AConteneur->FAdresseValeur);
    // Fills the object already in the holder instead of making another, so references held
    // elsewhere see the new content. With a null value nothing is read, which mirrors
    // EcrireValeur.
    if (AEntreeSortie) {
        if (valeur) TCustomFormatSerialisation::Deserialiser(AFormat, valeur, AFormateur);
        return;
    }
    const TPtr<IInterface> objet = AFormateur->ReadObject(AFormat);
    if (!objet) {
        RemplacerInterface(AConteneur->FAdresseValeur, nullptr);
        return;
    }
    // A successful QueryInterface gives an already counted reference of the wanted type, and
    // RemplacerInterface takes it over without counting again. The reference in objet is dropped
    // separately when the method ends.
    void *i = nullptr;
    if (objet->QueryInterface(FGuid, &i) == S_OK)
        RemplacerInterface(AConteneur->FAdresseValeur, static_cast<IInterface *>(i));
}

void TSerialisateurParametreInterface::Serialiser(IFormatter *AFormateur, TClass) {
    AFormateur->WriteGUID(FGuid);
}

void TSerialisateurParametreInterface::Deserialiser(IFormatter *AFormateur, TClass) {
    FGuid = AFormateur->ReadGUID();
}

void TSerialisateurParametreInterface::SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) {
    TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
    Element(AFormateur, QStringLiteral("Guid"), [&] { AFormateur->WriteGUID(FGuid); });
}

// --- Object ---

namespace {
// The pointer is copied out as bytes, like the interfaces above, so the slot may be any place
// inside a record or a block. No ownership moves with it.
TObjetInterfacable *LireObjet(const void *AAdresse) {
    TObjetInterfacable *o;
    std::memcpy(&o, AAdresse, sizeof o);
    return o;
}
void EcrireObjet(void *AAdresse, TObjetInterfacable *AObjet) {
    std::memcpy(AAdresse, &AObjet, sizeof AObjet);
}

// This word takes the place of a class name on the stream when no class is declared. Deserialiser
// turns it back into an empty name.
const QString NomSansClasse = QStringLiteral("NIL");
} // namespace

TSerialisateurParametreObject::TSerialisateurParametreObject(bool AAutoLiberer)
    : TSerialisateurParametre(AAutoLiberer) {}

TSerialisateurParametreObject::TSerialisateurParametreObject(TClass AClasse)
    : TSerialisateurParametre(true), FClasse(AClasse) {}

// A known class and a pending name exclude each other: setting the class clears the name.
// ClasseAdmise and NomClasse count on this to tell "no class declared" from "a class named but not
// found".
void TSerialisateurParametreObject::DeclarerClasse(TClass AClasse) {
    FClasse = AClasse;
    FNomClasse.clear();
}

bool TSerialisateurParametreObject::MemeClasse(const TSerialisateurParametreObject &AAutre) const {
    return FClasse == AAutre.FClasse && FNomClasse.isEmpty() == AAutre.FNomClasse.isEmpty();
}

// Without a class, an empty name admits any object, while a name that could not be resolved admits
// none. With a class, the object must be of that class or descend from it.
bool TSerialisateurParametreObject::ClasseAdmise(TClass AClasse) const {
    if (!FClasse) return FNomClasse.isEmpty();
    return AClasse && AClasse->InheritsFrom(FClasse);
}

// A name that was not resolved is given back as it was read, so a description passes through a
// process that does not know the class without losing it.
QString TSerialisateurParametreObject::NomClasse() const {
    if (!FClasse) return FNomClasse.isEmpty() ? NomSansClasse : FNomClasse;
    TSectionMetaInfo section;
    return TSingletonMetaInfo::GetMetaInfoClasse(FClasse)->GetNom();
}

void TSerialisateurParametreObject::Serialiser(IFormatter *AFormateur, TClass) {
    AFormateur->WriteString(NomClasse());
}

// The name is kept before the lookup. If the class is not found, it stays in FNomClasse with
// FClasse null: the description is still readable, but ClasseAdmise then refuses the objects that
// come with it.
void TSerialisateurParametreObject::Deserialiser(IFormatter *AFormateur, TClass) {
    const QString nom = AFormateur->ReadString();
    FClasse = nullptr;
    FNomClasse = nom == NomSansClasse ? QString() : nom;
    if (FNomClasse.isEmpty()) return;
    TSectionMetaInfo section;
    TPtr<IMetaInfoClasse> classe;
    if (Supports(TSingletonMetaInfo::GetMetaInfoParNom(FNomClasse), classe))
        DeclarerClasse(classe->GetClasse());
}

void TSerialisateurParametreObject::SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) {
    TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
    Element(AFormateur, QStringLiteral("ClasseObjets"),
            [&] { AFormateur->WriteString(NomClasse()); });
}

// Goes down through arrays to the object serialiser at the end, so an array of arrays of objects
// is reached in three calls. Any other kind of serialiser, a record included, is left as it is.
void DeclarerClasseObjets(ISerialisateurParametre *ASerialisateur, TClass AClasse) {
    if (auto *objet = dynamic_cast<TSerialisateurParametreObject *>(ASerialisateur))
        objet->DeclarerClasse(AClasse);
    else if (auto *tableau = dynamic_cast<TSerialisateurParametreTableau *>(ASerialisateur))
        DeclarerClasseObjets(tableau->Elements()->Serialisateur.get(), AClasse);
}

TConteneurParametre *TSerialisateurParametreObject::CreerConteneur(const QString &ANom) {
    return new TConteneurParametreObjet(ANom);
}

// Copies the pointer alone, so afterwards both places name the same object and only one of them
// may free it. The scratch copies of records and arrays are therefore made with ALiberer false.
void TSerialisateurParametreObject::CopierValeur(const void *ASource, void *ADestination,
                                                 bool ALiberer) {
    TObjetInterfacable *source = LireObjet(ASource);
    TObjetInterfacable *destination = LireObjet(ADestination);
    // Without this exit, copying a slot onto an equal one with ALiberer true would free the object
    // and then store its dead address.
    if (source == destination) return;
    if (ALiberer && destination) destination->Free();
    EcrireObjet(ADestination, source);
}

// The slot is emptied before Free, so anything run by the destruction finds null there and not an
// object half gone. With ALiberer false the object lives on and some other place has to own it.
void TSerialisateurParametreObject::FinaliserValeur(void *AAdresse, bool ALiberer) {
    TObjetInterfacable *objet = LireObjet(AAdresse);
    EcrireObjet(AAdresse, nullptr);
    if (ALiberer && objet) objet->Free();
}

void TSerialisateurParametreObject::EcrireValeur(TConteneurParametre *AConteneur,
                                                 IFormatter *AFormateur, TClass AFormat,
                                                 bool AEntreeSortie) {
    TObjetInterfacable *objet = LireObjet(AConteneur->FAdresseValeur);
    if (!AEntreeSortie)
        AFormateur->WriteObjectInstance(objet ? objet->CommeInterface() : nullptr, AFormat);
    else if (objet)
        TCustomFormatSerialisation::Serialiser(AFormat, objet->CommeInterface(), AFormateur);
}

void TSerialisateurParametreObject::LireValeur(TConteneurParametre *AConteneur,
                                               IFormatter *AFormateur, TClass AFormat,
                                               bool AEntreeSortie) {
    TObjetInterfacable *objet = LireObjet(AConteneur->FAdresseValeur);
    if (AEntreeSortie) {
        if (objet)
            TCustomFormatSerialisation::Deserialiser(AFormat, objet->CommeInterface(), AFormateur);
        return;
    }
    // The instance arrives as a plain pointer that this method must either store or free. Both
    // refusals below free it before raising, since nothing else refers to it yet.
    IInterface *instance = AFormateur->ReadObjectInstance(AFormat);
    auto *lu = dynamic_cast<TObjetInterfacable *>(instance);
    if (instance && !lu) {
        LibererInstance(instance);
        LeverTranstypageIncorrect();
    }
    if (lu && !ClasseAdmise(lu->ClasseObjet())) {
        // The class is noted before the instance is freed, because the error message needs it and
        // the object can no longer be asked. A null object skips this test and is stored as null.
        const TClass recue = lu->ClasseObjet();
        LibererInstance(instance);
        LeverObjetDAutreClasse(recue, FClasse ? FClasse->ClassName() : FNomClasse);
    }
    EcrireObjet(AConteneur->FAdresseValeur, lu);
}

// --- Record ---

TSerialisateurParametreRecord::TSerialisateurParametreRecord(bool AAutoLiberer)
    : TSerialisateurParametre(AAutoLiberer) {}

// The field descriptions, with their references to other serialisers, are let go before the base
// finishes the destruction.
void TSerialisateurParametreRecord::Destroy() {
    InfoChamps.Vider();
    TSerialisateurParametre::Destroy();
}

// The strictest alignment among the fields, so that each stays aligned when records follow one
// another in an array. A compact record can sit at any address; a padded one with no field gives
// 0.
int32_t TSerialisateurParametreRecord::Alignement() {
    if (Compacte) return 1;
    int32_t a = 0;
    for (const TInfoParametreServiceInvocable *c : InfoChamps.FInfoParametres)
        a = std::max(a, c->Alignement());
    return a;
}

bool TSerialisateurParametreRecord::EstTypeGere() {
    return std::any_of(InfoChamps.FInfoParametres.cbegin(), InfoChamps.FInfoParametres.cend(),
                       [](const TInfoParametreServiceInvocable *c) { return c->EstTypeGere(); });
}

// A 4-byte field aligned on 4 followed by a 1-byte field gets offsets 0 and 4 and ends at 5:
// Taille is 8 with padding and 5 when compact. In the opposite order the offsets are 0 and 4 with
// padding, 0 and 1 when compact. Positions are added in 64 bits and pass the bounds check before
// they are stored in 32.
void TSerialisateurParametreRecord::CalculerOffsets() {
    int64_t position = 0;
    for (TInfoParametreServiceInvocable *c : InfoChamps.FInfoParametres) {
        c->Offset = TailleDansLesBornes(Compacte ? position
                                                 : ArrondirAuMultiple(position, c->Alignement()));
        position = int64_t(c->Offset) + c->TailleValeur();
    }
    Taille = TailleDansLesBornes(Compacte ? position : ArrondirAuMultiple(position, Alignement()));
}

// Works backwards from offsets and a size already known. With a 1-byte field and then a 4-byte one
// aligned on 4, the second is expected at 4 if padded or at 1 if compact, and its offset settles
// the question. A field that matches neither place decides nothing, and the walk goes on from
// where that field really ends.
void TSerialisateurParametreRecord::DeterminerCompacite() {
    int64_t position = 0;
    int32_t alignementMax = 0;
    // The first place where the padding rule would move a field decides.
    for (const TInfoParametreServiceInvocable *c : InfoChamps.FInfoParametres) {
        const int32_t a = c->Alignement();
        alignementMax = std::max(alignementMax, a);
        const int64_t arrondi = ArrondirAuMultiple(position, a);
        if (arrondi != position) {
            if (c->Offset == arrondi) {
                Compacte = false;
                return;
            }
            if (c->Offset == position) {
                Compacte = true;
                return;
            }
        }
        position = int64_t(c->Offset) + c->TailleValeur();
    }
    // No field decided, so only the padding at the end can tell the layouts apart. Fields ending
    // at 5 with a largest alignment of 4 mean compact if Taille is 5 and padded if it is 8. When
    // both rules give the same size, the record counts as padded.
    const int64_t arrondi = ArrondirAuMultiple(position, alignementMax);
    Compacte = arrondi != position && Taille == position;
}

TConteneurParametre *TSerialisateurParametreRecord::CreerConteneur(const QString &ANom) {
    auto *r = new TConteneurParametreRecord(ANom, Taille);
    try {
        for (const TInfoParametreServiceInvocable *c : InfoChamps.FInfoParametres)
            r->FChamps.append(c->CreerConteneur());
    } catch (...) {
        // FChamps then holds just the fields made so far, and LibererConteneur goes by its length,
        // so a record half built is released correctly. Its own bytes are still zero, which the
        // fields accept as empty values.
        LibererConteneur(r, false);
        throw;
    }
    return r;
}

// The fields' holders keep scratch copies of values the record itself holds: they are
// freed without freeing objects, or an object field would be freed twice.
void TSerialisateurParametreRecord::LibererConteneur(TConteneurParametre *AConteneur,
                                                     bool ALiberer) {
    if (!AConteneur) return;
    auto *r = static_cast<TConteneurParametreRecord *>(AConteneur);
    for (qsizetype i = 0; i < r->FChamps.size(); ++i)
        InfoChamps[int32_t(i)]->LibererConteneur(r->FChamps[i], false);
    r->FChamps.clear();
    TSerialisateurParametre::LibererConteneur(AConteneur, ALiberer);
}

// Passes the call on to the fields one by one, with the scratch holder that has the same index.
// TerminerSortie does the same on the way back.
void TSerialisateurParametreRecord::PreparerEntree(TTrameAppel ATrame,
                                                   TConteneurParametre *AConteneur) {
    auto *r = static_cast<TConteneurParametreRecord *>(AConteneur);
    for (int32_t i = 0; i < InfoChamps.Nombre(); ++i)
        InfoChamps[i]->PreparerEntree(ATrame, r->FChamps[i]);
}

void TSerialisateurParametreRecord::TerminerSortie(TTrameAppel ATrame,
                                                   TConteneurParametre *AConteneur) {
    auto *r = static_cast<TConteneurParametreRecord *>(AConteneur);
    for (int32_t i = 0; i < InfoChamps.Nombre(); ++i)
        InfoChamps[i]->TerminerSortie(ATrame, r->FChamps[i]);
}

// Goes field by field and not in one block, because strings, interfaces and lists have references
// to count. Padding between fields is not copied.
void TSerialisateurParametreRecord::CopierValeur(const void *ASource, void *ADestination,
                                                 bool ALiberer) {
    for (const TInfoParametreServiceInvocable *c : InfoChamps.FInfoParametres)
        c->CopierValeur(Decaler(ASource, c->Offset), Decaler(ADestination, c->Offset), ALiberer);
}

void TSerialisateurParametreRecord::FinaliserValeur(void *AAdresse, bool ALiberer) {
    for (const TInfoParametreServiceInvocable *c : InfoChamps.FInfoParametres)
        c->FinaliserValeur(Decaler(AAdresse, c->Offset), ALiberer);
}

// A field is written from a holder, not from a bare address, so its value first goes into the
// scratch holder. ALiberer is false because an object left there by an earlier pass belongs to a
// record, not to the scratch holder.
void TSerialisateurParametreRecord::EcrireValeur(TConteneurParametre *AConteneur,
                                                 IFormatter *AFormateur, TClass AFormat,
                                                 bool AEntreeSortie) {
    auto *r = static_cast<TConteneurParametreRecord *>(AConteneur);
    for (int32_t i = 0; i < InfoChamps.Nombre(); ++i) {
        const TInfoParametreServiceInvocable *c = InfoChamps[i];
        c->CopierValeur(Decaler(r->FAdresseValeur, c->Offset), r->FChamps[i]->FAdresseValeur,
                        false);
        c->EcrireValeur(r->FChamps[i], AFormateur, AFormat, AEntreeSortie);
    }
}

// The reverse path: the field is read into its scratch holder, then copied to its offset. The two
// copies share or count their content by the field's own rules, and LibererConteneur later drops
// the scratch one without freeing objects.
void TSerialisateurParametreRecord::LireValeur(TConteneurParametre *AConteneur,
                                               IFormatter *AFormateur, TClass AFormat,
                                               bool AEntreeSortie) {
    auto *r = static_cast<TConteneurParametreRecord *>(AConteneur);
    for (int32_t i = 0; i < InfoChamps.Nombre(); ++i) {
        const TInfoParametreServiceInvocable *c = InfoChamps[i];
        c->LireValeur(r->FChamps[i], AFormateur, AFormat, AEntreeSortie);
        c->CopierValeur(r->FChamps[i]->FAdresseValeur, Decaler(r->FAdresseValeur, c->Offset),
                        false);
    }
}

TypeListeInfoParametresServiceInvocable
TSerialisateurParametreRecord::GetListeInfoParametreDeNom(const QString &AChemin) {
    return InfoChamps.GetListeInfoParametreDeNom(AChemin);
}

void TSerialisateurParametreRecord::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    AFormateur->WriteBoolean(Compacte);
    InfoChamps.Serialiser(AFormateur, AFormat);
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    Compacte = AFormateur->ReadBoolean();
    InfoChamps.Deserialiser(AFormateur, AFormat);
    // This check comes before CalculerOffsets, which asks the fields for their size and alignment
    // and so needs their serialisers. Offsets and Taille are then worked out again from Compacte
    // and the fields.
    for (const TInfoParametreServiceInvocable *c : InfoChamps.FInfoParametres)
        if (!c->Serialisateur) throw Exception(MessageErreurLectureFlux());
    CalculerOffsets();
}

void TSerialisateurParametreRecord::SerialiserGeneriqueV1(IFormatter *AFormateur, TClass) {
    AFormateur->WriteLongInt(Taille);
    InfoChamps.Serialiser(AFormateur, TFSSerialisationGeneriqueV1SousParametre::ClassType());
}

void TSerialisateurParametreRecord::DeserialiserGeneriqueV1(IFormatter *AFormateur, TClass) {
    // The size is read to move past it and is not used: CalculerOffsets works it out from the
    // fields. This form says nothing of compactness, so the record is taken as padded.
    AFormateur->ReadLongInt();
    Compacte = false;
    InfoChamps.Deserialiser(AFormateur, TFSSerialisationGeneriqueV1SousParametre::ClassType());
    for (const TInfoParametreServiceInvocable *c : InfoChamps.FInfoParametres)
        if (!c->Serialisateur) throw Exception(MessageErreurLectureFlux());
    CalculerOffsets();
}

void TSerialisateurParametreRecord::SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) {
    TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
    Element(AFormateur, QStringLiteral("Taille"), [&] { AFormateur->WriteLongInt(Taille); });
    Element(AFormateur, QStringLiteral("InfoChamps"),
            [&] { InfoChamps.SerialiserPourTrace(AFormateur, AFormat); });
}

// --- Arrays ---

TSerialisateurParametreTableau::TSerialisateurParametreTableau(bool AAutoLiberer)
    : TSerialisateurParametre(AAutoLiberer) {
    // The element is described like a parameter, in a list of exactly one entry, so arrays reuse
    // what already exists for reading, tracing and finding parameters by name. The entry is made
    // here because the methods below use it without testing for it; its serialiser comes later, by
    // assignment or from the stream.
    FElements.CreerInfoParametres(1);
    FElements[0]->Nom = QStringLiteral("Elements");
    FElements[0]->PlusieursParametres = true;
}

void TSerialisateurParametreTableau::Destroy() {
    FElements.Vider();
    TSerialisateurParametre::Destroy();
}

void TSerialisateurParametreTableau::AffecterSerialisateurElements(
    const TPtr<ISerialisateurParametre> &ASerialisateur) {
    Elements()->Serialisateur = ASerialisateur;
}

int32_t TSerialisateurParametreTableau::TailleElement() const { return Elements()->TailleValeur(); }

// The cast is not checked: the holder must come from the CreerConteneur of an array serialiser.
TConteneurParametre *
TSerialisateurParametreTableau::GetConteneurElements(TConteneurParametre *AConteneur) {
    return static_cast<TConteneurTableau *>(AConteneur)->FElements;
}

// Takes over the holder it is given. If the element's holder cannot be made, the new one is
// deleted directly, since it contains nothing to finalise yet.
TConteneurParametre *TSerialisateurParametreTableau::AvecElements(TConteneurParametre *AConteneur) {
    auto *c = static_cast<TConteneurTableau *>(AConteneur);
    try {
        c->FElements = Elements()->CreerConteneur();
    } catch (...) {
        delete c;
        throw;
    }
    return c;
}

// The element's holder has a scratch copy of the last element handled, so it goes without freeing
// objects. The array's own value is then finalised with the caller's flag, which is where its
// objects may be freed.
void TSerialisateurParametreTableau::LibererConteneur(TConteneurParametre *AConteneur,
                                                      bool ALiberer) {
    if (!AConteneur) return;
    Elements()->LibererConteneur(GetConteneurElements(AConteneur), false);
    TSerialisateurParametre::LibererConteneur(AConteneur, ALiberer);
}

void TSerialisateurParametreTableau::PreparerEntree(TTrameAppel ATrame,
                                                    TConteneurParametre *AConteneur) {
    Elements()->PreparerEntree(ATrame, GetConteneurElements(AConteneur));
}

void TSerialisateurParametreTableau::TerminerSortie(TTrameAppel ATrame,
                                                    TConteneurParametre *AConteneur) {
    Elements()->TerminerSortie(ATrame, GetConteneurElements(AConteneur));
}

TypeListeInfoParametresServiceInvocable
TSerialisateurParametreTableau::GetListeInfoParametreDeNom(const QString &AChemin) {
    return FElements.GetListeInfoParametreDeNom(AChemin);
}

void TSerialisateurParametreTableau::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    TCustomFormatSerialisation::Serialiser(AFormat, Elements()->CommeInterface(), AFormateur);
}

// Without an element serialiser, the size of an element could not be asked for, so such a
// description is refused here and not at its first use.
void TSerialisateurParametreTableau::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    TCustomFormatSerialisation::Deserialiser(AFormat, Elements()->CommeInterface(), AFormateur);
    if (!Elements()->Serialisateur) throw Exception(MessageErreurLectureFlux());
}

void TSerialisateurParametreTableau::SerialiserGeneriqueV1(IFormatter *AFormateur, TClass) {
    TCustomFormatSerialisation::Serialiser(TFSSerialisationGeneriqueV1SousParametre::ClassType(),
                                           Elements()->CommeInterface(), AFormateur);
}

void TSerialisateurParametreTableau::DeserialiserGeneriqueV1(IFormatter *AFormateur, TClass) {
    TCustomFormatSerialisation::Deserialiser(TFSSerialisationGeneriqueV1SousParametre::ClassType(),
                                             Elements()->CommeInterface(), AFormateur);
    if (!Elements()->Serialisateur) throw Exception(MessageErreurLectureFlux());
}

void TSerialisateurParametreTableau::SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) {
    TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
    Element(AFormateur, QStringLiteral("SousParametreElements"), [&] {
        TCustomFormatSerialisation::Serialiser(AFormat, Elements()->CommeInterface(), AFormateur);
    });
}

// --- Dynamic arrays ---

TConteneurParametre *TSerialisateurParametreTableauDynamique::CreerConteneur(const QString &ANom) {
    // The bytes start at zero, which is the storage of an empty list without a block. They can
    // thus be finalised or copied over at once.
    return AvecElements(new TConteneurTableau(ANom, sizeof(TStockageListe)));
}

int32_t TSerialisateurParametreTableauDynamique::TailleValeur() {
    return int32_t(sizeof(QList<int>));
}

// Only the sign of ADelta counts. Dropping the last reference finalises the elements one after the
// other and then frees the block; as long as another list shares it, neither elements nor block
// are touched, even with ALiberer true.
void TSerialisateurParametreTableauDynamique::AjusterReferences(void *ATableau, bool ALiberer,
                                                                int32_t ADelta) {
    const TStockageListe s = LireStockage(ATableau);
    // Without a block the list holds nothing it counts (empty, or raw data it does not own).
    if (!s.d) return;
    if (ADelta > 0) {
        s.d->ref();
        return;
    }
    // deref() answers true while references remain.
    if (s.d->deref()) return;
    const int32_t taille = TailleElement();
    for (qsizetype i = 0; i < s.size; ++i)
        Elements()->FinaliserValeur(Decaler(s.ptr, i * taille), ALiberer);
    // The size and alignment given here must be those AllouerTableau used, as the allocator does
    // not keep them in the block.
    QArrayData::deallocate(s.d, taille, AlignementBloc(Elements()->Alignement()));
}

// Writes over the storage without releasing it, so the value has to be finalised beforehand, as
// LireValeur does. A count of 0 makes no block, which AjusterReferences recognises as nothing to
// count. For 3 elements of 2 bytes, 6 + 2 = 8 bytes are cleared.
void TSerialisateurParametreTableauDynamique::AllouerTableau(void *ATableau, int64_t ANombre) {
    if (ANombre == 0) {
        EcrireStockage(ATableau, {nullptr, nullptr, 0});
        return;
    }
    const int32_t taille = TailleElement();
    QArrayData *d = nullptr;
    void *donnees = QArrayData::allocate(&d, taille, AlignementBloc(Elements()->Alignement()),
                                         ANombre, QArrayData::KeepSize);
    if (!d) throw std::bad_alloc();
    // Zeroed elements are empty values; byte and UTF-16 lists also keep the terminating
    // zero their allocator reserves after the elements.
    std::memset(donnees, 0, size_t(ANombre * taille + (taille <= 2 ? 2 : 0)));
    EcrireStockage(ATableau, {d, donnees, qsizetype(ANombre)});
}

// Shares the block instead of cloning the elements, so the cost does not depend on the length. The
// source is counted first: when both places share one block, or are the same place, releasing the
// destination first could free what is about to be copied.
void TSerialisateurParametreTableauDynamique::CopierValeur(const void *ASource, void *ADestination,
                                                           bool ALiberer) {
    AjusterReferences(const_cast<void *>(ASource), false, 1);
    AjusterReferences(ADestination, ALiberer, -1);
    std::memmove(ADestination, ASource, sizeof(TStockageListe));
}

// The empty storage is written back after the reference is dropped, so a second call finds no
// block and does nothing.
void TSerialisateurParametreTableauDynamique::FinaliserValeur(void *AAdresse, bool ALiberer) {
    AjusterReferences(AAdresse, ALiberer, -1);
    EcrireStockage(AAdresse, {nullptr, nullptr, 0});
}

// The count comes first, then the elements in order, through the one scratch holder. Copying into
// it releases what the previous element left there, except objects, which belong to the list.
void TSerialisateurParametreTableauDynamique::EcrireValeur(TConteneurParametre *AConteneur,
                                                           IFormatter *AFormateur, TClass AFormat,
                                                           bool AEntreeSortie) {
    const TStockageListe s = LireStockage(AConteneur->FAdresseValeur);
    TConteneurParametre *element = GetConteneurElements(AConteneur);
    const int32_t taille = TailleElement();
    AFormateur->WriteLongInt(int32_t(s.size));
    for (qsizetype i = 0; i < s.size; ++i) {
        Elements()->CopierValeur(Decaler(s.ptr, i * taille), element->FAdresseValeur, false);
        Elements()->EcrireValeur(element, AFormateur, AFormat, AEntreeSortie);
    }
}

void TSerialisateurParametreTableauDynamique::LireValeur(TConteneurParametre *AConteneur,
                                                         IFormatter *AFormateur, TClass AFormat,
                                                         bool AEntreeSortie) {
    // The previous list is dropped before the new length is known. Its objects are not freed, for
    // another place may still refer to them.
    FinaliserValeur(AConteneur->FAdresseValeur, false);
    const int32_t n = AFormateur->ReadLongInt();
    const int32_t taille = TailleElement();
    // This has to precede the allocation, whose size depends directly on the number just read.
    VerifierLongueurTableau(AFormateur, n, taille);
    AllouerTableau(AConteneur->FAdresseValeur, n);
    const TStockageListe s = LireStockage(AConteneur->FAdresseValeur);
    TConteneurParametre *element = GetConteneurElements(AConteneur);
    // If an element cannot be read, the list keeps the ones before it and zeroed, therefore empty,
    // values after it. The holder can still be released in the usual way.
    for (int32_t i = 0; i < n; ++i) {
        Elements()->LireValeur(element, AFormateur, AFormat, AEntreeSortie);
        Elements()->CopierValeur(element->FAdresseValeur, Decaler(s.ptr, int64_t(i) * taille),
                                 false);
    }
}

// --- Open arrays ---

TConteneurParametre *TSerialisateurParametreTableauOuvert::CreerConteneur(const QString &ANom) {
    return AvecElements(new TConteneurParametreTableauOuvert(ANom));
}

// The pair may point at the caller's elements (calling side), which are left alone, or
// at elements the holder received, which it releases whatever the flag says about
// objects.
void TSerialisateurParametreTableauOuvert::LibererConteneur(TConteneurParametre *AConteneur,
                                                            bool ALiberer) {
    if (!AConteneur) return;
    auto *c = static_cast<TConteneurParametreTableauOuvert *>(AConteneur);
    // Clears the element's scratch holder by hand and does not go through the base, which would
    // finalise the pair and could reach elements belonging to the caller.
    Elements()->LibererConteneur(c->FElements, false);
    c->FElements = nullptr;
    if (c->FTampon) {
        const int32_t taille = TailleElement();
        for (int64_t i = 0; i < c->FNombreTampon; ++i)
            Elements()->FinaliserValeur(c->FTampon->Donnees() + i * taille, ALiberer);
    }
    delete c;
}

// Copies the address and the last index, not the elements, and counts nothing. The copy is usable
// only while the owner of the elements keeps them.
void TSerialisateurParametreTableauOuvert::CopierValeur(const void *ASource, void *ADestination,
                                                        bool) {
    std::memmove(ADestination, ASource, sizeof(TPaireTableauOuvert));
}

// Without the flag nothing happens, since the pair owns no memory. With it the elements are
// emptied where they are, but neither their storage nor the pair is touched. An empty pair, with
// Haut at -1, skips the loop.
void TSerialisateurParametreTableauOuvert::FinaliserValeur(void *AAdresse, bool ALiberer) {
    if (!ALiberer) return;
    TPaireTableauOuvert paire;
    std::memcpy(&paire, AAdresse, sizeof paire);
    const int32_t taille = TailleElement();
    for (int64_t i = 0; i <= paire.Haut; ++i)
        Elements()->FinaliserValeur(Decaler(paire.Elements, i * taille), true);
}

void TSerialisateurParametreTableauOuvert::EcrireValeur(TConteneurParametre *AConteneur,
                                                        IFormatter *AFormateur, TClass AFormat,
                                                        bool AEntreeSortie) {
    TPaireTableauOuvert paire;
    std::memcpy(&paire, AConteneur->FAdresseValeur, sizeof paire);
    TConteneurParametre *element = GetConteneurElements(AConteneur);
    const int32_t taille = TailleElement();
    // The last index goes on the stream, where a dynamic array writes its count: three elements
    // give 2 here and an empty array gives -1. The two forms are therefore not interchangeable.
    AFormateur->WriteLongInt(int32_t(paire.Haut));
    for (int64_t i = 0; i <= paire.Haut; ++i) {
        Elements()->CopierValeur(Decaler(paire.Elements, i * taille), element->FAdresseValeur,
                                 false);
        Elements()->EcrireValeur(element, AFormateur, AFormat, AEntreeSortie);
    }
}

void TSerialisateurParametreTableauOuvert::LireValeur(TConteneurParametre *AConteneur,
                                                      IFormatter *AFormateur, TClass AFormat,
                                                      bool AEntreeSortie) {
    auto *c = static_cast<TConteneurParametreTableauOuvert *>(AConteneur);
    // Kept in 64 bits so that haut + 1 cannot overflow at the largest 32-bit value. An index of -1
    // gives a count of 0, which is accepted; -2 gives -1, which is refused.
    const int64_t haut = AFormateur->ReadLongInt();
    const int32_t taille = TailleElement();
    VerifierLongueurTableau(AFormateur, haut + 1, taille);
    // The elements go into a buffer of their own until the whole array has been read, so a failure
    // leaves the holder's previous elements and pair as they were.
    auto tampon = std::make_unique<TOctetsAlignes>((haut + 1) * taille);
    int64_t lus = 0;
    try {
        for (; lus <= haut; ++lus) {
            Elements()->LireValeur(c->FElements, AFormateur, AFormat, AEntreeSortie);
            Elements()->CopierValeur(c->FElements->FAdresseValeur, tampon->Donnees() + lus * taille,
                                     false);
        }
    } catch (...) {
        // lus has moved past the elements fully copied into the buffer, and those are released
        // here with their objects, since nobody else has received them. The buffer's memory goes
        // with the unique_ptr.
        for (int64_t i = 0; i < lus; ++i)
            Elements()->FinaliserValeur(tampon->Donnees() + i * taille, true);
        throw;
    }
    // The elements of an earlier read are released before their buffer is replaced, as freeing raw
    // bytes would not release the strings, references or objects in them.
    if (c->FTampon)
        for (int64_t i = 0; i < c->FNombreTampon; ++i)
            Elements()->FinaliserValeur(c->FTampon->Donnees() + i * taille, true);
    c->FTampon = std::move(tampon);
    c->FNombreTampon = haut + 1;
    // The address is taken from FTampon because tampon was emptied by the move. An empty array
    // gets a null address with -1, like a new holder.
    const TPaireTableauOuvert paire{haut >= 0 ? c->FTampon->Donnees() : nullptr, haut};
    std::memcpy(c->FAdresseValeur, &paire, sizeof paire);
}

// --- Fixed-size arrays ---

TSerialisateurParametreTableauTailleFixe::TSerialisateurParametreTableauTailleFixe(
    bool AAutoLiberer)
    : TSerialisateurParametreTableau(AAutoLiberer) {}

TSerialisateurParametreTableauTailleFixe::TSerialisateurParametreTableauTailleFixe(
    int32_t ANombreElements)
    : TSerialisateurParametreTableau(true), FNombreElements(ANombreElements) {}

// The elements are stored in the holder's own bytes, one after the other. The size is taken at
// this moment, so the element's serialiser and the count must already be set.
TConteneurParametre *TSerialisateurParametreTableauTailleFixe::CreerConteneur(const QString &ANom) {
    return AvecElements(new TConteneurTableau(ANom, TailleValeur()));
}

// Within 32 bits: a count read off a stream was checked against the elements' size.
int32_t TSerialisateurParametreTableauTailleFixe::TailleValeur() {
    return int32_t(int64_t(FNombreElements) * TailleElement());
}

// The array adds no constraint of its own: three elements of 4 bytes take 12 bytes and still align
// as one of them.
int32_t TSerialisateurParametreTableauTailleFixe::Alignement() { return Elements()->Alignement(); }

bool TSerialisateurParametreTableauTailleFixe::EstTypeGere() { return Elements()->EstTypeGere(); }

// Each element is copied by its own rules, and ALiberer applies to the objects in the destination
// slots. Indexes are widened to 64 bits before the product, as elsewhere for offsets.
void TSerialisateurParametreTableauTailleFixe::CopierValeur(const void *ASource, void *ADestination,
                                                            bool ALiberer) {
    const int32_t taille = TailleElement();
    for (int32_t i = 0; i < FNombreElements; ++i)
        Elements()->CopierValeur(Decaler(ASource, int64_t(i) * taille),
                                 Decaler(ADestination, int64_t(i) * taille), ALiberer);
}

void TSerialisateurParametreTableauTailleFixe::FinaliserValeur(void *AAdresse, bool ALiberer) {
    const int32_t taille = TailleElement();
    for (int32_t i = 0; i < FNombreElements; ++i)
        Elements()->FinaliserValeur(Decaler(AAdresse, int64_t(i) * taille), ALiberer);
}

// No count precedes the elements, because it is part of the type's description. Writer and reader
// must therefore have the same FNombreElements, or the rest of the stream is read out of step.
void TSerialisateurParametreTableauTailleFixe::EcrireValeur(TConteneurParametre *AConteneur,
                                                            IFormatter *AFormateur, TClass AFormat,
                                                            bool AEntreeSortie) {
    TConteneurParametre *element = GetConteneurElements(AConteneur);
    const int32_t taille = TailleElement();
    for (int32_t i = 0; i < FNombreElements; ++i) {
        Elements()->CopierValeur(Decaler(AConteneur->FAdresseValeur, int64_t(i) * taille),
                                 element->FAdresseValeur, false);
        Elements()->EcrireValeur(element, AFormateur, AFormat, AEntreeSortie);
    }
}

// Each element takes its place by a copy from the scratch holder. With ALiberer false, an object
// previously in the slot is overwritten without being freed.
void TSerialisateurParametreTableauTailleFixe::LireValeur(TConteneurParametre *AConteneur,
                                                          IFormatter *AFormateur, TClass AFormat,
                                                          bool AEntreeSortie) {
    TConteneurParametre *element = GetConteneurElements(AConteneur);
    const int32_t taille = TailleElement();
    for (int32_t i = 0; i < FNombreElements; ++i) {
        Elements()->LireValeur(element, AFormateur, AFormat, AEntreeSortie);
        Elements()->CopierValeur(element->FAdresseValeur,
                                 Decaler(AConteneur->FAdresseValeur, int64_t(i) * taille), false);
    }
}

// The element's description goes first and the count after it. Deserialiser depends on that order,
// since checking the count requires the size of an element.
void TSerialisateurParametreTableauTailleFixe::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    TSerialisateurParametreTableau::Serialiser(AFormateur, AFormat);
    AFormateur->WriteLongInt(FNombreElements);
}

void TSerialisateurParametreTableauTailleFixe::Deserialiser(IFormatter *AFormateur,
                                                            TClass AFormat) {
    TSerialisateurParametreTableau::Deserialiser(AFormateur, AFormat);
    const int32_t n = AFormateur->ReadLongInt();
    if (n < 0) throw Exception(MessageErreurLectureFlux());
    // Called for its check alone, the result being dropped: the count is stored only once count
    // times element size is known to fit, which TailleValeur relies on when it narrows the same
    // product to 32 bits.
    TailleDansLesBornes(int64_t(n) * TailleElement());
    FNombreElements = n;
}

void TSerialisateurParametreTableauTailleFixe::SerialiserPourTrace(IFormatter *AFormateur,
                                                                   TClass AFormat) {
    TSerialisateurParametreTableau::SerialiserPourTrace(AFormateur, AFormat);
    Element(AFormateur, QStringLiteral("NombreElements"),
            [&] { AFormateur->WriteLongInt(FNombreElements); });
}

// Lists the serialisers that can be named as such; the shared bases TSerialisateurParametre and
// TSerialisateurParametreTableau have no entry. A new serialiser class needs its line here to have
// its meta-information declared with the others.
void DeclarerSerialisateursParametres() {
    TSerialisateurParametreRaw::DeclarerMetaInfoClasse();
    TSerialisateurParametreFlottant::DeclarerMetaInfoClasse();
    TSerialisateurParametreString::DeclarerMetaInfoClasse();
    TSerialisateurParametreInterface::DeclarerMetaInfoClasse();
    TSerialisateurParametreObject::DeclarerMetaInfoClasse();
    TSerialisateurParametreRecord::DeclarerMetaInfoClasse();
    TSerialisateurParametreTableauDynamique::DeclarerMetaInfoClasse();
    TSerialisateurParametreTableauOuvert::DeclarerMetaInfoClasse();
    TSerialisateurParametreTableauTailleFixe::DeclarerMetaInfoClasse();
}
