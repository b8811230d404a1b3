/*
 * Holds the list of forced violations for the length of an automatic run and answers searches in
 * it by identity, by number or by resource and diagnostic. The list is set, consulted, then
 * released. The remaining queries give neutral answers, which a derived manager can override.
 */
#include "calc/contraintes/GestionViolationsBase.h"

#include "calc/noyau/PreViolation.h"
#include "school/base/BaseViVur.h"

// FBase is bound even without persistence; only the persistent part receives a null base.
TGestionViolationsBase::TGestionViolationsBase(TBaseViVur &ABase, bool AAvecPersistance)
    : TObjetInterfacable(false), TPersistable(AAvecPersistance ? &ABase : nullptr), FBase(ABase) {}

void TGestionViolationsBase::Enregistrer() {
    // The earlier holder is removed first because both use the same class as their key.
    FBase.DeEnregistrerObjet(ClassType(), true);
    FBase.EnregistrerObjet(ClassType(), this, true);
}

TGestionViolationsBase *GestionViolationsBase(TBaseViVur &ABase) {
    return ABase.Get<TGestionViolationsBase>(true);
}

void TGestionViolationsBase::FixerLesViolationsForcees(
    const std::vector<TypeViolationForcee> &AViolations, TypeDomaine ADomaine) {
    // The list is copied, replacing the former one. Pointers returned by the searches below point
    // into it, so they do not survive this call or the release.
    FViolationsForcees = AViolations;
    FDomaineForce = ADomaine;
}

void TGestionViolationsBase::LibererLesViolationsForcees() {
    FViolationsForcees.clear();
    FDomaineForce.Vider();
}

const TypeViolationForcee *
TGestionViolationsBase::ViolationForcee(const TypeIdentiteViolation &AIdentite,
                                        uint32_t &ANumero) const {
    for (size_t i = 0; i < FViolationsForcees.size(); ++i)
        if (IdentitesViolationEgales(FViolationsForcees[i].FIdentite, AIdentite)) {
            // Numbers start at 1 so that 0 can mean none: the entry at index 2 is number 3.
            ANumero = uint32_t(i + 1);
            return &FViolationsForcees[i];
        }
    ANumero = 0;
    return nullptr;
}

const TypeViolationForcee *TGestionViolationsBase::ViolationForceeNumero(uint32_t ANumero) const {
    return ANumero >= 1 && ANumero <= FViolationsForcees.size() ? &FViolationsForcees[ANumero - 1]
                                                                : nullptr;
}

int32_t
TGestionViolationsBase::NombreDeViolationsForceesFixees(const TypeIdentiteViolation &AIdentite,
                                                        TypeDomaine ADomaine) const {
    int32_t n = 0;
    // Looser than the search by identity: only resource and diagnostic are compared, and the
    // entry's own weeks must meet ADomaine.
    for (const TypeViolationForcee &f : FViolationsForcees)
        if (f.FIdentite.FGenreRessource == AIdentite.FGenreRessource &&
            f.FIdentite.FNumeroRessource == AIdentite.FNumeroRessource &&
            f.FIdentite.FDiagnostic == AIdentite.FDiagnostic &&
            !f.FDomaineForce.EstDisjoint(ADomaine))
            ++n;
    return n;
}

int32_t TGestionViolationsBase::NombreDeViolationsSemblables(
    const TypeIdentiteViolation &, TypeDomaine, uint32_t,
    const TypeListeGenreRessourceEtNumero &) const {
    return 0;
}

TypeDiagnostics TGestionViolationsBase::DiagnosticsViolesPourRessource(TypeGenreRessource, uint32_t,
                                                                       TypeDomaine) const {
    return TypeDiagnostics();
}

bool TGestionViolationsBase::ViolationSemblableMemesJours(const TypeIdentiteViolation &,
                                                          TypeDomaine) const {
    return false;
}
