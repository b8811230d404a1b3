/*
 * Brings together the incident table, the tables related to it and the display queries for pupils,
 * staff and teachers. It neither joins nor filters them: a caller takes the tables through the
 * accessors, follows the relations itself, and uses the person queries to write names. The same
 * object is handed to the display queries of a school-life file as their way to incidents.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

// Only names are needed for reference members; the full definitions are included where the tables
// are actually read.
class TRequetesVisuEleve;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TXiActionEnvisagee;
class TXiIncident;
class TXiLieuDossier;
class TXiObjetDossier;
class TXiRelationIncidentActionEnvisagee;
class TXiRelationIncidentFichierExterne;
class TXiRelationIncidentProtagoniste;
class TXiRelationMesureDisciplinaireObjetDossier;

// The incident tables and the display queries of their protagonists, held for the school-life
// display queries; no operation of its own.
class TRequetesVisuIncident : public TRequetesViVUR {
    // The second argument must stay the base class given in the declaration above.
    TAV_CLASSE(TRequetesVisuIncident, TRequetesViVUR)
public:
    // Binds eleven references and does nothing else, so no row is read at construction and the
    // tables may be filled later. The caller keeps ownership and must destroy this object before
    // them.
    TRequetesVisuIncident(
        TXiIncident &AXiIncident, TXiObjetDossier &AXiObjetDossier,
        TXiRelationMesureDisciplinaireObjetDossier &AXiRelationMesureDisciplinaireObjetDossier,
        TXiLieuDossier &AXiLieuDossier,
        TXiRelationIncidentFichierExterne &AXiRelationIncidentFichierExterne,
        TXiActionEnvisagee &AXiActionEnvisagee,
        TXiRelationIncidentActionEnvisagee &AXiRelationIncidentActionEnvisagee,
        TXiRelationIncidentProtagoniste &AXiRelationIncidentProtagoniste,
        TRequetesVisuProfesseur &ARequetesVisuProfesseur,
        TRequetesVisuPersonnel &ARequetesVisuPersonnel, TRequetesVisuEleve &ARequetesVisuEleve)
        : FXiIncident(AXiIncident), FXiObjetDossier(AXiObjetDossier),
          FXiRelationMesureDisciplinaireObjetDossier(AXiRelationMesureDisciplinaireObjetDossier),
          FXiLieuDossier(AXiLieuDossier),
          FXiRelationIncidentFichierExterne(AXiRelationIncidentFichierExterne),
          FXiActionEnvisagee(AXiActionEnvisagee),
          FXiRelationIncidentActionEnvisagee(AXiRelationIncidentActionEnvisagee),
          FXiRelationIncidentProtagoniste(AXiRelationIncidentProtagoniste),
          FRequetesVisuProfesseur(ARequetesVisuProfesseur),
          FRequetesVisuPersonnel(ARequetesVisuPersonnel), FRequetesVisuEleve(ARequetesVisuEleve) {}

    // Returns the live table, not a snapshot: changes made elsewhere to the same object are seen
    // through it.
    TXiIncident &XiIncident() const { return FXiIncident; }
    TXiObjetDossier &XiObjetDossier() const { return FXiObjetDossier; }
    // Relation tables are handed out raw, here and below; matching their rows to an incident is
    // the caller's work.
    TXiRelationMesureDisciplinaireObjetDossier &XiRelationMesureDisciplinaireObjetDossier() const {
        return FXiRelationMesureDisciplinaireObjetDossier;
    }
    TXiLieuDossier &XiLieuDossier() const { return FXiLieuDossier; }
    TXiRelationIncidentFichierExterne &XiRelationIncidentFichierExterne() const {
        return FXiRelationIncidentFichierExterne;
    }
    TXiActionEnvisagee &XiActionEnvisagee() const { return FXiActionEnvisagee; }
    TXiRelationIncidentActionEnvisagee &XiRelationIncidentActionEnvisagee() const {
        return FXiRelationIncidentActionEnvisagee;
    }
    // Knowing which of the three person queries below suits a row of this table is also up to the
    // caller.
    TXiRelationIncidentProtagoniste &XiRelationIncidentProtagoniste() const {
        return FXiRelationIncidentProtagoniste;
    }
    // Pupils, staff and teachers each have their own query, so a person's number means nothing
    // without knowing the kind of person.
    TRequetesVisuProfesseur &RequetesVisuProfesseur() const { return FRequetesVisuProfesseur; }
    TRequetesVisuPersonnel &RequetesVisuPersonnel() const { return FRequetesVisuPersonnel; }
    TRequetesVisuEleve &RequetesVisuEleve() const { return FRequetesVisuEleve; }

private:
    // References make the class impossible to assign, though it can still be copied by
    // construction; such a copy shares the same tables.
    TXiIncident &FXiIncident;
    TXiObjetDossier &FXiObjetDossier;
    TXiRelationMesureDisciplinaireObjetDossier &FXiRelationMesureDisciplinaireObjetDossier;
    TXiLieuDossier &FXiLieuDossier;
    TXiRelationIncidentFichierExterne &FXiRelationIncidentFichierExterne;
    TXiActionEnvisagee &FXiActionEnvisagee;
    TXiRelationIncidentActionEnvisagee &FXiRelationIncidentActionEnvisagee;
    TXiRelationIncidentProtagoniste &FXiRelationIncidentProtagoniste;
    // The person queries come last, as in the constructor's initialiser list; members are
    // initialised in this declaration order whatever the list says.
    TRequetesVisuProfesseur &FRequetesVisuProfesseur;
    TRequetesVisuPersonnel &FRequetesVisuPersonnel;
    TRequetesVisuEleve &FRequetesVisuEleve;
};
