#pragma once

#include "core/objets/MetaInfo.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/serialisation/InfoType.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringConverter>

#include <cstdint>
#include <memory>

class TStream;

// The kinds of value that every form writes and reads itself, as X(Genre, TEcrit, TLu): the
// pair void WriteGenre(TEcrit AValeur) and TLu ReadGenre(). IFormatter and the formatters
// declare the pairs from this list, so that a kind is added in one place; the pairs that
// TCustomFormateur builds on these (LongInt, LongWord, Class, arrays) stay out. DateTime is
// a day count since 1899-12-30; Char one UTF-16 code unit.
#define TAV_GENRES_VALEURS(X)                                                                      \
    X(Boolean, bool, bool)                                                                         \
    X(ShortInt, int8_t, int8_t)                                                                    \
    X(SmallInt, int16_t, int16_t)                                                                  \
    X(Integer, int32_t, int32_t)                                                                   \
    X(Int64, int64_t, int64_t)                                                                     \
    X(Byte, uint8_t, uint8_t)                                                                      \
    X(Word, uint16_t, uint16_t)                                                                    \
    X(Cardinal, uint32_t, uint32_t)                                                                \
    X(UInt64, uint64_t, uint64_t)                                                                  \
    X(Single, float, float)                                                                        \
    X(Double, double, double)                                                                      \
    X(DateTime, double, double)                                                                    \
    X(Char, char16_t, char16_t)                                                                    \
    X(String, const QString &, QString)                                                            \
    X(GUID, const TGUID &, TGUID)                                                                  \
    X(Bytes, const QByteArray &, QByteArray)

#define TAV_VALEUR_ABSTRAITE(GENRE, TECRIT, TLU)                                                   \
    virtual void Write##GENRE(TECRIT AValeur) = 0;                                                 \
    virtual TLU Read##GENRE() = 0;
#define TAV_VALEUR_REDEFINIE(GENRE, TECRIT, TLU)                                                   \
    void Write##GENRE(TECRIT AValeur) override;                                                    \
    TLU Read##GENRE() override;

// Writing and reading a value by its type description, for holders of IFormatter.
class TMethodesParametreesFormateur {
public:
    virtual ~TMethodesParametreesFormateur();
    virtual void Write(const void *AValeur, const TInfoType *AInfo) = 0;
    virtual void Read(void *AValeur, const TInfoType *AInfo) = 0;

    template <AvecInfoType T> void Write(const T &AValeur) { Write(&AValeur, InfoType<T>()); }
    template <AvecInfoType T> void Read(T &AValeur) { Read(&AValeur, InfoType<T>()); }
};

// The writer or reader of typed values on one stream, through which serialisable objects
// write and read their fields. One formatter serves either for writing or for reading.
//
// Objects are passed by interface; an "instance" is an object's identity interface (the
// one its QueryInterface answers for IInterface). ReadObjectInstance hands the new
// instance to the caller, who frees it (LibererInstance, TObjetPossede); ReadObject hands
// an interfaced object to its references.
struct IFormatter : IInterface {
    TAV_GUID("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}")
    virtual TStream *GetStream() = 0;
    virtual TMethodesParametreesFormateur *GetMethodesParametrees() = 0;
    virtual QStringConverter::Encoding GetEncoding() = 0;
    virtual void SetEncoding(QStringConverter::Encoding AEncodage) = 0;
    // An object of the caller's, that serialised objects may fetch back.
    virtual TPtr<IInterface> GetContexte() = 0;
    virtual void SetContexte(const TPtr<IInterface> &AContexte) = 0;

    TAV_GENRES_VALEURS(TAV_VALEUR_ABSTRAITE)
    // Always the form of WriteInteger / ReadInteger.
    virtual void WriteLongInt(int32_t AValeur) = 0;
    virtual int32_t ReadLongInt() = 0;
    // Always the form of WriteCardinal / ReadCardinal.
    virtual void WriteLongWord(uint32_t AValeur) = 0;
    virtual uint32_t ReadLongWord() = 0;
    // A class by its meta-information name; an empty class is "NIL".
    virtual void WriteClass(TClass AClasse) = 0;
    virtual TClass ReadClass() = 0;
    virtual void WriteIntegerArray(const QList<int32_t> &AValeur) = 0;
    virtual QList<int32_t> ReadIntegerArray() = 0;
    virtual void WriteCardinalArray(const QList<uint32_t> &AValeur) = 0;
    virtual QList<uint32_t> ReadCardinalArray() = 0;
    // Raw bytes.
    virtual void WriteBuffer(const void *ABuffer, int32_t ANombre) = 0;
    virtual void ReadBuffer(void *ABuffer, int32_t ANombre) = 0;
    // Named nesting: the plain binary form leaves no trace of it.
    virtual void WriteStartElement(const QString &ANom) = 0;
    virtual void ReadStartElement(const QString &ANom) = 0;
    virtual void WriteEndElement() = 0;
    virtual void ReadEndElement() = 0;
    // AFormat: a format class (TFSTout...), handed on to nested objects. An empty
    // object is written as "NIL" and read back as empty.
    virtual void WriteObject(IInterface *AObjet, TClass AFormat) = 0;
    virtual TPtr<IInterface> ReadObject(TClass AFormat) = 0;
    virtual void WriteObjectInstance(IInterface *AObjet, TClass AFormat) = 0;
    virtual IInterface *ReadObjectInstance(TClass AFormat) = 0;
};

