// The report card's main loop: the general average over the first trimester of each pupil of
// a class of 30, in 12 subject services of 15 homework each over three trimesters (two of the
// services averaged from two sub-subjects, their homework shared between them), against the
// same weighted means over plain vectors of each pupil's (trimester, coefficient, mark).
#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/Service.h"
#include "school/enseignements/SousMatiere.h"
#include "school/notation/Devoir.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationDevoirService.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesCalculMoyenne.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/types/GenreNotation.h"
#include "school/types/GenreRessource.h"
#include "school/types/Note.h"
#include "school/types/OptionsImpressionService.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Times MoyenneGeneraleEleve for a whole class against the same kind of average worked out from
// flat lists of marks. TClasseNotee sets the year's dates first, then creates the level, class,
// pupils, services and homework, since each record needs the numbers of the earlier ones. Every
// mark is written twice, to the database and to the pupil's own vector, so the two loops read the
// same marks. Both loops go through the 30 pupils in each iteration, so a reported time is for the
// class and not for one pupil.
constexpr int NombreEleves = 30, NombreServices = 12, DevoirsParService = 15;
// Dates are day numbers, so adding 90 moves to the next trimester.
constexpr TDateTime DebutAnnee = 45170.0, DureeTrimestre = 90.0;

// One mark as the plain loop reads it.
struct TNoteSimple {
    // Service is the index of the subject from 0 to 11 and Trimestre runs from 0 to 2; neither is
    // a database number.
    int Service, Trimestre;
    double Coefficient, Note;
};

struct TClasseNotee {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Classe = 0;
    std::vector<uint32_t> Eleves;
    TypeFiltrePeriodeNotation Filtre;
    std::vector<std::vector<TNoteSimple>> NotesParEleve;

