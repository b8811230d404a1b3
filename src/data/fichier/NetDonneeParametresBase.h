#pragma once

#include "data/fichier/NetParametresBase.h"

#include "data/net/NetDonnee.h"

#include <QList>
#include <QString>

class TNetParametresBase;
class TDictionnaireParametres;

// The stored frames of a base by tag, in the order of the file.
class TDictionnaireNetParametresBase {
public:
    // A second frame of one tag raises EListError.
    void Ajouter(const TPtr<TNetParametresBase> &AParametres);
    // Nil when absent; the tag compares exactly.
    TNetParametresBase *Trouver(const QString &ATag) const;
    const QList<TPtr<TNetParametresBase>> &Liste() const { return FListe; }
    void Vider() { FListe.clear(); }

private:
    QList<TPtr<TNetParametresBase>> FListe;
};

// The "PARAM" section's own object: its blocks one after the other, with no tag, count or
// size of their own (the section's size frames them all). It also applies a recorded change
// of a block.
class TNetDonneeParametresBase : public TCustomNetDonnee {
    TAV_CLASSE(TNetDonneeParametresBase, TCustomNetDonnee)
public:
    TNetDonneeParametresBase() = default;
    void Destroy() override;

    QString Nom() const override { return QStringLiteral("PARAMETRES"); }
    TDictionnaireNetParametresBase &Parametres() { return FParametres; }
    // The block of ATag applies the change; false when no block has that tag.
    bool AppliquerModification(const QString &ATag, uint32_t ANumeroSetter,
                               const TDictionnaireParametres &AValeurs);

protected:
    TPtr<IErreur> SerialiserEntete(IFormatter *) override { return {}; }
    TPtr<IErreur> SerialiserContenu(IFormatter *AFormateur) override;
    TPtr<IErreur> DeserialiserEntete(IFormatter *) override { return {}; }
    TPtr<IErreur> DeserialiserContenu(IFormatter *AFormateur) override;

private:
    TDictionnaireNetParametresBase FParametres;
};
