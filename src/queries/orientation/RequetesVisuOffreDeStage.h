/*
 * Gathers the internship offers with the tables and queries that name their type, subject,
 * company, teacher and internship supervisor. The constructor receives the seven references and
 * the accessors hand them back, with no lookup or text built in between.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

// Declared without their headers because only references are held here; a window that uses what an
// accessor returns needs the matching include.
class TRequetesStage;
class TRequetesVisuEntreprise;
class TRequetesVisuMaitreDeStage;
class TRequetesVisuProfesseur;
class TXiOffreDeStage;
class TXiSujetDeStage;
class TXiTypeDeStage;

// The internship offers with what names them, held for the offer windows; no operation of
// its own.
class TRequetesVisuOffreDeStage : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuOffreDeStage, TRequetesViVUR)
public:
    // The seven parameters have different types, so arguments given in the wrong order generally
    // fail to compile instead of being mixed up. The objects are not owned and must live longer
    // than this one.
    TRequetesVisuOffreDeStage(TXiOffreDeStage &AXiOffreDeStage, TXiTypeDeStage &AXiTypeDeStage,
                              TXiSujetDeStage &AXiSujetDeStage, TRequetesStage &ARequetesStage,
                              TRequetesVisuEntreprise &ARequetesVisuEntreprise,
                              TRequetesVisuProfesseur &ARequetesVisuProfesseur,
                              TRequetesVisuMaitreDeStage &ARequetesVisuMaitreDeStage)
        : FXiOffreDeStage(AXiOffreDeStage), FXiTypeDeStage(AXiTypeDeStage),
          FXiSujetDeStage(AXiSujetDeStage), FRequetesStage(ARequetesStage),
          FRequetesVisuEntreprise(ARequetesVisuEntreprise),
          FRequetesVisuProfesseur(ARequetesVisuProfesseur),
          FRequetesVisuMaitreDeStage(ARequetesVisuMaitreDeStage) {}

    // The accessors are const yet return modifiable references, so changes made through them reach
    // the shared object and are seen by its other users.
    TXiOffreDeStage &XiOffreDeStage() const { return FXiOffreDeStage; }
    TXiTypeDeStage &XiTypeDeStage() const { return FXiTypeDeStage; }
    TXiSujetDeStage &XiSujetDeStage() const { return FXiSujetDeStage; }
    TRequetesStage &RequetesStage() const { return FRequetesStage; }
    TRequetesVisuEntreprise &RequetesVisuEntreprise() const { return FRequetesVisuEntreprise; }
    TRequetesVisuProfesseur &RequetesVisuProfesseur() const { return FRequetesVisuProfesseur; }
    TRequetesVisuMaitreDeStage &RequetesVisuMaitreDeStage() const {
        return FRequetesVisuMaitreDeStage;
    }

private:
    // As references these can't be null or bound again, so the accessors need no test.
    TXiOffreDeStage &FXiOffreDeStage;
    TXiTypeDeStage &FXiTypeDeStage;
    TXiSujetDeStage &FXiSujetDeStage;
    TRequetesStage &FRequetesStage;
    TRequetesVisuEntreprise &FRequetesVisuEntreprise;
    TRequetesVisuProfesseur &FRequetesVisuProfesseur;
    TRequetesVisuMaitreDeStage &FRequetesVisuMaitreDeStage;
};
