#pragma once

#include "data/fichier/InstanciateurBase.h"

#include <functional>

// The school base's choices: its formatter list and its container with the parameter
// section.
class TCustomInstanciateurBaseDizudo : public TCustomInstanciateurBase {
    TAV_CLASSE(TCustomInstanciateurBaseDizudo, TCustomInstanciateurBase)
public:
    using TCustomInstanciateurBase::TCustomInstanciateurBase;

    TPtr<IListeNetFormatterClass> CreerListeFormatters() override;
    // Over the binary formatter.
    TPtr<IFichierNetBase> CreerFichierNetBase(TNetBase *ABase) override;
    virtual bool AvecPatcheurs() { return true; }
    // The school base's patch list (an IListePatcheursNetBase) is made in the verify layer:
    // whoever makes the instantiator gives its factory. None without one, or without
    // AvecPatcheurs.
    using TFabriqueListePatcheurs = std::function<TPtr<IInterface>(TNetBase *)>;
    void SetFabriqueListePatcheurs(TFabriqueListePatcheurs AFabrique) {
        FFabriqueListePatcheurs = std::move(AFabrique);
    }
    TPtr<IInterface> CreerListePatcheurs(TNetBase *ABase) override;

private:
    TFabriqueListePatcheurs FFabriqueListePatcheurs;
};
