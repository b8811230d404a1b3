// The grading-period half of TRequetesServiceNotation: settings, closures, homework locks,
// default periods and coefficients.

#include "school/requetes/RequetesServiceNotation.h"

#include "core/dates/DateHeure.h"
#include "school/classes/Classe.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/enseignements/Service.h"
#include "school/familles/CoefficientGeneral.h"
#include "school/familles/RelationNiveauPeriodeNotation.h"
#include "school/notation/Devoir.h"
#include "school/notation/RelationEleveService.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/requetes/RequetesCoefficient.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using TypeReglage = TypeRelationPeriodeNotationService;

uint32_t
TRequetesServiceNotation::RelationDuServiceSurPeriode(const TypeFiltrePeriodeNotation &AFiltre,
                                                      uint32_t AService) const {
    if (AFiltre.Genre == 0 || AFiltre.NumeroPeriode == 0) return 0;
    return FReglages.NumeroRelation(AFiltre.NumeroPeriode, AService);
}

bool TRequetesServiceNotation::ParametresDuServiceSurPeriode(
    uint32_t AService, const TypeFiltrePeriodeNotation &AFiltre, bool &AUniquementNotesSupA10,
    bool &AMoyenneParSousMatiere, TypeCoefficient &ACoefficientService,
    TypeCoefficient &ACoefficientNoteHaute, TypeCoefficient &ACoefficientNoteBasse,
    TypeArrondi &AArrondi) const {
    const TypeReglage *r = FReglages.Get(RelationDuServiceSurPeriode(AFiltre, AService));
    AUniquementNotesSupA10 = r && r->UniquementNotesSupA10;
    AMoyenneParSousMatiere = r && r->MoyenneParSousMatiere;
    ACoefficientService = r ? r->CoefficientService : 1.0;
    ACoefficientNoteHaute = r ? r->CoefficientNoteHaute : 1.0;
    ACoefficientNoteBasse = r ? r->CoefficientNoteBasse : 1.0;
    AArrondi = r ? r->Arrondi : PasDArrondi;
    return r != nullptr;
}

TypeArrondi
TRequetesServiceNotation::ArrondiDuServiceSurPeriode(const TypeFiltrePeriodeNotation &AFiltre,
                                                     uint32_t AService) const {
    return ChampOu(FReglages.Get(RelationDuServiceSurPeriode(AFiltre, AService)),
                   &TypeReglage::Arrondi, PasDArrondi);
}

TypeCoefficient
TRequetesServiceNotation::CoefficientNoteHauteSurPeriode(const TypeFiltrePeriodeNotation &AFiltre,
                                                         uint32_t AService) const {
    return ChampOu(FReglages.Get(RelationDuServiceSurPeriode(AFiltre, AService)),
                   &TypeReglage::CoefficientNoteHaute, 1.0);
}

TypeCoefficient
TRequetesServiceNotation::CoefficientNoteBasseSurPeriode(const TypeFiltrePeriodeNotation &AFiltre,
                                                         uint32_t AService) const {
    return ChampOu(FReglages.Get(RelationDuServiceSurPeriode(AFiltre, AService)),
                   &TypeReglage::CoefficientNoteBasse, 1.0);
}

bool TRequetesServiceNotation::UniquementNotesSupA10SurPeriode(
    const TypeFiltrePeriodeNotation &AFiltre, uint32_t AService) const {
    return ChampOu(FReglages.Get(RelationDuServiceSurPeriode(AFiltre, AService)),
                   &TypeReglage::UniquementNotesSupA10);
}

TypeArrondi TRequetesServiceNotation::ArrondiDuService(uint32_t AService) const {
    return ChampOu(FReglages.Get(FReglages.NumeroRelation(0, AService)), &TypeReglage::Arrondi,
                   PasDArrondi);
}

bool TRequetesServiceNotation::EstPeriodeActiveDuService(uint32_t APeriode,
                                                         uint32_t AService) const {
    if (APeriode == 0) return true;
    return ChampOu(
        FReglages.Get(FReglages.RelationDePeriodeEtService(APeriode, PereSiPartie(AService))),
        &TypeReglage::PeriodeActive);
}

