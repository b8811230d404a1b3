#pragma once

#include "core/dates/Times.h"
#include "core/socle/Exceptions.h"
#include "core/texte/EncodageSetOf.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

class TProprietes;

TAV_EXCEPTION(EExceptionPropriete, Exception)
// "Propriété non trouvée : %s".
TAV_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete)

// The kinds of property values, in their stored order.
enum class TypeValeurProp : uint8_t {
    tvInteger,
    tvCardinal,
    tvInt64,
    tvDouble,
    tvString,
    tvBoolean,
    tvProprietes,
    tvSet,
    tvBlob,
    tvDateTime
};

// One typed property value. A nested bag belongs to the value: copies copy it.
class TValeurProp {
public:
    // An empty string.
    TValeurProp();
    ~TValeurProp();
    TValeurProp(const TValeurProp &AAutre);
    TValeurProp(TValeurProp &&) noexcept;
    TValeurProp &operator=(const TValeurProp &AAutre);
    TValeurProp &operator=(TValeurProp &&) noexcept;

    static TValeurProp Create(int32_t AValeur);
    static TValeurProp Create(uint32_t AValeur);
    static TValeurProp Create(int64_t AValeur);
    static TValeurProp Create(double AValeur);
    static TValeurProp Create(const QString &AValeur);
    // Only a genuine bool comes here: a pointer or a literal text would convert to bool.
    template <class B>
    requires std::same_as<B, bool>
    static TValeurProp Create(B AValeur) { return CreateBooleen(AValeur); }
    static TValeurProp Create(TProprietes AValeur);
    // TDateTime is a double: its own name.
    static TValeurProp CreateDateTime(TDateTime AValeur);
    static TValeurProp CreateSet(const TEnsembleOctets &AValeur);
    static TValeurProp CreateBlob(const void *AAdresse, int32_t ANombre);
    static TValeurProp CreateBlobVide();

    TypeValeurProp Type() const { return FType; }
    // Each raises EInvalidCast on a value of another kind.
    int32_t Entier() const;
    uint32_t Cardinal() const;
    int64_t Int64() const;
    double Flottant() const;
    const QString &Chaine() const;
    bool Booleen() const;
    const TProprietes &Proprietes() const;
    const TEnsembleOctets &Ensemble() const;
    const QByteArray &Blob() const;
    TDateTime DateHeure() const;

    bool operator==(const TValeurProp &AAutre) const;

private:
    friend class TProprietes;

    static TValeurProp CreateBooleen(bool AValeur);
    static TValeurProp Entiere(TypeValeurProp AType, int64_t AValeur);
    static TValeurProp Flottante(TypeValeurProp AType, double AValeur);
    void Exiger(TypeValeurProp AType) const;

    TypeValeurProp FType = TypeValeurProp::tvString;
    // Integer kinds and Booleans; Double and TDateTime.
    int64_t FEntier = 0;
    double FFlottant = 0;
    QString FChaine;
    QByteArray FBlob;
    TEnsembleOctets FEnsemble;
    std::unique_ptr<TProprietes> FProprietes;
};

// A bag of named, typed values, possibly nested, in the order they were first stored.
// Names are compared exactly.
class TProprietes {
public:
    TProprietes();
    ~TProprietes();
    TProprietes(const TProprietes &);
    TProprietes(TProprietes &&) noexcept;
    TProprietes &operator=(const TProprietes &);
    TProprietes &operator=(TProprietes &&) noexcept;

    int32_t NbProprietes() const { return int32_t(FProprietes.size()); }
    // The property at ANumero (from 0), with its name; EListError "Indice de liste hors
    // limites (%d)" outside 0 .. NbProprietes - 1.
    const TValeurProp &GetPropNumero(int32_t ANumero, QString &ANom) const;
    void Vider() { FProprietes.clear(); }
    // Stores AValeur under ANom, in place of the value of that name if there is one.
    void SetValeur(const QString &ANom, TValeurProp AValeur);
    // The value stored under ANom, or null.
    const TValeurProp *Chercher(const QString &ANom) const;
    // The nested bag stored under ANom, an empty one stored first when there is none;
    // EInvalidCast when ANom holds a value of another kind. Valid until this bag changes.
    TProprietes &SousProprietes(const QString &ANom);

    bool ProprieteExiste(const QString &ANom) const { return Chercher(ANom) != nullptr; }
    // Raises EExceptionProprieteInexistante when ANom holds nothing.
    const TValeurProp &GetAvecException(const QString &ANom) const;
    // False when ANom held nothing.
    bool Supprimer(const QString &ANom);
    // The stored value, or ADefaut when ANom holds nothing; EInvalidCast for another kind.
    int32_t Get(const QString &ANom, int32_t ADefaut) const;
    template <class B>
    requires std::same_as<B, bool>
    bool Get(const QString &ANom, B ADefaut) const { return GetBooleen(ANom, ADefaut); }
    // A set of bytes of ATaille bytes (at most 32): the first ATaille bytes of the stored set
    // into ASet and true; false, ASet untouched, when ANom holds nothing. EInvalidCast for
    // another kind.
    bool GetSet(const QString &ANom, void *ASet, int32_t ATaille) const;
    // Stores the first ATaille bytes of ASet, the other bytes of the set cleared.
    void AffecterSet(const QString &ANom, const void *ASet, int32_t ATaille);
    // An array is a nested bag of one integer entry per element, named "_%05d" after its
    // position. Absent: ADefaut. EInvalidCast when ANom holds no nested bag.
    QList<int32_t> GetIntegers(const QString &ANom, std::span<const int32_t> ADefaut = {}) const;
    void AffecterIntegers(const QString &ANom, std::span<const int32_t> AValeurs);

    bool operator==(const TProprietes &AAutre) const { return FProprietes == AAutre.FProprietes; }

private:
    bool GetBooleen(const QString &ANom, bool ADefaut) const;

    QList<std::pair<QString, TValeurProp>> FProprietes;
};
