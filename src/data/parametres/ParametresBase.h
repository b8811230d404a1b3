#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/serialisation/FormatSerialisation.h"
#include "data/parametres/CustomParametre.h"
#include "data/parametres/DictionnaireParametres.h"
#include "data/parametres/FormatsParametresBase.h"

#include <QString>

#include <cstdint>
#include <span>

class TDictionnaireExtensions;
class TPublisherParametresBase;
class TTransactionBaseMemoire;
struct IBaseTrans;
struct IPersistanceParametresBase;

// Base of every parameter block: one fixed group of settings of a base, one object per
// block class and base.
//
// A block is declared as a pair: the generated class "_TParametres<Nom>" holds the stored
// fields, their getters and setters, and overrides the stream operations and
// AppliquerModification; the hand-written class "TParametres<Nom>" derives from it and adds
// the constructor, the derived values (RecalculerParametres) and the block's own
// operations. See the "Parameter blocks" section of docs/ARCHITECTURE.md.
//
// Links, each set from outside: the base's extension dictionary and publisher (when the
// block is added to its base), the stored-form partner and the store whose transactions
// the rollback snapshots go to (when the partner attaches itself).
class TParametresBase : public TObjetInterfacable,
                        public IFSElements,
                        public IFSPersistanceParametresBase,
                        public IFSRollbackTransaction {
    TAV_INTERFACES(TParametresBase, TObjetInterfacable, IFSElements, IFSPersistanceParametresBase,
                   IFSRollbackTransaction)
    TAV_CLASSE(TParametresBase, TObjetInterfacable)
public:
    TParametresBase();
    void Destroy() override;

    // The stored fields. Here: the partner's part of the stream (its write and read
    // operations); a block without partner writes and reads nothing.
    virtual void EcrireChamps(IFormatter *AFormateur);
    virtual void LireChamps(IFormatter *AFormateur);
    // Reading for loading: LireChamps, then a block with derived values recomputes them.
    virtual void ChargerChamps(IFormatter *AFormateur);
    // The rollback snapshot: EcrireChamps / LireChamps, then the derived values.
    virtual void EcrireInstantane(IFormatter *AFormateur);
    virtual void LireInstantane(IFormatter *AFormateur);
    // Replays one recorded change through the setter of that number; a number that names
    // no setter does nothing.
    virtual void AppliquerModification(uint32_t ANumeroSetter,
                                       const TDictionnaireParametres &AParametres) = 0;

    void SerialiserElements(IFormatter *AFormateur, TClass) override { EcrireChamps(AFormateur); }
    void DeserialiserElements(IFormatter *AFormateur, TClass) override { LireChamps(AFormateur); }
    void SerialiserPersistance(IFormatter *AFormateur, TClass) override {
        EcrireChamps(AFormateur);
    }
    void DeserialiserPersistance(IFormatter *AFormateur, TClass) override {
        ChargerChamps(AFormateur);
    }
    void SerialiserInstantane(IFormatter *AFormateur, TClass) override {
        EcrireInstantane(AFormateur);
    }
    void DeserialiserInstantane(IFormatter *AFormateur, TClass) override {
        LireInstantane(AFormateur);
    }

    // Not owned: the base holds it and outlives its blocks. Nil outside a base.
    TDictionnaireExtensions *DictionnaireExtensions() const { return FDictionnaireExtensions; }
    void SetDictionnaireExtensions(TDictionnaireExtensions *ADictionnaire) {
        FDictionnaireExtensions = ADictionnaire;
    }
    const TPtr<TPublisherParametresBase> &Publisher() const { return FPublisher; }
    void SetPublisher(const TPtr<TPublisherParametresBase> &APublisher);
    // Empty while no stored form is attached.
    const TPtr<IPersistanceParametresBase> &Persistance() const { return FPersistance; }
    void SetPersistance(const TPtr<IPersistanceParametresBase> &APersistance);
    // Empty: changes take no snapshot.
    const TPtr<IBaseTrans> &BaseTrans() const { return FBaseTrans; }
    void SetBaseTrans(const TPtr<IBaseTrans> &ABaseTrans);

    // True without a partner, else the partner's answer.
    bool NotificationsSuspendues() { return !FPersistance || PartenaireSuspendu(); }
    // Nothing without a partner, else handed to it.
    void NotifierModificationParametre(uint32_t ANumeroSetter,
                                       std::span<const TPtr<TCustomParametre>> AParametres,
                                       int32_t AIndiceMax, bool AFlag);

    // The folder of a kind from the base's folder manager; empty without manager.
    QString RepertoireDeGenre(const QString &AGenre) const;

    // "InfoRollback_" + the class name: the key of the block's rollback record.
    QString CleInfoRollback() const;

    // The names the parameters of a change carry: "A" + the property for the value, the
    // setter's subscript parameter name + the property for a subscript.
    static QString NomParametre(const QString &APropriete);
    static QString NomParametreIndice(const QString &AParametreIndice, const QString &APropriete);

protected:
    ~TParametresBase() override;

    // Steps 1 to 3 of a setter: false, and nothing done, when AValeur equals the stored
    // value (floats compared exactly); otherwise the snapshot, then the store.
    template <class T> bool Affecter(T &AChamp, const T &AValeur) {
        if (AChamp == AValeur) return false;
        PrendreInstantane();
        AChamp = AValeur;
        return true;
    }
    // Registers the rollback record of this block with the current transaction of its
    // store and each enclosing one, up to the first that already holds one; nothing
    // outside a transaction.
    void PrendreInstantane() {
        if (FNiveauCourant && !*FNiveauCourant) return;
        EnregistrerInstantane();
    }
    // Step 5: unless notifications are suspended, makes the setter's parameters
    // (subscripts first, then the value, each a ParametreValeur or ParametreIndice) and
    // hands them to the partner; nothing is made while suspended.
    template <class... P> void NotifierSetter(uint32_t ANumeroSetter, const P &...AParametres) {
        if (NotificationsSuspendues()) return;
        const TPtr<TCustomParametre> liste[] = {AParametres.CreerParametre()...};
        NotifierModificationParametre(ANumeroSetter, liste, int32_t(sizeof...(P)) - 1, false);
    }
    // Step 6: publishes the change of the value at AValeur under the suffix, also while
    // notifications are suspended; nothing for a block outside a base (no publisher).
    void PublierModification(const QString &ASuffixe, const void *AValeur);

    // A parameter of a setter, made only when the change is notified: the value, named
    // "A" + the property, or a subscript (an Integer) named after the setter's subscript
    // parameter and the property.
    template <class P> struct TParametreSetter {
        QString Propriete;
        typename P::TypeValeur Valeur;
        // Empty for the value.
        QString ParametreDIndice;
        TPtr<TCustomParametre> CreerParametre() const {
            return NouveauParametre<P>(ParametreDIndice.isEmpty()
                                           ? NomParametre(Propriete)
                                           : NomParametreIndice(ParametreDIndice, Propriete),
                                       Valeur);
        }
    };
    template <class P>
    static TParametreSetter<P> ParametreValeur(const QString &APropriete,
                                               const typename P::TypeValeur &AValeur) {
        return {APropriete, AValeur, QString()};
    }
    static TParametreSetter<TParametreInteger>
    ParametreIndice(const QString &AParametreIndice, const QString &APropriete, int32_t AIndice) {
        return {APropriete, AIndice, AParametreIndice};
    }
    // The position in its fields of the subscript of an array property holding ANombre
    // elements from APremier on, checked: ERangeError outside APremier .. APremier +
    // ANombre - 1, so that a wrong subscript never reaches the fields.
    static int32_t IndiceVerifie(int32_t AIndice, int32_t ANombre, int32_t APremier = 0) {
        const int64_t position = int64_t(AIndice) - APremier;
        if (position < 0 || position >= ANombre) [[unlikely]]
            IndiceHorsBornes();
        return int32_t(position);
    }

private:
    bool PartenaireSuspendu();
    // PrendreInstantane once a level may be open: asks the store.
    void EnregistrerInstantane();
    [[noreturn]] static void IndiceHorsBornes();

    TDictionnaireExtensions *FDictionnaireExtensions = nullptr;
    TPtr<TPublisherParametresBase> FPublisher;
    TPtr<IPersistanceParametresBase> FPersistance;
    TPtr<IBaseTrans> FBaseTrans;
    // Where FBaseTrans keeps its innermost open level, read at every change so that a
    // change outside any level never calls the store; it follows the store however its
    // levels open, close or are set. A nil level without a store; nil for a store of
    // another kind, which is asked each time.
    TTransactionBaseMemoire *const *FNiveauCourant;
};
