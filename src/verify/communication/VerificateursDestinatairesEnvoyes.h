#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include <QString>

#include <cstdint>

// The person a sent letter or SMS names by its number and genre: 0 names nobody and always
// passes; otherwise the table of the genre holds a live row of that number, else the row is
// deleted.
class TVerificateurPersonneDEnvoi : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurPersonneDEnvoi, TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    // The number under test and its genre's ordinal; false when the row is missing.
    virtual bool Personne(uint32_t ANumero, uint32_t &APersonne, int32_t &AGenre) const = 0;
    virtual QString Message() const = 0;
};

#define TAV_VERIFICATEUR_PERSONNE_DENVOI(NOM)                                                      \
    class NOM : public TVerificateurPersonneDEnvoi {                                               \
        TAV_CLASSE(NOM, TVerificateurPersonneDEnvoi)                                               \
    protected:                                                                                     \
        bool Personne(uint32_t ANumero, uint32_t &APersonne, int32_t &AGenre) const override;      \
        QString Message() const override;                                                          \
    };

TAV_VERIFICATEUR_PERSONNE_DENVOI(TVerificateurDestinataireDeLettreEnvoyee)
TAV_VERIFICATEUR_PERSONNE_DENVOI(TVerificateurCibleDeLettreEnvoyee)
TAV_VERIFICATEUR_PERSONNE_DENVOI(TVerificateurDestinataireDeSMSEnvoye)
TAV_VERIFICATEUR_PERSONNE_DENVOI(TVerificateurCibleDeSMSEnvoye)

#undef TAV_VERIFICATEUR_PERSONNE_DENVOI
