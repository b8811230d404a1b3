#include "users/base/InstanciateurBaseUTI.h"

#include "users/base/NetBaseUTI.h"

TPtr<IListeNetFormatterClass> TInstanciateurBaseUTI::CreerListeFormatters() {
    return Interroger<IListeNetFormatterClass>(
        Creer<TListeNetFormatterClassBaseUtilisateurs>()->CommeInterface());
}

TPtr<IFichierNetBase> TInstanciateurBaseUTI::CreerFichierNetBase(TNetBase *ABase) {
    auto *base = dynamic_cast<TNetBaseUTI *>(ABase);
    if (!base) return {};
    return Interroger<IFichierNetBase>(
        Creer<TNetFichierParametresUtilisateurs>(base)->CommeInterface());
}
