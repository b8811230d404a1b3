/*
 * Declares the row attaching a file to an incident, and its table. The row carries its own label,
 * so one file can be shown under different labels in different incidents. The listing returns file
 * numbers, whereas the pair lookup returns a row number, which is what leads to the label.
 */
#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

class TXiFichierExterne;
class TXiIncident;

// An external file attached to an incident, once each, with the label shown for it.
struct TypeRelationIncidentFichierExterne {
    uint32_t Ident;
    uint32_t NumeroIncident;       // never 0
    uint32_t NumeroFichierExterne; // never 0
    // Outside both index keys, so changing it affects neither uniqueness nor order.
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationIncidentFichierExterne, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroIncident), TAV_CHAMP(NumeroFichierExterne),
                             TAV_CHAMP(Libelle))

class TXiRelationIncidentFichierExterne
    : public TXiClientServeur<TypeRelationIncidentFichierExterne> {
    TAV_CLASSE_XI(TXiRelationIncidentFichierExterne, TXiClientServeur_)
public:
    TXiRelationIncidentFichierExterne(TXiFichierExterne &AFichiers, TXiIncident &AIncidents);
    void DeclarerReferencements() override;

    // 0 when none.
    uint32_t RelationIncidentFichier(uint32_t AIncident, uint32_t AFichier) const;
    // The files, ascending.
    TypeListeCardinal FichiersDIncident(uint32_t AIncident) const;

private:
    // Must outlive this table, as must the incidents.
    TXiFichierExterne &FFichiers;
    TXiIncident &FIncidents;
    TIndexComparaison<TypeRelationIncidentFichierExterne> *FIndexIncidentFichier; // unique
    TIndexComparaison<TypeRelationIncidentFichierExterne> *FIndexFichier;
};
