/*
 * Reads and writes a bag of named, typed properties as binary records on a stream. The static
 * entry points build a short-lived object around the stream; Lire and Ecrire then start at depth
 * 0, and LireSac and EcrireSac call themselves for each nested bag. The two sides mirror each
 * other field by field, so a change to one layout needs the same change in the other. A broken
 * structure raises an exception, while a value the reader cannot interpret is stepped over by
 * means of its length. The stream's position is what carries progress from one call to the next.
 */
#include "calc/grille/SauvegardeurTLV.h"

#include "core/proprietes/Proprietes.h"
#include "core/serialisation/Flux.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QtEndian>

#include <array>
#include <cstring>

TAV_RESSOURCE(SauvegardeurTLV, RS_NomVideEcriture,
              "EcrireTLV : écriture d'une propriété de nom vide")
TAV_RESSOURCE(SauvegardeurTLV, RS_TagInconnuEcriture, "Tag de type %d inconnu dans EcrireTLV")
TAV_RESSOURCE(SauvegardeurTLV, RS_Entete, "Header \"%s\" non respecté, trouvé $%s")
TAV_RESSOURCE(SauvegardeurTLV, RS_NombreNegatif, "Corruption : header indique %d propriétés")
TAV_RESSOURCE(SauvegardeurTLV, RS_NomVide, "Corruption : nom de propriété vide")
TAV_RESSOURCE(SauvegardeurTLV, RS_TailleNegative, "Corruption : taille de propriété vide")
TAV_RESSOURCE(SauvegardeurTLV, RS_TailleHorsFlux,
              "Corruption : taille %d au-delà de la fin du flux")
TAV_RESSOURCE(SauvegardeurTLV, RS_TropImbrique,
              "Corruption : propriétés imbriquées sur plus de %d niveaux")

namespace {

constexpr std::array<char, 6> Entete{'T', 'L', 'V', 't', 'l', 'v'};
// Each nested bag is read by one more call: a file of hostile depth would exhaust the stack.
constexpr int32_t ProfondeurMaximale = 256;

[[noreturn]] void Lever(const QString &AMessage) { throw EExceptionSauvegardeurTLV(AMessage); }

// The outermost bag has depth 0 and depth 256 still passes, so 256 levels fit below it; depth 257
// raises. Reading and writing both call this first, which keeps their limits equal.
void VerifierProfondeur(int32_t AProfondeur) {
    if (AProfondeur > ProfondeurMaximale)
        Lever(Format(ChargerChaineRessourceTraduite(SauvegardeurTLV_RS_TropImbrique),
                     ProfondeurMaximale));
}

// The size of a fixed-size kind, 0 for the others.
int32_t TailleFixe(uint8_t ATag) {
    // A 0 makes LireSac accept any length. A fixed-size kind left out of this switch would
    // therefore reach its decoder with a buffer that may be shorter than the bytes it reads.
    switch (TypeValeurProp(ATag)) {
    case TypeValeurProp::tvInteger:
    case TypeValeurProp::tvCardinal: return 4;
    case TypeValeurProp::tvInt64:
    case TypeValeurProp::tvDouble:
    case TypeValeurProp::tvDateTime: return 8;
    case TypeValeurProp::tvBoolean: return 1;
    case TypeValeurProp::tvSet: return 32;
    default: return 0;
    }
}

} // namespace

int32_t TSauvegardeurTLV::LireTLV(TProprietes &AProprietes, TStream &AStream) {
    TSauvegardeurTLV s(AStream);
    return s.Lire(AProprietes);
}

void TSauvegardeurTLV::EcrireTLV(const TProprietes &AProprietes, TStream &AStream) {
    TSauvegardeurTLV s(AStream);
    s.Ecrire(AProprietes);
}

void TSauvegardeurTLV::Rewind() { FStream.SetPosition(0); }

int32_t TSauvegardeurTLV::Lire(TProprietes &AProprietes) { return LireSac(AProprietes, 0); }

void TSauvegardeurTLV::Ecrire(const TProprietes &AProprietes) { EcrireSac(AProprietes, 0); }

int32_t TSauvegardeurTLV::LireInt32() {
    int32_t v = 0;
    FStream.ReadBuffer(&v, 4);
    return qFromLittleEndian(v);
}

void TSauvegardeurTLV::EcrireInt32(int32_t AValeur) {
    const int32_t v = qToLittleEndian(AValeur);
    FStream.WriteBuffer(&v, 4);
}

