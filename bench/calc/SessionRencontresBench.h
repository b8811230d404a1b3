#pragma once

// The meeting solver's benchmark session: 4 hours from 17:00 with 60 teachers and 200
// families, 300 or 600 meetings of 10 minutes (5 or 10 per teacher, each with one family),
// placed at their first free place but one in five, left in failure; and the run of
// ResoudreEchecs with 4 children at most over the meeting service a benchmark installs, the
// counters giving the meetings placed and the nodes tried.

#include "calc/SessionRencontreEssai.h"
#include "calc/rencontres/ResoluteurRencontre.h"

#include "school/parametres/ParametresCalculateur.h"
#include "school/types/OptionsCalcul.h"

#include <benchmark/benchmark.h>

#include <bitset>
#include <vector>

namespace {

constexpr uint32_t KDebut = 1020, KDuree = 240, KLongueur = 10, KProfs = 60, KFamilles = 200;
using TMinutes = std::bitset<KDuree>;

struct TRencontreBench {
    uint32_t Prof, Famille;
    bool Echec;
};

// Meeting i: teacher i mod 60, family (7 i) mod 200; one in five fails.
std::vector<TRencontreBench> Rencontres(int64_t ANombre) {
    std::vector<TRencontreBench> r;
    for (int64_t i = 0; i < ANombre; ++i)
        r.push_back({uint32_t(i % KProfs), uint32_t((7 * i) % KFamilles), i % 5 == 4});
    return r;
}

// The first start from which both are free for the meeting's length, KDuree when none.
uint32_t PremiereLibre(const TMinutes &AProf, const TMinutes &AFamille) {
    for (uint32_t p = 0; p + KLongueur <= KDuree; ++p) {
        bool libre = true;
        for (uint32_t m = p; m < p + KLongueur && libre; ++m) libre = !AProf[m] && !AFamille[m];
        if (libre) return p;
    }
    return KDuree;
}

// TInstallation, made from the base, registers the meeting service the solver writes through
// for as long as it lives.
template <class TInstallation> struct TSessionRencontres {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TOutilsRencontres Outils{*Base};
    TInstallation Installation{*Base};
    uint32_t Session = 0;

    explicit TSessionRencontres(int64_t ANombre) {
        Base->ParametresCalculateur->SetRegroupementRencontres(TypeRegroupementRencontre{});
        Session = CreerSessionEssai(*Base, {KDebut, KDuree, 0, 0});
        std::vector<uint32_t> profs, familles;
        for (uint32_t i = 0; i < KProfs; ++i) profs.push_back(Outils.Professeur());
        for (uint32_t i = 0; i < KFamilles; ++i) familles.push_back(Outils.Responsable());
        std::vector<TMinutes> occupeProf(KProfs), occupeFamille(KFamilles);
        for (const TRencontreBench &r : Rencontres(ANombre)) {
            TypeRencontre l = Outils.Nouvelle(Session, Outils.Eleve(), profs[r.Prof]);
            l.Duree = KLongueur;
            l.EstExtraite = true;
            l.VoeuProfesseur = Souhaite;
            const uint32_t p = PremiereLibre(occupeProf[r.Prof], occupeFamille[r.Famille]);
            if (r.Echec || p == KDuree) {
                l.Etat = EnEchec;
                l.Place = 1440;
            } else {
                l.Etat = Pose;
                l.Place = KDebut + p;
                for (uint32_t m = p; m < p + KLongueur; ++m) {
                    occupeProf[r.Prof].set(m);
                    occupeFamille[r.Famille].set(m);
                }
            }
            Outils.Assister(Base->XiRencontre->Creer(l), familles[r.Famille]);
        }
    }
};

class TCompteurNoeuds : public IProgressionResolution {
public:
    int64_t Noeuds = 0, Places = 0;
    void Demarrer(int32_t, int32_t) override {}
    void SignalerResultat(int32_t AGenre) override { Places += AGenre == 0; }
    void NouvellePasse() override {}
    bool Interrompu() override { return false; }
    void SignalerProfondeur(int32_t, int32_t) override {}
    void Patienter() override { ++Noeuds; }
};

template <class TInstallation> void ResoudreEchecsRencontres(benchmark::State &AEtat) {
    int64_t places = 0, noeuds = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        TSessionRencontres<TInstallation> s(AEtat.range(0));
        TResoluteurRencontre resoluteur(*s.Base, s.Session);
        TCompteurNoeuds compteur;
        AEtat.ResumeTiming();
        resoluteur.ResoudreEchecs(4, {}, &compteur);
        places = compteur.Places;
        noeuds = compteur.Noeuds;
    }
    AEtat.counters["placees"] = double(places);
    AEtat.counters["noeuds"] = double(noeuds);
}

} // namespace
