#include "core/traduction/HooksTraduction.h"

#include "core/objets/ThreadPrincipal.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/ClasseFinalisable.h"
#include "core/socle/Exceptions.h"
#include "core/socle/ProcedureInitialisation.h"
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
    const QString declaree = QString::fromUtf16(AChaine.Texte);
    const QString traduite = d->GetTraductionParCle(QLatin1StringView(AChaine.Module) + u'_' +
                                                    QLatin1StringView(AChaine.Identifiant));
    // The scan of the texts trims them, so the French text of a declaration that ends (or
    // starts) with a blank comes back without it, and a message built on it runs into what
    // follows: the text as declared is the French text.
    return traduite == declaree.trimmed() ? declaree : traduite;
}

} // namespace

void InitialiserTraduction() {
    // The start-up check reports a module that did not load, so it is chained in any case.
    TProcedureInitialisation precedente = ProcedureInitialisation();
    ProcedureInitialisation() = [precedente] {
        if (precedente) precedente();
        VerifierInstallationTraductions();
    };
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
