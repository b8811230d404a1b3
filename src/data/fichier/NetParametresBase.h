#pragma once

#include "data/parametres/PersistanceParametresBase.h"

#include "core/objets/ObjetInterfacable.h"

#include <QString>

#include <cstdint>
#include <span>

class TDictionnaireConvertisseurs;
class TNetBase;
class TParametresBase;

// The stored frame of one parameter block in the "PARAM" section: its tag as a text, then the
// block's values. It is the block's persistence partner: the block reports each change
// through it, and the block's own streams (TParametresBase::EcrireChamps without fields of its
// own) reach its Ecrire and Lire.
class TNetParametresBase : public TObjetInterfacable,
                           public IPersistanceParametresBase,
                           public IEnAttendantPassageDeTousLesParametresSousCrc {
    TAV_INTERFACES(TNetParametresBase, TObjetInterfacable, IPersistanceParametresBase,
                   IEnAttendantPassageDeTousLesParametresSousCrc)
    TAV_CLASSE(TNetParametresBase, TObjetInterfacable)
public:
    // Unless the base is a copy of another store (its state 0), the block is given this frame
    // as its partner and the base as its store.
    TNetParametresBase(const QString &ATag, TNetBase *ABase, TParametresBase *ABloc);
    void Destroy() override;

    const QString &Tag() const { return FTag; }
    TNetBase *Base() const { return FBase; }
    TParametresBase *Bloc() const { return FBloc; }
    TDictionnaireConvertisseurs *Convertisseurs() const { return FConvertisseurs; }

    // The tag, checked ("Nom de paramètres de base incorrect (décalage ?)", case ignored),
    // then the values.
    virtual void Lire(IFormatter *AFormateur);
    virtual void Ecrire(IFormatter *AFormateur);

    void NotifierModificationParametre(uint32_t ANumeroSetter,
                                       std::span<const TPtr<TCustomParametre>> AParametres,
                                       int32_t AIndiceMax, bool AFlag) override;
    // True without a base, or while the base records nothing (loading, journal off).
    bool NotificationsSuspendues() override;
    QString NomFichierBase() override;
    void LireParametresBase(IFormatter *AFormateur) override;
    void EcrireParametresBase(IFormatter *AFormateur) override;

protected:
    // The block's values: its stored fields (TFSPersistanceParametresBase) unless a layout of
    // its own reads and writes them through the getters and setters.
    virtual void LireValeurs(IFormatter *AFormateur);
    virtual void EcrireValeurs(IFormatter *AFormateur);

private:
    QString FTag;
    TNetBase *FBase;
    TParametresBase *FBloc;
    TDictionnaireConvertisseurs *FConvertisseurs;
    // The block's streams lead here, and here to the block's streams: once only.
    bool FEnCours = false;
};