// Only the upper bound is tested here: a negative size passes, so callers must reject it
// beforehand.
void TSauvegardeurTLV::VerifierTaille(int32_t ATaille) {
    if (ATaille > FStream.Restant())
        Lever(Format(ChargerChaineRessourceTraduite(SauvegardeurTLV_RS_TailleHorsFlux), ATaille));
}

// Returns the count of unknown tags for this bag and those nested in it. The bag is emptied before
// the header is read, so a wrong header leaves it empty rather than with its former content.
int32_t TSauvegardeurTLV::LireSac(TProprietes &AProprietes, int32_t AProfondeur) {
    VerifierProfondeur(AProfondeur);
    AProprietes.Vider();
    std::array<char, 6> entete{};
    FStream.ReadBuffer(entete.data(), 6);
    // The message shows the bytes found in hexadecimal because a foreign stream may hold
    // unprintable ones.
    if (entete != Entete)
        Lever(Format(ChargerChaineRessourceTraduite(SauvegardeurTLV_RS_Entete),
                     QString::fromLatin1(Entete.data(), 6),
                     QString::fromLatin1(QByteArray(entete.data(), 6).toHex().toUpper())));
    const int32_t nombre = LireInt32();
    if (nombre < 0)
        Lever(Format(ChargerChaineRessourceTraduite(SauvegardeurTLV_RS_NombreNegatif), nombre));

    int32_t ignorees = 0;
    // The count only bounds the loop: storage grows with what is actually read.
    for (int32_t i = 0; i < nombre; ++i) {
        const int32_t tailleNom = LireInt32();
        // This test must come before the allocation, since VerifierTaille lets a negative length
        // through.
        if (tailleNom < 1) Lever(ChargerChaineRessourceTraduite(SauvegardeurTLV_RS_NomVide));
        VerifierTaille(tailleNom);
        QByteArray nom(tailleNom, Qt::Uninitialized);
        FStream.ReadBuffer(nom.data(), tailleNom);
        uint8_t tag = 0;
        FStream.ReadBuffer(&tag, 1);
        const QString nomLu = QString::fromUtf8(nom);

        // A nested bag has no length field, so it must be handled before the length is read;
        // otherwise the first four bytes of its header would be taken for a size.
        if (tag == uint8_t(TypeValeurProp::tvProprietes)) {
            TProprietes imbriquees;
            ignorees += LireSac(imbriquees, AProfondeur + 1);
            // The nested bag is stored only once it is complete. If reading it raises, its partial
            // content is lost with the local variable, while the properties already set in the
            // outer bag remain.
            AProprietes.SetValeur(nomLu, TValeurProp::Create(std::move(imbriquees)));
            continue;
        }
        const int32_t taille = LireInt32();
        if (taille < 0) Lever(ChargerChaineRessourceTraduite(SauvegardeurTLV_RS_TailleNegative));
        VerifierTaille(taille);
        // The length lets the reader step over a kind it does not know and go on with the next
        // name. A kind added after tvDateTime must move this bound, or its values would be skipped
        // as unknown.
        if (tag > uint8_t(TypeValeurProp::tvDateTime)) {
            FStream.Seek(taille, TSeekOrigin::soCurrent);
            ++ignorees;
            continue;
        }
        const int32_t fixe = TailleFixe(tag);
        // The decoders below read a fixed number of bytes whatever the length says: a tvInteger
        // announced with 2 bytes would be read 4 bytes wide, past the end of its buffer. The
        // announced length is what gets skipped, which keeps the stream aligned on the next
        // record.
        if (fixe != 0 && taille != fixe) {
            FStream.Seek(taille, TSeekOrigin::soCurrent);
            continue;
        }
        QByteArray octets(taille, Qt::Uninitialized);
        FStream.ReadBuffer(octets.data(), taille);
        const char *d = octets.constData();
        TValeurProp valeur;
        switch (TypeValeurProp(tag)) {
        case TypeValeurProp::tvInteger:
            valeur = TValeurProp::Create(qFromLittleEndian<int32_t>(d));
            break;
        case TypeValeurProp::tvCardinal:
            valeur = TValeurProp::Create(qFromLittleEndian<uint32_t>(d));
            break;
        case TypeValeurProp::tvInt64:
            valeur = TValeurProp::Create(qFromLittleEndian<int64_t>(d));
            break;
        case TypeValeurProp::tvDouble:
        case TypeValeurProp::tvDateTime: {
            // The byte order is settled on the 64-bit pattern, then copied into the double, so no
            // floating-point conversion can alter the value.
            const uint64_t bits = qFromLittleEndian<uint64_t>(d);
            double x = 0;
            std::memcpy(&x, &bits, 8);
            valeur = TypeValeurProp(tag) == TypeValeurProp::tvDouble
                         ? TValeurProp::Create(x)
                         : TValeurProp::CreateDateTime(x);
            break;
        }
        case TypeValeurProp::tvString:
            valeur = TValeurProp::Create(QString::fromUtf8(octets));
            break;
        // The first byte exists because the fixed-size test has already required a length of 1.
        // Any non-zero byte reads as true.
        case TypeValeurProp::tvBoolean: valeur = TValeurProp::Create(octets[0] != 0); break;
        case TypeValeurProp::tvSet: {
            TEnsembleOctets e;
            std::memcpy(e.Octets.data(), d, 32);
            valeur = TValeurProp::CreateSet(e);
            break;
        }
        // Blobs land here, with any tag up to tvDateTime that has no case of its own: the bytes
        // are kept uninterpreted.
        default: valeur = TValeurProp::CreateBlob(d, taille); break;
        }
        AProprietes.SetValeur(nomLu, std::move(valeur));
    }
    return ignorees;
}

