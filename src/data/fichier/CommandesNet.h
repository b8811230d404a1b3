#pragma once

#include "data/net/NetBase.h"

#include "core/serialisation/FormatSerialisation.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/services/Resultat.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

class TCustomParametre;
class TNetBase;

// The form of one command in a "CMD" element: the object framing (its meta-information name,
// then its fields).
class TFSFichierCommandes : public TFSTout {
    TAV_FORMAT_SERIALISATION(TFSFichierCommandes, TFSTout)
public:
    static void Serialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);
    static void Deserialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);
};

// A command written as another object, its alias.
struct IAvecAliasCommande : IInterface {
    TAV_GUID("{9C2B1F44-3D7E-4C21-8E0B-5A6D7F1E2B93}")
    virtual TPtr<IInterface> GetAliasCommande() = 0;

protected:
    ~IAvecAliasCommande() = default;
};

// An alias read back: it stands for the real command.
struct IAliasCommande : IInterface {
    TAV_GUID("{4E81A0D2-7F35-4B6C-9D14-2C8E5B7A0F61}")
    virtual TPtr<IInterface> ResoudreCommande() = 0;

protected:
    ~IAliasCommande() = default;
};

// A recorded change, replayed on the base that reads it.
struct ICommandeNet : IInterface {
    TAV_GUID("{B17C6E29-0A4F-4D83-A5E2-91F3C7D8B046}")
    virtual TPtr<IErreur> AppliquerCommande(TNetBase &ABase) = 0;

protected:
    ~ICommandeNet() = default;
};

// A command's own check flag, which the table's check flag takes while it is replayed.
class TCommandeNet : public TObjetSerialisable, public ICommandeNet {
    TAV_INTERFACES(TCommandeNet, TObjetSerialisable, ICommandeNet)
    TAV_CLASSE_SERIALISABLE(TCommandeNet, TObjetSerialisable)
public:
    explicit TCommandeNet(bool AAutoLiberer = true) : TObjetSerialisable(AAutoLiberer) {}
    bool Verification() const { return FVerification; }
    void SetVerification(bool A) { FVerification = A; }
    TPtr<IErreur> AppliquerCommande(TNetBase &) override { return {}; }

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    bool FVerification = false;
};

// A change of an article of the table of a tag: its identifier and, for a creation or a
// change, its stored record in the table's current layout, enciphered as the table's records.
class TCommandeArticleNet : public TCommandeNet {
    TAV_CLASSE_SERIALISABLE(TCommandeArticleNet, TCommandeNet)
public:
    explicit TCommandeArticleNet(bool AAutoLiberer = true) : TCommandeNet(AAutoLiberer) {}
    TCommandeArticleNet(const QString &ATag, uint32_t AIdent, const QByteArray &AEnregistrement)
        : FTag(ATag), FIdent(AIdent), FEnregistrement(AEnregistrement) {}

    // GenreCommandeCreation, ...Modification or ...Suppression.
    virtual uint8_t Genre() const { return GenreCommandeModification; }
    const QString &Tag() const { return FTag; }
    uint32_t Ident() const { return FIdent; }
    const QByteArray &Enregistrement() const { return FEnregistrement; }
    TPtr<IErreur> AppliquerCommande(TNetBase &ABase) override;

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    QString FTag;
    uint32_t FIdent = 0;
    QByteArray FEnregistrement;
};

class TCommandeCreationArticleNet : public TCommandeArticleNet {
    TAV_CLASSE_SERIALISABLE(TCommandeCreationArticleNet, TCommandeArticleNet)
public:
    using TCommandeArticleNet::TCommandeArticleNet;
    uint8_t Genre() const override;
};

class TCommandeModificationArticleNet : public TCommandeArticleNet {
    TAV_CLASSE_SERIALISABLE(TCommandeModificationArticleNet, TCommandeArticleNet)
public:
    using TCommandeArticleNet::TCommandeArticleNet;
};

// No record: the identifier alone.
class TCommandeSuppressionArticleNet : public TCommandeArticleNet {
    TAV_CLASSE_SERIALISABLE(TCommandeSuppressionArticleNet, TCommandeArticleNet)
public:
    using TCommandeArticleNet::TCommandeArticleNet;
    uint8_t Genre() const override;
};

// A change of a parameter block: the block's tag, the setter's number, the subscript count and
// the setter's parameters (subscripts first, then the value) as the typed parameters write
// themselves.
class TCommandeModificationParametreBase : public TCommandeNet {
    TAV_CLASSE_SERIALISABLE(TCommandeModificationParametreBase, TCommandeNet)
public:
    explicit TCommandeModificationParametreBase(bool AAutoLiberer = true)
        : TCommandeNet(AAutoLiberer) {}
    TCommandeModificationParametreBase(const QString &ATag, uint32_t ANumeroSetter,
                                       int32_t ANombreIndices,
                                       const QList<TPtr<TCustomParametre>> &AParametres);

    const QString &Tag() const { return FTag; }
    uint32_t NumeroSetter() const { return FNumeroSetter; }
    TPtr<IErreur> AppliquerCommande(TNetBase &ABase) override;

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    QString FTag;
    uint32_t FNumeroSetter = 0;
    int32_t FNombreIndices = 0;
    QList<TPtr<TCustomParametre>> FParametres;
};

// The bounds of one committed change in the command log: each append is a mark, the
// transaction's commands, a mark. The replay skips it; a reading keeps only the commands
// before the last mark, so a log cut inside a transaction reads as before that transaction.
// Stored form: the check flag alone.
class TCommandeMarqueTransactionNet : public TCommandeNet {
    TAV_CLASSE_SERIALISABLE(TCommandeMarqueTransactionNet, TCommandeNet)
public:
    using TCommandeNet::TCommandeNet;
};

// Declares the command classes (the data layer's start-up).
void InitialiserCommandesNet();
