#pragma once

#include "users/contrats/GestionNetBaseUtilisateurs.h"

#include "data/fichier/InstanciateurBaseDizudo.h"
#include "data/net/ModeAccesApplication.h"
#include "data/verification/VerificateurBase.h"

#include "core/systeme/InformationApplication.h"

#include <functional>

class TBaseViVur;

// What the single seat gives its base instantiator, each optional.
struct TypeCollaborateursInstanciateurBaseDodudadivTav {
    TPtr<IModeAccesApplication> Mode;
    // The running application's, which the version check of a file asks.
    TPtr<IInformationApplication> Information;
    // The users base whose changes each school base follows.
    TPtr<IGestionNetBaseUtilisateurs> AccesUtilisateurs;
    // Not counted: the application's, valid while it runs.
    IGestionnaireInvocateursBases *GestionnaireInvocateurs = nullptr;
    TPtr<IJournalErreursVerification> Journal;
};

// The single seat's maker of school bases: each stored base is the program's own
// (TNetBaseClientServeurVuz) over the school base AFabrique makes for its number, its parts in
// the program's layouts, with its file, formatters and serialisation context, its access
// controller as a post-read controller, its verifier and the synchronisation of its copies of
// the users base; the patch list of a reading is the school line's. The stored and school
// layers stand below the verifiers and the users base, so all are made here.
class TInstanciateurBaseDodudadivTav : public TCustomInstanciateurBaseDizudo {
    TAV_CLASSE(TInstanciateurBaseDodudadivTav, TCustomInstanciateurBaseDizudo)
public:
    // The school base of a number, made whole (its services registered); nil refuses.
    using TFabriqueBaseEcole = std::function<TPtr<TBaseViVur>(uint32_t ANumero)>;

    TInstanciateurBaseDodudadivTav(const TypeCollaborateursInstanciateurBaseDodudadivTav &A,
                                   TFabriqueBaseEcole AFabrique);

    // Nil when the maker gives no school base.
    TPtr<TNetBase> CreerBase(uint32_t ANumero, TPtr<IInterface> &ABaseXi) override;
    // Base 0 is the displayed one, the others auxiliary; nil for a base without school base.
    TPtr<IInterface> CreerVerificateur(TNetBase *ABase) override;
    IGestionnaireInvocateursBases *GetGestionnaireInvocateurs() override {
        return FCollaborateurs.GestionnaireInvocateurs;
    }

private:
    TypeCollaborateursInstanciateurBaseDodudadivTav FCollaborateurs;
    TFabriqueBaseEcole FFabrique;
};
