#pragma once

#include "school/cours/OperationCours.h"

#include "core/objets/Interface.h"

#include <functional>

class TBaseXi;

// The course operation the connected user is running, as the display engine and the
// calculation driver read it. The notifier returned stands for the operation: its creation
// announces the start, its release the end, also when an exception passes. The display
// engine installs its own notifiers through Fabrique; without one the operation is only
// kept here, nested operations restoring the one they interrupted.
class TOperationUtilisateur {
public:
    using TFabrique =
        std::function<TPtr<INotifieurDebutFinOperationCours>(TypeOperationCours, TBaseXi &)>;

    static TPtr<INotifieurDebutFinOperationCours>
    SetOperationDUtilisateurConnecte(TypeOperationCours AOperation, TBaseXi &ABase);
    // opcNulle outside any operation.
    static TypeOperationCours OperationEnCours();
    // An empty function brings the default back.
    static void SetFabrique(TFabrique AFabrique);
};
