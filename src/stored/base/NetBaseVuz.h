#pragma once

#include "stored/base/NetParametresVuz.h"

#include "data/fichier/NetBaseTrans.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class TBaseViVur;
class TNetXi;

// The options of the base that the school base gives a meaning to.
// Bit 0: the external-file table is not told the base's new file name.
constexpr uint32_t OptionNetBaseVuzSansRepertoireFichiersExternes = 1u << 0;
// Bit 23: at the next save under another name the backup and archive blocks take their
// default folders again (cleared then).
constexpr uint32_t OptionNetBaseVuzRecalculerRepertoiresSauvegarde = 1u << 23;

// The stored form of a school base: its "PARAM" section (the header and the 26 blocks), the
// stored form of every school table of stored/base/ListeNetTables.h in the list's order, the
// notification part, and, while an older base is read, the converters that upgrade it (made
// by the IFournisseurConvertisseursVuz of the school base's extensions). The parts are made
// again whenever the version in force changes in its first numbers; the kept references then
// point to the new ones.
//
// A file whose rows this base cannot keep is never written over: an element of a tag no
// table answers to, and a converter due for the file's version that no provider makes, each
// count as a lost table (TNetBase::NetDonneesPerdues), named in the refusal.
class TNetBaseVuz : public TNetBaseTrans {
    TAV_CLASSE(TNetBaseVuz, TNetBaseTrans)
public:
    TNetBaseVuz();
    void Destroy() override;

    void AffecterBaseXi(TBaseXi *ABaseXi) override;
    TBaseViVur *BaseViVur() const { return FBaseViVur; }

    void CreerNetXis() override;
    void SupprimerNetDonnees() override;
    void CreerNetParametres() override;
    // Handed to the property block's frame.
    void ActualiserParametresPropriete(bool AValeur);

    void ElementInconnuLu(const QString &ANom) override;
    bool ElementInconnuIgnore(const QString &ANom) const override;

    // One per entry of the list, from 0; nil for a pending entry or a table not stored.
    const QList<TNetXi *> &NetTables() const { return FNetTables; }
    // The stored form of a list entry by its name; nil when not stored.
    TNetXi *NetTable(const QString &ANom) const;
    TNetDonneeParametresBaseVuz *EnteteParametresVuz() const { return FEntete; }
    // In the order of the section; a block the school base does not hold has none.
    const QList<TNetParametresBaseVuz *> &NetParametres() const { return FParametres; }
    TNetParametresBaseVuz *NetParametresDeTag(const QString &ATag) const;
    TNetDonneeNotification *Notification() const { return FNotification.get(); }
    // The names of the stored parts in their order: the header, the blocks' tags, the tables'
    // tags, the notification part.
    QStringList NomsParties() const;
    // What making the parts met that does not stop them (a block the school base lacks).
    const TPtr<IErreur> &ErreursCreation() const { return FErreursCreation; }

    // The converters due for a base read at AVersionOrigine, in their order of registration.
    static QStringList NomsConvertisseursDus(const TypeVersion &AVersionOrigine);

private:
    void SurEvenementBase(TNetBase *ABase, TypeEvenementNetBase AEvenement);
    void Desabonner();
    void CreerConvertisseurs();

    TBaseViVur *FBaseViVur = nullptr;
    QList<TNetXi *> FNetTables;
    TNetDonneeParametresBaseVuz *FEntete = nullptr;
    QList<TNetParametresBaseVuz *> FParametres;
    TPtr<TNetDonneeNotification> FNotification;
    TPtr<IErreur> FErreursCreation;
    bool FAbonne = false;
};
