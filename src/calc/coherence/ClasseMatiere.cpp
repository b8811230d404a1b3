/*
 * Checks a class by running the same packing over ever wider selections of subjects and teachers.
 * CreerCours tags the courses of constrained subjects, and SessionStandard then drives the passes:
 * TesterMatieres sets the selection, TesterGenres walks the kinds of constraint, and the packing
 * reads the selection back through ContraintesAppliquees and EstCoursRetenuPourTest. The selection
 * lives in member fields, so passes cannot overlap and each must put the fields back. The
 * verifier's pool of failures is shared too: the refining steps take a failure out and return it
 * unless a narrower one replaces it.
 */
#include "calc/coherence/ClasseMatiere.h"

#include "calc/coherence/CoursVerificateur.h"
#include "calc/coherence/DomaineVerificateur.h"
#include "calc/coherence/Verificateur.h"

#include "school/base/BaseViVur.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/requetes/RequetesCoursDeRessource.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

void TVClasseMatiere::Reinitialisation() {
    TVClasse::Reinitialisation();
    FContraintes = {};
    FGenreEnCours = Rien;
    // The teacher elements live for one class.
    if (!FProfesseurs.empty()) FVerificateur->ViderRessourcesServices();
    // The map only points to elements held by the verifier, so it is cleared along with them; its
    // content also tells, just above, whether there is anything to empty.
    FProfesseurs.clear();
    FTabNumeroProfsCur.Clear();
    FModeEquipe = eSMMESansEquipe;
    for (auto &assoc : FTabAssocPereListeCoursFilsAPlacer) assoc.clear();
}

// The same list is given twice, so both maps are built from the same courses.
void TVClasseMatiere::RemplirMapDesCoursFils(TVListe &AListeCours) {
    TVListeCoursMatiereMemePere::RemplirMapDesCoursFils(FTabAssocPereListeCoursFilsAPlacer,
                                                        {&AListeCours, &AListeCours});
}

// Answers null when the father has no entry in the chosen map, so callers must test the result.
TVListeCoursMatiereMemePere *TVClasseMatiere::Fratrie(uint32_t ANumeroPere, bool AbAvecListePoids) {
    const auto &assoc = FTabAssocPereListeCoursFilsAPlacer[AbAvecListePoids ? 1 : 0];
    const auto it = assoc.find(ANumeroPere);
    return it == assoc.end() ? nullptr : it->second.get();
}

void TVClasseMatiere::ChargerContraintesMatieres() {
    const TXiContrainteMatiereClasse &table = *Base().XiContrainteMatiereClasse;
    // The class's own rows, then those written for every class.
    for (const uint32_t classe : {FNumeroXi, 0u})
        for (const uint32_t n : table.ListeDeClasse(classe)) {
            const TypeContrainteMatiereClasse &c = table.GetExistant(n);
            FContraintes.Ajouter(
                {c.NumeroMatiere1, c.NumeroMatiere2, c.Incompatibilite, c.MaxHeures, n});
        }
}

bool TVClasseMatiere::InitialisationSession() {
    if (!TVClasse::InitialisationSession()) return false;
    // The constraints are loaded by CreerCours, so the courses must exist by this point; a class
    // with none ends its session here.
    if (FContraintes.Presentes().EstVide()) return false;
    for (int32_t i = 0; i < FPoolCours.Count(); ++i) {
        const auto *c = dynamic_cast<const TVCoursMatiere *>(FPoolCours.Items(i));
        if (!c) continue;
        for (const uint32_t p : c->FTabNumeroProfs.Items()) {
            // One element per teacher, however many of the courses they share.
            if (FProfesseurs.contains(p)) continue;
            auto *prof = CreerElement<TVProfesseurDeClasseMatiere>(this, FVerificateur, p);
            prof->InitIndisponibilites(FDomainesTestes);
            FProfesseurs[p] = prof;
        }
    }
    return true;
}

// In whole-team mode a teacher is returned only when the team comes down to one: with teachers 12
// and 15 gathered, p stays 0 and the answer is null, as it is without a team.
TVRessource *TVClasseMatiere::ProfesseurCourant() const {
    uint32_t p = 0;
    if (FModeEquipe == eSMMEUnSeul)
        p = FProfesseurCur;
    else if (FModeEquipe == eSMMETouteLEquipe && FTabNumeroProfsCur.Count() == 1)
        p = FTabNumeroProfsCur.GetVal(0);
    const auto it = FProfesseurs.find(p);
    return p == 0 || it == FProfesseurs.end() ? nullptr : it->second;
}

