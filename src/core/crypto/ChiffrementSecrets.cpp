/*
 * Enciphers short secrets with a stream of 16-bit words, set up from shared initial values and
 * from four random bytes placed at the head of each result. Bytes are padded to a multiple of 16,
 * then combined with the stream by exclusive or, so one routine serves both directions. Text goes
 * through the byte functions as UTF-8, and TypeValeurChiffree keeps an enciphered text with its
 * comparison mode. The initial values are cached under a mutex and must be the same when
 * enciphering and deciphering.
 */
#include "core/crypto/ChiffrementSecrets.h"

#include "core/crypto/Aleatoire.h"
#include "core/crypto/Hexa.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Locale.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <openssl/crypto.h>
#include <optional>
#include <utility>

TAV_RESSOURCE(ChiffrementSecrets, RS_ErreurDechiffrement, "Erreur de déchiffrement.")
TAV_RESSOURCE(ChiffrementSecrets, RS_TamponTailleImpaire,
              "La mémoire tampon de chiffrement doit être de taille paire")
TAV_RESSOURCE(ChiffrementSecrets, RS_CleChiffrementIncorrecte,
              "Le réglage \"CleChiffrementSecrets\" est incorrect : 24 chiffres hexadécimaux "
              "attendus.")

namespace {

constexpr int32_t TailleCle = 4;
constexpr int32_t TailleBloc = 16;

// Adds modulo 65536, then shifts: X takes the old Y, and Y takes the sum with its two bytes
// swapped, which is also the result. With X=1, Y=2, C=3 the sum is 6, so X becomes 2, Y 0x0600 and
// C 4.
uint16_t Pas(uint16_t &X, uint16_t &Y, uint16_t &C) {
    const uint16_t s = uint16_t(X + Y + C);
    ++C;
    X = Y;
    Y = uint16_t((s << 8) | (s >> 8));
    return Y;
}

// Guards GLecteur and GValeurs. It is not recursive and is held while the reader runs, so the
// reader must not call functions here that need the initial values.
std::mutex GVerrouCle;
TLecteurCleChiffrementSecrets GLecteur = nullptr;
std::optional<TypeValeursInitialesGenerateur> GValeurs;

[[noreturn]] void ErreurDechiffrement() {
    throw Exception(ChargerChaineRessourceTraduite(ChiffrementSecrets_RS_ErreurDechiffrement));
}

bool EstBlancOuControle(QChar ACaractere) { return ACaractere.unicode() <= 32; }

QString SansBlancsNiControles(const QString &ATexte) {
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && EstBlancOuControle(ATexte[debut])) ++debut;
    while (fin > debut && EstBlancOuControle(ATexte[fin - 1])) --fin;
    return ATexte.mid(debut, fin - debut);
}

std::atomic<uint32_t> GGraine{0};
std::atomic<bool> GGraineInitialisee{false};

} // namespace

TLecteurCleChiffrementSecrets
DefinirLecteurCleChiffrementSecrets(TLecteurCleChiffrementSecrets ALecteur) {
    std::lock_guard verrou(GVerrouCle);
    GValeurs.reset();
    return std::exchange(GLecteur, ALecteur);
}

void OublierCleChiffrementSecrets() {
    std::lock_guard verrou(GVerrouCle);
    GValeurs.reset();
}

// Writes the six words in the order of mots, high byte first: 0x12AB gives the bytes 12 AB.
// ValeursInitialesGenerateur reads this layout back, so the two must change together.
QString TexteValeursInitialesGenerateur(const TypeValeursInitialesGenerateur &AValeurs) {
    uint8_t octets[12];
    const uint16_t mots[6] = {AValeurs.A0, AValeurs.A1, AValeurs.B0,
                              AValeurs.B1, AValeurs.CA, AValeurs.CB};
    for (int i = 0; i < 6; ++i) {
        octets[2 * i] = uint8_t(mots[i] >> 8);
        octets[2 * i + 1] = uint8_t(mots[i]);
    }
    return BinVersHexa(octets, sizeof octets);
}

