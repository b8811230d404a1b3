#pragma once

#include "data/net/InterfacesFichierNet.h"

#include "core/conteneurs/Version.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/systeme/ProduitOrlek.h"

#include <QString>

#include <cstdint>

class TCustomNetDonnee;
class TFichierNetBase;
class TNetFormatter;
class TStream;

// A formatter class as the lists and the container see it: its class functions and its
// constructor. One instance per class (TClasseNetFormatterDe<F>::Classe()).
class TClasseNetFormatter {
public:
    virtual ~TClasseNetFormatter() = default;
    virtual QString Nom() const = 0;
    // Whether a stream whose first 16-bit word is APremierMot is of this class. A test that
    // needs more bytes than the stream holds answers false; the position is kept.
    virtual bool SaitLire(uint16_t APremierMot, const QString &AExtension,
                          TStream *AFlux) const = 0;
    // 65001 (UTF-8) or the ANSI page.
    virtual uint32_t GetEncodage() const = 0;
    virtual int32_t GetInfoFormat() const { return 0; }
    virtual TypeProduitOrlek GetProduit() const = 0;
    virtual bool AvecBlocEtendu() const = 0;
    virtual uint16_t GetNumeroFormat() const = 0;
    // A formatter of the class over AFlux (not owned), working for AFichier (may be nil).
    virtual TObjetPossede<TNetFormatter> Creer(TStream *AFlux, TFichierNetBase *AFichier) const = 0;
};

// The formatter of a base file over the binary form of the stored tables: every value keeps
// that form; texts go in the class's encoding (Windows-1252 for the older classes). It
// declares the element operations, which answer empty results here: a class that only
// recognises a file stops at its version.
class TNetFormatter : public TBinaryFormatter, public INetTranslateurNomNetDonnee {
    TAV_INTERFACES(TNetFormatter, TBinaryFormatter, INetTranslateurNomNetDonnee)
    TAV_CLASSE(TNetFormatter, TBinaryFormatter)
public:
    TNetFormatter(const TClasseNetFormatter *AClasse, TStream *AFlux, TFichierNetBase *AFichier);

    // The class functions, for TClasseNetFormatterDe.
    static constexpr bool ReconnaitParNumero = false;
    static bool SaitLire(uint16_t, const QString &, TStream *) { return false; }
    static uint32_t GetEncodage() { return 65001; }
    static TypeProduitOrlek GetProduit() { return PKV_NONASSIGNE; }
    static bool AvecBlocEtendu() { return false; }
    static uint16_t GetNumeroFormat() { return 0; }

    const TClasseNetFormatter *ClasseNet() const { return FClasse; }
    TFichierNetBase *Fichier() const { return FFichier; }

    void WriteString(const QString &AValeur) override;
    QString ReadString() override;
    bool ReadIfStringEqual(const QString &AChaine) override;

    // --- the element operations ---
    virtual TPtr<IErreur> LireEntete() { return {}; }
    virtual bool ExisteNetDonneeSuivante() { return false; }
    // ATable: the table read, nil when unknown or skipped.
    virtual TPtr<IErreur> LireNetDonnee(TCustomNetDonnee *&ATable) {
        ATable = nullptr;
        return {};
    }
    virtual bool ExisteCommandeSuivante() { return false; }
    // ACommande: the command read (aliases resolved).
    virtual TPtr<IErreur> LireCommande(TPtr<IInterface> &ACommande) {
        ACommande = TPtr<IInterface>();
        return {};
    }
    virtual TPtr<IErreur> EcrireEntete() { return {}; }
    virtual TPtr<IErreur> EcrireNetDonnee(TCustomNetDonnee *) { return {}; }
    virtual TPtr<IErreur> EcrireCommande(IInterface *) { return {}; }

    QString TraduireNomNetDonnee(const QString &ANom, const TypeVersion &) override { return ANom; }
    // 1 with the version and the class's product, -1 when it cannot be read; the position is
    // kept either way.
    virtual int32_t LireVersionFichier(TypeVersion &AVersion, TypeProduitOrlek &AProduit);

    // --- the recognise-only classes ---
    // The five 16-bit words of an old file of the sibling product.
    static bool TestFichierAncien(const uint16_t AMots[5]);
    // ANombre little-endian words of ATaille bytes at AOffset, position kept; false when the
    // stream is too short.
    static bool LireMots(TStream *AFlux, int64_t AOffset, int32_t ANombre, int32_t ATaille,
                         uint32_t *AMots);

protected:
    // Where the recognise-only classes find their version: ATaille-byte numbers at AOffset.
    int32_t LireVersionA(int64_t AOffset, int32_t ATaille, TypeVersion &AVersion,
                         TypeProduitOrlek &AProduit);

private:
    const TClasseNetFormatter *FClasse;
    TFichierNetBase *FFichier;
    bool FAnsi;
};

// The class functions of F: static members of F, the nearest declaration winning, as a class
// reference would give them.
template <class F> class TClasseNetFormatterDe final : public TClasseNetFormatter {
public:
    static const TClasseNetFormatter *Classe() {
        static const TClasseNetFormatterDe c;
        return &c;
    }
    QString Nom() const override { return F::NomClasse(); }
    bool SaitLire(uint16_t APremierMot, const QString &AExtension, TStream *AFlux) const override {
        if constexpr (F::ReconnaitParNumero)
            return APremierMot == F::GetNumeroFormat();
        else
            return F::SaitLire(APremierMot, AExtension, AFlux);
    }
    uint32_t GetEncodage() const override { return F::GetEncodage(); }
    TypeProduitOrlek GetProduit() const override { return F::GetProduit(); }
    bool AvecBlocEtendu() const override { return F::AvecBlocEtendu(); }
    uint16_t GetNumeroFormat() const override { return F::GetNumeroFormat(); }
    TObjetPossede<TNetFormatter> Creer(TStream *AFlux, TFichierNetBase *AFichier) const override {
        return CreerPossede<F>(this, AFlux, AFichier);
    }
};

// The class functions every formatter class restates or inherits.
#define TAV_CLASSE_NET_FORMATTER(CLASSE, PARENT)                                                   \
    TAV_CLASSE(CLASSE, PARENT)                                                                     \
public:                                                                                            \
    static QString NomClasse() { return QStringLiteral(#CLASSE); }                                 \
    static const TClasseNetFormatter *Classe() { return TClasseNetFormatterDe<CLASSE>::Classe(); } \
    using PARENT::PARENT;                                                                          \
                                                                                                   \
private:
