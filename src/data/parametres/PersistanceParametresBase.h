#pragma once

#include "core/objets/Interface.h"
#include "data/parametres/CustomParametre.h"

#include <QString>

#include <cstdint>
#include <span>

struct IFormatter;

// The stored form of a parameter block as the block sees it: the partner that records
// each change as a modification command of its base.
struct IPersistanceParametresBase : IInterface {
    TAV_GUID("{7D537359-A0B8-4E12-98B2-758198C8EE00}")
    // One change: the setter's number, its parameters (subscripts first, then the value),
    // the high bound of that list (the number of subscripts) and a flag the setters pass
    // as false.
    virtual void NotifierModificationParametre(uint32_t ANumeroSetter,
                                               std::span<const TPtr<TCustomParametre>> AParametres,
                                               int32_t AIndiceMax, bool AFlag) = 0;
    // True while attached to no base, or while the base records no modification (as
    // while a file is loaded).
    virtual bool NotificationsSuspendues() = 0;
    // The base file's path; empty without a base.
    virtual QString NomFichierBase() = 0;
};

// The partner's own part of a block's stream, where the frame of the stored forms writes
// the block's name (EcrireNomParametresBase); the streams of TParametresBase hand their
// formatter to it.
struct IEnAttendantPassageDeTousLesParametresSousCrc : IInterface {
    TAV_GUID("{34D535FA-08FD-4441-8589-78614F665A51}")
    virtual void LireParametresBase(IFormatter *AFormateur) = 0;
    virtual void EcrireParametresBase(IFormatter *AFormateur) = 0;
};

// The guard a stored block writes at fixed places of its layout (bytes AB CD EF FF).
inline constexpr uint32_t CanaryParametresBase = 0xFFEFCDAB;

void EcrireCanaryParametresBase(IFormatter *AFormateur);
// EExceptionLectureFichier "Canary non vérifié (décalage ?)" when the Cardinal read is not
// the guard.
void LireCanaryParametresBase(IFormatter *AFormateur);

// The block's name as a String: what the partner's frame writes and reads first.
void EcrireNomParametresBase(IFormatter *AFormateur, const QString &ANom);
// EExceptionLectureFichier "Nom de paramètres de base incorrect (décalage ?)" when the
// String read is not ANom, case ignored.
void LireNomParametresBase(IFormatter *AFormateur, const QString &ANom);
