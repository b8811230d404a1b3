#pragma once

#include "users/base/InstanciateurBaseUTI.h"

#include "core/services/Interlocuteur.h"
#include "core/services/ProxyServiceInvocable.h"
#include "core/systeme/InformationApplication.h"

#include <QString>

#include <cstdint>

class TBaseXiUTI;
class TNetBase;
class TNetBaseUTI;

// The users-base instantiator of a program that serves its own users base: once a base is
// read or created, every users-base service is made, and the base the manager opens (number
// 0) declares its change notifiers (when it has a channel) and becomes the published base. A
// working instance (another number) gets its services only.
class TInstanciateurBaseUTIServeur : public TInstanciateurBaseUTI {
    TAV_CLASSE(TInstanciateurBaseUTIServeur, TInstanciateurBaseUTI)
public:
    // AContexte: the running application, whose product the file's header carries.
    TInstanciateurBaseUTIServeur(const TPtr<IInformationApplication> &AContexte, bool AServeur);

    // The pair, with the base's interlocutor (its services' list): base 0 takes the
    // interlocutor manager's of the users base when one is registered, any other number its
    // own, so that a working instance never replaces the opened base's services.
    TPtr<TNetBase> CreerBase(uint32_t ANumero, TPtr<IInterface> &ABaseXi) override;
    void CreerServices(TNetBase *ABase) override;
    // The server opens its file exclusively; others share it for reading.
    QList<uint8_t> GetModesOuverture() override;
    IGestionnaireInvocateursBases *GetGestionnaireInvocateurs() override { return nullptr; }

    const TPtr<IInformationApplication> &Contexte() const { return FContexte; }

protected:
    // The in-memory base and its stored form, not yet read; the stored base is given its
    // file, its formatters and its serialisation context by CreerBase.
    virtual void CreerObjetsBase(uint32_t ANumero, TPtr<TBaseXiUTI> &ABase,
                                 TPtr<TNetBaseUTI> &ANetBase) = 0;
    // The interlocutor of the users base a base of that number serves through.
    virtual TPtr<IInterlocuteur> Interlocuteur(uint32_t ANumero);
    // The channel the change notifiers send the local notices to the other side through: the
    // base's interlocutor's or its proxies' context when either is one. Without a channel
    // (no other side) no notifier is declared: a notice would have nowhere to go and fail.
    virtual TPtr<IInvocateurService> CanalNotifications(TNetBase &ANetBase);

private:
    TPtr<IInformationApplication> FContexte;
};

// The single seat's: a users base with one fixed administration group and one data server,
// the default rows of a new base, and the interventions that adapt an older file.
class TInstanciateurBaseUTIVuzDodudadiv : public TInstanciateurBaseUTIServeur {
    TAV_CLASSE(TInstanciateurBaseUTIVuzDodudadiv, TInstanciateurBaseUTIServeur)
public:
    // AProduitsAcceptes: bit n accepts a file of product n beside AProduit. AOptionVuz: the
    // school staff's default rows.
    TInstanciateurBaseUTIVuzDodudadiv(const TPtr<IInformationApplication> &AContexte, bool AServeur,
                                      TypeProduitOrlek AProduit, uint16_t AProduitsAcceptes,
                                      bool AOptionVuz);

protected:
    void CreerObjetsBase(uint32_t ANumero, TPtr<TBaseXiUTI> &ABase,
                         TPtr<TNetBaseUTI> &ANetBase) override;

private:
    TypeProduitOrlek FProduit;
    uint16_t FProduitsAcceptes;
    bool FOptionVuz;
};

// The annex-data manager of the interlocutor's list, then every users-base service, each
// publishing its proxies there.
void CreerServicesBaseUtilisateurs(IInterlocuteur &AInterlocuteur, TBaseXiUTI &ABase,
                                   TNetBase &ANetBase);

// The users base's file name: the application's file with the extension ".profils".
QString NomFichierBaseUtilisateurs();
