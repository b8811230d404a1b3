#pragma once

// What the automatic tasks of a base call on its automatic exports (to the sibling
// product, to the digital workspace, the calendar exports), whose units come later.

#include "core/objets/ObjetInterfacable.h"

#include <QString>

class TCheminEvenement;
class TPublisher;

class TTacheExportAuto : public TObjetInterfacable {
    TAV_CLASSE(TTacheExportAuto, TObjetInterfacable)
public:
    TTacheExportAuto() : TObjetInterfacable(true) {}

    virtual void Desactiver() = 0;
    // Re-reads its parameters and switches itself.
    virtual void AppliquerParametres(bool AConsultation) = 0;
    virtual void ApresEnregistrement() = 0;
    virtual void AvantFermeture() = 0;
    // A change of its automatic-task parameters.
    virtual void SurModificationParametres(TPublisher *AEmetteur,
                                           const TCheminEvenement &AEvenement,
                                           const void *AArgument) = 0;
};
