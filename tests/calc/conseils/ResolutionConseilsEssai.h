#pragma once

// The council solver's fixture: the council-course service of the tests, a controller that
// records what the search reports, and a snapshot of the course rows to check that the base
// came back unchanged.

#include "calc/conseils/ConseilsEssai.h"
#include "calc/conseils/FauxServiceConseils.h"

#include "calc/conseils/PlaceurResoluteurConseil.h"
#include "data/journal/Tracable.h"

#include <climits>
#include <functional>
#include <map>
#include <utility>
#include <vector>

struct TControleConseilsEssai : IControleResoluteur {
    explicit TControleConseilsEssai(TBaseXi &ABase) : Base(ABase) {}
    TBaseXi &Base;
    std::function<int32_t(const TCardinalDynArray &)> Accepter;
    std::function<bool()> Interrompre;
    struct TFin {
        uint32_t Cours;
        TypeRaisonInterruption Raison;
        QString Texte;
    };
    std::vector<TFin> Fins;
    TPtr<TTraceurItems> Trace;

    int32_t AccepterSolution(const TCardinalDynArray &ACours) override {
        return Accepter ? Accepter(ACours) : 1;
    }
    void DebutTour() override {}
    void DebutPasse(int32_t, int32_t, int32_t, uint32_t, int32_t) override {}
    void NoeudExplore() override {}
    void FinCours(uint32_t ACours, TypeRaisonInterruption ARaison, TypeProfondeur,
                  const QString &ATexte, const TCardinalDynArray &) override {
        Fins.push_back({ACours, ARaison, ATexte});
    }
    TPtr<ITransactionBase> NouvelleTransaction() override { return Base.DebuterTransaction(false); }
    bool InterruptionDemandee() override { return Interrompre && Interrompre(); }
    ITracable *Traceur() override { return Trace.get(); }
};

struct TResolutionConseilsEssai : TConseilsEssai {
    TPtr<TFauxServiceConseils> Service;
    uint32_t Dupont = 0;

    void SetUp() override {
        TConseilsEssai::SetUp();
        Service = TFauxServiceConseils::Installer(*Base);
        Dupont = Prof(QStringLiteral("Dupont"));
    }
    // The councils of the tests then go to a session of one day of AHoraires slots.
    void UnJour(uint32_t AHoraires) {
        Session = NouvelleSession([&](TypeSessionConseil &s) {
            s.JoursDansSession = 1;
            s.DureeParJour = AHoraires;
            s.PlacesDansSession = AHoraires;
        });
    }
    // Dupont attends A (slots 1-2), B (4-5) and C, not placed, in a day of AHoraires slots.
    uint32_t CA = 0, CB = 0, CC = 0;
    void TroisConseils(uint32_t AHoraires) {
        UnJour(AHoraires);
        CA = ConseilDupont(1);
        CB = ConseilDupont(4);
        CC = ConseilDupont(0, APoser);
    }
    // A two-slot council that Dupont must attend.
    uint32_t ConseilDupont(uint32_t APlace, TypeEtatCours AEtat = Pose) {
        const uint32_t c = Conseil(APlace, AEtat);
        Participer(c, G::Professeur, Dupont);
        return c;
    }
    // Every placement may move up to AMax councils.
    static TProcReglerNbMaxGenants Max(int32_t AMax) {
        return [AMax](int32_t, int32_t &AMaximum) { AMaximum = AMax; };
    }
    // State and place of every course.
    std::map<uint32_t, std::pair<TypeEtatCours, uint32_t>> Lignes() const {
        std::map<uint32_t, std::pair<TypeEtatCours, uint32_t>> r;
        for (uint32_t n : Base->XiCours->TousLesNumeros()) {
            const TypeCours &c = Base->XiCours->GetExistant(n);
            r[n] = {c.Etat, c.Place};
        }
        return r;
    }
    std::pair<TypeEtatCours, uint32_t> Ligne(uint32_t ACours) const {
        const TypeCours &c = Base->XiCours->GetExistant(ACours);
        return {c.Etat, c.Place};
    }
    static std::vector<TypePlacementConseil>
    Candidats(TPlaceurResoluteurConseil &APlaceur, uint32_t ACours,
              const TypeEnsembleCardinal &ADejaPlaces = {},
              const TypePlacementConseil &ACourant = TypePlacementConseil::Depose(),
              TypeProfondeur AProfondeur = 1) {
        std::vector<TypePlacementConseil> r;
        auto e = APlaceur.EnumererPlacements(ACours, ADejaPlaces, ACourant, AProfondeur);
        while (e->MoveNext()) r.push_back(e->Current());
        return r;
    }
    TypeListeCardinal Lancer(TPlaceurResoluteurConseil &APlaceur, TControleConseilsEssai &AControle,
                             const TCardinalDynArray &ACours, int32_t ALargeur = 0,
                             TypeProfondeur ALimite = INT_MAX,
                             TBatchPoses<TypePlacementConseil> *ABatch = nullptr) {
        return TPasseResoluteur<TypePlacementConseil>::Lancer(ACours, APlaceur, AControle, ALargeur,
                                                              ALimite, ABatch);
    }
};
