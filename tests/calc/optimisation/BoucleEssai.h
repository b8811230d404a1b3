#pragma once

// What the tests of the calculation in a loop give it: a calculator settings' service whose
// operations do nothing (a fake overrides those it follows), and a progress object that
// stops the series when a given calculation begins.

#include "calc/contrats/InterfacesCalculateur.h"
#include "calc/contrats/ServiceParametresCalculateur.h"

#include "core/objets/ObjetInterfacable.h"

#define TAV_BOUCLE_PARAMETRE(MODE, TYPE, NOM) TAV_DETAIL_TYPE_##MODE(TYPE)
#define TAV_BOUCLE_SANS_EFFET(RESULTAT, NOM, ...)                                                  \
    RESULTAT NOM(TAV_DETAIL_POUR_CHAQUE(TAV_BOUCLE_PARAMETRE, __VA_ARGS__)) override {}
class TParametresBoucleNeutres : public IServiceParametresCalculateur {
public:
    TAV_METHODES_IServiceParametresCalculateur(TAV_BOUCLE_SANS_EFFET)
};

class TProgressionBoucleEssai : public TObjetInterfacable, public IProgressionMultiCalcul {
    TAV_INTERFACES(TProgressionBoucleEssai, TObjetInterfacable, IProgressionMultiCalcul,
                   IProgressionCalculCours, IInterruptible)
public:
    TProgressionBoucleEssai() : TObjetInterfacable(true) {}
    int32_t ArretAuCalcul = 0; // 0: never
    bool Arret = false;
    bool InterruptionDemandee() override { return Arret; }
    void ChangerEtatProgression(TypeEtatProgressionCalcul, bool) override {}
    void ActualiserCompteurs() override {}
    void FixerAvancement(int32_t) override {}
    void Avancer(int32_t) override {}
    bool DemanderInterruption(const QString &) override { return false; }
    void AfficherNumeroCalcul(int32_t ANumero) override {
        if (ANumero == ArretAuCalcul) Arret = true;
    }
    void RafraichirCriteres() override {}
    void AfficherTempsRestant(const QString &) override {}
    void Rafraichir() override {}
};
