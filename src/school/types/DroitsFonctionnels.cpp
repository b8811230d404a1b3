/*
 * Builds, restricts and stores the two sets of rights and their week counts. A record starts as a
 * default value or as a stored image, then passes through restrictions that change it in place.
 * Both storing and loading a record end up in RestreindreDroitsSelonGenre, so the mask of the kind
 * holds on either side of the 80-byte image. The sets are compile-time constants: a malformed
 * number or range in their text stops the build. Order matters, because a right outside the mask
 * lasts only until the next restriction by kind.
 */
#include "school/types/DroitsFonctionnels.h"

#include <algorithm>
#include <cstring>

namespace {

struct TMasques {
    TypeEnsembleDroits Droits1, Droits2;
};

// What the restriction by kind keeps of 0 to 173 and 0 to 234.
constexpr TMasques MasqueAdmin{
    EnsembleDroits("1-107, 110-150, 152-173"),
    EnsembleDroits("1-118, 120-129, 131-133, 135-140, 142-159, 162-174, 176-234")};
constexpr TMasques MasqueConsult{
    EnsembleDroits("1, 2, 6-28, 47-52, 59-61, 68-71, 78-81, 97, 116-119, 124, 128, 129, 134, "
                   "135, 139, 143, 152, 154-159, 161, 163-173"),
    EnsembleDroits("1-7, 31, 46-48, 62-67, 80, 89-116, 132, 133, 135-139, 142-144, 146, "
                   "157-159, 162-164, 166, 177, 178, 181-184, 190-201, 204-206, 208, 214-223, "
                   "226, 227, 232, 234")};
constexpr TMasques MasqueModif{
    EnsembleDroits("1, 2, 6-52, 59-71, 78-98, 100-106, 110-139, 143-145, 148, 150, 152-173"),
    EnsembleDroits("1-67, 69-118, 120-127, 131, 133, 134, 136-140, 142-144, 146-159, 162-170, "
                   "174, 176-234")};
// Granted by every restriction by kind and held by every default.
constexpr TMasques Forces{EnsembleDroits("174-255"), EnsembleDroits("235-255")};

// Equals MasqueAdmin with Forces added, so restricting this default by its own kind changes
// nothing.
constexpr TMasques DefautAdmin{
    EnsembleDroits("1-107, 110-150, 152-255"),
    EnsembleDroits("1-118, 120-129, 131-133, 135-140, 142-159, 162-174, 176-255")};
// Lies within MasqueConsult plus Forces, but is narrower: right 94 of the second set is allowed by
// the mask and not held by default. A right added here must also be in the mask, or the first
// restriction removes it.
constexpr TMasques DefautConsult{
    EnsembleDroits("1, 2, 6-28, 47-52, 59-61, 68-71, 78-81, 97, 116-119, 124, 128, 129, 134, "
                   "135, 139, 143, 152, 154-159, 161, 163-255"),
    EnsembleDroits("1-7, 31, 46-48, 62-67, 80, 89-93, 95-116, 133, 136, 137, 139, 142-144, "
                   "146, 157-159, 162-164, 166, 177, 178, 182-184, 194-201, 204-206, 208, "
                   "214-223, 226, 227, 232, 234-255")};
constexpr TMasques DefautModif{
    EnsembleDroits("1, 2, 6-52, 59-71, 78-98, 102-106, 110, 112, 113, 115-139, 143-145, 148, "
                   "150, 152-255"),
    EnsembleDroits("1-67, 80-116, 125, 126, 131, 133, 136-139, 142-144, 146-159, 162-170, "
                   "174, 176-214, 216-233, 235-255")};

// The set comes in by value, so the constant it is derived from keeps its own rights.
constexpr TypeEnsembleDroits Sans(TypeEnsembleDroits AEnsemble,
                                  const TypeEnsembleDroits &ARetires) {
    return AEnsemble -= ARetires;
}

constexpr TypeEnsembleDroits S1 = EnsembleDroits(
    "1, 2, 6, 8, 9, 11, 12, 14, 15, 17, 20, 24, 25, 27, 28, 33, 43, 44, 47-52, 59, 68-71, "
    "78-81, 97, 116, 118, 124, 128, 134, 139, 154-160, 163, 166, 168, 170-172, 174-255");
constexpr TypeEnsembleDroits S2 = Sans(S1, EnsembleDroits("33, 43"));
constexpr TypeEnsembleDroits S3 = Sans(S2, EnsembleDroits("160"));
constexpr TypeEnsembleDroits T1 = EnsembleDroits(
    "1-7, 31, 65-67, 89, 91, 93, 94, 97, 99, 110, 116, 126, 133, 134, 136, 137, 139, 142-144, "
    "146, 162, 164, 166, 177, 178, 181-184, 190-193, 202-205, 208, 214, 215, 217, 218, 222, "
    "223, 227, 232, 235-255");
constexpr TypeEnsembleDroits T0 = Sans(T1, EnsembleDroits("202"));
// Written out because it is not a subset of T1: it lacks 94 and 126 but has 216 and 221.
constexpr TypeEnsembleDroits T3 = EnsembleDroits(
    "1-7, 31, 65-67, 89, 91, 93, 97, 99, 110, 116, 133, 134, 136, 137, 139, 142-144, 146, 162, "
    "164, 166, 177, 178, 181-184, 190-193, 202-205, 208, 214-218, 221-223, 227, 232, 235-255");

// Any byte other than GA_Admin and GA_Consult, even one outside the enumeration, gets the GA_Modif
// mask. The reference is to a constant, so it stays valid.
const TMasques &MasqueDe(TypeGenreAutorisation AGenre) {
    switch (AGenre) {
    case GA_Admin: return MasqueAdmin;
    case GA_Consult: return MasqueConsult;
    default: return MasqueModif;
    }
}

// The counts go in twice, as the current ones and as the defaults; later restrictions change only
// the current pair.
TypeDroitsFonctionnels Valeur(const TypeEnsembleDroits &ADroits1,
                              const TypeEnsembleDroits &ADroits2, uint32_t ANbAvant,
                              uint32_t ANbApres) {
    return {ADroits1, ADroits2, ANbAvant, ANbApres, ANbAvant, ANbApres};
}

// The 80-byte image: the two sets, then the four counts in little-endian order.
void EcrireCompte(char *ADestination, uint32_t AValeur) {
    // Shifting makes the byte order independent of the machine: 258 is written as 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) ADestination[i] = char(uint8_t(AValeur >> (8 * i)));
}
uint32_t LireCompte(const uint8_t *ASource) {
    uint32_t r = 0;
    for (int i = 0; i < 4; ++i) r |= uint32_t(ASource[i]) << (8 * i);
    return r;
}

} // namespace

