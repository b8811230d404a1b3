/*
 * Keeps the locker document table together with the display queries for the three kinds of
 * depositor, teacher, staff member and internship supervisor, so that a caller can reach the one
 * it needs from a single object.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

// Forward declarations keep this header light; they allow storing and returning references but not
// calling methods.
class TRequetesVisuMaitreDeStage;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TXiDocumentCasier;

// The locker documents and the display queries of their depositors, held for the display
// queries that list them; no operation of its own.
class TRequetesVisuDocumentCasier : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuDocumentCasier, TRequetesViVUR)
public:
    // All four arguments are borrowed and must outlive this object.
    TRequetesVisuDocumentCasier(TXiDocumentCasier &AXiDocumentCasier,
                                TRequetesVisuProfesseur &ARequetesVisuProfesseur,
                                TRequetesVisuPersonnel &ARequetesVisuPersonnel,
                                TRequetesVisuMaitreDeStage &ARequetesVisuMaitreDeStage)
        : FXiDocumentCasier(AXiDocumentCasier), FRequetesVisuProfesseur(ARequetesVisuProfesseur),
          FRequetesVisuPersonnel(ARequetesVisuPersonnel),
          FRequetesVisuMaitreDeStage(ARequetesVisuMaitreDeStage) {}

    TXiDocumentCasier &XiDocumentCasier() const { return FXiDocumentCasier; }
    // Choosing between this query and the two below is left to the caller: nothing here looks at a
    // document to find who deposited it.
    TRequetesVisuProfesseur &RequetesVisuProfesseur() const { return FRequetesVisuProfesseur; }
    TRequetesVisuPersonnel &RequetesVisuPersonnel() const { return FRequetesVisuPersonnel; }
    TRequetesVisuMaitreDeStage &RequetesVisuMaitreDeStage() const {
        return FRequetesVisuMaitreDeStage;
    }

private:
    // Being references, these are bound once in the constructor and cannot be left unset.
    TXiDocumentCasier &FXiDocumentCasier;
    TRequetesVisuProfesseur &FRequetesVisuProfesseur;
    TRequetesVisuPersonnel &FRequetesVisuPersonnel;
    TRequetesVisuMaitreDeStage &FRequetesVisuMaitreDeStage;
};
