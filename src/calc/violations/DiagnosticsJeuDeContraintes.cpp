/*
 * Runs the evaluation of TJeuDeContraintesCours and reads its diagnostics to answer three
 * questions: what a course meets where it stands, whether a small new course could be made at a
 * place, and whether a resource put into a course would be refused there. The second needs real
 * rows, so a temporary course and its resource relations are made in the base, evaluated, and
 * taken out again by a destructor. The third either evaluates the course whole or goes through its
 * children one by one, then looks for occupation refusals in what comes back.
 */
#include "calc/violations/DiagnosticsJeuDeContraintes.h"

#include "calc/analyse/CoursVolatils.h"
#include "calc/conteneurs/DomaineGenrePeriode.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/base/BaseViVur.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesRessource.h"

#include <memory>
#include <vector>

void DiagnosticCoursASaPlace(TJeuDeContraintesCours &AJeu, const TypeDateEffet &ADateEffet,
                             uint32_t ANumeroCours, TypeDomaine ADomaine,
                             TValeursPlaces &AValeursPlaces,
                             const TypeDiagnostics &ADiagnosticsInactifs, TypeModeAuto) {
    TXiCours &cours = *AJeu.Base().XiCours;
    const TypeDomaine d = ADomaine * cours.GetDomaineCours(ANumeroCours);
    AJeu.DiagnosticCoursAPlaceUnique(ADateEffet, ANumeroCours, d, cours.GetPlace(ANumeroCours),
                                     AValeursPlaces, ADiagnosticsInactifs, nullptr, false);
}

namespace {

// The refusals that a resource of the course meets at a place: the sites, an occupation,
// a closed period.
const TypeDiagnostics &DiagnosticsOccupation() {
    // Built at the first call and kept until the program ends, so the reference returned stays
    // valid.
    static const TypeDiagnostics d{DiagSitesIncompatiblesHeureTransition,
                                   DiagSitesIncompatiblesDureeTrajet,
                                   DiagSitesIncompatiblesNbTransitionsJour,
                                   DiagSitesIncompatiblesNbTransitionsHebdo,
                                   DiagOccupe,
                                   DiagOccupeVerrouilleDure,
                                   DiagPeriodeCloturee};
    return d;
}

// An empty set on either side gives false, so a place without diagnostics counts as not refused.
bool Rencontre(const TypeDiagnostics &A, const TypeDiagnostics &B) {
    for (int i = 0; i < NombreDiagnostics; ++i)
        if (A.Contient(TypeDiagnostic(i)) && B.Contient(TypeDiagnostic(i))) return true;
    return false;
}

// The occurrences of a room a course and its children hold over ADomaine.
int32_t OccurrencesTenuesParLeCours(TBaseViVur &ABase, uint32_t ACours, uint32_t ASalle,
                                    TypeDomaine ADomaine) {
    // The course joins the list of its children, so a course without children still counts its own
    // relations. Two children holding the room once each, under a father that does not hold it,
    // give 2.
    TCardinalDynArray cours = ABase.XiCours->CoursFilsDe(ACours);
    cours.append(ACours);
    int32_t n = 0;
    for (uint32_t c : cours)
        n += int32_t(ABase.XiRelationCoursRessource
                         ->RelationsDuCoursEtRessourceSurDomaine(c, TypeGenreRessource::Salle,
                                                                 ASalle, ADomaine)
                         .size());
    return n;
}

} // namespace

