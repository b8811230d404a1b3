#include "core/application/GestionGlobaleEvenements.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/services/InvocateurMultiple.h"

TGestionGlobaleEvenements::TGestionGlobaleEvenements()
    : TObjetInterfacable(true),
      FGestionnaireInvocateurs(std::make_unique<TGestionnaireInvocateursMultiples>()) {}

TGestionGlobaleEvenements::~TGestionGlobaleEvenements() = default;

void TGestionGlobaleEvenements::Destroy() {
    FGestionnaireInvocateurs.reset();
    TObjetInterfacable::Destroy();
}

void PublierFermetureApplication() {
    TPtr<IGestionGlobaleEvenements> hub;
    if (!TryGetExtension(hub) || !hub->GetGestionnaireInvocateurs()) return;
    GetInvocateurMethode<TNotifFermetureApplication>(*hub->GetGestionnaireInvocateurs())
        ->Invocateur()();
}
