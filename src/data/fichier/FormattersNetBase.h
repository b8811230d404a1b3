/*
 * Describes file layouts as classes whose static functions give the product, the format number,
 * the text encoding and, for some, a recognition test, so that a class can be questioned before
 * any formatter is made. A derived class redefines only what differs from its base. These statics
 * hide one another and are not virtual, so they have to be called on the exact class. The version
 * is read through the virtual LireVersionFichier, where each layout passes its own offset to the
 * shared LireVersionA.
 */
#pragma once

#include "data/fichier/NetDatabaseFormatter.h"

#include "core/texte/Encodage.h"

// The formatter classes by product and file layout. Those over TNetDatabaseFormatter read
// and write the base; those directly over TNetFormatter only recognise a file and read its
// version, which the version check then refuses.

// --- the families: their product ---
class TCustomNetDataBaseFormatterTAV : public TNetDatabaseFormatter {
    TAV_CLASSE_NET_FORMATTER(TCustomNetDataBaseFormatterTAV, TNetDatabaseFormatter)
public:
    // Inherited by TWinFormatterTAV16, TWinFormatterTAV15 and TWinFormatterTAV14, which state no
    // product of their own.
    static TypeProduitOrlek GetProduit() { return PKV_TAV; }
};

class TCustomNetDataBaseFormatterDvn : public TNetDatabaseFormatter {
    TAV_CLASSE_NET_FORMATTER(TCustomNetDataBaseFormatterDvn, TNetDatabaseFormatter)
public:
    static TypeProduitOrlek GetProduit() { return PKV_DORVANE; }
};

// The school base's family: files older than 2017 named two tables otherwise.
class TCustomNetDataBaseFormatterVuz : public TNetDatabaseFormatter {
    TAV_CLASSE_NET_FORMATTER(TCustomNetDataBaseFormatterVuz, TNetDatabaseFormatter)
public:
    static TypeProduitOrlek GetProduit() { return PKV_DIZUDO; }
    // Names other than the two renamed ones, and every name of a file from 2017 on, come back
    // unchanged.
    QString TraduireNomNetDonnee(const QString &ANom, const TypeVersion &AVersionFichier) override;
};

// --- the classes that read and write ---
class TNetFormatterVuz22 : public TCustomNetDataBaseFormatterVuz {
    TAV_CLASSE_NET_FORMATTER(TNetFormatterVuz22, TCustomNetDataBaseFormatterVuz)
public:
    static uint16_t GetNumeroFormat() { return 5715; }
};

// Adds only its format number: the encoding stays the inherited one, while the two classes below
// switch to the ANSI code page.
class TWinFormatterTAV16 : public TCustomNetDataBaseFormatterTAV {
    TAV_CLASSE_NET_FORMATTER(TWinFormatterTAV16, TCustomNetDataBaseFormatterTAV)
public:
    static uint16_t GetNumeroFormat() { return 4165; }
};

class TWinFormatterTAV15 : public TCustomNetDataBaseFormatterTAV {
    TAV_CLASSE_NET_FORMATTER(TWinFormatterTAV15, TCustomNetDataBaseFormatterTAV)
public:
    static uint16_t GetNumeroFormat() { return 3340; }
    static uint32_t GetEncodage() { return PageDeCodeAnsi; }
};

// Header 1.0 only, no extended block.
class TWinFormatterTAV14 : public TCustomNetDataBaseFormatterTAV {
    TAV_CLASSE_NET_FORMATTER(TWinFormatterTAV14, TCustomNetDataBaseFormatterTAV)
public:
    // One below TWinFormatterTAV15's 3340: the two layouts share product and encoding, and differ
    // in this number and in the extended block.
    static uint16_t GetNumeroFormat() { return 3339; }
    static uint32_t GetEncodage() { return PageDeCodeAnsi; }
    static bool AvecBlocEtendu() { return false; }
};

class TDvnFormatterDVNMonoFichier : public TCustomNetDataBaseFormatterDvn {
    TAV_CLASSE_NET_FORMATTER(TDvnFormatterDVNMonoFichier, TCustomNetDataBaseFormatterDvn)
public:
    static uint16_t GetNumeroFormat() { return 2896; }
};

