#pragma once

#include "core/comparaisons/Comparaisons.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"
#include "core/serialisation/InfoType.h"
#include "core/types/DeclarationsType.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <span>

struct IFormatter;
struct INoeudXml;

// A version as numbers, most significant first. Versions compare number by number as
// unsigned values; a version is below every longer one that begins with it, so 1.2 is
// below 1.2.0.
struct TypeVersion {
    TCardinalDynArray Numeros;

    TypeVersion() = default;
    TypeVersion(std::initializer_list<uint32_t> ANumeros) : Numeros(ANumeros) {}
    static TypeVersion Create(std::span<const uint32_t> ANumeros);
    static TypeVersion Create(std::initializer_list<uint32_t> ANumeros) {
        return TypeVersion(ANumeros);
    }
    // The array is shared as it is.
    static TypeVersion Create(const TCardinalDynArray &ANumeros);
    // Exactly ALongueur numbers: extra ones dropped, missing ones 0.
    static TypeVersion Create(const TCardinalDynArray &ANumeros, int32_t ALongueur);

    // The byte form: nothing for an empty version; one byte per number when the first is
    // below 255 and the others below 256; otherwise 255, then each number on 4 bytes, most
    // significant first. Reading a malformed extended form raises "Numéros de version
    // invalides.".
    explicit TypeVersion(const QByteArray &AOctets);
    explicit operator QByteArray() const;

    // The numbers from APremier on, in decimal, joined by ASeparateur; empty past the end.
    QString EnChaine(const QString &ASeparateur = QStringLiteral("."), int32_t APremier = 0) const;

    static int32_t ComparerNumeros(const TCardinalDynArray &A, const TCardinalDynArray &B);
    static int32_t Comparer(const TypeVersion &A, const TypeVersion &B) {
        return ComparerNumeros(A.Numeros, B.Numeros);
    }

    friend bool operator==(const TypeVersion &A, const TypeVersion &B) {
        return Comparer(A, B) == 0;
    }
    friend bool operator<(const TypeVersion &A, const TypeVersion &B) { return Comparer(A, B) < 0; }
    friend bool operator>(const TypeVersion &A, const TypeVersion &B) { return Comparer(A, B) > 0; }
    friend bool operator<=(const TypeVersion &A, const TypeVersion &B) {
        return Comparer(A, B) <= 0;
    }
    friend bool operator>=(const TypeVersion &A, const TypeVersion &B) {
        return Comparer(A, B) >= 0;
    }

    // The first number; 0 for an empty version.
    uint32_t VersionMajeure() const { return Numeros.isEmpty() ? 0 : Numeros.first(); }
    // Exactly 4 numbers, the fourth 128 or more.
    bool EstVersionMarquee() const { return Numeros.size() == 4 && Numeros.at(3) >= 128; }

    // The count (32-bit integer), then each number (32-bit unsigned). Reading refuses a
    // count that the stream cannot hold ("Erreur de lecture du flux").
    void Serialiser(IFormatter *AFormateur) const;
    void Deserialiser(IFormatter *AFormateur);

    // The XML form: ANoeud receives an element "TypeVersion" holding one element "Numero"
    // per number, in decimal. Reading takes the texts of the "Numero" children of ANoeud's
    // element "TypeVersion" in document order; without that element the version is empty,
    // a text that is not a 32-bit unsigned number raises EConvertError.
    void SerialiserDansXml(const TPtr<INoeudXml> &ANoeud) const;
    void DeserialiserDepuisXml(const TPtr<INoeudXml> &ANoeud);
};

// The comparison of version fields: two TypeVersion addresses, TypeVersion::Comparer.
class TComparerVersion : public TComparerDecl {
public:
    static TComparaisonAdresses GetComparateur() { return &ComparerVersion; }
    static int32_t ComparerVersion(const void *A, const void *B);
};

// A version field of a record compares as a version.
template <> struct TAttributsTypeDe<TypeVersion> { using DefaultComparer = TComparerVersion; };
TAV_INFO_TYPE_ENREGISTREMENT(TypeVersion, TAV_CHAMP(Numeros))

// The fixed part of a file's version information: each version as two 32-bit words, the
// high and low 16 bits of each word being one number.
struct TInfosVersionFixe {
    uint32_t VersionFichierMS = 0;
    uint32_t VersionFichierLS = 0;
    uint32_t VersionProduitMS = 0;
    uint32_t VersionProduitLS = 0;
};

// Programs carry their version compiled in: only the running program's file has version
// information. Any other file raises "Impossible de lire les informations de version du
// fichier %s\r\n%s (%d)" with the system's error text and code.
void LireInfosVersionFichier(const QString &AFichier, TInfosVersionFixe &AInfos);
// The file version as 4 numbers.
TypeVersion VersionFichier(const QString &AFichier);
// "%d - %d.%d.%d" when the first number is 2001 or more, else "%d.%d.%d.%d"; empty when
// the information cannot be read.
QString VersionProduitEnTexte(const QString &AFichier);
// The running program's version, kept after the first use.
const TypeVersion &VersionApplication();
// 0 for a 32-bit build, 1 for a 64-bit build (an index into "32bit" and "64bit").
int32_t PlateformeApplication();
