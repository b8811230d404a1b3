#pragma once

// The lock-information file of a single-seat base: one line naming the computer that holds
// the base open read-write. It is advisory: it only names the holder for the question asked
// of the next user; the exclusion is the base file's own locks. Anyone may write it, so what
// it holds is shown as text and never used otherwise.

#include "core/objets/ObjetInterfacable.h"

#include <QString>

#include <cstdint>
#include <utility>

class TNetBase;

struct IGestionInfosVerrouFichierDodudadiv : IInterface {
    TAV_GUID("{B47C1E08-6A93-4D2F-8E51-3F0A9C7B2D64}")
    virtual void EnregistrerPosteVerrou() = 0;
    // The line ALigne (from 0) of the file; empty past its end or without a file.
    virtual QString LirePosteVerrou(int32_t ALigne) = 0;
    virtual QString NomFichierInfosVerrou() = 0;
    // Only the file this process wrote.
    virtual void SupprimerFichierInfosVerrou() = 0;

protected:
    ~IGestionInfosVerrouFichierDodudadiv() = default;
};

// What the single-seat file base holds to answer IGestionInfosVerrouFichierDodudadiv.
class TInfosVerrouFichier {
public:
    // ABase must outlive the object; ARacineSysfs is where the removable drives are told.
    explicit TInfosVerrouFichier(TNetBase *ABase, QString ARacineSysfs = QStringLiteral("/sys"))
        : FBase(ABase), FRacineSysfs(std::move(ARacineSysfs)) {}

    // Nothing on a removable drive. Otherwise the file written before is deleted, the file
    // written again with this computer's name, and its name kept.
    void EnregistrerPosteVerrou();
    QString LirePosteVerrou(int32_t ALigne) const;
    // The base's full path with its extension replaced by ".ivb".
    QString NomFichierInfosVerrou() const;
    void SupprimerFichierInfosVerrou();

    static QString NomFichierInfosVerrouDe(const QString &ANomBase);
    // The computer's name as the lock file gives it: at most 15 characters, empty when the
    // system gives none.
    static QString NomPoste();

private:
    TNetBase *FBase;
    QString FRacineSysfs;
    QString FFichierEcrit;
};
