#pragma once

#include "school/communication/SMSEnvoyeCP.h"
#include "school/viescolaire/GenreIndividu.h"

#include <cstdint>

// The school's sent SMS: the shared table with its recipient and target referenced by
// genre, read through the school enumeration.
class TXiSMSEnvoye : public TXiSMSEnvoyeCP {
    TAV_CLASSE_XI(TXiSMSEnvoye, TXiSMSEnvoyeCP)
public:
    using TXiSMSEnvoyeCP::TXiSMSEnvoyeCP;
    void DeclarerReferencements() override;

    using TXiSMSEnvoyeCP::SMSDeCible;
    using TXiSMSEnvoyeCP::SMSDeDestinataire;
    // Raise "Valeur hors limites" for a value outside the enumeration.
    TCardinalDynArray SMSDeDestinataire(uint32_t ADestinataire, TypeGenreIndividu AGenre) const;
    TCardinalDynArray SMSDeCible(uint32_t ACible, TypeGenreIndividu AGenre) const;
    // The low byte of the stored ordinal.
    static TypeGenreIndividu GenreDestinataireDeSMS(const TypeSMSEnvoyeCP &ARecord) {
        return TypeGenreIndividu(uint8_t(ARecord.GenreDestinataire_));
    }
    static TypeGenreIndividu GenreCibleDeSMS(const TypeSMSEnvoyeCP &ARecord) {
        return TypeGenreIndividu(uint8_t(ARecord.GenreCible_));
    }

    // The bounds of the sent-SMS window's date choice. The first answers the day of an SMS
    // sent at the zero date when D is later, the second the day after D when an SMS was sent
    // exactly at D (the date index's equality); both answer D otherwise.
    TDateTime BorneDebutDates(TDateTime ADate) const;
    TDateTime BorneFinDates(TDateTime ADate) const;
};