bool TRequetesServiceNotation::PeriodeDeService(uint32_t APeriode, uint32_t AService,
                                                bool ASansControlePeriodeActive) const {
    const TypeService *s = FServices.Get(AService);
    if (!s) return false;
    if (!ASansControlePeriodeActive && APeriode != 0 &&
        !ChampOu(FReglages.Get(FReglages.NumeroRelation(APeriode, AService)),
                 &TypeReglage::PeriodeActive))
        return false;
    if (s->NumeroClasse != 0) return FPeriodesClasses.RelationDe(s->NumeroClasse, APeriode) != 0;
    if (s->NumeroGroupe == 0) return false;
    for (const uint32_t lie : FServices.ServicesLies(AService))
        if (const uint32_t classe = FServices.NumeroClasse(lie);
            classe != 0 && FPeriodesClasses.RelationDe(classe, APeriode) != 0)
            return true;
    return false;
}

bool TRequetesServiceNotation::EstServiceActifSurPeriode(
    uint32_t AService, const TypeFiltrePeriodeNotation &AFiltre) const {
    if (!FServices.Get(AService)) return true;
    const uint32_t service = PereSiPartie(AService);
    const auto reglage = [&](uint32_t APeriode) {
        return FReglages.Get(FReglages.RelationDePeriodeEtService(APeriode, service));
    };
    switch (AFiltre.Genre) {
    case 0:
    case 3: return true;
    case 1:
        for (const uint32_t periode : FPeriodes.PeriodesPredefinies().Numeros())
            if (const TypeReglage *r = reglage(periode); r && r->PeriodeActive) return true;
        return false;
    default: {
        const TypeReglage *r = reglage(AFiltre.NumeroPeriode);
        return !r || r->PeriodeActive;
    }
    }
}

TCardinalDynArray TRequetesServiceNotation::SousServicesActifsSurPeriode(
    uint32_t AService, const TypeFiltrePeriodeNotation &AFiltre) const {
    TCardinalDynArray r;
    if (!FServices.EstServiceMatiere(AService)) return r;
    for (const uint32_t sous : FServices.SousServices(AService))
        if (EstServiceActifSurPeriode(sous, AFiltre)) r.append(sous);
    return r;
}

int32_t
TRequetesServiceNotation::NombrePeriodesOfficiellesActivesDuService(uint32_t AService) const {
    const uint32_t enGroupe = FServices.NumeroServiceEnGroupe(AService);
    int32_t r = 0;
    for (const uint32_t periode : FReglages.PeriodesDuService(enGroupe ? enGroupe : AService))
        if (FPeriodes.EstPeriodeOfficielle(periode) && EstPeriodeActiveDuService(periode, AService))
            ++r;
    return r;
}

bool TRequetesServiceNotation::SontServicesActifsSurPeriode(uint32_t APeriode, uint32_t AService1,
                                                            uint32_t AService2, bool AOrdre,
                                                            bool &AActifs) const {
    const auto actif = [&](uint32_t AService) {
        return ChampOu(FReglages.Get(FReglages.NumeroRelation(APeriode, AService)),
                       &TypeReglage::PeriodeActive);
    };
    AActifs = actif(AService1) && actif(AService2);
    return AActifs || AOrdre;
}