void TVClasseMatiere::AjouteIndisponibilitesServiceEquipe(TypeTAVRessource &ATavIndispo,
                                                          TypeDomaine ADomaine,
                                                          const TVTypeDomaine &ATypeDomaine) {
    // The list is rebuilt on each call. ProfesseurCourant and CollecteInfosEchec read it
    // afterwards, so this has to run before the limits are read or a failure is described.
    FTabNumeroProfsCur.Clear();
    if (SansAjouts() || FModeEquipe == eSMMESansEquipe) return;
    std::vector<TVRessource *> equipe;
    if (FModeEquipe == eSMMEUnSeul) {
        // The teacher's own closed places close the class too.
        if (TVRessource *prof = ProfesseurCourant()) {
            FTabNumeroProfsCur.Add(FProfesseurCur);
            TypeTAVRessource grille;
            prof->GetIndisponibilites(grille, ADomaine);
            // Only the hard unavailability bits are taken over from the teacher's grid, and the
            // class's own bits stay. The shorter of the two grids bounds the copy.
            for (size_t h = 0; h < 2; ++h)
                for (qsizetype k = 0; k < grille[h].size() && k < ATavIndispo[h].size(); ++k)
                    ATavIndispo[h][k] |= grille[h][k] & BitIndispoDureTav;
        }
        return;
    }
    // The team is made of the teachers of the courses in this domain, each taken once; plain
    // courses, which carry no teachers, are passed over.
    const TVListe &cours = ATypeDomaine.Cours();
    for (int32_t i = 0; i < cours.Count(); ++i) {
        const auto *c = dynamic_cast<const TVCoursMatiere *>(cours.Items(i));
        if (!c) continue;
        for (const uint32_t p : c->FTabNumeroProfs.Items()) {
            const auto it = FProfesseurs.find(p);
            if (it == FProfesseurs.end() || FTabNumeroProfsCur.Contains(p)) continue;
            FTabNumeroProfsCur.Add(p);
            equipe.push_back(it->second);
        }
    }
    AjouterIndisponibilitesCommunes(ATavIndispo, equipe, ADomaine);
}

bool TVClasseMatiere::LireLimite(TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire,
                                 bool &AbAvecLimite, uint32_t &AValLimite) {
    const bool r = TVClasse::LireLimite(ADiagnostic, ASecondaire, AbAvecLimite, AValLimite);
    const bool avecProfesseur = ADiagnostic == DiagMaximumHoraireRessourceJourneeAB ||
                                ADiagnostic == DiagMaximumHoraireRessourceMatinAB ||
                                ADiagnostic == DiagMaximumHoraireRessourceSoirAB ||
                                ADiagnostic == DiagPlageHoraireGarantie ||
                                ADiagnostic == DiagDemiJourneeTravaillee ||
                                ADiagnostic == DiagJoursEcourtesGarantis;
    TVRessource *prof = avecProfesseur && !SansAjouts() ? ProfesseurCourant() : nullptr;
    if (!prof) return r;
    // CombinerLimite stands to the left of the || so that it runs even when the class already has
    // a limit of its own; swapped, the teacher's limit would be ignored in that case.
    return CombinerLimite(*prof, ADiagnostic, ASecondaire, AbAvecLimite, AValLimite) || r;
}

void TVClasseMatiere::CollecteInfosEchec(TVEchec &ATEchec) {
    if (FModeEquipe != eSMMESansEquipe && FTabNumeroProfsCur.Count() > 0) {
        ATEchec.FGenreRessourceService = TypeGenreRessource::Professeur;
        ATEchec.FTabNumeroRessourceService = FTabNumeroProfsCur;
    }
    TVClasse::CollecteInfosEchec(ATEchec);
}

TVCours *TVClasseMatiere::CreerCours(const TypeCours &ACours,
                                     const TypeRelationCoursRessource &ARelation) {
    // The constraints are read before the first course, once per session.
    if (FPoolCours.Count() == 0 && FContraintes.Contraintes().empty()) ChargerContraintesMatieres();
    TypeListeCardinal matieres;
    Base().RequetesCoursDeRessource->MatieresDeRessourceDansCours(
        DateEffet(), ARelation.NumeroCours, TypeGenreRessource::Classe, FNumeroXi, true,
        ARelation.DomaineRelation, matieres);
    TypeEnsembleCardinal contraintes;
    for (const uint32_t m : matieres)
        if (m != 0 && FContraintes.EstMatiereContrainte(m)) contraintes.Add(m);
    // A course without a constrained subject stays a plain one. The dynamic_cast tests elsewhere
    // rely on this to leave it out of the passes by subject or teacher.
    if (contraintes.Count() == 0) return TVClasse::CreerCours(ACours, ARelation);
    TypeEnsembleCardinal professeurs;
    // For a part of a division, its number is passed on with the request for the team; otherwise
    // 0.
    AjouterEquipePedagogiqueDuCoursNumero(
        ARelation.NumeroCours, professeurs, ARelation.DomaineRelation,
        ARelation.GenreRessource == TypeGenreRessource::PartieDivision ? ARelation.NumeroRessource
                                                                       : 0);
    return CreerElement<TVCoursMatiere>(this, ACours, ARelation, contraintes, professeurs);
}