class TCustomFormateur;

// The deepest nesting of objects a formatter reads (an object inside an object counts two):
// beyond it the reading fails with EReadError "Erreur de lecture du flux", so that a
// stream of nested objects cannot run the stack out.
constexpr int32_t ProfondeurMaximaleObjets = 256;

// The refusals of the object protocol, for the readers of other forms:
// 'Les méta-informations de nom "%s" sont incomplètes ou manquantes.' and
// "Pas d'instanciateur pour les méta-informations de nom %s".
[[noreturn]] void LeverMetaInfoManquante(const QString &ANom);
[[noreturn]] void LeverPasDInstanciateur(const QString &ANom);

// Forwards the type-driven Write and Read to its formatter.
class TMethodesParametreesCustomFormateur final : public TMethodesParametreesFormateur {
public:
    explicit TMethodesParametreesCustomFormateur(TCustomFormateur *AFormateur)
        : FFormateur(AFormateur) {}
    void Write(const void *AValeur, const TInfoType *AInfo) override;
    void Read(void *AValeur, const TInfoType *AInfo) override;
    using TMethodesParametreesFormateur::Read;
    using TMethodesParametreesFormateur::Write;

private:
    TCustomFormateur *FFormateur; // not counted: it owns this object
};

// What every formatter shares: the stream, the encoding, the context, writing by type
// description and the object protocol (meta-information name, then the object's form).
// Not auto-free: its creator frees it.
class TCustomFormateur : public TObjetInterfacable, public IFormatter {
    TAV_INTERFACES(TCustomFormateur, TObjetInterfacable, IFormatter)
    TAV_CLASSE(TCustomFormateur, TObjetInterfacable)
public:
    // Without a stream, the formatter makes an empty memory stream of its own.
    TCustomFormateur(QStringConverter::Encoding AEncodage, TStream *AFlux, bool APossedeFlux);
    void Destroy() override;

    virtual void Write(const void *AValeur, const TInfoType *AInfo);
    virtual void Read(void *AValeur, const TInfoType *AInfo);
    virtual void WriteMetaInfo(const TPtr<IMetaInfo> &AMetaInfo);
    // Empty for "NIL".
    virtual TPtr<IMetaInfo> ReadMetaInfo();
    TStream *GetStream() override { return FFlux; }
    // Bytes the form puts before each fixed-width value (4 in the sized binary form).
    virtual int32_t TailleEnteteValeur() { return 0; }
    // Kept with its value 0; no operation uses it.
    virtual int32_t RequeteReservee() { return 0; }
    // The fewest bytes a value of the type takes in this form, at least 1: the bound of
    // the counts read off the stream (LectureBornee.h).
    virtual int64_t TailleMinimaleValeur(const TInfoType *AInfo);
    // The bytes that the values still to read can stand in: the rest of the current stream
    // here; a form read from a parsed document answers the nodes it has left.
    virtual int64_t OctetsRestants();

    TMethodesParametreesFormateur *GetMethodesParametrees() override { return FMethodes.get(); }
    QStringConverter::Encoding GetEncoding() override { return FEncodage; }
    void SetEncoding(QStringConverter::Encoding AEncodage) override { FEncodage = AEncodage; }
    TPtr<IInterface> GetContexte() override { return FContexte; }
    void SetContexte(const TPtr<IInterface> &AContexte) override { FContexte = AContexte; }

    void WriteLongInt(int32_t AValeur) override { WriteInteger(AValeur); }
    int32_t ReadLongInt() override { return ReadInteger(); }
    void WriteLongWord(uint32_t AValeur) override { WriteCardinal(AValeur); }
    uint32_t ReadLongWord() override { return ReadCardinal(); }
    void WriteClass(TClass AClasse) override;
    TClass ReadClass() override;
    void WriteIntegerArray(const QList<int32_t> &AValeur) override;
    QList<int32_t> ReadIntegerArray() override;
    void WriteCardinalArray(const QList<uint32_t> &AValeur) override;
    QList<uint32_t> ReadCardinalArray() override;
    void WriteObject(IInterface *AObjet, TClass AFormat) override;
    TPtr<IInterface> ReadObject(TClass AFormat) override;
    void WriteObjectInstance(IInterface *AObjet, TClass AFormat) override;
    IInterface *ReadObjectInstance(TClass AFormat) override;

    bool SansNomsElements() const { return FSansNomsElements; }

protected:
    void SetSansNomsElements(bool ASans) { FSansNomsElements = ASans; }
    // The formatter's encoding; a leading U+FEFF stays in the string.
    QByteArray EncoderChaine(const QString &AChaine) const;
    QString DecoderChaine(QByteArrayView AOctets) const;
    [[noreturn]] void LeverNeSaitPasEcrire(const TInfoType *AInfo) const;
    [[noreturn]] void LeverNeSaitPasLire(const TInfoType *AInfo) const;

private:
    template <class T, class L> QList<T> LireTableau(L ALire);

    std::unique_ptr<TMethodesParametreesCustomFormateur> FMethodes;
    bool FPossedeFlux;
    TStream *FFlux;
    QStringConverter::Encoding FEncodage;
    TPtr<IInterface> FContexte;
    bool FSansNomsElements = false;
    // The objects being read, one inside the other.
    int32_t FProfondeurObjets = 0;
};
