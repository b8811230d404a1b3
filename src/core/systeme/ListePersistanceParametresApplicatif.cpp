#include "core/systeme/ListePersistanceParametresApplicatif.h"

#include "core/socle/Exceptions.h"

TListePersistanceParametresApplicatif::TListePersistanceParametresApplicatif()
    : TObjetInterfacable(true) {}

TPtr<IPersistanceParametresApplicatif>
TListePersistanceParametresApplicatif::GetPersistance(TypeNiveauDossierSpecial ANiveau) {
    return size_t(ANiveau) < FPersistances.size() ? FPersistances[ANiveau] : nullptr;
}

void TListePersistanceParametresApplicatif::Ajouter(
    const TPtr<IPersistanceParametresApplicatif> &APersistance) {
    const TypeNiveauDossierSpecial niveau = APersistance->GetNiveauDossierSpecial();
    TPtr<IPersistanceParametresApplicatif> &place = FPersistances.at(niveau);
    if (place) LeverDoublonsNonAutorises();
    place = APersistance;
}

void TListePersistanceParametresApplicatif::Destroy() {
    for (auto &p : FPersistances) p = nullptr;
    TObjetInterfacable::Destroy();
}
