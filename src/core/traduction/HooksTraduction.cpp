#include "core/traduction/HooksTraduction.h"

#include "core/objets/ThreadPrincipal.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/ClasseFinalisable.h"
#include "core/socle/Exceptions.h"
#include "core/traduction/ChangementDeLangue.h"
#include "core/traduction/DictionnaireTraductions.h"
#include "core/traduction/ModuleDeRessources.h"

namespace {

QString ChaineTraduite(const TChaineRessource &AChaine) {
    IDictionnaireTraductions *d = TSingletonDictionnaireTraductions::Dictionnaire();
    if (!d) {
        // Made on the main thread only; other threads get the French text meanwhile.
        if (!EstThreadPrincipal()) return QString::fromUtf16(AChaine.Texte);
        TPtr<IDictionnaireTraductions> cree;
        TSingletonDictionnaireTraductions::GetDictionnaire(cree);
        d = cree.get();
        if (!d) return QString::fromUtf16(AChaine.Texte);
    }
    return d->GetTraductionParCle(QLatin1StringView(AChaine.Module) + u'_' +
                                  QLatin1StringView(AChaine.Identifiant));
}

} // namespace

void InitialiserTraduction() {
    bool charge = false;
    try {
        charge = ChargerModuleDeRessourcesDeLangue(nullptr);
    } catch (...) {
        RelancerSiGrave();
    }
    // The program carries its listing as its ":/DRC" resource: nothing to hand over.
    if (!charge) return;
    DefinirTraductionChaineRessource(&ChaineTraduite);
    // Released after the dictionary (registered later, so finalised first).
    TClasseFinalisable::EnregistrerFinaliseur([] {
        DefinirTraductionChaineRessource(nullptr);
        LibererChangementDeLangue();
        TModuleDeRessources::Detacher();
    });
}