bool CoursMinimalCreable(TJeuDeContraintesCours &AJeu, const TypeDateEffet &ADateEffet,
                         TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                         uint32_t ANumeroMatiere, uint32_t APlace, uint32_t ADuree,
                         TypeGenrePeriode APeriodeCalendrier, TypeDomaine ADomaine,
                         const TypeDiagnostics &ADiagnosticsInactifs,
                         TypeDiagnostics &AResultatDiagnostiques) {
    // Emptied before anything can fail, so the early return below hands back no diagnostic from a
    // previous call.
    AResultatDiagnostiques = TypeDiagnostics();
    TBaseViVur &base = AJeu.Base();
    TValeursPlaces valeurs(AJeu.ContexteCours()->InfoBase);
    const std::unique_ptr<TDiagnostics> diagnostics =
        TDiagnostics::CreatePlaceUnique(base, APlace, ADomaine);
    TypeCours c;
    base.XiCours->ValeursParDefautDe(c);
    c.StatutCours = AJeu.PourSubstitut() ? EnseignementRemplacement : EnseignementNormal;
    c.Place = APlace;
    c.Duree = ADuree;
    c.Periode = APeriodeCalendrier;
    c.DomainePotentiel = ADomaine;
    c.ChoixSemaine = TypeChoixSemaine{S1, S2};
    c.NumeroMatiere = ANumeroMatiere;
    uint32_t n = 0;
    // An exception while creating is brought down to the same result as a creation that returns 0:
    // no course, hence nothing to evaluate or to delete.
    try {
        n = CreerCoursLocalTemporaire(base, c);
    } catch (const std::exception &) {
        n = 0;
    }
    if (!n) return false;
    std::vector<uint32_t> relations;
    // Takes the temporary rows out of the base on every way out, an exception in the evaluation
    // included. It refers to the vector rather than copying it, because the relations are added
    // after this object is built; the vector is declared first so that it outlives it.
    struct TFin {
        TBaseViVur &B;
        uint32_t Cours;
        std::vector<uint32_t> &Relations;
        ~TFin() {
            // Relations go before the course they point to, and the existence tests skip a row
            // that has already disappeared.
            for (uint32_t r : Relations)
                if (B.XiRelationCoursRessource->Existe(r)) SupprimerRelation(B, r);
            if (B.XiCours->Existe(Cours)) SupprimerCoursLocal(B, Cours);
        }
    } fin{base, n, relations};
    TypeListeGenreRessourceEtNumero ressources;
    // Classes and class parts bring in the resources linked to them; for other kinds the list
    // stays empty here and receives the resource alone just below.
    if (AGenreRessource == TypeGenreRessource::Classe ||
        AGenreRessource == TypeGenreRessource::PartieDivision)
        base.RequetesRessource->RessourcesConcernees(ressources, ADateEffet, AGenreRessource,
                                                     ANumeroRessource, false, false, false, false);
    // The resource asked for must be in the list, but once: a second entry would make a second
    // relation for it.
    if (!ressources.Contains(TypeGenreRessourceEtNumero{AGenreRessource, ANumeroRessource}))
        ressources.Append(TypeGenreRessourceEtNumero{AGenreRessource, ANumeroRessource});
    for (const TypeGenreRessourceEtNumero &r : ressources)
        relations.push_back(CreerRelationCoursRessource(base, n, r.Numero, r.Genre, ADomaine));
    // The course and its relations are made over the whole of ADomaine; the cut to one fortnight
    // applies to the weeks evaluated and read back.
    TypeDomaine d = ADomaine;
    if (APeriodeCalendrier == TypeGenrePeriode::SemaineA ||
        APeriodeCalendrier == TypeGenrePeriode::SemaineB)
        d = d * DomaineDeGenrePeriode(base, APeriodeCalendrier);
    AJeu.RemplirDiagnosticPlacesCoursNumero(ADateEffet, n, d, valeurs, ADuree, nullptr,
                                            TypeDomaine(), APlace, ADiagnosticsInactifs,
                                            diagnostics.get(), nullptr, nullptr);
    AResultatDiagnostiques = diagnostics->GetDiagnosticsPlace(d, APlace) - ADiagnosticsInactifs;
    // With DiagVoeuCours alone the difference is empty and the answer is true, though the wish
    // stays in AResultatDiagnostiques. With DiagVoeuCours and DiagOccupe, DiagOccupe remains and
    // the answer is false.
    const TypeDiagnostics souples{DiagAucun, DiagVoeuCours, DiagVoeuRessource};
    return (AResultatDiagnostiques - souples).EstVide();
}

