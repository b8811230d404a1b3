/*
 * Ties the shared SMS table to the school's genre enumeration. Recipient and target numbers are
 * declared as references read together with the genre stored beside them, and the lookups by
 * person turn the genre into its ordinal before handing over to the shared layer. The two date
 * helpers adjust a bound from the SMS found through the date index.
 */
#include "school/communication/SMSEnvoye.h"

#include "school/tables/TableEcole.h"
#include "school/viescolaire/EnumereVersCardinal.h"

#include <cmath>

using namespace Qt::StringLiterals;

void TXiSMSEnvoye::DeclarerReferencements() {
    TXiSMSEnvoyeCP::DeclarerReferencements();
    DeclarerReferencementParGenre(InfoType<TypeGenreIndividu>(), false, {u"NumeroDestinataire"_s},
                                  u"_GenreDestinataire"_s, true);
    DeclarerReferencementParGenre(InfoType<TypeGenreIndividu>(), false, {u"NumeroCible"_s},
                                  u"_GenreCible"_s, true);
}

TCardinalDynArray TXiSMSEnvoye::SMSDeDestinataire(uint32_t ADestinataire,
                                                  TypeGenreIndividu AGenre) const {
    return TXiSMSEnvoyeCP::SMSDeDestinataire(ADestinataire, int32_t(EnumereVersCardinal(AGenre)));
}

TCardinalDynArray TXiSMSEnvoye::SMSDeCible(uint32_t ACible, TypeGenreIndividu AGenre) const {
    return TXiSMSEnvoyeCP::SMSDeCible(ACible, int32_t(EnumereVersCardinal(AGenre)));
}

TDateTime TXiSMSEnvoye::BorneDebutDates(TDateTime ADate) const {
    const uint32_t n = NumeroDeChamp(*FIndexDate, &TypeSMSEnvoyeCP::DateEnvoi, 0.0, 1);
    if (n != 0) {
        const TDateTime envoi = Get(n)->DateEnvoi;
        if (ADate > envoi) return std::trunc(envoi);
    }
    return ADate;
}

TDateTime TXiSMSEnvoye::BorneFinDates(TDateTime ADate) const {
    TDateTime resultat = ADate;
    for (const uint32_t n : NumerosDeChamp(*FIndexDate, &TypeSMSEnvoyeCP::DateEnvoi, ADate, 1)) {
        const TDateTime envoi = Get(n)->DateEnvoi;
        // With ADate 45000.75 and an SMS at that instant, trunc gives 45000 and the bound becomes
        // 45001, the next midnight; with no match ADate comes back unchanged.
        if (!(envoi < ADate)) resultat = std::trunc(envoi) + 1;
    }
    return resultat;
}
