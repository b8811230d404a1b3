#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>

// The program's own light stream cipher, under which logins, passwords and other small
// secrets are kept (TypeLoginChiffre, TypeMotDePasseChiffre). The enciphered form of a value
// is its 4-byte key, in clear, followed by the bytes padded to the next multiple of 16
// strictly above their length (each padding byte holds the padding count, 1 to 16) and
// enciphered with a keystream drawn from that key.
//
// What the keystream depends on besides the key, the generator's six initial words, is the
// machine setting "CleChiffrementSecrets": 24 upper-case hexadecimal digits, the words A0,
// A1, B0, B1, CA, CB in that order, each high byte first. Without it the built-in words
// apply, so that values stored by every installation that keeps them read everywhere; an
// installation that sets its own reads only what was written under it.

// Number of words of the generator's shuffle table.
constexpr int32_t TailleTableGenerateur = 64;

struct TypeValeursInitialesGenerateur {
    uint16_t A0, A1, B0, B1, CA, CB;
    bool operator==(const TypeValeursInitialesGenerateur &) const = default;
};
constexpr TypeValeursInitialesGenerateur ValeursInitialesGenerateurParDefaut{
    0x6A09, 0xE667, 0xBB67, 0xAE85, 0x3C6E, 0xF372};

// The keystream generator, a local record per operation (all arithmetic modulo 65536).
struct TypeGenerateur {
    uint16_t A0, A1, B0, B1, CA, CB;
    std::array<uint16_t, TailleTableGenerateur> T;
};

// Starts the generator on a key, from the initial words of the setting in use.
void InitialiserGenerateur(TypeGenerateur &AGenerateur, const void *ACle, int32_t ALongueur);
uint16_t MotSuivant(TypeGenerateur &AGenerateur);

// XOR of each 16-bit little-endian word of the source with the keystream of the key, into
// the destination (which may be the source): enciphering and deciphering at once. An odd
// count raises ERangeError "La mémoire tampon de chiffrement doit être de taille paire".
void AppliquerFluxChiffrant(const void *ASource, void *ADestination, int32_t ANombre,
                            const void *ACle, int32_t ALongueurCle);

// The enciphered form of bytes under a new key from the system's random source.
QByteArray ChiffrerOctets(const QByteArray &AOctets);
// False, with an empty result, for a form that is empty, truncated, of a wrong length or
// padding, which includes a form enciphered under another setting (but for the chance,
// about 1 in 256, that its padding looks right: the layout has no check of its own).
bool EssayerDechiffrerOctets(const QByteArray &AChiffre, QByteArray &AOctets);
// Raises "Erreur de déchiffrement." where the "try" form answers false.
QByteArray DechiffrerOctets(const QByteArray &AChiffre);
// The same over the UTF-8 bytes of a text.
QByteArray ChiffrerTexte(const QString &ATexte);
bool EssayerDechiffrerTexte(const QByteArray &AChiffre, QString &ATexte);
QString DechiffrerTexte(const QByteArray &AChiffre);

// The process's pseudo-random generator, seeded from the clock on first use. Nothing
// secret depends on it.
uint32_t NombreAleatoire32();
// The integers 0 .. ANombre - 1 in random order.
QList<int32_t> PermutationAleatoire(int32_t ANombre);

// Where the setting is read from: the settings store, which stands above this folder,
// installs its reader at start-up (InitialiserCore). The reader answers false when the
// value does not exist. Without a reader the built-in words apply. Answers the reader it
// replaced.
using TLecteurCleChiffrementSecrets = bool (*)(QString &AValeur);
TLecteurCleChiffrementSecrets
DefinirLecteurCleChiffrementSecrets(TLecteurCleChiffrementSecrets ALecteur);
// The setting is read once, on first use; this makes the next use read it again.
void OublierCleChiffrementSecrets();
// The initial words of the setting in use. A setting that is not 24 upper-case
// hexadecimal digits raises EConvertError, each time it is needed, and is never half used.
TypeValeursInitialesGenerateur ValeursInitialesGenerateur();
// The setting's text of initial words.
QString TexteValeursInitialesGenerateur(const TypeValeursInitialesGenerateur &AValeurs);

// Wipes the bytes of a buffer that held a plain text.
void EffacerOctets(QByteArray &AOctets);
void EffacerTexte(QString &ATexte);

// What the enciphered logins and passwords share: the enciphered form and the comparison
// flags of the locale comparison (1: ignore case; 0: exact).
struct TypeValeurChiffree {
    QByteArray FValeurChiffree; // empty for a value never assigned
    uint32_t FModeComparaison = 0;

    // Raises "Erreur de déchiffrement." for a value never assigned or that does not
    // decipher under the setting in use; the value is left as it is.
    QString ValeurEnClair() const;
    // The stored text: the enciphered bytes in hexadecimal, then the 4 bytes of the mode,
    // least significant first ("01000000" for 1).
    QString ValeurHexa() const;
    // Raises EConvertError "Valeur héxadécimale incorrecte" on a malformed text, leaving
    // the value as it was.
    void SetValeurHexa(const QString &ATexte);

protected:
    // The text without its leading and trailing blanks and control characters, under a
    // new key.
    void AffecterTexte(const QString &ATexte, uint32_t AMode);
    // A legacy array: a 4-byte key and the enciphered UTF-16 text padded with nulls.
    void AffecterDepuisV1(const void *AOctets, int32_t ATaille);
    bool MemeTexteQue(const QString &ATexteEnClair) const;
    static int32_t ComparerValeurs(const TypeValeurChiffree &AGauche,
                                   const TypeValeurChiffree &ADroite, uint32_t AMode);
};

// The operations of one kind of value, the mode of a value set from text given.
template <class TSelf, uint32_t AModeTexte> struct TValeurChiffreeDe : TypeValeurChiffree {
    static TSelf Create(const QString &AValeur) {
        TSelf r;
        r.Affecter(AValeur);
        return r;
    }
    void Affecter(const QString &AValeur) { AffecterTexte(AValeur, AModeTexte); }
    // The plain texts compared with the union of the two modes.
    static int32_t Comparer(const TSelf &AGauche, const TSelf &ADroite) {
        return ComparerValeurs(AGauche, ADroite,
                               AGauche.FModeComparaison | ADroite.FModeComparaison);
    }
    static int32_t Comparer(const TSelf &AGauche, const TSelf &ADroite, uint32_t AModeComparaison) {
        return ComparerValeurs(AGauche, ADroite, AModeComparaison);
    }
    bool MemeValeurQue(const TSelf &AAutre) const {
        return Comparer(static_cast<const TSelf &>(*this), AAutre) == 0;
    }
    // The given text without its leading and trailing blanks and control characters,
    // compared with the own mode.
    bool MemeValeurQue(const QString &AEnClair) const { return MemeTexteQue(AEnClair); }
};