    TClasseNotee() {
        TBaseEcoleEssai &b = *Base;
        TParametresAnnee &annee = *b.ParametresAnnee;
        // The year runs from 45170 to 45439, and the trimesters end at 45260, 45350 and 45439. The
        // homework dates below have to fall inside these bounds.
        annee.SetPremiereDate(DebutAnnee);
        annee.SetDerniereDate(DebutAnnee + 3 * DureeTrimestre - 1);
        annee.SetDateFinPeriodeNotation(PremierTrimestre, DebutAnnee + DureeTrimestre);
        annee.SetDateFinPeriodeNotation(SecondTrimestre, DebutAnnee + 2 * DureeTrimestre);
        annee.SetDateFinPeriodeNotation(TroisiemeTrimestre, DebutAnnee + 3 * DureeTrimestre - 1);
        // These two calls follow the date changes and come before the periods are read, so that
        // nothing worked out from the former dates is used.
        b.RequetesDatesCycles->Invalider();
        b.RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
        const TXiPeriodeNotation &periodes = *b.XiPeriodeNotation;
        // Position t holds the period number of trimester t, so the homework loop can index it
        // directly.
        const uint32_t trimestres[] = {periodes.GetPeriodeOfficielle(PremierTrimestre),
                                       periodes.GetPeriodeOfficielle(SecondTrimestre),
                                       periodes.GetPeriodeOfficielle(TroisiemeTrimestre)};

        TypeNiveau n;
        b.XiNiveau->ValeursParDefautDe(n);
        n.Libelle = u"Niveau noté"_s;
        n.BaremeNotation = 20;
        const uint32_t niveau = b.XiNiveau->Creer(n);
        Classe = b.CreerClasse(u"3A"_s);
        // The record is copied, changed and handed back through Modifier; the stored one is not
        // edited in place.
        TypeClasse c = *b.XiClasse->Get(Classe);
        c.NumeroNiveau = niveau;
        b.XiClasse->Modifier(Classe, c);
        for (int e = 0; e < NombreEleves; ++e) {
            const uint32_t eleve = b.CreerEleve(u"E"_s + QString::number(e));
            TypeRelationRessourceEleve r;
            b.XiRelationRessourceEleve->ValeursParDefautDe(r);
            r.GenreRessource = TypeGenreRessource::Classe;
            r.NumeroRessource = Classe;
            r.NumeroEleve = eleve;
            // Membership covers the whole year, so no mark falls outside the pupil's time in the
            // class.
            r.DateDebut = DebutAnnee;
            r.DateFin = DebutAnnee + 3 * DureeTrimestre - 1;
            b.XiRelationRessourceEleve->Creer(r);
            Eleves.push_back(eleve);
        }
        NotesParEleve.resize(Eleves.size());
        // The filter is built on the first trimester's period, which the plain loop matches by
        // keeping Trimestre == 0.
        Filtre = periodes.FiltreDePeriode(2, trimestres[0], annee.GetPremiereDate(),
                                          annee.GetDerniereDate());

        const uint32_t professeur = b.XiProfesseur->Creer(b.NouveauProfesseur(u"Pic"_s, u"A"_s));
        const auto matiere = [&](const QString &ACode) {
            TypeMatiere r;
            b.XiMatiere->ValeursParDefautDe(r);
            r.Code = r.Libelle = ACode;
            return b.XiMatiere->Creer(r);
        };
        // APere is the number of the parent service, or 0 for a service that is its own parent. A
        // service's Ident can only be read once it exists, hence the creation followed by a
        // change.
        const auto service = [&](TypeGenreService AGenre, uint32_t AMatiere, uint32_t APere) {
            TypeService s;
            b.XiService->ValeursParDefautDe(s);
            s.GenreService = AGenre;
            s.NumeroMatiere = AMatiere;
            s.NumeroClasse = Classe;
            s.NumeroProfesseur = professeur;
            const uint32_t numero = b.XiService->Creer(s);
            TypeService m = *b.XiService->Get(numero);
            m.IdentServicePere = b.XiService->Get(APere ? APere : numero)->Ident;
            b.XiService->Modifier(numero, m);
            return numero;
        };
        int compteur = 0;
        for (int sv = 0; sv < NombreServices; ++sv) {
            const uint32_t m = matiere(u"M"_s + QString::number(sv));
            const uint32_t s = service(GS_Matiere, m, 0);
            std::vector<uint32_t> cibles{s};
            // The first two subjects get an oral and a written sub-service, which replace the
            // subject's service as targets: the parent then receives no homework directly.
            if (sv < 2) {
                const auto sous = [&](const QString &ALibelle) {
                    return service(GS_SousMatiere,
                                   b.XiSousMatiere->Creer(TypeSousMatiere{0, m, ALibelle}), s);
                };
                cibles = {sous(u"Oral"_s), sous(u"Ecrit"_s)};
            }
            for (int d = 0; d < DevoirsParService; ++d) {
                // Integer division splits the 15 homeworks into three runs: d = 0 to 4 gives 0, 5
                // to 9 gives 1 and 10 to 14 gives 2.
                const int trimestre = d * 3 / DevoirsParService;
                // With two targets the homework alternates: even d goes to Oral (8 of them) and
                // odd d to Ecrit (7).
                const uint32_t cible = cibles[size_t(d) % cibles.size()];
                TypeDevoir r;
                b.XrEverer->ValeursParDefautDe(r);
                r.NumeroService = cible;
                // The first date is 45180. For d = 4 it is 45184, and for d = 5, already in the
                // second trimester, 45275.
                r.DateDevoir = DebutAnnee + trimestre * DureeTrimestre + 10 + d;
                // Coefficients cycle through 1, 2, 3, so the first trimester of each subject has
                // 1, 2, 3, 1, 2, a total of 9.
                r.Coefficient = 1 + d % 3;
                r.Bareme = 20;
                const uint32_t devoir = b.XrEverer->Creer(r);
                // The link carries the period number, tying the homework to its trimester as well
                // as to its service.
                b.XiRelationDevoirService->Creer(
                    TypeRelationDevoirService{0, devoir, cible, trimestres[trimestre], 0});
                for (size_t e = 0; e < Eleves.size(); ++e) {
                    // The counter runs on across pupils and homeworks, giving marks from 0 to 19.
                    // The first pupil's first five are 1, 11, 1, 11, 1.
                    const TypeNote note = ++compteur % 20;
                    b.XiNoteDEleve->Creer(TypeNoteDEleve{0, note, Eleves[e], devoir, {}});
                    // The subject's index is stored, not the sub-service, so the plain loop adds
                    // oral and written marks into one sum.
                    NotesParEleve[e].push_back(TNoteSimple{sv, trimestre, r.Coefficient, note});
                }
            }
        }
    }
};
// Built once on first use and shared by both benchmarks, outside their timed loops.
TClasseNotee &ClasseNotee() {
    static TClasseNotee classe;
    return classe;
}

