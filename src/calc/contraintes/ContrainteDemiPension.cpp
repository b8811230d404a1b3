/*
 * Tracks, per day and cycle, which lunch services the evaluated resource can still use, one bit
 * per service. Applicable rules out the resources and courses the constraint cannot serve and
 * records the days the resource eats; Initialiser then loads the services and lays the two
 * counters, less what the course itself occupies. AppliquerCousin clears the services a cousin
 * overlaps, in the counters and in the ServicesLibres shared through the context. Finaliser reads
 * what remains, so it has to come after the cousins: it derives the half-day limits, scores starts
 * for classes and writes the trace.
 */
#include "calc/contraintes/ContrainteDemiPension.h"

#include "calc/contraintes/ContraintesInitialisation.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/MasqueCours.h"
#include "calc/noyau/ValeursIntermediaires.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/traces/TracesCalculateur.h"
#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/professeurs/Professeur.h"

#include <algorithm>
#include <bit>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using G = TypeGenreRessource;

// A cycle's number is its bit position in the domain, and the constant keeps bits 1 to 62. Each
// turn takes the lowest bit, then b &= b - 1 clears it: bits 1 and 3 give AFaire(1), then
// AFaire(3). An empty domain makes no call.
template <class F> void PourChaqueCycle(TypeDomaine ADomaine, F AFaire) {
    for (uint64_t b = ADomaine.Valeur & 0x7FFFFFFFFFFFFFFEull; b; b &= b - 1)
        AFaire(uint32_t(std::countr_zero(b)));
}

// The offsets the mask holds on a cycle, and the first and last of them.
std::vector<bool> OccupationDuMasque(const TMasqueCours *AMasque, uint32_t ACycle, uint32_t ADuree,
                                     uint32_t &APremier, uint32_t &ADernier) {
    // Without a mask the whole duration counts as occupied; with one, offsets past the mask's own
    // duration stay free.
    std::vector<bool> r(ADuree, !AMasque);
    if (AMasque)
        for (uint32_t k = 0; k < ADuree && k < AMasque->Duree(); ++k)
            r[k] = AMasque->GetDomaine(k).Contient(ACycle);
    // These starting values also signal an empty cycle: when no offset is held they stay at ADuree
    // and 0, so callers test for first > last. A duration of 0 gives 0 and 0, which is why
    // Finaliser tests that case apart.
    APremier = ADuree;
    ADernier = 0;
    for (uint32_t k = 0; k < ADuree; ++k)
        if (r[k]) {
            APremier = std::min(APremier, k);
            ADernier = k;
        }
    return r;
}

} // namespace

