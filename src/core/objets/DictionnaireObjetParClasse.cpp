/*
 * Stores one object pointer per class reference, with a separate list of the owned classes in
 * registration order. That list alone decides what is freed, both on unregistration and in the
 * destructor.
 */
#include "core/objets/DictionnaireObjetParClasse.h"

#include "core/objets/ObjetInterfacable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(DictionnaireObjetParClasse, RS_ClasseNonRecensee, "Classe non recensée %s")

TDictionnaireObjetParClasse::TDictionnaireObjetParClasse(bool ATolererAbsence)
    : FTolererAbsence(ATolererAbsence) {}

TDictionnaireObjetParClasse::~TDictionnaireObjetParClasse() {
    // With A then B registered as owned, B is freed first. Each object leaves both containers
    // before Free, so a look-up made during Free no longer finds it.
    while (!FPossedees.isEmpty()) {
        const TClass c = FPossedees.takeLast();
        TObjetInterfacable *o = FObjets.take(c);
        if (o) o->Free();
    }
}

void TDictionnaireObjetParClasse::EnregistrerObjet(TClass AClasse, TObjetInterfacable *AObjet,
                                                   bool APossede) {
    if (FObjets.contains(AClasse)) LeverDoublonsNonAutorises();
    FObjets.insert(AClasse, AObjet);
    if (APossede) FPossedees.append(AClasse);
}

void TDictionnaireObjetParClasse::DeEnregistrerObjet(TClass AClasse, bool ALiberer) {
    TObjetInterfacable *o = FObjets.take(AClasse);
    // Ownership is dropped even when ALiberer is false, which leaves the object to the caller. An
    // object that was not owned is not freed, whatever ALiberer says.
    if (FPossedees.removeOne(AClasse) && ALiberer && o) o->Free();
}

TObjetInterfacable *TDictionnaireObjetParClasse::PrmGet(TClass AClasse, bool ATolerer) const {
    const auto it = FObjets.constFind(AClasse);
    if (it != FObjets.constEnd()) return it.value();
    if (!FTolererAbsence && !ATolerer)
        throw Exception(
            Format(ChargerChaineRessourceTraduite(DictionnaireObjetParClasse_RS_ClasseNonRecensee),
                   AClasse ? AClasse->ClassName() : QString()));
    return nullptr;
}
