#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/dates/DateHeure.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/intendance/DemandeTravaux.h"

#include <cstdint>

// A document of the establishment attached to a work request.
struct TypeRelationDemandeTravauxDocJointEtablissement {
    uint32_t Ident;
    uint32_t NumeroDemandeTravaux;        // required
    uint32_t NumeroDocJointEtablissement; // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationDemandeTravauxDocJointEtablissement, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroDemandeTravaux),
                             TAV_CHAMP(NumeroDocJointEtablissement))

class TXiRelationDemandeTravauxDocJointEtablissement_Base
    : public TXiClientServeur<TypeRelationDemandeTravauxDocJointEtablissement> {
    TAV_CLASSE_XI(TXiRelationDemandeTravauxDocJointEtablissement_Base, TXiClientServeur_)
public:
    TXiRelationDemandeTravauxDocJointEtablissement_Base(TXiDemandeTravaux &ADemandes,
                                                        TXiDocJointEtablissement &ADocuments);
    void DeclarerReferencements() override;

protected:
    TXiDemandeTravaux &FDemandes;
    TXiDocJointEtablissement &FDocuments;
    // Unique: a document is attached to a request once.
    TIndexComparaison<TypeRelationDemandeTravauxDocJointEtablissement> *FIndexDemandeDocument;
    TIndexComparaison<TypeRelationDemandeTravauxDocJointEtablissement> *FIndexDocument;
};

class TXiRelationDemandeTravauxDocJointEtablissement
    : public TXiRelationDemandeTravauxDocJointEtablissement_Base {
    TAV_CLASSE_XI(TXiRelationDemandeTravauxDocJointEtablissement,
                  TXiRelationDemandeTravauxDocJointEtablissement_Base)
public:
    using TXiRelationDemandeTravauxDocJointEtablissement_Base::
        TXiRelationDemandeTravauxDocJointEtablissement_Base;

    uint32_t NumeroRelation(uint32_t ADemande, uint32_t ADocument) const;
    TypeListeCardinal RelationsDeDemande(uint32_t ADemande) const;
    TypeListeCardinal RelationsDeDocument(uint32_t ADocument) const;
    // In document-number order.
    TypeListeCardinal DocumentsDeDemande(uint32_t ADemande) const;
    TypeListeCardinal DemandesDeDocument(uint32_t ADocument) const;
    // Whether the document is attached to an existing request whose DateDemande, time of day
    // included, lies in [APremier, ADernier]: unlike messages and events, a request is not
    // brought back to its day.
    bool DocumentADemandeDePeriode(uint32_t ADocument, TDateTime APremier,
                                   TDateTime ADernier) const;
};