// --- the classes that only recognise ---
class TWinFormatterTAV10 : public TNetFormatter {
    TAV_CLASSE_NET_FORMATTER(TWinFormatterTAV10, TNetFormatter)
public:
    static uint32_t GetEncodage() { return PageDeCodeAnsi; }
    // The word alone decides; the extension and the stream are not looked at.
    static bool SaitLire(uint16_t AMot, const QString &, TStream *) { return AMot == 48621; }
    static TypeProduitOrlek GetProduit() { return PKV_TAV; }
    // The 256-byte product signature and four numbers from offset 20: the version at 276.
    int32_t LireVersionFichier(TypeVersion &AVersion, TypeProduitOrlek &AProduit) override {
        // The signature starts at 20 and takes 256 bytes, hence 20 + 256 = 276.
        return LireVersionA(276, 4, AVersion, AProduit);
    }
};

class TWinFormatterTAVAvant10 : public TNetFormatter {
    TAV_CLASSE_NET_FORMATTER(TWinFormatterTAVAvant10, TNetFormatter)
public:
    static uint32_t GetEncodage() { return PageDeCodeAnsi; }
    // TDvnFormatterDorvaneAncienMonoFichier also wants 65535 but checks the content too. Its files
    // pass both tests, so a caller that stops at the first match must ask that class before this
    // one.
    static bool SaitLire(uint16_t AMot, const QString &, TStream *) { return AMot == 65535; }
    static TypeProduitOrlek GetProduit() { return PKV_TAV; }
    int32_t LireVersionFichier(TypeVersion &AVersion, TypeProduitOrlek &AProduit) override {
        return LireVersionA(2, 2, AVersion, AProduit);
    }
};

class TDvnFormatterFichierDvn : public TNetFormatter {
    TAV_CLASSE_NET_FORMATTER(TDvnFormatterFichierDvn, TNetFormatter)
public:
    static uint32_t GetEncodage() { return PageDeCodeAnsi; }
    static bool SaitLire(uint16_t AMot, const QString &, TStream *) { return AMot == 65280; }
    static TypeProduitOrlek GetProduit() { return PKV_DORVANE; }
    int32_t LireVersionFichier(TypeVersion &AVersion, TypeProduitOrlek &AProduit) override {
        return LireVersionA(260, 4, AVersion, AProduit);
    }
};

// Differs from TDvnFormatterFichierDvn only in the word that recognises it, 65520 (0xFFF0) against
// 65280 (0xFF00); the version is read at the same offset 260.
class TDvnFormatterFichierDvnAgrege : public TNetFormatter {
    TAV_CLASSE_NET_FORMATTER(TDvnFormatterFichierDvnAgrege, TNetFormatter)
public:
    static bool SaitLire(uint16_t AMot, const QString &, TStream *) { return AMot == 65520; }
    static uint32_t GetEncodage() { return PageDeCodeAnsi; }
    static TypeProduitOrlek GetProduit() { return PKV_DORVANE; }
    int32_t LireVersionFichier(TypeVersion &AVersion, TypeProduitOrlek &AProduit) override {
        return LireVersionA(260, 4, AVersion, AProduit);
    }
};

// This layout has no word of its own to be known by: SaitLire ignores AMot and tests the five
// 16-bit words at the start of the stream.
class TDvnFormatterFichierDvnAncien : public TNetFormatter {
    TAV_CLASSE_NET_FORMATTER(TDvnFormatterFichierDvnAncien, TNetFormatter)
public:
    static uint32_t GetEncodage() { return PageDeCodeAnsi; }
    static bool SaitLire(uint16_t AMot, const QString &AExtension, TStream *AFlux);
    static TypeProduitOrlek GetProduit() { return PKV_DORVANE; }
    int32_t LireVersionFichier(TypeVersion &AVersion, TypeProduitOrlek &AProduit) override {
        // Offset 0, the same place where SaitLire tests the words.
        return LireVersionA(0, 2, AVersion, AProduit);
    }
};

class TDvnFormatterDorvaneAncienMonoFichier : public TNetFormatter {
    TAV_CLASSE_NET_FORMATTER(TDvnFormatterDorvaneAncienMonoFichier, TNetFormatter)
public:
    static uint32_t GetEncodage() { return PageDeCodeAnsi; }
    // Needs both the word 65535 and a stream long enough to hold five 16-bit words from offset 4,
    // that is 14 bytes.
    static bool SaitLire(uint16_t AMot, const QString &AExtension, TStream *AFlux);
    static TypeProduitOrlek GetProduit() { return PKV_DORVANE; }
    int32_t LireVersionFichier(TypeVersion &AVersion, TypeProduitOrlek &AProduit) override {
        // Offset 4 must stay in step with the one SaitLire passes to its test.
        return LireVersionA(4, 2, AVersion, AProduit);
    }
};