bool TRequetesServiceNotation::EstMoyenneParSousMatiere(uint32_t AService,
                                                        uint32_t APeriode) const {
    const TypeService *s = FServices.Get(AService);
    if (APeriode == 0 || !s) return false;
    const auto parSousMatiere = [&](uint32_t AReglage) {
        return ChampOu(FReglages.Get(FReglages.RelationDePeriodeEtService(APeriode, AReglage)),
                       &TypeReglage::MoyenneParSousMatiere);
    };
    const bool sousMatiere = s->GenreService == GS_SousMatiere;
    const uint32_t pere = FServices.NumeroServicePere(AService);
    if (s->NumeroClasse != 0 && s->NumeroGroupe == 0)
        return parSousMatiere(sousMatiere && pere ? pere : AService);
    if (s->NumeroClasse != 0) {
        if (!sousMatiere) {
            const uint32_t rattachement = FServices.NumeroServiceRattachement(AService);
            return parSousMatiere(rattachement ? rattachement : pere);
        }
        const uint32_t racine = FServices.NumeroServicePrincipal(AService);
        const uint32_t partie = FServices.NumeroServiceMemeGenreDansClasse(racine, s->NumeroClasse);
        const uint32_t rattachement = FServices.NumeroServiceRattachement(partie);
        return parSousMatiere(rattachement ? rattachement : racine);
    }
    if (s->NumeroGroupe != 0) {
        const uint32_t base = sousMatiere && pere ? pere : AService;
        const TypeEnsembleCardinal rattaches = FServices.ServicesRattaches(base, false);
        if (rattaches.IsEmpty()) return parSousMatiere(base);
        for (const uint32_t r : rattaches)
            if (parSousMatiere(r)) return true;
        return false;
    }
    return parSousMatiere(AService);
}

TCardinalDynArray
TRequetesServiceNotation::RelationsPeriodesNonClotureesDuService(uint32_t AService) const {
    TCardinalDynArray r;
    const TypeService *s = FServices.Get(AService);
    if (!s) return r;
    for (const uint32_t reglage : FReglages.RelationsDuService(AService))
        if (!FPeriodesClasses.NotesCloturees(FReglages.Get(reglage)->NumeroPeriodeNotation,
                                             s->NumeroClasse))
            r.append(reglage);
    return r;
}

double TRequetesServiceNotation::BonusDEleve(uint32_t AEleve, uint32_t AService, uint32_t APeriode,
                                             bool ASansControleBonus) const {
    const TypeService *s = FServices.Get(AService);
    if (APeriode == 0 || !s || !s->EstServiceMatiere() || s->IdentServiceRattachement != 0)
        return 0.0;
    const uint32_t reglage = FReglages.NumeroRelation(APeriode, AService);
    const TypeReglage *r = FReglages.Get(reglage);
    if (!r || (!ASansControleBonus && !r->AvecBonus)) return 0.0;
    for (const uint32_t ligne : FBonus.RelationsDEleve(AEleve))
        if (const TypeRelationEleveService *b = FBonus.Get(ligne);
            b->NumeroRelationPeriodeNotationService == reglage)
            return b->Bonus;
    return 0.0;
}

// --- closures and homework ---

bool TRequetesServiceNotation::EstClasseCloturee(uint32_t AClasse, uint32_t APeriode,
                                                 bool AAppreciations) const {
    return AAppreciations ? FPeriodesClasses.AppreciationsCloturees(APeriode, AClasse)
                          : FPeriodesClasses.NotesCloturees(APeriode, AClasse);
}

bool TRequetesServiceNotation::EstCloturee(uint32_t APeriode, uint32_t AService, bool ASansControle,
                                           bool AAppreciations) const {
    const TypeService *s = FServices.Get(AService);
    if (!s) return false;
    if (!ASansControle && !EstPeriodeActiveDuService(APeriode, AService)) return false;
    if (s->NumeroClasse != 0) return EstClasseCloturee(s->NumeroClasse, APeriode, AAppreciations);
    if (s->NumeroGroupe == 0) return false;
    for (const uint32_t fils : FServices.ServicesFils(AService))
        if (const uint32_t classe = FServices.NumeroClasse(fils);
            classe && EstClasseCloturee(classe, APeriode, AAppreciations))
            return true;
    return false;
}

bool TRequetesServiceNotation::EstNotationCloturee(uint32_t APeriode, uint32_t AService,
                                                   bool ASansControlePeriodeActive) const {
    return EstCloturee(APeriode, AService, ASansControlePeriodeActive, false);
}

bool TRequetesServiceNotation::EstAppreciationCloturee(uint32_t APeriode, uint32_t AService,
                                                       bool ASansControlePeriodeActive) const {
    return EstCloturee(APeriode, AService, ASansControlePeriodeActive, true);
}

