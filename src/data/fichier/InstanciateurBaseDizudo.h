#pragma once

#include "data/fichier/InstanciateurBase.h"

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
    // None until the school base's patcher list exists.
    TPtr<IInterface> CreerListePatcheurs(TNetBase *ABase) override;
};
