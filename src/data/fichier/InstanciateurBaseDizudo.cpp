/*
 * Makes the school base's own formatter list and parameter container, and hands the making of its
 * patch list to a factory supplied from outside.
 */
#include "data/fichier/InstanciateurBaseDizudo.h"

#include "data/fichier/ListeNetFormatterClass.h"
#include "data/fichier/NetFichierParametresDizudo.h"

TPtr<IListeNetFormatterClass> TCustomInstanciateurBaseDizudo::CreerListeFormatters() {
    return TPtr<IListeNetFormatterClass>(Creer<TListeNetFormatterClassVuz>().get());
}

TPtr<IFichierNetBase> TCustomInstanciateurBaseDizudo::CreerFichierNetBase(TNetBase *ABase) {
    return TPtr<IFichierNetBase>(Creer<TNetFichierParametresDizudo>(ABase).get());
}

TPtr<IInterface> TCustomInstanciateurBaseDizudo::CreerListePatcheurs(TNetBase *ABase) {
    // Calling an empty std::function would throw, so a missing factory gives a null list.
    if (!AvecPatcheurs() || !FFabriqueListePatcheurs) return {};
    return FFabriqueListePatcheurs(ABase);
}