bool TRequetesServiceNotation::EstRelationDevoirDansPeriodeCloturee(uint32_t ARelation) const {
    const TypeRelationDevoirService *lien = FDevoirsServices.Get(ARelation);
    if (!lien) return false;
    const auto cloturee = [&](uint32_t APeriode) {
        return APeriode != 0 && EstNotationCloturee(APeriode, lien->NumeroService, false);
    };
    return cloturee(lien->NumeroPeriodeNotationPrincipale) ||
           cloturee(lien->NumeroPeriodeNotationSecondaire);
}

bool TRequetesServiceNotation::EstDevoirDansPeriodeCloturee(uint32_t ADevoir) const {
    for (const uint32_t relation : FDevoirsServices.RelationsDuDevoir(ADevoir))
        if (EstRelationDevoirDansPeriodeCloturee(relation)) return true;
    return false;
}

bool TRequetesServiceNotation::EstDevoirCloturePourEleve(uint32_t ADevoir, uint32_t AEleve) const {
    if (FServices.NumeroGroupe(FDevoirs.GetNumeroService(ADevoir)) == 0)
        return EstDevoirDansPeriodeCloturee(ADevoir);
    uint32_t relation;
    TypeRelationDevoirService lien{};
    if (!RelationDevoirServiceDEleve(AEleve, ADevoir, relation, lien)) return false;
    return EstRelationDevoirDansPeriodeCloturee(relation);
}

uint8_t TRequetesServiceNotation::EtatVerrouillageDevoir(uint32_t ADevoir) const {
    if (!FDevoirs.Get(ADevoir)) return 0;
    return uint8_t((FDevoirs.EstVerrouille(ADevoir) ? 1 : 0) |
                   (EstDevoirDansPeriodeCloturee(ADevoir) ? 2 : 0));
}

bool TRequetesServiceNotation::EstPeriodeDeLienDansFiltre(
    uint32_t ADevoir, uint32_t APeriode, const TypeRelationDevoirService &ALien,
    const TypeFiltrePeriodeNotation &AFiltre) const {
    const TypePeriodeNotation *p = FPeriodes.Get(APeriode);
    if (!p) return false;
    const TypePeriodeDeNotation &infos = p->InfosPeriodeNotation;
    switch (AFiltre.Genre) {
    case 0: return true;
    case 1: return infos.GenreNotation != TypeGenreNotation::Aucun;
    case 2:
        if (infos.GenreNotation != AFiltre.InfosPeriodeNotation.GenreNotation) return false;
        switch (infos.GenreNotation) {
        case TypeGenreNotation::Trimestrielle:
            return infos.NotationTrimestrielle ==
                   AFiltre.InfosPeriodeNotation.NotationTrimestrielle;
        case TypeGenreNotation::Semestrielle:
            return infos.NotationSemestrielle == AFiltre.InfosPeriodeNotation.NotationSemestrielle;
        case TypeGenreNotation::Annuelle:
            return AFiltre.NumeroPeriode == FPeriodes.GetPeriodeOfficielle(PeriodeContinue);
        default: return false;
        }
    case 3: {
        const TDateTime date = FDevoirs.GetDateDevoir(ADevoir);
        return AFiltre.DateDebut <= date && date <= AFiltre.DateFin;
    }
    case 4:
        return AFiltre.NumeroPeriode == ALien.NumeroPeriodeNotationPrincipale ||
               AFiltre.NumeroPeriode == ALien.NumeroPeriodeNotationSecondaire;
    default: return false;
    }
}