// Clears even the top rights that Forces grants; they come back at the next restriction by kind.
void ViderDroits(TypeDroitsFonctionnels &ADroits) { ADroits = TypeDroitsFonctionnels(); }

TypeDroitsFonctionnels DroitsParDefautSelonGenre(TypeGenreAutorisation AGenre) {
    switch (AGenre) {
    case GA_Admin: return Valeur(DefautAdmin.Droits1, DefautAdmin.Droits2, 62, 62);
    case GA_Consult: return Valeur(DefautConsult.Droits1, DefautConsult.Droits2, 0, 1);
    default: return Valeur(DefautModif.Droits1, DefautModif.Droits2, 62, 62);
    }
}

TypeDroitsFonctionnels DroitsParDefautCombines(uint8_t AGenre1, uint8_t AGenre2) {
    const bool premier2 = AGenre1 == 2, second1 = AGenre2 == 1;
    // Kinds (2, 1) give S1 and T1; (0, 1) give S1 and T3; (2, 0) give S2, which is S1 without 33
    // and 43, and T0, which is T1 without 202; (0, 0) give S3, which also loses 160, and T0.
    const TypeEnsembleDroits &droits1 = second1 ? S1 : (premier2 ? S2 : S3);
    const TypeEnsembleDroits &droits2 = second1 ? (premier2 ? T1 : T3) : T0;
    return Valeur(droits1, droits2, 62, 1);
}

void RestreindreDroitsSelonGenre(TypeDroitsFonctionnels &ADroits, TypeGenreAutorisation AGenre) {
    // The masks stop at 173 and 234, so the intersection clears everything above; Forces must be
    // added after it, or those rights would be lost.
    const TMasques &masque = MasqueDe(AGenre);
    (ADroits.Droits1 &= masque.Droits1) |= Forces.Droits1;
    (ADroits.Droits2 &= masque.Droits2) |= Forces.Droits2;
}

void DroitsEnOctets(TypeDroitsFonctionnels &ADroits, TypeGenreAutorisation AGenre,
                    QByteArray &AOctets) {
    // The caller's record loses the rights outside the mask too, so the value in memory and its
    // image agree.
    RestreindreDroitsSelonGenre(ADroits, AGenre);
    AOctets.resize(TailleDroitsFonctionnels);
    char *d = AOctets.data();
    std::memcpy(d, ADroits.Droits1.Octets.data(), TailleEnsembleDroits);
    std::memcpy(d + 32, ADroits.Droits2.Octets.data(), TailleEnsembleDroits);
    EcrireCompte(d + 64, ADroits.NbAvant);
    EcrireCompte(d + 68, ADroits.NbApres);
    EcrireCompte(d + 72, ADroits.NbAvantDefaut);
    EcrireCompte(d + 76, ADroits.NbApresDefaut);
}

void OctetsEnDroits(TypeDroitsFonctionnels &ADroits, TypeGenreAutorisation AGenre,
                    const QByteArray &AOctets) {
    // The zeroed image covers short input: with 70 bytes, both sets and NbAvant are complete,
    // NbApres gets its two low bytes and the default counts are 0. Bytes after the 80th are
    // ignored.
    uint8_t image[TailleDroitsFonctionnels] = {};
    std::memcpy(image, AOctets.constData(),
                size_t(std::min<qsizetype>(AOctets.size(), TailleDroitsFonctionnels)));
    std::memcpy(ADroits.Droits1.Octets.data(), image, TailleEnsembleDroits);
    std::memcpy(ADroits.Droits2.Octets.data(), image + 32, TailleEnsembleDroits);
    ADroits.NbAvant = LireCompte(image + 64);
    ADroits.NbApres = LireCompte(image + 68);
    ADroits.NbAvantDefaut = LireCompte(image + 72);
    ADroits.NbApresDefaut = LireCompte(image + 76);
    // Runs last, on the loaded bits, so rights stored under a wider kind do not survive. An empty
    // array still yields the rights of Forces.
    RestreindreDroitsSelonGenre(ADroits, AGenre);
}

