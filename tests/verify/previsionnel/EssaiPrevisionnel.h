#pragma once

#include "verify/contrats/ServicesArbreServicesPrevisionnels.h"

#include "school/base/BaseViVur.h"

#include "core/objets/ObjetInterfacable.h"

#include <QStringList>

#include <cstdint>
#include <span>

// A MEF of level 6e and a forecast class 6A linked to it (30 pupils).
struct TFormationPrevisionnelleEssai {
    uint32_t MEF = 0, Classe = 0;
};
TFormationPrevisionnelleEssai CreerFormationPrevisionnelleEssai(TBaseViVur &ABase);

// A subject-MEF relation of AMEF over a new subject "M<n>" (ANumeroMatiere counting them),
// its own mother unless AMere is given.
uint32_t CreerRelationMatiereMEFEssai(TBaseViVur &ABase, uint32_t AMEF, int32_t &ANumeroMatiere,
                                      uint32_t AMere = 0, bool ADesactivee = false);

// The class-forecast structure service over the base's tables: a deleted structure takes its
// service links with it, and undoing a grouping leaves the first service alone on the
// structure (unless Refuser, which raises). Every call is noted.
class TFauxServiceStructureClassePrev : public TObjetInterfacable,
                                        public IServiceStructureClassePrevVerifiee {
    TAV_INTERFACES(TFauxServiceStructureClassePrev, TObjetInterfacable,
                   IServiceStructureClassePrevVerifiee)
public:
    explicit TFauxServiceStructureClassePrev(TBaseViVur &ABase);
    QStringList Appels;
    bool Refuser = false;

    void Supprimer(uint32_t AStructure) override;
    void ModifierNombreStructures(uint32_t AStructure, uint32_t ANombre) override;
    void SupprimerLeRegroupement(uint32_t AStructure) override;

private:
    TBaseViVur &FBase;
};

// The forecast course service over the base's table; every call is noted. It has a fake of
// its own, apart from the other forecast services, whose deletions are named Supprimer too,
// so that a call lands where it was meant.
class TFauxServiceCoursPrevisionnel : public TObjetInterfacable,
                                      public IServiceCoursPrevisionnelVerifie {
    TAV_INTERFACES(TFauxServiceCoursPrevisionnel, TObjetInterfacable,
                   IServiceCoursPrevisionnelVerifie)
public:
    explicit TFauxServiceCoursPrevisionnel(TBaseViVur &ABase);
    QStringList Appels;
    // ModifierSurModele writes nothing, as a service that accepts the row but keeps its own.
    bool Inerte = false;

    void CreerPourService(uint32_t AService, uint32_t AAlignement) override;
    void Supprimer(uint32_t ACours) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ACours,
                                     TypeOptionOperationTableau AOption) override;
    void ModifierSurModele(uint32_t ACours, TypeCoursPrevisionnel &ARecord) override;

private:
    TBaseViVur &FBase;
};
