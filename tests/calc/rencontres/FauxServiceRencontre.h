/*
 * Carries out placements by rewriting rows of XiRencontre directly, without checking constraints
 * or overlaps. Deposer goes through Placer, so both share one row update and one counter, while
 * locking, duration changes and FairePlace leave the grid untouched.
 */
#pragma once

// The meeting grid's writes on the table itself: what the solver asks of the meeting API,
// registered in the base's extensions by Installer.

#include "calc/contrats/ServiceRencontre.h"

#include "school/agenda/Rencontre.h"
#include "school/base/BaseViVur.h"

#include "core/objets/ObjetInterfacable.h"

#include <cstdint>
#include <span>

class TFauxServiceRencontre : public TObjetInterfacable, public IServiceRencontre {
    TAV_INTERFACES(TFauxServiceRencontre, TObjetInterfacable, IServiceRencontre)
public:
    explicit TFauxServiceRencontre(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    int32_t Ecritures = 0;

    void Verrouiller(std::span<const uint32_t>) override {}
    void Deverrouiller(std::span<const uint32_t>) override {}
    void ModifierDurees(std::span<const uint32_t>, uint32_t, TCardinalDynArray &,
                        const TypeOptionsPoseRencontre &) override {}
    bool Placer(uint32_t ARencontre, TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree, bool,
                const TypeOptionsPoseRencontre &) override {
        // Works on a copy of the row, so fields not set here, such as the teacher and the session,
        // go back unchanged.
        TypeRencontre r = FBase.XiRencontre->GetExistant(ARencontre);
        r.Etat = AEtat;
        r.Place = APlace;
        // A duration of 0 keeps the row's own: a 10-minute meeting taken off by Deposer still
        // lasts 10.
        if (ADuree) r.Duree = ADuree;
        FBase.XiRencontre->Modifier(ARencontre, r);
        ++Ecritures;
        return true;
    }
    bool FairePlace(uint32_t, uint32_t, uint32_t, bool) override { return false; }
    bool Deposer(uint32_t ARencontre, const TypeOptionsPoseRencontre &AOptions) override {
        // 1440 is minute 24:00, past any start in the day, and marks a meeting without a place.
        return Placer(ARencontre, APoser, 1440, 0, false, AOptions);
    }

    static TPtr<TFauxServiceRencontre> Installer(TBaseViVur &ABase) {
        TPtr<TFauxServiceRencontre> f = Creer<TFauxServiceRencontre>(ABase);
        ABase.DictionnaireExtensions().AjouterExtension(
            IServiceRencontre::IID, TPtr<IInterface>(static_cast<IServiceRencontre *>(f.get())));
        return f;
    }

private:
    // Held by reference, so the base must outlive any call to Placer or Deposer.
    TBaseViVur &FBase;
};
