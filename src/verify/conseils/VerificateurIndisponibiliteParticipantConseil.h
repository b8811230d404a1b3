#pragma once

#include "verify/conseils/VerificateurIndisponibiliteConseil.h"

// A lost session or participant deletes the unavailability.
class TVerificateurIndisponibiliteParticipantConseil_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurIndisponibiliteParticipantConseil_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The participant's kind, the places, then the duplicates.
class TVerificateurIndisponibiliteParticipantConseil
    : public TVerificateurIndisponibiliteParticipantConseil_Base {
    TAV_CLASSE(TVerificateurIndisponibiliteParticipantConseil,
               TVerificateurIndisponibiliteParticipantConseil_Base)
public:
    using TVerificateurIndisponibiliteParticipantConseil_Base::
        TVerificateurIndisponibiliteParticipantConseil_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The places check alone.
    static void VerifierPlace(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

// A kind outside the four deletes the unavailability.
class TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

class TVerificateurPlacesDeIndisponibiliteParticipantConseil
    : public TVerificateurPlacesIndisponibilite {
    TAV_CLASSE(TVerificateurPlacesDeIndisponibiliteParticipantConseil,
               TVerificateurPlacesIndisponibilite)
protected:
    TAV_PLACES_INDISPONIBILITE_SURCHARGES
};

// The owner is the participant, of its kind, in the session: a teacher and a pupil of one
// number are two owners.
class TVerificateurDoublonIndisponibiliteParticipantConseil
    : public TVerificateurDoublonIndisponibilite {
    TAV_CLASSE(TVerificateurDoublonIndisponibiliteParticipantConseil,
               TVerificateurDoublonIndisponibilite)
protected:
    TAV_DOUBLON_INDISPONIBILITE_SURCHARGES
};
