#pragma once

#include "core/serialisation/Formateur.h"

#include <memory>
#include <vector>

class TMemoryStream;

// The operations of the binary form beyond IFormatter. An object that answers it
// answers IFormatter too, where the other operations are.
struct IBinaryFormatter : IInterface {
    TAV_GUID("{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}")
    // A 32-bit byte count, then every byte of ASource from its offset 0.
    virtual void WriteStream(TStream *ASource) = 0;
    // Reads such a count and copies that many bytes into ACible at its position.
    virtual void ReadStream(TStream *ACible) = 0;
    // Looks ahead: when the next value is a byte array (or string) equal to the one given,
    // consumes it and answers true; otherwise puts the position back and answers false.
    virtual bool ReadIfBytesEqual(const QByteArray &AOctets) = 0;
    virtual bool ReadIfStringEqual(const QString &AChaine) = 0;
};

// The compact form: every value as raw little-endian bytes, with no tag, name or
// padding; the reader knows the order and the types. Strings are a 32-bit byte count and
// the bytes in the formatter's encoding. The base file, the service calls and the stored
// tables are written in it: the byte layout is a file format.
class TBinaryFormatter : public TCustomFormateur, public IBinaryFormatter {
    TAV_INTERFACES(TBinaryFormatter, TCustomFormateur, IBinaryFormatter)
    TAV_CLASSE(TBinaryFormatter, TCustomFormateur)
public:
    TBinaryFormatter(QStringConverter::Encoding AEncodage, TStream *AFlux, bool APossedeFlux);
    // Reads the given bytes, through a stream of its own.
    TBinaryFormatter(QStringConverter::Encoding AEncodage, const QByteArray &AOctets);

    void Write(const void *AValeur, const TInfoType *AInfo) override;
    void Read(void *AValeur, const TInfoType *AInfo) override;
    int64_t TailleMinimaleValeur(const TInfoType *AInfo) override;

    TAV_GENRES_VALEURS(TAV_VALEUR_REDEFINIE)
    void WriteBuffer(const void *ABuffer, int32_t ANombre) override;
    void ReadBuffer(void *ABuffer, int32_t ANombre) override;
    void WriteStartElement(const QString &ANom) override;
    void ReadStartElement(const QString &ANom) override;
    void WriteEndElement() override;
    void ReadEndElement() override;

    void WriteStream(TStream *ASource) override;
    void ReadStream(TStream *ACible) override;
    bool ReadIfBytesEqual(const QByteArray &AOctets) override;
    bool ReadIfStringEqual(const QString &AChaine) override;

protected:
    // Counts of strings, byte arrays and streams go to the current stream directly, never
    // through WriteBuffer: the sized form prefixes only fixed-width values.
    void EcrireTailleBrute(int64_t ATaille);
    int32_t LireTailleBrute();
    // For a form that puts something around the fixed-width values or sends them elsewhere
    // (an override of WriteBuffer, ReadBuffer or GetStream): every value then goes through
    // those virtual operations.
    void SansAccesDirect() { FMemoire = nullptr; }

private:
    template <class T> void EcrireFixe(T AValeur);
    template <class T> T LireFixe();
    void EcrireBrut(const void *ABuffer, int64_t ANombre);
    // The ANombre bytes of a string from a stream that is not read in place.
    QString LireChaineDuFlux(int32_t ANombre);

    // The formatter's stream when it is a plain memory stream: values are copied in and
    // out of it inline, without the chain of virtual calls (a third of a value's cost).
    TMemoryStream *FMemoire;
};

// The binary form where each fixed-width value is preceded by its byte count and each
// element is a block of its own (a byte count, then its content), so that a reader can
// skip what it does not understand and a width mismatch fails instead of misreading.
// Objects open no elements in it.
class TBinaryFormatterWithSize : public TBinaryFormatter {
    TAV_CLASSE(TBinaryFormatterWithSize, TBinaryFormatter)
public:
    TBinaryFormatterWithSize(QStringConverter::Encoding AEncodage, TStream *AFlux,
                             bool APossedeFlux);
    TBinaryFormatterWithSize(QStringConverter::Encoding AEncodage, const QByteArray &AOctets);
    void Destroy() override;

    // Inside an element, the element's own block.
    TStream *GetStream() override;
    int32_t TailleEnteteValeur() override { return 4; }

    void WriteBuffer(const void *ABuffer, int32_t ANombre) override;
    void ReadBuffer(void *ABuffer, int32_t ANombre) override;
    void WriteStartElement(const QString &ANom) override;
    void ReadStartElement(const QString &ANom) override;
    void WriteEndElement() override;
    void ReadEndElement() override;

protected:
    ~TBinaryFormatterWithSize() override;

private:
    // The block of depth AProfondeur, emptied; one per depth, reused for every element.
    TMemoryStream *FluxImbrique(int32_t AProfondeur);

    std::vector<std::unique_ptr<TMemoryStream>> FFluxImbriques;
    int32_t FProfondeur = 0;
};