TypeValeursInitialesGenerateur ValeursInitialesGenerateur() {
    std::lock_guard verrou(GVerrouCle);
    if (GValeurs) return *GValeurs;
    QString texte;
    // No reader, or one that answers false, means there is no setting: the default values are
    // cached until the reader is replaced or OublierCleChiffrementSecrets is called.
    if (!GLecteur || !GLecteur(texte)) {
        GValeurs = ValeursInitialesGenerateurParDefaut;
        return *GValeurs;
    }
    uint8_t o[12];
    // Not cached when malformed: every use raises until the setting is mended.
    if (!EssayerHexaVersBin(texte, o, sizeof o))
        throw EConvertError(
            ChargerChaineRessourceTraduite(ChiffrementSecrets_RS_CleChiffrementIncorrecte));
    auto mot = [&o](int i) { return uint16_t((o[2 * i] << 8) | o[2 * i + 1]); };
    GValeurs = TypeValeursInitialesGenerateur{mot(0), mot(1), mot(2), mot(3), mot(4), mot(5)};
    return *GValeurs;
}

namespace {

void Initialiser(TypeGenerateur &G, const TypeValeursInitialesGenerateur &AValeurs,
                 const void *ACle, int32_t ALongueur) {
    G.A0 = AValeurs.A0;
    G.A1 = AValeurs.A1;
    G.B0 = AValeurs.B0;
    G.B1 = AValeurs.B1;
    G.CA = AValeurs.CA;
    G.CB = AValeurs.CB;
    const auto *cle = static_cast<const uint8_t *>(ACle);
    // Each key byte is mixed into the four words in a fixed order. Another order would give
    // another stream and make values already enciphered unreadable.
    for (int32_t i = 0; i < ALongueur; ++i) {
        const uint16_t k = cle[i];
        // Each step changes the words it is given: the results are taken one at a time.
        uint16_t r = Pas(G.A0, G.A1, G.CA);
        G.A0 = uint16_t(k + r);
        r = Pas(G.A0, G.B1, G.CA);
        G.B0 = uint16_t(k + r);
        r = Pas(G.B0, G.A1, G.CA);
        G.A1 = uint16_t(k + r);
        r = Pas(G.B0, G.B1, G.CA);
        G.B1 = uint16_t(k + r);
    }
    for (uint16_t &t : G.T) t = Pas(G.A0, G.A1, G.CA);
}

void Appliquer(const TypeValeursInitialesGenerateur &AValeurs, const void *ASource,
               void *ADestination, int32_t ANombre, const void *ACle, int32_t ALongueurCle) {
    if (ANombre % 2 != 0)
        throw ERangeError(
            ChargerChaineRessourceTraduite(ChiffrementSecrets_RS_TamponTailleImpaire));
    TypeGenerateur g;
    Initialiser(g, AValeurs, ACle, ALongueurCle);
    const auto *s = static_cast<const uint8_t *>(ASource);
    auto *d = static_cast<uint8_t *>(ADestination);
    // The mask covers two bytes, low byte first: 41 00 under 0x1234 becomes 75 12. Both source
    // bytes are read before either is written, so source and destination may be the same buffer,
    // as in ChiffrerOctets.
    for (int32_t i = 0; i < ANombre; i += 2) {
        const uint16_t m = MotSuivant(g);
        const uint16_t v = uint16_t(s[i] | (s[i + 1] << 8)) ^ m;
        d[i] = uint8_t(v);
        d[i + 1] = uint8_t(v >> 8);
    }
    OPENSSL_cleanse(&g, sizeof g);
}

} // namespace

void InitialiserGenerateur(TypeGenerateur &AGenerateur, const void *ACle, int32_t ALongueur) {
    Initialiser(AGenerateur, ValeursInitialesGenerateur(), ACle, ALongueur);
}

// B0, B1 and CB pick the slot; A0, A1 and CA refill it once its word is taken. Words thus leave
// the table in another order than they were made.
uint16_t MotSuivant(TypeGenerateur &G) {
    const int32_t j = Pas(G.B0, G.B1, G.CB) % TailleTableGenerateur;
    const uint16_t r = G.T[j];
    G.T[j] = Pas(G.A0, G.A1, G.CA);
    return r;
}

void AppliquerFluxChiffrant(const void *ASource, void *ADestination, int32_t ANombre,
                            const void *ACle, int32_t ALongueurCle) {
    Appliquer(ValeursInitialesGenerateur(), ASource, ADestination, ANombre, ACle, ALongueurCle);
}

