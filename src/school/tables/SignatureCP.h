#pragma once

#include "core/serialisation/InfoType.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/OrigineCreationEntete.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// A signature printed at the foot of a document: an image and its label.
struct TypeSignatureCP {
    uint32_t Ident;
    TypeOrigineCreationEntete OrigineCreation;
    QString Libelle; // unique, case counts
    QByteArray Logo; // the picture's bytes
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSignatureCP, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Logo))

class TXiSignatureCP_Base : public TXiClientServeur<TypeSignatureCP> {
    TAV_CLASSE_XI(TXiSignatureCP_Base, TXiClientServeur_)
public:
    TXiSignatureCP_Base();

    // How the origin key holds a row; the descendant decides which origins it keeps.
    virtual TypeModeIndexation ModeIndexOrigineCreation(const TypeSignatureCP &ARecord) const = 0;

protected:
    TIndexComparaison<TypeSignatureCP> *FIndexLibelle;
    TIndexComparaison<TypeSignatureCP> *FIndexOrigine;
};

class TXiSignatureCP : public TXiSignatureCP_Base {
    TAV_CLASSE_XI(TXiSignatureCP, TXiSignatureCP_Base)
public:
    // The main signature alone, unique: a base holds at most one.
    TypeModeIndexation ModeIndexOrigineCreation(const TypeSignatureCP &ARecord) const override;

    // Exactly that label, case included; 0 when none.
    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
};
