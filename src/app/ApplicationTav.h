#pragma once

#include "core/application/ApplicationOrlekVcl.h"

// The single seat's application object. Until the windows exist, it is the application
// chain without a window: it runs its main loop until it is asked to stop. The users base
// is opened in the program's data folder before the loop and closed after it.
class TApplicationTav : public TApplicationOrlekVcl {
public:
    using TApplicationOrlekVcl::TApplicationOrlekVcl;
    void Initialize() override;
    void Finalize() override;
    // A users base that cannot be opened ends the program with exit code 1.
    void LancerApplication() override;
    void TerminerApplication() override;

    // The registered special folders' data folder of this version, created when missing.
    static QString DossierDonnees();
};

// The identity of this program.
TPtr<IInformationApplication> CreerInformationApplicationTav();