bool RessourcePotentielleDuGenreImpossiblePourCoursNumero(
    TJeuDeContraintesCours &AJeu, uint32_t ANumeroCours, TypeGenreRessource AGenre,
    uint32_t ANumero, TypeGenreRessource AGenreRemplacee, uint32_t ARemplacee, TypeDomaine ADomaine,
    TypeDiagnostics &ADiagno) {
    ADiagno = TypeDiagnostics();
    TBaseViVur &base = AJeu.Base();
    TypeCours c;
    base.XiCours->LireExistant(ANumeroCours, c);
    const TypeDomaine d =
        DomainesPourCalcul(base).DomainePourEvaluationCours(ANumeroCours, ADomaine, false) *
        ADomaine;
    if (d.EstVide()) return true;
    TValeursPlaces valeurs(AJeu.ContexteCours()->InfoBase);
    // One evaluation over ADom, handing its diagnostics to the caller. The relaxed diagnostics are
    // asked for by the call but dropped when it ends, while valeurs is shared by successive
    // evaluations.
    const auto chercher = [&](uint32_t ACours, TypeDomaine ADom, uint32_t ARemplace) {
        auto diagnostics = std::make_unique<TDiagnostics>(base, ADom);
        auto assouplis = std::make_unique<TDiagnostics>(base, ADom);
        AJeu.ChercherPlacesPossiblesPourCoursAvecAjoutRessourceDuGenre(
            ACours, AGenre, ANumero, valeurs, ADom, AGenreRemplacee, ARemplace, diagnostics.get(),
            assouplis.get());
        return diagnostics;
    };
    uint32_t r = ARemplacee;
    // For a father, the resource to replace counts if at least one child holds it on these weeks.
    // Otherwise r falls to 0 and the request is treated as a plain addition, tried in the branches
    // below.
    if (c.Parente == CoursPere && r > 0) {
        bool tenue = false;
        for (uint32_t f : base.XiCours->CoursFilsDe(ANumeroCours))
            tenue = tenue || base.RequetesCoursDeRessource->EstRessourceDuCours(AGenreRemplacee, r,
                                                                                f, d, false);
        if (!tenue) r = 0;
    }
    const TypeDiagnostics occupe{DiagOccupe, DiagOccupeVerrouilleDure};
    // One evaluation of the whole course, read at its own place. The test is narrower here than in
    // the branches below: an incompatible site is reported in ADiagno without making the resource
    // impossible.
    if (c.Parente != CoursPere || r > 0) {
        const auto diagnostics = chercher(ANumeroCours, d, r);
        ADiagno = diagnostics->DiagnosticsCumulRessources(d, base.XiCours->GetPlace(ANumeroCours));
        return Rencontre(ADiagno, occupe);
    }
    if (AGenreRemplacee != TypeGenreRessource::Professeur) {
        // From here the course is a father with nothing to replace. The resource is impossible if
        // each child evaluated refuses it; one child that can take it turns the result to false. A
        // father without children keeps true.
        bool resultat = true;
        for (uint32_t f : base.XiCours->CoursFilsDe(ANumeroCours)) {
            const TypeDomaine df = d * DomaineDeGenrePeriode(base, base.XiCours->GetPeriode(f));
            const auto diagnostics = chercher(f, df, 0);
            ADiagno = diagnostics->DiagnosticsCumulRessources(df, base.XiCours->GetPlace(f));
            resultat = resultat && Rencontre(ADiagno, DiagnosticsOccupation());
            // A child without any diagnostic has just made the result false, so the remaining
            // children cannot change it, and ADiagno stays empty.
            if (ADiagno.EstVide()) break;
        }
        // The children leave room, but the room (or its group) may have no occurrence left
        // for the course.
        if (!resultat && AGenre == TypeGenreRessource::Salle && ARemplacee == 0) {
            // A room with several occurrences is counted itself; otherwise its group is, and 0
            // means there is no group and no further test. With 3 occurrences, a course and its
            // children holding 3 give 3 >= 3, impossible; holding 2, one is left.
            const uint32_t g = base.XiSalle->GetNombreDOccurences(ANumero) > 1
                                   ? ANumero
                                   : base.XiRelationSalles->GetGroupeDeSalle(ANumero);
            if (g != 0)
                resultat = OccurrencesTenuesParLeCours(base, ANumeroCours, g, d) >=
                           base.XiSalle->GetNombreDOccurences(g);
        }
        return resultat;
    }
    const auto diagnostics = chercher(ANumeroCours, d, 0);
    bool resultat = false;
    // The father is read over its whole length: Place 10 and Duree 3 read places 10, 11 and 12.
    // ADiagno gathers the diagnostics of all of them, and one refused place is enough for true.
    for (uint32_t p = c.Place; p < c.Place + c.Duree; ++p) {
        const TypeDiagnostics dp = diagnostics->DiagnosticsCumulRessources(d, p);
        ADiagno = ADiagno + dp;
        resultat = resultat || Rencontre(dp, DiagnosticsOccupation());
    }
    return resultat;
}
