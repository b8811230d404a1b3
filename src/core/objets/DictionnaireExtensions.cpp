/*
 * Maps interface GUIDs to counted providers and answers a look-up by asking the stored provider
 * for that GUID through QueryInterface. The singleton's registration and removal calls pass
 * through GetDictionnaireExtensions, which checks the thread, creates the dictionary on first use
 * and then lets the call reach it. Finaliser destroys that shared instance and leaves the pointer
 * null, so a later access builds a new, empty one.
 */
#include "core/objets/DictionnaireExtensions.h"

#include "core/objets/ThreadPrincipal.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(DictionnaireExtensions, RS_ExtensionNonRecensee, "Extension non recensée %s")
TAV_RESSOURCE(DictionnaireExtensions, RS_HorsThreadPrincipal,
              "Le registre des extensions n'est accessible que depuis le thread principal")

TDictionnaireExtensions::TDictionnaireExtensions() = default;

TDictionnaireExtensions::~TDictionnaireExtensions() { Vider(); }

void TDictionnaireExtensions::Vider() {
    // Releasing an extension may run code that uses this dictionary again.
    QHash<TGUID, TPtr<IInterface>> ancienne;
    // After the swap FMap is already empty, so re-entrant code meets a usable map. The old
    // references are dropped when the local goes out of scope.
    ancienne.swap(FMap);
}

void TDictionnaireExtensions::AjouterExtension(const TGUID &AGuid,
                                               const TPtr<IInterface> &AExtension) {
    if (!AExtension) return;
    // Tested first because QHash::insert would silently replace the earlier provider.
    if (FMap.contains(AGuid)) LeverDoublonsNonAutorises();
    FMap.insert(AGuid, AExtension);
}

void TDictionnaireExtensions::AjouterExtensions(const QList<TGUID> &AGuids,
                                                const TPtr<IInterface> &AExtension) {
    for (const TGUID &g : AGuids) AjouterExtension(g, AExtension);
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID &AGuid) {
    const auto it = FMap.constFind(AGuid);
    if (it == FMap.constEnd()) return;
    // This copy keeps the provider alive until the loop below has finished, so its last release
    // cannot run code in the middle of the removals. The comparison is by pointer: the same object
    // registered through another interface pointer is not matched.
    const TPtr<IInterface> trouvee = it.value();
    // Keys are gathered first, since removing from the hash while iterating would invalidate the
    // iterators.
    QList<TGUID> aSupprimer;
    for (auto i = FMap.cbegin(); i != FMap.cend(); ++i)
        if (i.value() == trouvee) aSupprimer.append(i.key());
    for (const TGUID &g : aSupprimer) FMap.remove(g);
}

bool TDictionnaireExtensions::TryGetNonType(const TGUID &AGuid, void **AObj) const {
    *AObj = nullptr;
    const auto it = FMap.constFind(AGuid);
    if (it == FMap.constEnd()) return false;
    // A registered GUID can still give false here, when the provider does not answer for that
    // interface.
    return it.value()->QueryInterface(AGuid, AObj) == S_OK;
}

void TDictionnaireExtensions::GetNonType(const TGUID &AGuid, void **AObj) const {
    if (!TryGetNonType(AGuid, AObj))
        throw EExtensionNonSupportee_GraveNePasIgnorer(
            Format(ChargerChaineRessourceTraduite(DictionnaireExtensions_RS_ExtensionNonRecensee),
                   AGuid.VersTexte()));
}

TDictionnaireExtensions *TSingletonDictionnaireExtensions::FDictionnaire = nullptr;

TDictionnaireExtensions &TSingletonDictionnaireExtensions::GetDictionnaireExtensions() {
    if (!EstThreadPrincipal())
        throw EExtensionHorsThreadPrincipal_GraveNePasIgnorer(
            ChargerChaineRessourceTraduite(DictionnaireExtensions_RS_HorsThreadPrincipal));
    if (!FDictionnaire) {
        FDictionnaire = new TDictionnaireExtensions;
        // Runs once for each dictionary created, hence again if one is made after Finaliser.
        EnregistrerClasse<TSingletonDictionnaireExtensions>();
    }
    return *FDictionnaire;
}

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID &AGuid,
                                                        const TPtr<IInterface> &AExtension) {
    GetDictionnaireExtensions().AjouterExtension(AGuid, AExtension);
}

void TSingletonDictionnaireExtensions::AjouterExtensions(const QList<TGUID> &AGuids,
                                                         const TPtr<IInterface> &AExtension) {
    GetDictionnaireExtensions().AjouterExtensions(AGuids, AExtension);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID &AGuid) {
    GetDictionnaireExtensions().SupprimerExtension(AGuid);
}

// The pointer is cleared before the delete, so a provider released by the destructor cannot reach
// the dying dictionary through it.
void TSingletonDictionnaireExtensions::Finaliser() { delete std::exchange(FDictionnaire, nullptr); }