QByteArray ChiffrerOctets(const QByteArray &AOctets) {
    const int32_t l = int32_t(AOctets.size());
    // Rounds up to the multiple of 16 above l, so there is at least one padding byte: 0 and 5 give
    // 16, 16 gives 32.
    const int32_t p = (l | (TailleBloc - 1)) + 1;
    QByteArray r(TailleCle + p, Qt::Uninitialized);
    char *d = r.data();
    OctetsAleatoires(d, TailleCle);
    std::memcpy(d + TailleCle, AOctets.constData(), size_t(l));
    // Each padding byte holds the padding's length, so 5 bytes are followed by eleven bytes of
    // value 11.
    std::memset(d + TailleCle + l, p - l, size_t(p - l));
    AppliquerFluxChiffrant(d + TailleCle, d + TailleCle, p, d, TailleCle);
    return r;
}

bool EssayerDechiffrerOctets(const QByteArray &AChiffre, QByteArray &AOctets) {
    // A false result thus leaves AOctets empty. AChiffre must be another object, since it is read
    // after this.
    AOctets.clear();
    const int32_t m = int32_t(AChiffre.size()) - TailleCle;
    if (m < 1 || m % TailleBloc != 0) return false;
    QByteArray clair(m, Qt::Uninitialized);
    AppliquerFluxChiffrant(AChiffre.constData() + TailleCle, clair.data(), m, AChiffre.constData(),
                           TailleCle);
    const int32_t c = uint8_t(clair[m - 1]);
    bool ok = c != 0 && c <= TailleBloc && c <= m;
    // With m = 16 and a last byte of 11, bytes 5 to 15 must be 11 and the first five are the
    // content. A wrong key usually shows here.
    for (int32_t i = m - c; ok && i < m; ++i) ok = uint8_t(clair[i]) == c;
    // c is at least 1, so left() makes a copy and clair stays unshared, which EffacerOctets needs
    // to wipe it.
    if (ok) AOctets = clair.left(m - c);
    EffacerOctets(clair);
    return ok;
}

QByteArray DechiffrerOctets(const QByteArray &AChiffre) {
    QByteArray r;
    if (!EssayerDechiffrerOctets(AChiffre, r)) ErreurDechiffrement();
    return r;
}

QByteArray ChiffrerTexte(const QString &ATexte) {
    QByteArray utf8 = ATexte.toUtf8();
    QByteArray r = ChiffrerOctets(utf8);
    EffacerOctets(utf8);
    return r;
}

bool EssayerDechiffrerTexte(const QByteArray &AChiffre, QString &ATexte) {
    QByteArray utf8;
    const bool ok = EssayerDechiffrerOctets(AChiffre, utf8);
    ATexte = ok ? QString::fromUtf8(utf8) : QString();
    EffacerOctets(utf8);
    return ok;
}

QString DechiffrerTexte(const QByteArray &AChiffre) {
    QString r;
    if (!EssayerDechiffrerTexte(AChiffre, r)) ErreurDechiffrement();
    return r;
}

uint32_t NombreAleatoire32() {
    if (!GGraineInitialisee.exchange(true))
        GGraine = uint32_t(std::chrono::system_clock::now().time_since_epoch().count());
    uint32_t g = GGraine.load(std::memory_order_relaxed), suivante;
    // A failed exchange reloads g, so the step is worked out again from the value another thread
    // left. The product wraps modulo 2^32: 0 gives 1, then 1 gives 0x08088406.
    do suivante = g * 0x08088405u + 1;
    while (!GGraine.compare_exchange_weak(g, suivante, std::memory_order_relaxed));
    return suivante;
}

QList<int32_t> PermutationAleatoire(int32_t ANombre) {
    QList<int32_t> restants, r;
    for (int32_t i = 0; i < ANombre; ++i) restants.append(i);
    r.reserve(restants.size());
    while (!restants.isEmpty()) {
        // Scales the 32-bit number to an index below the list's size: with 5 left, 0x80000000
        // gives 2. The product needs 64 bits, since the shift keeps its high half.
        const auto i = qsizetype((uint64_t(NombreAleatoire32()) * uint64_t(restants.size())) >> 32);
        r.append(restants.takeAt(i));
    }
    return r;
}

void EffacerOctets(QByteArray &AOctets) {
    // Only a buffer of one's own is wiped: a shared one still serves its other holders.
    if (!AOctets.isEmpty() && AOctets.isDetached())
        OPENSSL_cleanse(AOctets.data(), size_t(AOctets.size()));
    AOctets.clear();
}

void EffacerTexte(QString &ATexte) {
    if (!ATexte.isEmpty() && ATexte.isDetached())
        OPENSSL_cleanse(ATexte.data(), size_t(ATexte.size()) * sizeof(QChar));
    ATexte.clear();
}