// Records go to the stream as they are produced, so an exception midway leaves the part already
// written in place.
void TSauvegardeurTLV::EcrireSac(const TProprietes &AProprietes, int32_t AProfondeur) {
    VerifierProfondeur(AProfondeur);
    FStream.WriteBuffer(Entete.data(), 6);
    // The count precedes the records, so the loop must write exactly one for each property. This
    // is why an empty name raises instead of being passed over.
    EcrireInt32(AProprietes.NbProprietes());
    for (int32_t i = 0; i < AProprietes.NbProprietes(); ++i) {
        QString nom;
        const TValeurProp &valeur = AProprietes.GetPropNumero(i, nom);
        const QByteArray nomUtf8 = nom.toUtf8();
        if (nomUtf8.isEmpty())
            Lever(ChargerChaineRessourceTraduite(SauvegardeurTLV_RS_NomVideEcriture));
        EcrireInt32(int32_t(nomUtf8.size()));
        FStream.WriteBuffer(nomUtf8.constData(), nomUtf8.size());
        const uint8_t tag = uint8_t(valeur.Type());
        FStream.WriteBuffer(&tag, 1);
        auto ecrireOctets = [&](const void *AOctets, int32_t ATaille) {
            EcrireInt32(ATaille);
            FStream.WriteBuffer(AOctets, ATaille);
        };
        switch (valeur.Type()) {
        case TypeValeurProp::tvInteger: {
            const int32_t v = qToLittleEndian(valeur.Entier());
            ecrireOctets(&v, 4);
            break;
        }
        case TypeValeurProp::tvCardinal: {
            const uint32_t v = qToLittleEndian(valeur.Cardinal());
            ecrireOctets(&v, 4);
            break;
        }
        case TypeValeurProp::tvInt64: {
            const int64_t v = qToLittleEndian(valeur.Int64());
            ecrireOctets(&v, 8);
            break;
        }
        case TypeValeurProp::tvDouble:
        case TypeValeurProp::tvDateTime: {
            const double x =
                valeur.Type() == TypeValeurProp::tvDouble ? valeur.Flottant() : valeur.DateHeure();
            uint64_t bits = 0;
            std::memcpy(&bits, &x, 8);
            bits = qToLittleEndian(bits);
            ecrireOctets(&bits, 8);
            break;
        }
        case TypeValeurProp::tvString: {
            // The length counts UTF-8 bytes, not characters: "é" is written with length 2.
            const QByteArray texte = valeur.Chaine().toUtf8();
            ecrireOctets(texte.constData(), int32_t(texte.size()));
            break;
        }
        case TypeValeurProp::tvBoolean: {
            const uint8_t b = valeur.Booleen() ? 1 : 0;
            ecrireOctets(&b, 1);
            break;
        }
        // No length is written here, which matches the branch LireSac takes before reading one.
        case TypeValeurProp::tvProprietes: EcrireSac(valeur.Proprietes(), AProfondeur + 1); break;
        case TypeValeurProp::tvSet: ecrireOctets(valeur.Ensemble().Octets.data(), 32); break;
        case TypeValeurProp::tvBlob:
            ecrireOctets(valeur.Blob().constData(), int32_t(valeur.Blob().size()));
            break;
        // The name and tag are already written at this point; going on without a length and value
        // would shift every field the reader takes next.
        default:
            Lever(Format(ChargerChaineRessourceTraduite(SauvegardeurTLV_RS_TagInconnuEcriture),
                         int32_t(tag)));
        }
    }
}
