#pragma once

#include "verify/base/VerificateurBaseCP.h"

class TBaseViVur;

// The verifier of a school base: the common verifiers, the school's table verifiers as
// ListeVerificateurs.h lists them, the school's checks on four common verifiers and the two
// frequency checks. The runs visit the tables in the base's order, whatever the order of
// registration.
class TVerificateurBaseVuz : public TVerificateurBaseCP {
    TAV_CLASSE(TVerificateurBaseVuz, TVerificateurBaseCP)
public:
    TVerificateurBaseVuz(TBaseViVur &ABase, uint8_t AFlags, bool AVerifierFinLecture,
                         const TPtr<IJournalErreursVerification> &AJournal);

    void AjouterVerificateursTables() override;
    void AjouterVerificateursGlobaux() override;

    TBaseViVur &BaseVuz() const { return FBaseVuz; }

private:
    TBaseViVur &FBaseVuz;
};

// Idle-run flags of a displayed base, and of an auxiliary one (which lets the global checks
// run).
constexpr uint8_t KFlagsVeilleBaseAffichee = 0;
constexpr uint8_t KFlagsVeilleBaseAuxiliaire = 4;

// The verifier of a school base as its instantiator makes it: idle flags 0 for the displayed
// base, 4 for an auxiliary one; the end-of-reading run when the switch
// verificationpostlecture is on; the displayed base's verifier active when the switch
// affichageTrace is on and the base is of the ordinary kind (AGenreConstruction 0), an
// auxiliary base's never.
TPtr<TVerificateurBaseVuz>
CreerVerificateurBaseVuz(TBaseViVur &ABase, bool AAuxiliaire,
                         const TPtr<IJournalErreursVerification> &AJournal,
                         uint8_t AGenreConstruction = 0);
