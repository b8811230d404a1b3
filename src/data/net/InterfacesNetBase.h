#pragma once

// The objects a stored base may be given, each optional, and what it asks of them while it
// opens, reads or writes its file.

#include "data/net/InterfacesFichierNet.h"

#include "core/objets/ObjetInterfacable.h"

#include <QList>
#include <QString>

#include <cstdint>

class TNetBase;
struct ISessionDeTravail;

// Told of each opening mode that failed and of the one obtained.
struct IGestionResultatVerrouillageFichier : IInterface {
    TAV_GUID("{5D0C5B3E-7E8A-4C61-9F0B-2A9E41C7D3B5}")
    // AModeSuivant is GOF_Aucun when no mode is left. Returns to let it be tried; raises to
    // stop the opening.
    virtual void TraiterEchecOuverture(TNetBase *ABase, uint8_t AModeEchoue, uint8_t AModeSuivant,
                                       IFichierNetBase *AFichier) = 0;
    // After the base stored the mode.
    virtual void TraiterModeObtenu(TNetBase *ABase, uint8_t AMode) = 0;

protected:
    ~IGestionResultatVerrouillageFichier() = default;
};

// Asked once a base is read: returns to accept it, raises to refuse it.
struct IControleurPostLecture : IInterface {
    TAV_GUID("{A4E1F2C7-3B09-4D8E-8C6A-51F7B2D9E0A3}")
    virtual void Controler(TNetBase *ABase) = 0;

protected:
    ~IControleurPostLecture() = default;
};

// Offers a newer recovery file of a base before the base is opened.
struct IGestionRecuperationBackupNetBase : IInterface {
    TAV_GUID("{C9B3D6E1-0A7F-4B52-9D84-6E2F1A3C5B70}")
    // True when ANomFichierRecuperation should be read instead of ANomFichierBase.
    virtual bool ProposerRecuperation(const QString &ANomFichierBase,
                                      QString &ANomFichierRecuperation) = 0;

protected:
    ~IGestionRecuperationBackupNetBase() = default;
};

// What the instantiator of a kind of base makes for each base it sets up, and what it does
// when a base is published or withdrawn. The unnamed operations keep their slots so that
// the order stays the one the instantiators of every kind of base override.
struct IPersonnalisationNetBase : IInterface {
    TAV_GUID("{1F8E6A2D-94C3-4B7E-A05D-3C6B8E9F2A14}")
    virtual TPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase *ABase) = 0;
    virtual TPtr<IFichierNetBase> CreerFichierNetBase(TNetBase *ABase) = 0;
    // Tried in this order when a base is opened.
    virtual QList<uint8_t> GetModesOuverture() = 0;
    virtual TPtr<ISessionDeTravail> CreerSessionDeTravail(TNetBase *ABase) = 0;
    // The version patchers of a base read from a file; nil for none.
    virtual TPtr<IInterface> CreerListePatcheurs(TNetBase *ABase) = 0;
    virtual TPtr<IInterface> ObjetSupplementaire(TNetBase *ABase) = 0;
    // Switches the base's proxy list on.
    virtual void ActiverBase(TNetBase *ABase) = 0;
    virtual void PublierProxies(TNetBase *ABase) = 0;
    virtual void RetirerBase(TNetBase *ABase) = 0;
    // Each time the base sets itself up: first the services of the previous set-up go,
    // then CreerServices makes the new ones.
    virtual void LibererServices(TNetBase *ABase) = 0;
    virtual TPtr<IListeNetFormatterClass> CreerListeFormatters() = 0;
    // The base's verifier; nil for none.
    virtual TPtr<IInterface> CreerVerificateur(TNetBase *ABase) = 0;
    virtual bool AccepterBase(TNetBase *ABase) = 0;
    virtual void CreerServices(TNetBase *ABase) = 0;

protected:
    ~IPersonnalisationNetBase() = default;
};

// Told of each state added to or removed from a base.
class IObservateurEtatNetBase {
public:
    virtual void EtatChange(TNetBase *ABase, uint32_t AEtat, bool AAjoute) = 0;

protected:
    ~IObservateurEtatNetBase() = default;
};
