#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/GenreProtagonisteIncident.h"

#include <cstdint>

class TXiDossier;
class TXiEleve;
class TXiIncident;
class TXiLettreType;
class TXiPersonnel;
class TXiProfesseur;
class TXiSMSType;

// A person involved in an incident with one status; a person may hold several statuses in
// one incident, each once.
struct TypeRelationIncidentProtagoniste {
    uint32_t Ident;
    TypeGenreStatutProtagonisteIncident Statut;
    uint32_t NumeroIncident; // never 0
    TypeGenreIndividuAuteur GenreProtagonisteIncident;
    uint32_t NumeroProtagonisteIncident; // in the table of its genre; never 0
    uint32_t NumeroDossier;              // the pupil's file opened for it; 0: none
    bool PublicationWeb;
    uint32_t NumeroLettreType; // 0: none
    uint32_t NumeroSMSType;    // 0: none
    bool LettreEnvoyee;
    bool SMSEnvoye;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationIncidentProtagoniste, TAV_CHAMP(Ident), TAV_CHAMP(Statut),
                             TAV_CHAMP(NumeroIncident), TAV_CHAMP(GenreProtagonisteIncident),
                             TAV_CHAMP(NumeroProtagonisteIncident), TAV_CHAMP(NumeroDossier),
                             TAV_CHAMP(PublicationWeb), TAV_CHAMP(NumeroLettreType),
                             TAV_CHAMP(NumeroSMSType), TAV_CHAMP(LettreEnvoyee),
                             TAV_CHAMP(SMSEnvoye))

class TXiRelationIncidentProtagoniste : public TXiClientServeur<TypeRelationIncidentProtagoniste> {
    TAV_CLASSE_XI(TXiRelationIncidentProtagoniste, TXiClientServeur_)
public:
    // The pupils, staff and teachers are not held: the person is referenced by genre.
    TXiRelationIncidentProtagoniste(TXiDossier &ADossiers, TXiEleve &, TXiIncident &AIncidents,
                                    TXiLettreType &ALettresTypes, TXiPersonnel &, TXiProfesseur &,
                                    TXiSMSType &ASMSTypes);
    void DeclarerReferencements() override;

    // 0 when none.
    uint32_t RelationDeProtagoniste(uint32_t AIncident, TypeGenreIndividuAuteur AGenre,
                                    uint32_t ANumero,
                                    TypeGenreStatutProtagonisteIncident AStatut) const;
    uint32_t NumeroRelationDeProtagoniste(uint32_t AIncident,
                                          const TypeProtagonisteIncident &AProtagoniste) const;
    // A cleared record for a missing row.
    TypeProtagonisteIncident GetProtagoniste(uint32_t ARelation) const;
    uint32_t GetNumeroDossier(uint32_t ARelation) const;
    // False when the person has no such status in the incident.
    bool GetPublicationWebDeProtagoniste(uint32_t AIncident,
                                         const TypeProtagonisteIncident &AProtagoniste) const;
    bool GetPublicationWebDeLEleveAuteur(uint32_t AIncident, uint32_t AEleve) const;
    // By kind of person, then status.
    TCardinalDynArray RelationsDIncident(uint32_t AIncident) const;
    // By status.
    TCardinalDynArray RelationsDeProtagoniste(uint32_t ANumero,
                                              TypeGenreIndividuAuteur AGenre) const;
    TCardinalDynArray RelationsDeDossier(uint32_t ADossier) const;
    TCardinalDynArray RelationsDeLettreType(uint32_t ALettreType) const;
    TCardinalDynArray RelationsDeSMSType(uint32_t ASMSType) const;

private:
    TXiDossier &FDossiers;
    TXiIncident &FIncidents;
    TXiLettreType &FLettresTypes;
    TXiSMSType &FSMSTypes;
    TIndexComparaison<TypeRelationIncidentProtagoniste> *FIndexIncidentProtagoniste; // unique
    TIndexComparaison<TypeRelationIncidentProtagoniste> *FIndexProtagonisteStatut;
    TIndexComparaison<TypeRelationIncidentProtagoniste> *FIndexIncidentStatut;
    TIndexComparaison<TypeRelationIncidentProtagoniste> *FIndexIncidentGenreStatut;
    TIndexComparaison<TypeRelationIncidentProtagoniste> *FIndexDossier;
    TIndexComparaison<TypeRelationIncidentProtagoniste> *FIndexLettreType;
    TIndexComparaison<TypeRelationIncidentProtagoniste> *FIndexSMSType;
};