bool TRequetesServiceNotation::EstDevoirDansFiltre(uint32_t ADevoir,
                                                   const TypeFiltrePeriodeNotation &AFiltre,
                                                   uint32_t AClasse, bool AAvecClasseEtEleves,
                                                   bool) const {
    const TDateTime date = FDevoirs.GetDateDevoir(ADevoir);
    for (const uint32_t relation : FDevoirsServices.RelationsDuDevoir(ADevoir)) {
        const TypeRelationDevoirService &lien = *FDevoirsServices.Get(relation);
        const TypeService *s = FServices.Get(lien.NumeroService);
        if (AAvecClasseEtEleves && AClasse != 0 && (!s || s->NumeroClasse != AClasse)) continue;
        if (!EstPeriodeDeLienDansFiltre(ADevoir, lien.NumeroPeriodeNotationPrincipale, lien,
                                        AFiltre) &&
            !EstPeriodeDeLienDansFiltre(ADevoir, lien.NumeroPeriodeNotationSecondaire, lien,
                                        AFiltre))
            continue;
        if (AAvecClasseEtEleves) {
            if (!s) continue;
            const uint32_t classe = AClasse ? AClasse : s->NumeroClasse;
            const bool eleves = s->NumeroGroupe == 0
                                    ? FRequetesEleve.ClasseAElevesEntreDates(classe, date, date)
                                    : FRequetesEleve.ClasseDansGroupeAElevesEntreDates(
                                          classe, s->NumeroGroupe, date, date);
            if (!eleves) continue;
        }
        return true;
    }
    return false;
}

// --- default periods and coefficients ---

TCardinalDynArray TRequetesServiceNotation::PeriodesActivesOrdonnees(uint32_t AService) const {
    TCardinalDynArray r;
    for (const uint32_t periode : FReglages.PeriodesActivesDuService(AService))
        if (FPeriodes.Get(periode)) r.append(periode);
    std::stable_sort(r.begin(), r.end(), [this](uint32_t A, uint32_t B) {
        const int32_t c =
            TXiPeriodeNotation::ComparerPeriodes(*FPeriodes.Get(A), *FPeriodes.Get(B));
        return c != 0 ? c < 0 : A < B;
    });
    return r;
}

uint32_t TRequetesServiceNotation::PeriodeParDefautDuService(uint32_t AClasse, uint32_t AService,
                                                             TDateTime ADate) const {
    if (AClasse == 0 || AService == 0) return 0;
    const TypeGenreNotation genre =
        ChampOu(FClasses.Get(AClasse), &TypeClasse::GenreNotation, TypeGenreNotation::Aucun);
    TCardinalDynArray L, O;
    TypeEnsembleCardinal C;
    for (const uint32_t periode : PeriodesActivesOrdonnees(AService)) {
        const bool officielle = FPeriodes.EstPeriodeOfficielle(periode);
        if (officielle && FPeriodes.GetGenreNotation(periode) != genre) continue;
        L.append(periode);
        if (officielle) O.append(periode);
        if (EstNotationCloturee(periode, AService, true)) C.Add(periode);
    }
    if (L.isEmpty()) return FPeriodes.PremierePeriodeDeGenre(genre);
    const uint32_t P = FPeriodes.PeriodeDeGenreADate(genre, ADate);
    if (P != 0 && L.contains(P)) {
        if (!C.Contains(P)) return P;
        const qsizetype i = O.indexOf(P);
        if (i >= 0) {
            for (qsizetype j = i + 1; j < O.size(); ++j)
                if (!C.Contains(O[j])) return O[j];
            for (qsizetype j = i - 1; j >= 0; --j)
                if (!C.Contains(O[j])) return O[j];
        }
    }
    for (const uint32_t periode : L)
        if (!C.Contains(periode)) return periode;
    return O.isEmpty() ? L.first() : O.first();
}

bool TRequetesServiceNotation::ChoisirPeriodeDuService(uint32_t &APeriode, TDateTime ADate,
                                                       TypeGenreNotation AGenre, uint32_t AService,
                                                       bool AAccepterCloturees) const {
    if (APeriode == 0 || !FPeriodes.EstPeriodeOfficielle(APeriode)) return false;
    TCardinalDynArray L;
    for (const uint32_t periode : PeriodesActivesOrdonnees(AService))
        if (FPeriodes.EstPeriodeOfficielle(periode) &&
            FPeriodes.GetGenreNotation(periode) == AGenre)
            L.append(periode);
    if (L.isEmpty()) return false;
    const auto acceptable = [&](uint32_t APeriodeCandidate) {
        return APeriodeCandidate != 0 && L.contains(APeriodeCandidate) &&
               (AAccepterCloturees || !EstNotationCloturee(APeriodeCandidate, AService, true));
    };
    uint32_t choix = 0;
    for (const uint32_t candidate : {FPeriodes.PeriodeDeGenreADate(AGenre, ADate),
                                     FPeriodes.PeriodeCorrespondante(AGenre, APeriode)})
        if (acceptable(candidate)) {
            choix = candidate;
            break;
        }
    if (choix == 0)
        for (const uint32_t periode : L)
            if (acceptable(periode)) {
                choix = periode;
                break;
            }
    if (choix == 0 && !AAccepterCloturees) choix = L.first();
    if (choix == 0) return false;
    APeriode = choix;
    return true;
}

