/*
 * Converts versions, countries and application kinds between the program's own types and the forms
 * kept with a base. Versions are brought to four numbers. Countries and kinds are cast by ordinal
 * inside a checked range, with a fixed fallback outside it.
 */
#include "school/base/TypesInformationBase.h"

TypeInfoBaseVersion::TypeInfoBaseVersion(const TypeVersion &AVersion) {
    // Create brings the list to four numbers first, which keeps the at() calls below in range: {7,
    // 2} gives 7, 2, 0, 0.
    const TypeVersion v = TypeVersion::Create(AVersion.Numeros, 4);
    NoVersion = v.Numeros.at(0);
    NoSousVersion = v.Numeros.at(1);
    NoRelease = v.Numeros.at(2);
    NoSousRelease = v.Numeros.at(3);
}

TypeInfoBaseVersion::operator TypeVersion() const {
    return TypeVersion::Create({NoVersion, NoSousVersion, NoRelease, NoSousRelease});
}

TypeInfoBasePaysDistribution PaysDistributionVersInfoBase(TypePaysDistribution APays) {
    const auto ordinal = uint32_t(APays);
    return ordinal >= 1 && ordinal <= uint32_t(IBP_USA) ? TypeInfoBasePaysDistribution(ordinal)
                                                        : IBP_FRANCE;
}

TypeInfoBaseTypeApplication GenreApplicationVersInfoBase(TypeGenreApplicationOrlek AGenre) {
    const auto ordinal = uint32_t(AGenre);
    if (ordinal <= uint32_t(GAI_AdminServeurDonnees)) return TypeInfoBaseTypeApplication(ordinal);
    // Velmar is paired by name, not by ordinal. A kind that ends as IBTA_NonDefini comes back as
    // GAI_Indefini, so a round trip loses it.
    return AGenre == GAI_Velmar ? IBTA_Velmar : IBTA_NonDefini;
}

TypeGenreApplicationOrlek InfoBaseVersGenreApplication(TypeInfoBaseTypeApplication AType) {
    const auto ordinal = uint32_t(AType);
    if (ordinal <= uint32_t(IBTA_ClientAdministration)) return TypeGenreApplicationOrlek(ordinal);
    return AType == IBTA_Velmar ? GAI_Velmar : GAI_Indefini;
}