void EnsembleDroitsEnOctets(const TypeEnsembleDroits &AEnsemble, QByteArray &AOctets) {
    // The explicit length is needed because a set may contain zero bytes, which would end a C
    // string early. No mask is applied to a lone set.
    AOctets =
        QByteArray(reinterpret_cast<const char *>(AEnsemble.Octets.data()), TailleEnsembleDroits);
}

void OctetsEnEnsembleDroits(TypeEnsembleDroits &AEnsemble, const QByteArray &AOctets) {
    // Cleared first, so that a short array does not leave old rights in the bytes it fails to
    // cover.
    AEnsemble = TypeEnsembleDroits();
    std::memcpy(AEnsemble.Octets.data(), AOctets.constData(),
                size_t(std::min<qsizetype>(AOctets.size(), TailleEnsembleDroits)));
}

// None of these rights is in any kind's mask, so call this after the last restriction by kind;
// DroitsEnOctets and OctetsEnDroits would take them away again.
void AjouterDroitsSupplementaires(TypeDroitsFonctionnels &ADroits) {
    ADroits.Droits1 |= EnsembleDroits("108, 109");
    ADroits.Droits2 |= EnsembleDroits("119, 130, 141, 160, 161");
}

// All three masks allow 146, but a mask never grants it back, so the removal survives later
// restrictions.
void RetirerDroitsOptionnels(TypeDroitsFonctionnels &ADroits) { ADroits.Droits2.Exclure(146); }

void RestreindreDroitsConsultation(TypeDroitsFonctionnels &ADroits,
                                   const TypeDroitsModeConsultation &AConsultation,
                                   bool ARetraitSupplementaire) {
    TypeEnsembleDroits &d1 = ADroits.Droits1, &d2 = ADroits.Droits2;
    const auto sans = [&](int ADrapeau) { return !AConsultation.Drapeau(ADrapeau); };
    if (sans(1)) d2 -= EnsembleDroits("46-48");
    if (sans(2)) d2 -= EnsembleDroits("31");
    if (sans(9)) d2 -= EnsembleDroits("1-7, 234");
    if (sans(10)) d2 -= EnsembleDroits("142-144, 181, 190-193");
    if (sans(13)) d2 -= EnsembleDroits("63, 64, 158, 159, 194-201");
    // Flags 7, 8 and 14 matter only when flag 6 is set; without it, the other branch already
    // removes all they could take.
    if (!sans(6)) {
        if (sans(7)) d1 -= EnsembleDroits("117-119");
        if (sans(8)) d2 -= EnsembleDroits("90-92, 95, 99, 106, 114");
        if (sans(14)) d2 -= EnsembleDroits("101-104");
        // Both counts must be limited. A mode of 2 and 1 replaces right 94 by those counts; with
        // 62 and 1, the right and the counts stay. A record already without 94 keeps its own
        // counts, so the mode cannot widen them.
        if (d2.Contient(94) && AConsultation.NbAvant != 62 && AConsultation.NbApres != 62) {
            d2.Exclure(94);
            ADroits.NbAvant = AConsultation.NbAvant;
            ADroits.NbApres = AConsultation.NbApres;
        }
    } else {
        d2 -= EnsembleDroits("82-116, 166, 167, 170, 177-179, 182-187, 208-213, 218-226, 229, 230");
        d1 -= EnsembleDroits("116-127");
        // Without flag 6 only the current week or cycle remains.
        ADroits.NbAvant = 0;
        ADroits.NbApres = 0;
    }
    if (sans(4)) d1 -= EnsembleDroits("22, 52");
    if (sans(5)) d1 -= EnsembleDroits("19-21");
    // Right 19 is also in the group of flag 5, so it needs both flags.
    if (sans(11)) d1 -= EnsembleDroits("16, 19, 135");
    if (sans(12)) d1 -= EnsembleDroits("61, 129, 152");
    if (ARetraitSupplementaire) d2 -= EnsembleDroits("134, 137");
}

void RestreindreDroitsModeExclusif(TypeDroitsFonctionnels &ADroits) {
    ADroits.Droits2 -= EnsembleDroits("174, 216, 227");
}

void RestreindreDroitsConsultationTemporaire(TypeDroitsFonctionnels &ADroits, bool AAvecDroit176) {
    ADroits.Droits2 -= EnsembleDroits("215-217, 227");
    // The GA_Consult mask lacks 176, so a later restriction by that kind removes it; the other two
    // masks keep it.
    if (AAvecDroit176) ADroits.Droits2.Inclure(176);
}