// An empty FValeurChiffree raises; an enciphered empty text is 20 bytes long.
QString TypeValeurChiffree::ValeurEnClair() const { return DechiffrerTexte(FValeurChiffree); }

// The last eight digits are the mode, low byte first: mode 1 ends in 01000000.
QString TypeValeurChiffree::ValeurHexa() const {
    uint8_t mode[4];
    for (int i = 0; i < 4; ++i) mode[i] = uint8_t(FModeComparaison >> (8 * i));
    return BinVersHexa(FValeurChiffree.constData(), int32_t(FValeurChiffree.size())) +
           BinVersHexa(mode, 4);
}

void TypeValeurChiffree::SetValeurHexa(const QString &ATexte) {
    uint8_t mode[4];
    // A text too short or of odd length is not 8 digits long either: this raises.
    if (ATexte.size() < 8 || ATexte.size() % 2) HexaVersBin(ATexte, mode, 4);
    const qsizetype l = ATexte.size() - 8;
    QByteArray octets(l / 2, Qt::Uninitialized);
    HexaVersBin(ATexte.left(l), octets.data(), int32_t(l / 2));
    HexaVersBin(ATexte.right(8), mode, 4);
    // Assigned once both parts have decoded, so a malformed text raises and leaves the object as
    // it was.
    FValeurChiffree = octets;
    FModeComparaison = uint32_t(mode[0]) | uint32_t(mode[1]) << 8 | uint32_t(mode[2]) << 16 |
                       uint32_t(mode[3]) << 24;
}

void TypeValeurChiffree::AffecterTexte(const QString &ATexte, uint32_t AMode) {
    // MemeTexteQue trims its argument in the same way, so blanks around a secret do not count.
    QString texte = SansBlancsNiControles(ATexte);
    FValeurChiffree = ChiffrerTexte(texte);
    FModeComparaison = AMode;
    EffacerTexte(texte);
}

void TypeValeurChiffree::AffecterDepuisV1(const void *AOctets, int32_t ATaille) {
    const auto *o = static_cast<const uint8_t *>(AOctets);
    // This form is the key followed by UTF-16 words, without padding: 24 bytes hold 10 characters.
    // ATaille includes the key and must be at least TailleCle.
    const int32_t n = (ATaille - TailleCle) / 2;
    QString texte(n, Qt::Uninitialized);
    AppliquerFluxChiffrant(o + TailleCle, texte.data(), n * 2, o, TailleCle);
    // The legacy words are little-endian, as QChar is on this platform.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    const qsizetype nul = texte.indexOf(QChar(0));
    if (nul >= 0) texte.truncate(nul);
    AffecterTexte(texte, 1);
    EffacerTexte(texte);
}

namespace {
// The locale's order, except that the exact mode (0) makes equal only the same characters:
// the collation ignores some (soft hyphens, zero-width spaces), which would make two
// different passwords one.
int32_t ComparerSecrets(const QString &AGauche, const QString &ADroite, uint32_t AMode) {
    const int32_t r = ComparerTexteLocale(AGauche, ADroite, AMode);
    if (r != 0 || AMode != 0 || AGauche == ADroite) return r;
    return AGauche < ADroite ? -1 : 1;
}
} // namespace

bool TypeValeurChiffree::MemeTexteQue(const QString &ATexteEnClair) const {
    QString propre = ValeurEnClair(), autre = SansBlancsNiControles(ATexteEnClair);
    const bool r = ComparerSecrets(propre, autre, FModeComparaison) == 0;
    EffacerTexte(propre);
    // With nothing to trim, autre may share the caller's buffer, which EffacerTexte then leaves
    // intact.
    EffacerTexte(autre);
    return r;
}

int32_t TypeValeurChiffree::ComparerValeurs(const TypeValeurChiffree &AGauche,
                                            const TypeValeurChiffree &ADroite, uint32_t AMode) {
    // Equal bytes mean equal texts, without deciphering. Different bytes prove nothing, as each
    // enciphering draws its own key, so the texts are then compared, under AMode rather than the
    // objects' own modes.
    if (AGauche.FValeurChiffree == ADroite.FValeurChiffree) return 0;
    QString g = AGauche.ValeurEnClair(), d = ADroite.ValeurEnClair();
    const int32_t r = ComparerSecrets(g, d, AMode);
    EffacerTexte(g);
    EffacerTexte(d);
    return r;
}
