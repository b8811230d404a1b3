#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/communication/Message.h"

#include <QString>
#include <cstdint>

// A document of the establishment attached to a message.
struct TypeRelationMessageDocJointEtablissement {
    uint32_t Ident;
    uint32_t NumeroMessage;               // required
    uint32_t NumeroDocJointEtablissement; // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationMessageDocJointEtablissement, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroMessage), TAV_CHAMP(NumeroDocJointEtablissement))

class TXiRelationMessageDocJointEtablissement_Base
    : public TXiClientServeur<TypeRelationMessageDocJointEtablissement> {
    TAV_CLASSE_XI(TXiRelationMessageDocJointEtablissement_Base, TXiClientServeur_)
public:
    TXiRelationMessageDocJointEtablissement_Base(TXiDocJointEtablissement &ADocuments,
                                                 TXiMessage &AMessages);
    void DeclarerReferencements() override;

protected:
    TXiDocJointEtablissement &FDocuments;
    TXiMessage &FMessages;
    // Unique: a document is attached to a message once.
    TIndexComparaison<TypeRelationMessageDocJointEtablissement> *FIndexMessageDocument;
    TIndexComparaison<TypeRelationMessageDocJointEtablissement> *FIndexDocument;
};

class TXiRelationMessageDocJointEtablissement : public TXiRelationMessageDocJointEtablissement_Base {
    TAV_CLASSE_XI(TXiRelationMessageDocJointEtablissement,
                  TXiRelationMessageDocJointEtablissement_Base)
public:
    using TXiRelationMessageDocJointEtablissement_Base::TXiRelationMessageDocJointEtablissement_Base;

    uint32_t NumeroRelation(uint32_t AMessage, uint32_t ADocument) const;
    TCardinalDynArray RelationsDeDocument(uint32_t ADocument) const;
    TCardinalDynArray RelationsDeMessage(uint32_t AMessage) const;
    // In document-number order.
    TCardinalDynArray DocumentsDeMessage(uint32_t AMessage) const;
    TCardinalDynArray MessagesDeDocument(uint32_t ADocument) const;
    // In the order of RelationsDeMessage.
    TCardinalDynArray DocumentsDeMessageParRelations(uint32_t AMessage) const;
    // Joined by LibellesDocumentsJoints.
    QString LibellesDocumentsDeMessage(uint32_t AMessage) const;
    // Whether the document is attached to an existing message whose creation day, the time
    // of day dropped, lies in [APremier, ADernier].
    bool DocumentAMessageDePeriode(uint32_t ADocument, TDateTime APremier,
                                   TDateTime ADernier) const;
};