TContrainteDeDemiPension::TContrainteDeDemiPension(TBaseViVur &ABase,
                                                   const TypeDiagnostics &ADiagnostics,
                                                   TypeDiagnostic ADiagnosticPourViolation,
                                                   TContrainte *AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

// Bit i stands for FServices[i], the same numbering as ServicesChevauches and the counters, so the
// words can be combined directly. Reads FToutDemiPension, which Initialiser fills.
uint32_t TContrainteDeDemiPension::ServicesActifs() const {
    uint32_t r = 0;
    for (size_t i = 0; i < FToutDemiPension.FServices.size(); ++i)
        if (FToutDemiPension.FServices[i].FServiceActif) r |= uint32_t(1) << i;
    return r;
}

uint32_t TContrainteDeDemiPension::ServicesChevauches(uint32_t ADebut, uint32_t AFin) const {
    uint32_t r = 0;
    for (size_t i = 0; i < FToutDemiPension.FServices.size(); ++i) {
        const TypeServiceDemiPension &s = FToutDemiPension.FServices[i];
        // The service's end is exclusive but AFin is inclusive, hence < on one side and >= on the
        // other. For a service [4, 6), offsets 3 to 4 overlap it and offsets 6 to 7 do not.
        if (s.FServiceActif && ADebut < s.FFinService && AFin >= s.FDebutService)
            r |= uint32_t(1) << i;
    }
    return r;
}

TypeDiagnostic TContrainteDeDemiPension::CauseDemiPension(TypeDiagnostic ADiag,
                                                          uint32_t AJour) const {
    if (ContexteCours()->DiagnosticsInactifs().Contient(ADiag)) return DiagAucun;
    // The list stays empty for the kinds of resource Applicable does not look up, so their cause
    // is DiagAucun on each day.
    return FJoursConcernesRessource.contains(int32_t(AJour)) ? ADiag : DiagAucun;
}

bool TContrainteDeDemiPension::PeutLaisserUnServiceLibre(TypeDomaine ADomaine) const {
    const TContexteContraintesCours &c = *ContexteCours();
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    // Read afresh into a local, because FToutDemiPension is filled by Initialiser and Applicable
    // must not depend on it.
    const TypeDemiPension dp = DemiPensionDeGrille(FBaseViVur);
    // A becomes the latest start and B the earliest end among the active services. With none
    // active they stay at 0 and ppj, and a course of non-zero duration tested over the whole day
    // is then found blocked.
    uint32_t A = 0, B = ppj;
    for (const TypeServiceDemiPension &s : dp.FServices)
        if (s.FServiceActif) {
            A = std::max(A, s.FDebutService);
            B = std::min(B, s.FFinService);
        }
    // True when a run of r places inside [a, b) hits each active service wherever it starts:
    // placed earliest it still reaches the last one to begin, placed latest it still starts before
    // the first one to end. With 10 places and services [4, 5) and [5, 6), A = B = 5: r = 6 is
    // blocked (6 > 5, 10 < 11), r = 5 is not, since starting at 0 leaves place 5 free.
    auto bloque = [&](uint32_t a, uint32_t b, uint32_t r) { return a + r > A && b < B + r; };
    const uint32_t duree = c.CoursAEvaluer.Duree;
    const TJeuDeContraintesCours *jeu = JeuCours();
    if (!jeu || !jeu->EstCoursPereHeterogene(c.CoursAEvaluer.Numero)) return !bloque(0, ppj, duree);
    if (FBaseViVur.XiCours->GetCoursFilsVolatiles(c.CoursAEvaluer.Numero)) return true;
    const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
    bool possible = true;
    PourChaqueCycle(ADomaine, [&](uint32_t cycle) {
        // A return leaves just the lambda, not the loop over the cycles, so the flag makes the
        // remaining cycles do nothing once one is blocked.
        if (!possible) return;
        uint32_t premier = 0, dernier = 0;
        const std::vector<bool> occupe = OccupationDuMasque(masque, cycle, duree, premier, dernier);
        if (premier > dernier) return;
        // The longest unbroken run stands for the course, since a gap in the mask may leave a
        // service free. Offsets held as 1, 1, 0, 1 give r = 2.
        uint32_t r = 0, suite = 0;
        for (bool o : occupe) {
            suite = o ? suite + 1 : 0;
            r = std::max(r, suite);
        }
        // The window runs from the first place the course can occupy to just past the last one.
        // With ppj 10, duree 4 and dernier 2, the latest start is 6, the last occupied place 8,
        // and the exclusive end 10 - (4 - 2) + 1 = 9.
        if (bloque(premier, ppj - (duree - dernier) + 1, r)) possible = false;
    });
    return possible;
}

bool TContrainteDeDemiPension::Applicable(TypeDomaine ADomaine) const {
    if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
    if (!FBaseViVur.ParametresGrille->GetActivationDemiPension()) return false;
    const TypeRessourceContexte &r = ContexteCours()->RessourceAEvaluer;
    if (r.Genre == G::Salle || r.Genre == G::Materiel) return false;
    if (r.Genre == G::Professeur && FBaseViVur.XiProfesseur->NombreDOccurences(r.Numero) != 1)
        return false;
    if (!PeutLaisserUnServiceLibre(ADomaine)) return false;
    // Emptied before the switch so that no days remain from an earlier resource; the default case
    // relies on it.
    FJoursConcernesRessource.clear();
    switch (r.Genre) {
    case G::Professeur:
    case G::Classe:
    case G::Personnel:
        FJoursConcernesRessource =
            FBaseViVur.RequetesContraintes->JoursDemiPensionDeRessource(r.Genre, r.Numero);
        break;
    case G::PartieDivision:
        // A class part has no days looked up under its own number: it takes those of its class.
        FJoursConcernesRessource = FBaseViVur.RequetesContraintes->JoursDemiPensionDeRessource(
            G::Classe, FBaseViVur.XiPartieDeClasse->GetNumeroClasse(r.Numero));
        break;
    default: break;
    }
    return true;
}

void TContrainteDeDemiPension::Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    // One bit per service in a counter's word: more would shift past it.
    static_assert(std::tuple_size_v<TypeTabServiceDP> <= 32);
    // Must come before ServicesActifs and the loops below, which read the services from this
    // member.
    FToutDemiPension = DemiPensionDeGrille(FBaseViVur);
    DimensionnerValeursIntermediaires(2);
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    BornesServicesDemiPension(FBaseViVur, FDebutServicesDP, FFinServicesDP);
    TContexteContraintesCours &c = *ContexteCours();
    const uint32_t actifs = ServicesActifs();
    const bool professeur = c.RessourceAEvaluer.Genre == G::Professeur;
    if (c.AvecOption(oeAvecDiagnostic)) AValeursPlaces.ViderPlacesJusteNotifiees();
    TValeursIntermediaires &tous = *ValeursIntermediairesNumero(0);
    TValeursIntermediaires &nonPleins = *ValeursIntermediairesNumero(1);
    tous.InitialiserValeurs(0, ADomaine);
    nonPleins.InitialiserValeurs(0, ADomaine);

    const uint32_t ppj = c.InfoBase.PlacesParJour;
    const uint32_t duree = c.CoursAEvaluer.Duree;
    const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
    const bool maximaActif = !c.DiagnosticsInactifs().Contient(DiagDemiPensionMaximaDepasses);
    for (uint32_t j = 0; j < c.InfoBase.JoursOuvresParCycle; ++j) {
        if (!FBaseViVur.XiJourDeCycle->ConcerneParDemiPension(int32_t(j)) || !c.JourEstAEvaluer(j))
            continue;
        const uint32_t premiere = j * ppj;
        PlagerViolation(premiere, premiere + ppj - 1, pvJournee, UINT32_MAX, UINT32_MAX);
        // The earliest start whose course reaches the first service, held at the start of the day.
        // With services from offset 4, a duration of 2 gives offset 3 (it occupies 3 and 4), while
        // a duration of 5 gives 0.
        const uint32_t debut =
            FDebutServicesDP < duree ? premiere : premiere + FDebutServicesDP - duree + 1;
        const uint32_t fin = premiere + FFinServicesDP - 1;
        const bool concerne = FJoursConcernesRessource.contains(int32_t(j));
        PourChaqueCycle(ADomaine, [&](uint32_t cycle) {
            TypeInfosDP &info = c.InfosDP(j, cycle);
            // A teacher may use any active service, full or not; other resources begin with those
            // that are not full. The value is kept in the context, where AppliquerCousin lowers it
            // and Finaliser reads it.
            info.ServicesLibres = professeur ? actifs : info.ServicesNonPleins;
            if (info.ServicesLibres == 0) {
                TypeLimitesDJ l = LimitesDemiJourneesServices(FToutDemiPension, 0, 0, 0);
                // Crossed limits would leave no range to forbid, so the whole span of the services
                // is used instead.
                if (l.FinMatin > l.DebutSoir) l = {FDebutServicesDP, FFinServicesDP};
                if (maximaActif && l.DebutSoir > l.FinMatin && concerne)
                    AValeursPlaces.Interdire(cycle, premiere + l.FinMatin,
                                             premiere + l.DebutSoir - 1, duree, nullptr, nullptr,
                                             DiagDemiPensionMaximaDepasses, DiagnoPourRessource);
            }
            // Gives each start that touches lunch all the services, then removes service i where
            // the course would cover it. With services [4, 5) and [5, 6), a duration of 2 and no
            // mask, starts 3 to 5 receive 0b11; service 0 is removed from 3 and 4, service 1 from
            // 4 and 5, leaving 0b10, 0 and 0b01.
            auto compter = [&](TValeursIntermediaires &AVI, uint32_t AServices,
                               TypeDiagnostic ACause) {
                AVI.IncrementerBits(cycle, int32_t(debut), int32_t(fin), AServices);
                for (size_t i = 0; i < FToutDemiPension.FServices.size(); ++i) {
                    const TypeServiceDemiPension &s = FToutDemiPension.FServices[i];
                    // An end of 0 would make the unsigned FFinService - 1 below wrap round.
                    if (!s.FServiceActif || s.FFinService == 0) continue;
                    AVI.DecrementerBits(cycle, int32_t(premiere + s.FDebutService),
                                        int32_t(premiere + s.FFinService - 1), duree, masque,
                                        uint32_t(1) << i, nullptr, CauseDemiPension(ACause, j),
                                        DiagnoPourRessource, false);
                }
            };
            compter(tous, actifs, DiagDemiPensionPasDeServiceSeul);
            if (info.ServicesLibres)
                compter(nonPleins, info.ServicesLibres, DiagDemiPensionMaximaDepasses);
        });
    }
}

