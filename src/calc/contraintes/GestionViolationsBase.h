#pragma once

#include "calc/contraintes/Assouplissement.h"
#include "calc/noyau/Persistable.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/cours/IdentiteViolation.h"
#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <span>
#include <vector>

class TBaseViVur;
class TValeursPlacesAssouplies;

// What the relaxed values ask of the violation manager of a base: whether violations are
// managed, the forced violations of an automatic run and the counts of what is already
// violated. This base answers for a base without a manager: management off, nothing held.
// The manager derives from it and is kept in the base's object-by-class dictionary, under
// this class whatever its own.
class TGestionViolationsBase : public TObjetInterfacable, public TPersistable {
    TAV_CLASSE(TGestionViolationsBase, TObjetInterfacable)
public:
    // Without persistence the object has no base to send requests to (a manager of
    // private tables).
    explicit TGestionViolationsBase(TBaseViVur &ABase, bool AAvecPersistance = true);
    // Into the base's dictionary under this class, which frees it (and the manager held
    // there before).
    void Enregistrer();

    virtual bool GestionActive() const { return false; }
    bool RetenirViolationsPotentielles() const { return FRetenirViolationsPotentielles; }
    void SetRetenirViolationsPotentielles(bool AVal) { FRetenirViolationsPotentielles = AVal; }

    // The bracket of an automatic run: the violations kept but not made worse during it.
    virtual void FixerLesViolationsForcees(const std::vector<TypeViolationForcee> &AViolations,
                                           TypeDomaine ADomaine);
    virtual void LibererLesViolationsForcees();
    bool AvecViolationsForcees() const { return !FViolationsForcees.empty(); }
    // The forced violation of the identity, its number (from 1) in ANumero; nil when none.
    const TypeViolationForcee *ViolationForcee(const TypeIdentiteViolation &AIdentite,
                                               uint32_t &ANumero) const;
    // Nil outside 1..count.
    const TypeViolationForcee *ViolationForceeNumero(uint32_t ANumero) const;

    // The forced violations fixed for the identity's resource and diagnostic over ADomaine.
    virtual int32_t NombreDeViolationsForceesFixees(const TypeIdentiteViolation &AIdentite,
                                                    TypeDomaine ADomaine) const;
    // The violations held like AIdentite over ADomaine for the course and the resources
    // sharing its pupils.
    virtual int32_t
    NombreDeViolationsSemblables(const TypeIdentiteViolation &AIdentite, TypeDomaine ADomaine,
                                 uint32_t ACours,
                                 const TypeListeGenreRessourceEtNumero &ALiees) const;
    virtual TypeDiagnostics DiagnosticsViolesPourRessource(TypeGenreRessource AGenre,
                                                           uint32_t ANumero,
                                                           TypeDomaine ADomaine) const;
    // Brings the course's violations up to date after a change of what it teaches; nothing
    // is held without a manager.
    virtual void MajViolationsCoursNumero(uint32_t /*ACours*/, TypeDomaine /*ADomaine*/,
                                          uint32_t /*APlace*/) {}

    // --- what the course-placement service asks of the base's manager ---
    // Switches the management on (rebuilding every violation) or off (emptying the tables).
    virtual void Activer(bool /*AVal*/) {}
    virtual void ReconstruireXis() {}
    // The course's contribution taken off at AAnciennePlaceVraie (the places per cycle:
    // none), then recorded at its place over ADomaineModifie.
    virtual void MajViolationsCoursNumero(uint32_t /*ANumeroCours*/,
                                          TypeDomaine /*ADomaineModifie*/,
                                          TValeursPlacesAssouplies & /*AValeursPlaces*/,
                                          uint32_t /*AAnciennePlaceVraie*/,
                                          TypeModeAuto /*AModeAutomatique*/,
                                          bool /*APendantPosePere*/) {}
    // Each course taken off and recorded again at its own place.
    virtual void MajViolationsListeCours(std::span<const uint32_t> /*AListeCours*/,
                                         TypeDomaine /*ADomaineModifie*/,
                                         TValeursPlacesAssouplies & /*AValeursPlaces*/,
                                         TypeModeAuto /*AModeAutomatique*/) {}
    virtual bool ViolationSemblableMemesJours(const TypeIdentiteViolation &AIdentite,
                                              TypeDomaine ADomaine) const;

protected:
    TBaseViVur &FBase;
    bool FRetenirViolationsPotentielles = false;
    std::vector<TypeViolationForcee> FViolationsForcees;
    TypeDomaine FDomaineForce;
};

// The base's manager, nil when none is registered (management off).
TGestionViolationsBase *GestionViolationsBase(TBaseViVur &ABase);