bool TVClasseMatiere::EstContrainteEnCours(const TypeContrainteZonaleMatiere &AContrainte) const {
    if (!FParMatieres) return true;
    const bool m = FMatieresCur.Contains(AContrainte.Matiere),
               autre = FMatieresCur.Contains(AContrainte.AutreMatiere);
    // In a pass over subject 3 alone, a constraint of 3 with itself binds, and one between 3 and 7
    // does not, unless it is a maximum of hours and the pass shares those.
    if (m && autre) return true;
    const bool maxHoraire =
        AContrainte.Genre == MaxHDemiJournee || AContrainte.Genre == MaxHJournee;
    return FMaxHorairesPartages && maxHoraire && (m || autre);
}

std::vector<TypeContrainteZonaleMatiere>
TVClasseMatiere::ContraintesEnCours(TypeIncompatibiliteMatiereClasse AGenre) const {
    std::vector<TypeContrainteZonaleMatiere> r = FContraintes.DuGenre(AGenre);
    std::erase_if(r,
                  [&](const TypeContrainteZonaleMatiere &c) { return !EstContrainteEnCours(c); });
    return r;
}

bool TVClasseMatiere::EstCoursRetenuPourTest(const TVCours &ATCours) const {
    if (!FParMatieres) return TVClasse::EstCoursRetenuPourTest(ATCours);
    const auto *c = dynamic_cast<const TVCoursMatiere *>(&ATCours);
    // A teacher pass keeps all the courses of that teacher, whatever their subject, unless FCouple
    // also asks for the subjects under test. The base class's own filter applies on top in each
    // case.
    const bool retenu = FProfesseurCur ? c && c->FTabNumeroProfs.Contains(FProfesseurCur) &&
                                             (!FCouple || c->EstCoursDeMatieres(FMatieresCur))
                                       : c && c->EstCoursDeMatieres(FMatieresCur);
    return retenu && TVClasse::EstCoursRetenuPourTest(ATCours);
}

std::vector<TypeContrainteZonaleMatiere> TVClasseMatiere::ContraintesAppliquees() const {
    if (!AvecContraintesAppliquees()) return {};
    if (!FTousGenres) return ContraintesEnCours(FGenreEnCours);
    std::vector<TypeContrainteZonaleMatiere> r;
    // Rien serves as the end mark of the kinds, so the walk depends on its coming after the real
    // ones in the enumeration.
    for (int g = MemeDemiJournee; g < Rien; ++g) {
        const auto genre = TypeIncompatibiliteMatiereClasse(g);
        if (!FContraintes.Presentes().Contient(genre)) continue;
        const std::vector<TypeContrainteZonaleMatiere> v = ContraintesEnCours(genre);
        r.insert(r.end(), v.begin(), v.end());
    }
    return r;
}

bool TVClasseMatiere::TesterDomaine(TVTypeDomaine &ATypeDomaine) {
    TVerificateur &v = *FVerificateur;
    // The count on entry marks which failures belong to this call; those filed earlier by others
    // must survive.
    const int32_t avant = v.NombreEchecs();
    if (ATypeDomaine.SessionStandard()) return true;
    // Failing without its constraints too is the resource check's failure, not this one's.
    if (!EchecDuAuxAjouts(ATypeDomaine)) return true;
    // The last failure of a run is its most specific; the others filed on the way go.
    auto garder = [&]() -> std::unique_ptr<TVEchec> {
        // The last failure is taken out before the loop discards the rest, otherwise it would go
        // with them. Afterwards the pool is back to its size on entry.
        std::unique_ptr<TVEchec> e = v.NombreEchecs() > avant ? v.DernierEchecExtraire() : nullptr;
        while (v.NombreEchecs() > avant) v.SupprimerDernierEchec();
        return e;
    };
    std::unique_ptr<TVEchec> meilleur = garder();
    FReEssaiZones = true;
    const bool zones = ATypeDomaine.SessionStandard();
    FReEssaiZones = false;
    if (zones) return true;
    // The failure of the zone retry replaces the first one unless the first is strictly the better
    // of the two by EstMeilleurQue.
    if (std::unique_ptr<TVEchec> e = garder(); e && (!meilleur || !meilleur->EstMeilleurQue(*e)))
        meilleur = std::move(e);
    // The function calls itself once with the courses in the other order, which repeats both the
    // plain run and the zone retry. The flag stops the inner call from going deeper.
    if (!FReEssaiCours) {
        FReEssaiCours = true;
        const bool cours = TesterDomaine(ATypeDomaine);
        FReEssaiCours = false;
        if (cours) return true;
        // The smaller unplaced load wins: 2 left over replaces 3, while a tie keeps the failure
        // already held.
        if (std::unique_ptr<TVEchec> e = garder();
            e && (!meilleur || e->FChargeNonPlacee < meilleur->FChargeNonPlacee))
            meilleur = std::move(e);
    }
    v.DernierEchecRemettre(std::move(meilleur));
    return false;
}