void TContrainteDeDemiPension::AppliquerCousin(uint32_t ARelation, TValeursPlaces &,
                                               TypeDomaine ADomaine, const TypeDomaine *) {
    TContexteContraintesCours &c = *ContexteCours();
    const TypeRelationCoursRessource &relation = RelationDuCousin(ARelation);
    const TypeCours &cousin = CoursDuCousin(ARelation, relation);
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    // Protects the division by ppj, and the inclusive end e, which would wrap for a duration of 0.
    if (ppj == 0 || cousin.Duree == 0) return;
    const uint32_t p = PlaceDuCousin(cousin);
    // With 10 places a day, a cousin of 2 places at place 23 gives day 2 and offsets 3 to 4.
    const uint32_t j = p / ppj, o = p % ppj, e = o + cousin.Duree - 1;
    if (!FBaseViVur.XiJourDeCycle->ConcerneParDemiPension(int32_t(j)) || !c.JourEstAEvaluer(j))
        return;
    const uint32_t premiere = j * ppj;
    PlagerViolation(premiere, premiere + ppj - 1, pvJournee, UINT32_MAX, UINT32_MAX);
    const uint32_t m = ServicesChevauches(o, e);
    if (m == 0) return;
    const uint32_t duree = c.CoursAEvaluer.Duree;
    TValeursIntermediaires &tous = *ValeursIntermediairesNumero(0);
    TValeursIntermediaires &nonPleins = *ValeursIntermediairesNumero(1);
    PourChaqueCycle(c.DomaineLienStdRcrMemeJour(ARelation, ADomaine), [&](uint32_t cycle) {
        // Clearing bits can be repeated: two cousins on the same service remove it once. This
        // comes before the test on the bounds, so the half-day limits see the loss even when the
        // counters are left alone.
        c.InfosDP(j, cycle).ServicesLibres &= ~m;
        if (FDebutServicesDP >= FFinServicesDP) return;
        // The cousin takes its services wherever the evaluated course goes, so they are withdrawn
        // over the whole lunch span and without the course's mask. In the example of Initialiser,
        // a cousin at offset 5 removes 0b10: start 3 falls to 0, start 5 keeps 0b01.
        tous.DecrementerBits(cycle, int32_t(premiere + FDebutServicesDP),
                             int32_t(premiere + FFinServicesDP - 1), duree, nullptr, m, nullptr,
                             CauseDemiPension(DiagDemiPensionPasDeService, j), DiagnoPourRessource,
                             false);
        nonPleins.DecrementerBits(cycle, int32_t(premiere + FDebutServicesDP),
                                  int32_t(premiere + FFinServicesDP - 1), duree, nullptr, m,
                                  nullptr, CauseDemiPension(DiagDemiPensionMaximaDepasses, j),
                                  DiagnoPourRessource, false);
    });
}