void BM_MoyenneGeneraleEleve_Classe(benchmark::State &AEtat) {
    const TClasseNotee &c = ClasseNotee();
    const TRequetesCalculMoyenne &calcul = *c.Base->RequetesCalculMoyenne;
    // A fixture that yields no average would time an early return.
    TypeNote premiere, baremePremiere;
    calcul.MoyenneGeneraleEleve(c.Eleves.front(), c.Filtre, TypeGenreNotation::Trimestrielle, 0,
                                c.Classe, 0, false, premiere, baremePremiere);
    // The check runs before the timed loop, and the return after SkipWithError leaves without
    // entering it.
    if (!EstNoteNumerique(premiere)) {
        AEtat.SkipWithError("the first pupil's general average is not a mark: the class's "
                            "marks do not reach the computation");
        return;
    }
    for (auto _ : AEtat)
        for (const uint32_t eleve : c.Eleves) {
            TypeNote moyenne, bareme;
            calcul.MoyenneGeneraleEleve(eleve, c.Filtre, TypeGenreNotation::Trimestrielle, 0,
                                        c.Classe, 0, false, moyenne, bareme);
            benchmark::DoNotOptimize(moyenne);
        }
}
BENCHMARK(BM_MoyenneGeneraleEleve_Classe)->Unit(benchmark::kMicrosecond);

void BM_MoyenneGeneraleEleve_Vecteurs(benchmark::State &AEtat) {
    const TClasseNotee &c = ClasseNotee();
    for (auto _ : AEtat)
        for (const std::vector<TNoteSimple> &notes : c.NotesParEleve) {
            // Both arrays start at zero for each pupil, so no total carries over from the previous
            // one.
            double sommes[NombreServices] = {}, poids[NombreServices] = {};
            for (const TNoteSimple &n : notes)
                if (n.Trimestre == 0) {
                    // For the first pupil's first subject the sum is 1*1 + 11*2 + 1*3 + 11*1 + 1*2
                    // = 39 and the weight 20 * 9 = 180, so the average is 39 / 180 * 20 = 4.33.
                    sommes[n.Service] += n.Note * n.Coefficient;
                    poids[n.Service] += 20 * n.Coefficient;
                }
            double somme = 0;
            int nombre = 0;
            // A subject without any weight is left out of both the sum and the count, which also
            // avoids dividing by zero. The others count equally, whatever their coefficients add
            // up to.
            for (int s = 0; s < NombreServices; ++s)
                if (poids[s] > 0) {
                    somme += sommes[s] / poids[s] * 20;
                    ++nombre;
                }
            // A pupil with no average in any subject gives 0.0 instead of a division by zero.
            benchmark::DoNotOptimize(nombre ? somme / nombre : 0.0);
        }
}
BENCHMARK(BM_MoyenneGeneraleEleve_Vecteurs)->Unit(benchmark::kMicrosecond);

} // namespace