bool TVClasseMatiere::TesterDomainesAvecReEssais() {
    FIndDomaineCur = -1;
    TVElementDe *e = nullptr;
    while (GetNextElement(eTypeEltTypeDomaine, FIndDomaineCur, e)) {
        auto *d = static_cast<TVTypeDomaine *>(e);
        // A domain whose session cannot start is skipped and does not count as a failure.
        if (!d->InitialisationSession()) continue;
        if (!TesterDomaine(*d)) return false;
        d->Reinitialisation();
    }
    return true;
}

bool TVClasseMatiere::TesterGenres() {
    if (!FVerificateur->OptionsAnalyseur().NouveauParcoursContraintesMatieresAnalyseur) {
        // All kinds bind together here. With no constraint in the current selection, the pass
        // succeeds without packing anything.
        FTousGenres = true;
        const bool r = ContraintesAppliquees().empty() || TesterDomainesAvecReEssais();
        FTousGenres = false;
        return r;
    }
    for (int g = MemeDemiJournee; g < Rien; ++g) {
        // A failure returns with this field still on the failing kind; SessionStandard sets it
        // back to Rien at its end.
        FGenreEnCours = TypeIncompatibiliteMatiereClasse(g);
        if (!FContraintes.Presentes().Contient(FGenreEnCours) ||
            ContraintesEnCours(FGenreEnCours).empty())
            continue;
        FIndDomaineCur = -1;
        // Forgiving: a domain failing without its constraints is the resource check's.
        if (!SessionDomaines(true, true)) return false;
    }
    return true;
}

bool TVClasseMatiere::TesterMatieres(TypeEnsembleCardinal AMatieres, bool AbMaxHorairesPartages,
                                     uint32_t AProfesseur, bool AbCouple) {
    // The selection is set before the run and undone after it, whatever the result.
    // FMaxHorairesPartages may keep its value, as it is read only while FParMatieres is true.
    // FTabNumeroProfsCur is left as the run made it, because SessionStandard reads the team from
    // it after a failure.
    FParMatieres = true;
    FMatieresCur = std::move(AMatieres);
    FMaxHorairesPartages = AbMaxHorairesPartages;
    FProfesseurCur = AProfesseur;
    FCouple = AbCouple;
    const bool r = TesterGenres();
    FParMatieres = false;
    FMatieresCur.Clear();
    FProfesseurCur = 0;
    FCouple = false;
    return r;
}

void TVClasseMatiere::AffinerParProfesseur(uint32_t AMatiere,
                                           const TypeEnsembleCardinal &AProfesseurs) {
    // With a single teacher, the team pass was already as narrow as it can be.
    if (AProfesseurs.Count() < 2) return;
    TVerificateur &v = *FVerificateur;
    // The wide failure is set aside during the narrower runs. If one of them fails, its own
    // failure takes the place and this one is destroyed on return; if none does, it goes back into
    // the pool.
    std::unique_ptr<TVEchec> premier = v.DernierEchecExtraire();
    const TypeVSousModeMatiereEquipe mode = FModeEquipe;
    FModeEquipe = eSMMEUnSeul;
    bool trouve = false;
    for (const uint32_t p : AProfesseurs.Items())
        if (FProfesseurs.contains(p) &&
            !TesterMatieres(TypeEnsembleCardinal{AMatiere}, true, p, true)) {
            trouve = true;
            break;
        }
    FModeEquipe = mode;
    if (!trouve) v.DernierEchecRemettre(std::move(premier));
}