void TContrainteDeDemiPension::Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    TContexteContraintesCours &c = *ContexteCours();
    c.ViderInfosDJ();
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    const uint32_t duree = c.CoursAEvaluer.Duree;
    const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
    const TJeuDeContraintesCours *jeu = JeuCours();
    const bool pere = jeu && jeu->EstCoursPereHeterogene(c.CoursAEvaluer.Numero);
    for (uint32_t j = 0; j < c.InfoBase.JoursOuvresParCycle; ++j) {
        if (!c.JourEstAEvaluer(j)) continue;
        const uint32_t premiere = j * ppj;
        // Here the test is on the day itself, not on the days the resource eats as in Initialiser.
        const bool concerne = FBaseViVur.XiJourDeCycle->ConcerneParDemiPension(int32_t(j));
        PourChaqueCycle(ADomaine, [&](uint32_t cycle) {
            if (c.AvecOption(oeAvecDiagnostic) && FFinServicesDP != 0) {
                TypeDomaine semaine;
                semaine.AjouterCycle(cycle);
                AValeursPlaces.NotifierPlageBleue(
                    semaine, premiere + FDebutServicesDP, premiere + FFinServicesDP - 1, duree,
                    CauseDemiPension(DiagDemiPensionPasDeService, j), DiagnoPourRessource);
            }
            TypeInfosDJ &dj = c.InfosDJ(j, cycle);
            // Default for a day without half-board, which stops just after. The bounds are in the
            // opposite order to those Initialiser falls back on when no service is left.
            dj.DJAvant = {FFinServicesDP, FDebutServicesDP};
            if (!concerne) return;
            const uint32_t libres = c.InfosDP(j, cycle).ServicesLibres;
            // Limits before the course is placed, hence the start and length of 0; libres already
            // lacks the services taken by cousins.
            dj.DJAvant = LimitesDemiJourneesServices(FToutDemiPension, libres, 0, 0);
            uint32_t fo = 0, lo = 0;
            const std::vector<bool> occupe = OccupationDuMasque(masque, cycle, duree, fo, lo);
            // Nothing to place on this cycle, or no start fits in the day; it also keeps the
            // subtraction below from wrapping.
            if (lo < fo || duree == 0 || duree > ppj) return;
            const uint32_t departs = ppj - duree + 1;
            dj.DJApres.clear();
            if (dj.DJAvant.FinMatin < dj.DJAvant.DebutSoir) {
                dj.DJApres.resize(departs, dj.DJAvant);
                // The limits are recomputed just for starts whose occupied span reaches [FinMatin,
                // DebutSoir); the others keep DJAvant. With limits 4 and 6 and two occupied
                // places, starts 3 to 5 are recomputed, while 2 (places 2 and 3) and 6 are not.
                for (uint32_t k = 0; k < departs; ++k)
                    if (!(dj.DJAvant.FinMatin > k + lo) && !(k + fo >= dj.DJAvant.DebutSoir))
                        dj.DJApres[k] = LimitesDemiJourneesServices(FToutDemiPension, libres,
                                                                    k + fo, lo - fo + 1);
            }
            dj.DJEmpietees.assign(departs, TypeDJEmpietees());
            for (uint32_t k = 0; k < departs; ++k)
                CalculerDJEmpietees(dj.DJEmpietees[k], FToutDemiPension, k, fo, lo, occupe,
                                    dj.DJApres.empty() ? dj.DJAvant : dj.DJApres[k], !pere);
        });
    }

    // A class prefers the starts that leave every preferred service free.
    const G genre = c.RessourceAEvaluer.Genre;
    if (genre == G::Classe || genre == G::PartieDivision) {
        uint32_t F = FFinServicesDP, L = FDebutServicesDP;
        for (const TypeServiceDemiPension &s : FToutDemiPension.FServices)
            if (s.FServiceActif) {
                F = std::min(F, s.FDebutService);
                L = std::max(L, s.FFinService);
            }
        // Same clamp as in Initialiser, but from the earliest active service: the first start that
        // touches it.
        const uint32_t s0 = F >= duree ? F - duree + 1 : 0;
        const TValeursIntermediaires &nonPleins = *ValeursIntermediairesNumero(1);
        for (uint32_t j = 0; j < c.InfoBase.JoursOuvresParCycle; ++j) {
            if (!c.JourEstAEvaluer(j)) continue;
            const uint32_t premiere = j * ppj;
            for (uint32_t s = premiere + s0; s < premiere + L && s < c.InfoBase.PlacesParCycle;
                 ++s) {
                TypeDomaine bonus;
                PourChaqueCycle(ADomaine, [&](uint32_t cycle) {
                    const uint32_t prioritaires = c.InfosDP(j, cycle).ServicesPrioritaires;
                    // All the preferred bits must still be set: for 0b01, a counter of 0b11 earns
                    // the bonus and 0b10 does not. With no preferred service the test holds for
                    // each start in the range.
                    if ((nonPleins.GetValeurBits(cycle, int32_t(s)) & prioritaires) == prioritaires)
                        bonus.AjouterCycle(cycle);
                });
                if (!bonus.EstVide())
                    AValeursPlaces.IncrementerPlace(bonus, int32_t(s), 10, DiagAucun,
                                                    DiagnoPourRessource);
            }
        }
    }

    if (EstTracable(tcDemiJourneesContraintes) && !ADomaine.EstVide()) {
        const uint32_t cycle = uint32_t(ADomaine.PremierCycle());
        TracerLigneFormatee(u"~~~ 1/2 journées cours %u cycle %d"_s, c.CoursAEvaluer.Numero,
                            int32_t(cycle));
        for (uint32_t j = 0; j < c.InfoBase.JoursOuvresParCycle; ++j) {
            if (!c.JourEstAEvaluer(j)) continue;
            const TypeInfosDJ &dj = c.InfosDJ(j, cycle);
            QString ligne = u"    Jour %1 : (%2,%3)"_s.arg(j)
                                .arg(dj.DJAvant.FinMatin)
                                .arg(dj.DJAvant.DebutSoir);
            for (size_t k = 0; k < dj.DJApres.size(); ++k) {
                // Starts a new trace line every five starts. At k = 0 this writes the day's
                // heading, and the last line, still pending, is written after the loop.
                if (k % 5 == 0) {
                    TracerLigneFormatee(u"%s"_s, ligne);
                    ligne = QString::asprintf("           %2u", uint32_t(k));
                }
                const TypeDJEmpietees e =
                    k < dj.DJEmpietees.size() ? dj.DJEmpietees[k] : TypeDJEmpietees();
                ligne += QString::asprintf(" (%2u,%2u)[%u,%u,%u] ", dj.DJApres[k].FinMatin,
                                           dj.DJApres[k].DebutSoir, e.NbPlacesMatin,
                                           e.NbPlacesJoker, e.NbPlacesSoir);
            }
            TracerLigneFormatee(u"%s"_s, ligne);
        }
        TracerLigneFormatee(u"~~~ Fin 1/2 journées"_s);
    }
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}
