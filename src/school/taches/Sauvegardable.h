#pragma once

#include "core/objets/Interface.h"

#include <QString>

// What a periodic file task calls when it runs.
struct ISauvegardable : IInterface {
    TAV_GUID("{8349BAF3-E69A-4D04-B78D-44873547354C}")
    // Archiving failed on ADate (its text), for those who follow the base's saves.
    virtual void SignalerEchecArchivage(const QString &ADate) = 0;
    virtual void Sauvegarder() = 0;

protected:
    ~ISauvegardable() = default;
};
