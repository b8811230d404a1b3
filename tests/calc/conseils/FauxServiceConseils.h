/*
 * Replaces the council-course service so that the solver's moves become plain updates of course
 * rows. Every change goes through Ecrire, which touches only state and place. Failures take two
 * forms: Placer raises, whereas DepositionnerTableau carries on and reports through its result,
 * null when nothing was refused.
 */
#pragma once

// A council-course service that writes the course rows as the real one does (state and
// session place), for the tests and benchmarks of the council solver.

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServicesCoursAnnexes.h"

#include "core/services/Resultat.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"

class TFauxServiceConseils : public TObjetInterfacable, public IServiceCoursConseilDeClasse {
    TAV_INTERFACES(TFauxServiceConseils, TObjetInterfacable, IServiceCoursConseilDeClasse)
public:
    explicit TFauxServiceConseils(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}

    // Councils the service will not take off.
    TCardinalDynArray Refuses;
    // A council whose placement raises once its row is written.
    uint32_t LeverAuPlacer = 0;

    static TPtr<TFauxServiceConseils> Installer(TBaseViVur &ABase) {
        TPtr<TFauxServiceConseils> f = Creer<TFauxServiceConseils>(ABase);
        ABase.DictionnaireExtensions().AjouterExtension(
            IServiceCoursConseilDeClasse::IID,
            TPtr<IInterface>(static_cast<IServiceCoursConseilDeClasse *>(f.get())));
        return f;
    }

    void Depositionner(uint32_t ANumeroCours, bool) override {
        // The old place is kept: a council taken off place 15 stays at 15 with state APoser, so
        // the state alone tells whether it is placed.
        Ecrire(ANumeroCours, APoser, FBase.XiCours->GetExistant(ANumeroCours).Place);
    }
    void Placer(uint32_t ANumeroCours, TypeEtatCours AEtat, uint32_t APlace, uint32_t,
                bool) override {
        Ecrire(ANumeroCours, AEtat, APlace);
        // Raised after the write, so the row already carries the new state and place when the
        // caller catches it.
        if (ANumeroCours == LeverAuPlacer) throw EEtapeRefusee(QStringLiteral("placement refusé"));
    }
    TPtr<IResultat> DepositionnerTableau(std::span<const uint32_t> ATableauCours,
                                         bool AForcerSiVerrouile,
                                         TypeOptionOperationTableau) override {
        TPtr<IResultat> r;
        for (uint32_t c : ATableauCours) {
            const TypeCours cours = FBase.XiCours->GetExistant(c);
            // Forcing overrides the Impose state but not Refuses. With three councils and the
            // second refused, the first and third are still taken off.
            if (Refuses.contains(c) || (cours.Etat == Impose && !AForcerSiVerrouile)) {
                // One error stands for all refusals; it does not say which councils were kept.
                if (!r) r = CreerResultat<TErreur>(QStringLiteral("conseil verrouillé"));
                continue;
            }
            Ecrire(c, APoser, cours.Place);
        }
        return r;
    }

    // Locking and unlocking leave the rows alone, so a council in state Impose stays so; the table
    // forms return null, as for a success.
    void Deverrouiller(uint32_t) override {}
    void Verrouiller(uint32_t) override {}
    TPtr<IResultat> DeverrouillerTableau(std::span<const uint32_t>,
                                         TypeOptionOperationTableau) override {
        return {};
    }
    TPtr<IResultat> VerrouillerTableau(std::span<const uint32_t>,
                                       TypeOptionOperationTableau) override {
        return {};
    }

private:
    void Ecrire(uint32_t ACours, TypeEtatCours AEtat, uint32_t APlace) {
        // Starts from the whole existing row, so that the duration and the other fields survive
        // the update.
        TypeCours c = FBase.XiCours->GetExistant(ACours);
        c.Etat = AEtat;
        c.Place = APlace;
        FBase.XiCours->Modifier(ACours, c);
    }
    TBaseViVur &FBase;
};
