/*
 * Converts between a pillar's origin and its two national notations through two arrays in enum
 * order, one covering the whole enum and one the eight common-base domains alone: OCPIL_ARTS, 4,
 * is "D1-ARTS" in the first and "D1.4" in the second.
 */
#include "school/cours/OrigineCreationPilier.h"

#include <array>

namespace {
// By ordinal; OCPIL_Utilisateur and OCPIL_ANCIEN have no code.
constexpr std::array<const char16_t *, 35> Codes = {
    u"",         u"D1-LF",      u"D1-LVER",   u"D1-LMATHINFO", u"D1-ARTS", u"D2-METHOD",
    u"D3-CITOY", u"D4-NATTECH", u"D5-HUMAIN", u"INFCOM",       u"",        u"MDV",
    u"GARE",     u"GARP",       u"GAI",       u"GAP",          u"CMCE",    u"PEC",
    u"ASSP",     u"ELEEC",      u"ACCU",      u"MENUISIERA",   u"CHAU",    u"COND",
    u"CUIS",     u"ESTH",       u"LOGI",      u"MEIN",         u"REPA",    u"REST",
    u"SEN",      u"ETUD",       u"TMSE",      u"TRAN",         u"USIN"};
// OCPIL_LF to OCPIL_HUMAIN.
constexpr std::array<const char16_t *, 8> CodesDomaine = {u"D1.1", u"D1.2", u"D1.3", u"D1.4",
                                                          u"D2",   u"D3",   u"D4",   u"D5"};
} // namespace

QString CodeDeOrigineCreationPilier(TypeOrigineCreationPilier AOrigine) {
    // The enum's underlying type is unsigned, so the upper bound is the only check needed before
    // indexing.
    return AOrigine < Codes.size() ? QString::fromUtf16(Codes[AOrigine]) : QString();
}

QString CodeDomaineDeOrigineCreationPilier(TypeOrigineCreationPilier AOrigine) {
    // CodesDomaine starts at OCPIL_LF, hence the shift: OCPIL_CITOY, 6, reads entry 5, "D3".
    return AOrigine >= OCPIL_LF && AOrigine <= OCPIL_HUMAIN
               ? QString::fromUtf16(CodesDomaine[AOrigine - OCPIL_LF])
               : QString();
}

TypeOrigineCreationPilier OrigineCreationPilierDeCode(const QString &ATexte) {
    // Skips ordinal 0, so OCPIL_Utilisateur is never a match and can only mean that nothing was
    // found.
    for (size_t o = OCPIL_LF; o < Codes.size(); ++o)
        if (ATexte == QStringView(Codes[o])) return TypeOrigineCreationPilier(o);
    return OCPIL_Utilisateur;
}

TypeOrigineCreationPilier OrigineCreationPilierDeCodeDomaine(const QString &ATexte) {
    // Adds the shift back: "D4" is entry 6 and gives 7, OCPIL_NATTECH.
    for (size_t i = 0; i < CodesDomaine.size(); ++i)
        if (ATexte == QStringView(CodesDomaine[i])) return TypeOrigineCreationPilier(OCPIL_LF + i);
    return OCPIL_Utilisateur;
}
