// Moving the border between the first two trimesters of a calendar through the period service
// (copies, alternances, the calendar's courses, availabilities, calculation weeks and the
// overlap check), on bases of 400 and 1,500 courses of that calendar, beside the plainest code
// that leaves the same periods and course weeks: the rows rewritten straight on their tables.
#include "services/calendrier/ServiceCalendrier.h"
#include "services/calendrier/ServicePeriodeCalendrier.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/registre/RegistreServicesVuz.h"

#include "school/BaseEcoleEssai.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDatesCycles.h"

#include "data/base/ServicesBase.h"

#include "core/dates/Calendrier.h"
#include "core/services/Interlocuteur.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

TypeDomaine Cycles(uint32_t ADe, uint32_t AA) {
    TypeDomaine d;
    d.AjouterIntervalle(ADe, AA);
    return d;
}

// A trimester calendar of 38 weeks (12 + 12 + 14); its courses a third over each of the first
// two trimesters and a third over the year, each with one of 30 classes.
struct TBaseBordure {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TInterlocuteur> Interlocuteur = Creer<TInterlocuteur>(FonctionHoteServices);
    TPtr<IServicePeriodeCalendrier> Periodes;
    uint32_t C = 0, T1 = 0, T2 = 0;
    TCardinalDynArray Cours;

    explicit TBaseBordure(int32_t ACours) {
        Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 6));
        Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 5, 27));
        Base->ParametresAnnee->SetNombreSemaines(38);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, Cycles(1, 38));
        Base->RequetesDatesCycles->Invalider();
        Base->SetListeProxies(Interlocuteur->GetListeProxies());
        Interlocuteur->Activer(true);
        InstancierServicesVuz(*Interlocuteur, *Base);
        Periodes = DonnerService<IServicePeriodeCalendrier>(*Base);
        DonnerService<IServiceCalendrier>(*Base)->Creer(QStringLiteral("Trimestres"), Personnalise,
                                                        0, C);
        uint32_t t3 = 0;
        Periodes->Creer(OCPC_Utilisateur, QStringLiteral("Trimestre 1"), Cycles(1, 12), C, T1);
        Periodes->Creer(OCPC_Utilisateur, QStringLiteral("Trimestre 2"), Cycles(13, 24), C, T2);
        Periodes->Creer(OCPC_Utilisateur, QStringLiteral("Trimestre 3"), Cycles(25, 38), C, t3);
        std::vector<uint32_t> classes;
        for (int i = 0; i < 30; ++i)
            classes.push_back(Base->CreerClasse(QStringLiteral("C%1").arg(i)));
        const auto service = DonnerService<IServiceCoursDirect>(*Base);
        const TypeDomaine potentiels[] = {Cycles(1, 12), Cycles(13, 24), DomainePlein};
        for (int32_t i = 0; i < ACours; ++i) {
            const uint32_t classe[] = {classes[size_t(i) % classes.size()]};
            Cours.append(service->CreerCoursSimples(1, TypeGenrePeriode::SemaineAB,
                                                    potentiels[i % 3], 1,
                                                    Base->XiCours->Defaut().NumeroMatiere, classe,
                                                    TypeGenreRessource::Classe, C, true, 0, {}));
        }
    }
    ~TBaseBordure() {
        Periodes.reset();
        RetirerServicesVuz(*Base);
        Interlocuteur->Activer(false);
        Base->SetListeProxies(nullptr);
    }
};

void BM_BordureTrimestreParLeService(benchmark::State &AEtat) {
    TBaseBordure b(int32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        b.Periodes->ModifierPeriodeCalendrier(b.T2, b.C, 13, 11, false);
        AEtat.PauseTiming();
        b.Periodes->ModifierPeriodeCalendrier(b.T2, b.C, 11, 13, false);
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}
BENCHMARK(BM_BordureTrimestreParLeService)->Arg(400)->Arg(1500)->Unit(benchmark::kMillisecond);

// The same periods and course weeks, the rule known beforehand: weeks 11 and 12 move from the
// first trimester to the second, in the periods, the courses and their resources.
void BM_BordureTrimestreParLesTables(benchmark::State &AEtat) {
    TBaseBordure b(int32_t(AEtat.range(0)));
    TXiCours &cours = *b.Base->XiCours;
    TXiRelationCoursRessource &relations = *b.Base->XiRelationCoursRessource;
    TXiPeriodeCalendrier &periodes = *b.Base->XiPeriodeCalendrier;
    // Each domain equal to an old period's becomes its new one.
    const auto deplacer = [&](TypeDomaine AAncien1, TypeDomaine ANouveau1, TypeDomaine AAncien2,
                              TypeDomaine ANouveau2) {
        const auto changer = [&](TypeDomaine &ADomaine) {
            if (ADomaine == AAncien1)
                ADomaine = ANouveau1;
            else if (ADomaine == AAncien2)
                ADomaine = ANouveau2;
        };
        for (const uint32_t p : {b.T1, b.T2}) {
            TypePeriodeCalendrier r = periodes.GetExistant(p);
            changer(r.DomainePeriode);
            periodes.Modifier(p, r);
        }
        for (const uint32_t n : b.Cours) {
            TypeCours c = cours.GetExistant(n);
            changer(c.DomainePotentiel);
            cours.Modifier(n, c);
            for (const uint32_t l : relations.RelationsDuCours(n)) {
                TypeRelationCoursRessource r = relations.GetExistant(l);
                changer(r.DomaineRelation);
                relations.Modifier(l, r);
            }
        }
    };
    for (auto _ : AEtat) {
        deplacer(Cycles(1, 12), Cycles(1, 10), Cycles(13, 24), Cycles(11, 24));
        AEtat.PauseTiming();
        deplacer(Cycles(1, 10), Cycles(1, 12), Cycles(11, 24), Cycles(13, 24));
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}
BENCHMARK(BM_BordureTrimestreParLesTables)->Arg(400)->Arg(1500)->Unit(benchmark::kMillisecond);

} // namespace
