#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/services/Resultat.h"

#include <QList>
#include <QString>

class TCustomNetDonnee;

// A partial write: only the articles of the listed identifiers that still exist.
struct INetEnvoiPartiel : IInterface {
    TAV_GUID("{B9FEACF7-D75A-4FEE-ABF8-31F245525C87}")
    virtual void DefinirIdentsAEcrire(const TCardinalDynArray &AIdents) = 0;
    virtual void ViderIdentsAEcrire() = 0;

protected:
    ~INetEnvoiPartiel() = default;
};

// Told when a stored part goes (the base file container holds them by name).
class IAbonneNetDonnee {
public:
    virtual void NetDonneeDetruite(TCustomNetDonnee *ADonnee) = 0;

protected:
    ~IAbonneNetDonnee() = default;
};

// One stored part of a base: a table, the parameter header, the notifications. It
// serialises in four steps (before, header, content, after); a step that leaves an error
// raises EExceptionSerializationNetDonnee / EExceptionDeserializationNetDonnee with
// that error as the child of "Erreur de (dé)sérialisation NetDonnee <nom>".
class TCustomNetDonnee : public TObjetSerialisable, public INetEnvoiPartiel {
    TAV_INTERFACES(TCustomNetDonnee, TObjetSerialisable, INetEnvoiPartiel)
    TAV_CLASSE(TCustomNetDonnee, TObjetSerialisable)
public:
    TCustomNetDonnee();
    void Destroy() override;

    virtual QString Nom() const = 0;
    QString NomClasseNet() const { return ClassName(); }
    bool NePasLire() const { return FNePasLire; }
    void SetNePasLire(bool ANePasLire) { FNePasLire = ANePasLire; }
    virtual QString LibelleProgression() const { return {}; }

    void Abonner(IAbonneNetDonnee *AAbonne) { FAbonnes.append(AAbonne); }
    void Desabonner(IAbonneNetDonnee *AAbonne) { FAbonnes.removeAll(AAbonne); }

    void DefinirIdentsAEcrire(const TCardinalDynArray &AIdents) override;
    void ViderIdentsAEcrire() override;
    bool EcriturePartielle() const { return FPartiel; }
    const TCardinalDynArray &IdentsAEcrire() const { return FIdentsAEcrire; }

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

protected:
    virtual TPtr<IErreur> AvantSerialisation(IFormatter *) { return {}; }
    virtual TPtr<IErreur> SerialiserEntete(IFormatter *AFormateur) = 0;
    virtual TPtr<IErreur> SerialiserContenu(IFormatter *AFormateur) = 0;
    virtual TPtr<IErreur> ApresSerialisation(IFormatter *) { return {}; }
    virtual TPtr<IErreur> AvantDeserialisation(IFormatter *) { return {}; }
    virtual TPtr<IErreur> DeserialiserEntete(IFormatter *AFormateur) = 0;
    virtual TPtr<IErreur> DeserialiserContenu(IFormatter *AFormateur) = 0;
    virtual TPtr<IErreur> ApresDeserialisation(IFormatter *) { return {}; }

private:
    void Verifier(const TPtr<IErreur> &AErreur, bool AEcriture) const;

    QList<IAbonneNetDonnee *> FAbonnes;
    TCardinalDynArray FIdentsAEcrire;
    bool FPartiel = false;
    bool FNePasLire = false;
};
