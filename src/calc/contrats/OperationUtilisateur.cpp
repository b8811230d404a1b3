/*
 * Tracks the running course operation through the lifetime of a notifier, made by the installed
 * factory or, failing that, by a default one that saves and restores a file-wide value.
 */
#include "calc/contrats/OperationUtilisateur.h"

#include "core/objets/ObjetInterfacable.h"

#include <utility>

namespace {

// The base's one thread runs the operations: plain statics are enough.
TypeOperationCours GOperationEnCours = opcNulle;
TOperationUtilisateur::TFabrique GFabrique;

class TNotifieurParDefaut : public TObjetInterfacable, public INotifieurDebutFinOperationCours {
    TAV_INTERFACES(TNotifieurParDefaut, TObjetInterfacable, INotifieurDebutFinOperationCours)
    TAV_CLASSE(TNotifieurParDefaut, TObjetInterfacable)
public:
    // The initialiser saves the interrupted operation before the body overwrites it. Nested
    // notifiers must be released in reverse order: from opcNulle, A then B reads B, then A, then
    // opcNulle.
    explicit TNotifieurParDefaut(TypeOperationCours AOperation)
        : TObjetInterfacable(true), FPrecedente(GOperationEnCours) {
        GOperationEnCours = AOperation;
    }
    ~TNotifieurParDefaut() override { GOperationEnCours = FPrecedente; }

private:
    TypeOperationCours FPrecedente;
};

} // namespace

TPtr<INotifieurDebutFinOperationCours>
TOperationUtilisateur::SetOperationDUtilisateurConnecte(TypeOperationCours AOperation,
                                                        TBaseXi &ABase) {
    if (GFabrique) return GFabrique(AOperation, ABase);
    return Creer<TNotifieurParDefaut>(AOperation);
}

TypeOperationCours TOperationUtilisateur::OperationEnCours() { return GOperationEnCours; }

void TOperationUtilisateur::SetFabrique(TFabrique AFabrique) { GFabrique = std::move(AFabrique); }