bool TRequetesServiceNotation::EstPeriodeModifiableHorsNiveau(uint32_t APeriode,
                                                              uint32_t AClasse) const {
    if (APeriode == 0 || !FPeriodes.EstModifiable(APeriode)) return false;
    const uint32_t niveau = ChampOu(FClasses.Get(AClasse), &TypeClasse::NumeroNiveau);
    return FNiveauxPeriodes.NumeroRelation(APeriode, niveau) == 0;
}

uint32_t TRequetesServiceNotation::ServiceDeRattachement(uint32_t AService) const {
    if (const uint32_t r = FServices.NumeroServiceRattachement(AService)) return r;
    for (const uint32_t fils : FServices.ServicesFils(AService)) {
        const TypeService *f = FServices.Get(fils);
        if (f->GenreService == GS_SousMatiere && f->EstServicePartie())
            return FServices.NumeroServicePrincipal(fils);
    }
    return 0;
}

TypeCoefficient TRequetesServiceNotation::CoefficientDuService(uint32_t AService, uint32_t APeriode,
                                                               uint32_t ASimulation,
                                                               uint32_t AJeu) const {
    const uint32_t periode = FRequetesCoefficient.PeriodePourCoefficient(APeriode);
    if (!FRequetesCoefficient.EstPeriodeAvecCoefficient(periode)) return 1.0;
    const uint32_t rattachement = ServiceDeRattachement(AService);
    const uint32_t numeroS = rattachement && FServices.Get(rattachement) ? rattachement : AService;
    const TypeService *s = FServices.Get(numeroS);
    if (!s) return 1.0;
    const uint32_t matiere = FServices.NumeroMatiereReelle(*s);
    uint32_t ligne = 0;
    if (ASimulation != 0)
        ligne = FCoefficients.PremierCoefficientDeMatiereEtSimulation(matiere, ASimulation);
    else if (AJeu != 0) {
        if (s->NumeroClasse)
            ligne =
                FCoefficients.NumeroCoefficientGeneral(matiere, 0, AJeu, s->NumeroClasse, periode);
    } else if (s->NumeroClasse)
        ligne = FCoefficients.NumeroCoefficientGeneral(matiere, 0, 0, s->NumeroClasse, periode);
    else
        for (const uint32_t fils : FServices.ServicesFils(numeroS)) {
            ligne = FCoefficients.NumeroCoefficientGeneral(matiere, 0, 0,
                                                           FServices.NumeroClasse(fils), periode);
            if (ligne) break;
        }
    return FCoefficients.CoefficientDeNumero(ligne);
}

uint32_t TRequetesServiceNotation::ServiceDeClasseDEleveSurPeriode(uint32_t AService,
                                                                   uint32_t AEleve,
                                                                   uint32_t APeriode) const {
    const TypeService *s = FServices.Get(AService);
    if (!s) return 0;
    if (s->NumeroGroupe == 0) return AService;
    const TypeDatePeriode dates = FPeriodes.DatesDePeriode(APeriode, true);
    const TypeEnsembleCardinal classesDuGroupe = FRequetesGroupe.ClassesDuGroupe(s->NumeroGroupe);
    for (const uint32_t classe :
         FRequetesEleve.ClassesDEleveSurPeriode(AEleve, dates.Debut, dates.Fin))
        if (classesDuGroupe.Contains(classe))
            return FServices.NumeroServiceMemeGenreDansClasse(AService, classe);
    return 0;
}
