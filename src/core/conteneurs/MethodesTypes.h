#pragma once

#include "core/objets/Classe.h"
#include "core/objets/MetaInfo.h"
#include "core/socle/ClasseFinalisable.h"

#include <QString>

#include <concepts>
#include <cstdint>

struct IFormatter;

// The operations of one element type, as the serialisable arrays use them: clear, null
// test, comparison (mode 1 reverses it), stored form and meta-information. One class of
// static members per type.
template <class M, class T>
concept MethodesValeur = requires(T &AValeur, const T &AConstante, IFormatter *AFormateur,
                                  TClass AFormat) {
    M::Vider(AValeur, true);
    { M::EstValeurNulle(AConstante) } -> std::convertible_to<bool>;
    { M::Comparer(AConstante, AConstante, uint32_t(0)) } -> std::convertible_to<int32_t>;
    M::Serialiser(AConstante, AFormateur, AFormat);
    { M::Deserialiser(AFormateur, AFormat) } -> std::convertible_to<T>;
    { M::DeclarerMetaInfo() } -> std::convertible_to<TPtr<IMetaInfo>>;
};

class TMethodesString : public TClasseNonInstanciable {
public:
    // The flag has no further effect.
    static void Vider(QString &AValeur, bool ALiberer) {
        (void)ALiberer;
        AValeur.clear();
    }
    static bool EstValeurNulle(const QString &AValeur) { return AValeur.isEmpty(); }
    // The program's locale, case ignored.
    static int8_t Comparer(const QString &A, const QString &B, uint32_t AMode);
    static void Serialiser(const QString &AValeur, IFormatter *AFormateur, TClass AFormat);
    static void Deserialiser(QString &AValeur, IFormatter *AFormateur, TClass AFormat);
    static QString Deserialiser(IFormatter *AFormateur, TClass AFormat);
    // "STRING", registered on first use.
    static TPtr<IMetaInfo> DeclarerMetaInfo();

    // Equal strings may differ (by case): their order after a sort is observable. The
    // locale's collation is an order, so strings equal to a third are equal to each other.
    static constexpr bool EgauxIndiscernables = false;
    static constexpr bool EgaliteTransitive = true;
};

class TMethodesCardinal : public TClasseNonInstanciable {
public:
    static void Vider(uint32_t &AValeur, bool ALiberer) {
        (void)ALiberer;
        AValeur = 0;
    }
    // A number is never null.
    static bool EstValeurNulle(uint32_t) { return false; }
    static int8_t Comparer(uint32_t A, uint32_t B, uint32_t AMode) {
        const int8_t r = int8_t((A > B) - (A < B));
        return AMode == 1 ? int8_t(-r) : r;
    }
    static void Serialiser(uint32_t AValeur, IFormatter *AFormateur, TClass AFormat);
    static uint32_t Deserialiser(IFormatter *AFormateur, TClass AFormat);
    // "CARDINAL", also named "LONGWORD", "LONGCARD" and "UINT32", registered on first use.
    static TPtr<IMetaInfo> DeclarerMetaInfo();

    // Numbers that compare equal are the same number.
    static constexpr bool EgauxIndiscernables = true;
    static constexpr bool EgaliteTransitive = true;
};

namespace DetailMethodes {
// What the methods of the signed integer types share: 0 is their null value, the order is
// numeric.
template <class T> class TMethodesEntierSigne : public TClasseNonInstanciable {
public:
    static void Vider(T &AValeur, bool ALiberer) {
        (void)ALiberer;
        AValeur = 0;
    }
    static bool EstValeurNulle(T AValeur) { return AValeur == 0; }
    static int8_t Comparer(T A, T B, uint32_t AMode) {
        const int8_t r = int8_t((A > B) - (A < B));
        return AMode == 1 ? int8_t(-r) : r;
    }

    static constexpr bool EgauxIndiscernables = true;
    static constexpr bool EgaliteTransitive = true;
};
} // namespace DetailMethodes

class TMethodesInteger : public DetailMethodes::TMethodesEntierSigne<int32_t> {
public:
    static void Serialiser(int32_t AValeur, IFormatter *AFormateur, TClass AFormat);
    static int32_t Deserialiser(IFormatter *AFormateur, TClass AFormat);
    // "INTEGER", also named "LONGINT".
    static TPtr<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesInt64 : public DetailMethodes::TMethodesEntierSigne<int64_t> {
public:
    static void Serialiser(int64_t AValeur, IFormatter *AFormateur, TClass AFormat);
    static int64_t Deserialiser(IFormatter *AFormateur, TClass AFormat);
    // "INT64".
    static TPtr<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesBooleen : public TClasseNonInstanciable {
public:
    static void Vider(bool &AValeur, bool ALiberer) {
        (void)ALiberer;
        AValeur = false;
    }
    static bool EstValeurNulle(bool AValeur) { return !AValeur; }
    // False before true.
    static int8_t Comparer(bool A, bool B, uint32_t AMode) {
        const int8_t r = int8_t(int(A) - int(B));
        return AMode == 1 ? int8_t(-r) : r;
    }
    static void Serialiser(bool AValeur, IFormatter *AFormateur, TClass AFormat);
    static bool Deserialiser(IFormatter *AFormateur, TClass AFormat);
    // "BOOLEAN".
    static TPtr<IMetaInfo> DeclarerMetaInfo();

    static constexpr bool EgauxIndiscernables = true;
    static constexpr bool EgaliteTransitive = true;
};

// The GUIDs under which the value types are registered.
inline constexpr TGUID GUID_TypeString = GuidDe("{6323FF32-DFF7-4F4D-BAE1-D4779CECFCFD}");
inline constexpr TGUID GUID_TypeCardinal = GuidDe("{13258EF2-0909-4FC8-9D96-93AA5ED5CAE8}");
inline constexpr TGUID GUID_TypeInteger = GuidDe("{8E1DB683-C60F-4915-8E6B-A62A1519D0F4}");
inline constexpr TGUID GUID_TypeBooleen = GuidDe("{3D44EBF3-AE4B-41EB-8EA2-ABC6FC469C93}");
inline constexpr TGUID GUID_TypeInt64 = GuidDe("{52A6A4DE-C451-47B7-9DE9-9BDD27E10921}");