// The team mode is not touched, so the narrower runs treat the teacher as the failed pass did:
// ignored in the first round, taken into account in the second.
void TVClasseMatiere::AffinerParMatiere(uint32_t AProfesseur,
                                        const TypeEnsembleCardinal &AMatieres) {
    if (AMatieres.Count() < 2) return;
    TVerificateur &v = *FVerificateur;
    std::unique_ptr<TVEchec> premier = v.DernierEchecExtraire();
    bool trouve = false;
    for (const uint32_t m : AMatieres.Items())
        if (!TesterMatieres(TypeEnsembleCardinal{m}, true, AProfesseur, true)) {
            trouve = true;
            break;
        }
    if (!trouve) v.DernierEchecRemettre(std::move(premier));
}

bool TVClasseMatiere::SessionStandard() {
    const std::vector<TypeContrainteZonaleMatiere> &contraintes = FContraintes.Contraintes();
    std::set<uint32_t> matieres;
    for (const TypeContrainteZonaleMatiere &c : contraintes) {
        matieres.insert(c.Matiere);
        matieres.insert(c.AutreMatiere);
    }
    // Each teacher's courses, under the constraints of the subjects they teach there.
    std::map<uint32_t, TypeEnsembleCardinal> matieresDesProfesseurs;
    for (int32_t i = 0; i < FPoolCours.Count(); ++i)
        if (const auto *c = dynamic_cast<const TVCoursMatiere *>(FPoolCours.Items(i)))
            for (int32_t k = 0; k < c->FTabNumeroProfs.Count(); ++k)
                matieresDesProfesseurs[c->FTabNumeroProfs.GetVal(k)].Add(c->FTabNumeroMatieres);
    std::set<std::pair<uint32_t, uint32_t>> paires;
    // The pair is put in ascending order so that constraints written 7-3 and 3-7 give one pass
    // over 3 and 7. A subject constrained with itself makes no pair; its own pass covers it.
    for (const TypeContrainteZonaleMatiere &c : contraintes)
        if (!c.MemeMatiere()) paires.insert(std::minmax(c.Matiere, c.AutreMatiere));
    // Without the teachers, then with them: the subject passes with the whole team, the
    // teacher passes with that teacher.
    bool r = true;
    // Every loop tests r first, so the first failure stops all the wider passes after it and
    // remains the one reported.
    for (const TypeVSousModeMatiereEquipe mode : {eSMMESansEquipe, eSMMETouteLEquipe}) {
        FModeEquipe = mode;
        for (auto it = matieres.begin(); r && it != matieres.end(); ++it) {
            r = TesterMatieres(TypeEnsembleCardinal{*it}, true);
            // The team is passed as a copy, because the narrower runs clear and refill
            // FTabNumeroProfsCur.
            if (!r && mode == eSMMETouteLEquipe)
                AffinerParProfesseur(*it, TypeEnsembleCardinal(FTabNumeroProfsCur));
        }
        FModeEquipe = mode == eSMMETouteLEquipe ? eSMMEUnSeul : eSMMESansEquipe;
        for (auto it = matieresDesProfesseurs.begin(); r && it != matieresDesProfesseurs.end();
             ++it) {
            r = TesterMatieres(it->second, true, it->first);
            if (!r) AffinerParMatiere(it->first, it->second);
        }
        FModeEquipe = mode;
        // Maximum hours shared with a third subject do not bind here; only the constraints inside
        // the pair do.
        for (auto it = paires.begin(); r && it != paires.end(); ++it)
            r = TesterMatieres(TypeEnsembleCardinal{it->first, it->second}, false);
    }
    // A subject linked to at least two others, with them.
    std::map<uint32_t, TypeEnsembleCardinal> partenaires;
    // Links are recorded both ways. Pairs 3-7 and 3-9 give 3 the partners 7 and 9, hence one pass
    // over 3, 7 and 9; subjects 7 and 9 have a single partner each and were covered by the pair
    // passes.
    for (const auto &[a, b] : paires) {
        partenaires[a].Add(b);
        partenaires[b].Add(a);
    }
    for (const TypeVSousModeMatiereEquipe mode : {eSMMESansEquipe, eSMMETouteLEquipe}) {
        FModeEquipe = mode;
        for (auto it = partenaires.begin(); r && it != partenaires.end(); ++it) {
            if (it->second.Count() < 2) continue;
            TypeEnsembleCardinal groupe = it->second;
            groupe.Add(it->first);
            r = TesterMatieres(groupe, false);
        }
    }
    FModeEquipe = eSMMESansEquipe;
    // Outside TesterMatieres no selection is active, so this last pass takes in all the
    // constraints of the class, without its teachers.
    if (r) r = TesterGenres();
    FGenreEnCours = Rien;
    return r;
}
