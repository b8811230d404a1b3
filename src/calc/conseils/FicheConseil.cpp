/*
 * Builds and keeps up to date the sheet of one or several councils of a session: lines per
 * resource, marks per place on each line, and a verdict per place. Opening resets the sheet to its
 * heading lines, then adding a council merges the resources of its course and its convocations
 * into the lines; removing a council undoes those merges. The recalculation has a fixed order: the
 * councils' own unavailabilities, then each line, then the diagnosis, which is made only for a
 * single council. Lines both read and write the sheet's Impossibilites, hence that order. The
 * possible extension of a council is found on a temporary sheet built the same way.
 */
#include "calc/conseils/FicheConseil.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/conseils/IndisponibiliteConseil.h"
#include "school/conseils/IndisponibiliteParticipantConseil.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/ListePlaceEtDuree.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesConseils.h"
#include "school/requetes/RequetesCoursGenantsConseil.h"
#include "school/requetes/RequetesDomaineSessionConseil.h"
#include "school/requetes/RequetesPlacesSessionConseil.h"
#include "school/requetes/RequetesRessource.h"
#include "school/requetes/RequetesSubstituts.h"

#include <algorithm>
#include <map>

namespace {

bool EstPoseOuImposeFiche(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

bool EstRubriqueProfesseur(TypeGenreRubriqueConseil AGenre) {
    return AGenre == RubProfPrincipalConseil || AGenre == RubProfesseurConseil;
}

// One entry per resource of the course: the largest number of its relations that share one
// week, and whether one of them is mandatory.
struct TypeRessourceDuCours {
    TypeGenreRessource Genre;
    uint32_t Numero;
    int32_t Nombre;
    bool Obligatoire;
};
// Relations are grouped by genre and number, then counted week by week, and the highest count is
// kept. Two relations of one teacher on weeks 1 to 10 and 11 to 20 give 1; on weeks 1 to 10 and 5
// to 20 they give 2, since weeks 5 to 10 hold both.
std::vector<TypeRessourceDuCours> RessourcesDuCours(TBaseViVur &ABase, uint32_t ACours) {
    std::map<std::pair<uint8_t, uint32_t>, std::vector<TypeRelationCoursRessource>> parRessource;
    for (uint32_t n : ABase.XiRelationCoursRessource->RelationsDuCours(ACours)) {
        const TypeRelationCoursRessource &r = ABase.XiRelationCoursRessource->GetExistant(n);
        parRessource[{uint8_t(r.GenreRessource), r.NumeroRessource}].push_back(r);
    }
    std::vector<TypeRessourceDuCours> r;
    for (const auto &[cle, relations] : parRessource) {
        // A resource whose relations hold none of the weeks 1 to 62 still gets an entry, with
        // Nombre 0. The mandatory flag comes from any of its relations, not just those of the
        // busiest week.
        int32_t plus = 0;
        bool obligatoire = false;
        for (const TypeRelationCoursRessource &l : relations) obligatoire |= l.RessourceObligatoire;
        for (uint32_t s = 1; s <= 62; ++s) {
            int32_t n = 0;
            for (const TypeRelationCoursRessource &l : relations)
                if (l.DomaineRelation.Contient(s)) ++n;
            plus = std::max(plus, n);
        }
        r.push_back({TypeGenreRessource(cle.first), cle.second, plus, obligatoire});
    }
    return r;
}

TypeGenreRubriqueConseil GenreRubriqueDeConvocation(TypeGenreConvocationConseil AGenre) {
    switch (AGenre) {
    case GCC_President: return RubPresidentConseil;
    case GCC_Eleve: return RubEleveConseil;
    case GCC_Responsable: return RubParentDEleveConseil;
    default: return RubAutreConseil;
    }
}

// The answer for a teacher depends on the council, so on a sheet of several councils one teacher
// may have a line as main teacher and another as ordinary teacher. Adding and removing both come
// through here, and a removal finds its line only while the answer is unchanged.
TypeGenreRubriqueConseil GenreRubriqueDeRelation(TBaseViVur &ABase, uint32_t AConseil,
                                                 const TypeRessourceDuCours &ARessource) {
    switch (ARessource.Genre) {
    case TypeGenreRessource::Professeur:
        return ABase.RequetesConseils->EstProfesseurPrincipalDuConseil(ARessource.Numero, AConseil)
                   ? RubProfPrincipalConseil
                   : RubProfesseurConseil;
    case TypeGenreRessource::Classe: return RubClasseConseil;
    default: return RubSalleConseil;
    }
}

// The pointer looks into the vector of lines and is invalid after an insertion or an erasure.
// AIndice is written only when a line is found.
TypeRubriqueConseil *TrouverRubrique(TypeFicheConseil &AFiche, TypeGenreRubriqueConseil AGenre,
                                     uint32_t ANumero, size_t *AIndice = nullptr) {
    for (size_t i = 0; i < AFiche.ListeRubriques.size(); ++i) {
        TypeRubriqueConseil &l = AFiche.ListeRubriques[i];
        if (l.GenreRubriqueConseil == AGenre && l.NumeroRessource == ANumero) {
            if (AIndice) *AIndice = i;
            return &l;
        }
    }
    return nullptr;
}

void AjouterRubrique(TypeFicheConseil &AFiche, TypeGenreRubriqueConseil AGenre, uint32_t ANumero,
                     int32_t ARang, int32_t ANombre, bool AObligatoire) {
    if (EstRubriqueParticipant(AGenre)) {
        ++AFiche.NombreParticipants;
        if (AObligatoire) ++AFiche.NombreParticipantsObligatoires;
    }
    // A resource already on the sheet under this genre gets no second line; its counts grow. A
    // teacher mandatory once in a first council and optional once in a second ends with 2
    // associated and 1 mandatory.
    if (TypeRubriqueConseil *l = TrouverRubrique(AFiche, AGenre, ANumero)) {
        l->NombreConseilsAssocies += ANombre;
        if (AObligatoire) l->NombreConseilsObligatoires += ANombre;
        return;
    }
    TypeRubriqueConseil l;
    l.NumeroRessource = ANumero;
    l.Rang = ARang;
    l.GenreRubriqueConseil = AGenre;
    l.NombreConseilsAssocies = ANombre;
    l.NombreConseilsObligatoires = AObligatoire ? ANombre : 0;
    l.NombrePlacesRubrique = int32_t(AFiche.NombrePlacesSession);
    // Rounds up to whole blocks of 32 places: 32 places give 1, 40 give 2 and 0 gives 0.
    l.NombreBitsetsRubrique = (l.NombrePlacesRubrique + 31) / 32;
    // Lines are ordered by genre, then by rank. The search stops at the first greater line, so a
    // new line goes after those of equal rank, and the heading of a genre, of rank 0, stays ahead
    // of the positive ranks.
    const auto ou = std::find_if(AFiche.ListeRubriques.begin(), AFiche.ListeRubriques.end(),
                                 [&](const TypeRubriqueConseil &x) {
                                     return x.GenreRubriqueConseil > AGenre ||
                                            (x.GenreRubriqueConseil == AGenre && x.Rang > ARang);
                                 });
    AFiche.ListeRubriques.insert(ou, std::move(l));
    ++AFiche.NombreRubriques;
    ++AFiche.NombreRubriquesDuGenre[AGenre];
    // The first line of a genre is 1 plus the number of lines of the genres before it, so each
    // insertion pushes down the later genres only. RetirerDeRubrique must do the exact reverse.
    for (int32_t k = AGenre + 1; k < KNombreGenresRubriqueConseil; ++k)
        ++AFiche.LignePremiereRubrique[k];
}

void RetirerDeRubrique(TypeFicheConseil &AFiche, TypeGenreRubriqueConseil AGenre, uint32_t ANumero,
                       int32_t ANombre, bool AObligatoire) {
    size_t i = 0;
    TypeRubriqueConseil *l = TrouverRubrique(AFiche, AGenre, ANumero, &i);
    if (!l) return;
    l->NombreConseilsAssocies -= ANombre;
    if (AObligatoire) l->NombreConseilsObligatoires -= ANombre;
    // The line remains as long as another council still counts the resource: 2 less 1 leaves it in
    // place. The erasure below invalidates l, which is therefore not read again.
    if (l->NombreConseilsAssocies > 0) return;
    AFiche.ListeRubriques.erase(AFiche.ListeRubriques.begin() + std::ptrdiff_t(i));
    --AFiche.NombreRubriques;
    --AFiche.NombreRubriquesDuGenre[AGenre];
    for (int32_t k = AGenre + 1; k < KNombreGenresRubriqueConseil; ++k)
        --AFiche.LignePremiereRubrique[k];
}

// Each council in turn adds its number at the places its placed course covers.
void MarquerConseils(TBaseViVur &ABase, std::span<const uint32_t> AConseils,
                     TypeRubriqueConseil &ALigne) {
    for (uint32_t k : AConseils) {
        const uint32_t cours = ABase.XiConseilDeClasse->GetNumeroCours(k);
        const TypeCours *c = ABase.XiCours->Get(cours);
        // A course that is neither placed nor imposed occupies nothing, so its council leaves no
        // mark.
        if (!c || !EstPoseOuImposeFiche(ABase.XiCours->GetEtat(cours))) continue;
        // A course at place 10 lasting 3 marks places 10, 11 and 12. The second bound drops what
        // would run past the end of the line.
        for (uint32_t p = c->Place; p < c->Place + c->Duree && p < ALigne.TavRubrique.size(); ++p)
            ALigne.TavRubrique[p].Add(k);
    }
}

void MarquerIndisponibilites(TBaseViVur &ABase, uint32_t ASession, TypeParticipantConseil AGenre,
                             TypeRubriqueConseil &ALigne) {
    int32_t nombre = 0;
    const TypeEnsembleCardinal places =
        ABase.XiIndisponibiliteParticipantConseil->PlacesIndisponibles(
            ASession, ALigne.NumeroRessource, AGenre, nombre);
    // The places come from the database and are checked against the line's size, since the vector
    // is indexed directly.
    for (int32_t i = 0; i < places.Count(); ++i)
        if (places.GetVal(i) < ALigne.VoeuxRubrique.size())
            ALigne.VoeuxRubrique[places.GetVal(i)] = true;
}

// The courses of the resource and of the resources sharing its pupils over the session's
// dates (a class's parts and groups, a part's class and linked parts), each once: a
// priority course of a half-class holds the class's pupils as much as one of the class.
TypeEnsembleCardinal CoursDesRessourcesLiees(TBaseViVur &ABase, uint32_t ASession,
                                             TypeGenreRessource AGenre, uint32_t ANumero,
                                             TypeDomaine ASemaines) {
    // A room brings its own members only: the other rooms of its group hold other pupils.
    const bool salle = AGenre == TypeGenreRessource::Salle;
    TypeListeGenreRessourceEtNumero liees;
    ABase.RequetesRessource->RessourcesConcernees(
        liees, ABase.XiSessionConseil->GetIntervalleDates(ASession), AGenre, ANumero, false, salle,
        false, salle);
    // The resource itself is added when the query did not return it, so its own courses are
    // counted in every case.
    if (!liees.Contains({AGenre, ANumero})) liees.Append({AGenre, ANumero});
    TypeEnsembleCardinal cours;
    for (const TypeGenreRessourceEtNumero &r : liees.Items())
        for (uint32_t n : ABase.XiRelationCoursRessource->RelationsDeRessourceSurDomaine(
                 r.Genre, r.Numero, ASemaines))
            cours.Add(ABase.XiRelationCoursRessource->GetExistant(n).NumeroCours);
    return cours;
}

// The places of the session held, as planned, by priority teaching courses of the resource
// or of the resources linked to it.
void MarquerCoursPrioritaires(TBaseViVur &ABase, uint32_t ASession, TypeGenreRessource AGenre,
                              TypeRubriqueConseil &ALigne) {
    const TypeDomaine semaines = ABase.RequetesDomaineSessionConseil->DomaineDeLaSession(ASession);
    TypeCausesAnnulationCours causes = ToutesCausesAnnulation;
    // These two causes are taken out of the set, so a course cancelled only for the session or for
    // a council is not subtracted below and still marks its places.
    causes.Exclure(cacSessionConseil);
    causes.Exclure(cacConseilDeClasse);
    const TypeEnsembleCardinal tous =
        CoursDesRessourcesLiees(ABase, ASession, AGenre, ALigne.NumeroRessource, semaines);
    for (int32_t i = 0; i < tous.Count(); ++i) {
        const uint32_t cours = tous.GetVal(i);
        const TypeCours *c = ABase.XiCours->Get(cours);
        if (!c || c->Parente == CoursPere || !EstPoseOuImposeFiche(ABase.XiCours->GetEtat(cours)))
            continue;
        if (c->StatutCours != EnseignementNormal && c->StatutCours != EnseignementRemplacement &&
            c->StatutCours != EnseignementHistorique)
            continue;
        if (ABase.RequetesCoursGenantsConseil->PrioriteCoursGenant(cours, ASession) !=
            pcgObligatoire)
            continue;
        TypePlaceEtDuree p = ABase.XiCours->GetPlaceEtDuree(cours);
        // Only the weeks shared by the course and the session matter; with none in common the
        // course is dropped before the costlier queries.
        p.Domaine = c->DomaineCours * semaines;
        if (p.Domaine.EstVide()) continue;
        // The occurrences are numbered in places of the session, which is what lets o.Place index
        // the line directly below.
        const TypeListePlaceEtDuree occurrences =
            ABase.RequetesPlacesSessionConseil->PlacesDansLaSession(ASession, p);
        if (occurrences.Count() == 0) continue;
        const TypeDomaine annulees =
            ABase.RequetesSubstituts->DomaineCoursNonAssure(cours, p.Domaine, causes);
        for (int32_t i = 0; i < occurrences.Count(); ++i) {
            const TypePlaceEtDuree &o = occurrences.GetVal(i);
            // One week that is still held is enough to mark the places. An occurrence on weeks 5
            // and 6 with week 5 cancelled counts; with both cancelled it does not.
            if ((o.Domaine - annulees).EstVide()) continue;
            for (uint32_t x = o.Place; x < o.Place + o.Duree; ++x)
                if (x < uint32_t(ALigne.NombrePlacesRubrique)) ALigne.CoursPrioritaires.Add(x);
        }
    }
}

// Rebuilds the marks of one line from the database and adds their effect to the sheet's
// Impossibilites. The councils' bits must already be in place there, and the call must not be
// repeated without resetting the sheet's vectors, because it increments counts and appends class
// numbers.
void RecalculerRubrique(TBaseViVur &ABase, TypeFicheConseil &AFiche, TypeRubriqueConseil &ALigne) {
    const uint32_t session = AFiche.NumeroSessionFiche;
    const size_t places = AFiche.NombrePlacesSession;
    ALigne.TavRubrique.assign(places, {});
    ALigne.VoeuxRubrique.assign(places, false);
    ALigne.CoursPrioritaires.Clear();
    ALigne.DiagnosticRubrique.assign(places, 0);
    const uint32_t n = ALigne.NumeroRessource;
    TypeGenreRessource genreRelations = TypeGenreRessource::Professeur;
    bool parRelations = true;
    switch (ALigne.GenreRubriqueConseil) {
    case RubProfPrincipalConseil:
    case RubProfesseurConseil:
        MarquerIndisponibilites(ABase, session, PC_Professeur, ALigne);
        MarquerConseils(
            ABase,
            ABase.RequetesConseils
                ->ConseilsDeRessourceDansSession(session, TypeGenreRessource::Professeur, n, false)
                .Items(),
            ALigne);
        break;
    case RubClasseConseil:
        AFiche.NumerosClassesConseil.push_back(n);
        // A class line takes as its wishes the places where at least one council of the sheet is
        // unavailable. Its TavRubrique stays empty, since no councils are marked for it.
        for (size_t p = 0; p < places; ++p)
            ALigne.VoeuxRubrique[p] = AFiche.Impossibilites[p] & KImpossibiliteUnConseil;
        genreRelations = TypeGenreRessource::Classe;
        break;
    case RubSalleConseil:
        MarquerConseils(
            ABase,
            ABase.RequetesConseils
                ->ConseilsDeRessourceDansSession(session, TypeGenreRessource::Salle, n, false)
                .Items(),
            ALigne);
        genreRelations = TypeGenreRessource::Salle;
        break;
    // Presidents, other staff, pupils and parents come from convocations and not from course
    // relations, so priority courses are not looked up for them. The defaults suit staff; pupils
    // and parents replace both the participant genre and the convocation genres.
    default: {
        parRelations = false;
        TypeParticipantConseil participant = PC_Personnel;
        TypeGenresConvocationConseil genres{GCC_President, GCC_AutrePersonnel};
        if (ALigne.GenreRubriqueConseil == RubEleveConseil) {
            participant = PC_Eleve;
            genres = {GCC_Eleve};
        } else if (ALigne.GenreRubriqueConseil == RubParentDEleveConseil) {
            participant = PC_Responsable;
            genres = {GCC_Responsable};
        }
        MarquerIndisponibilites(ABase, session, participant, ALigne);
        const TypeEnsembleCardinal conseils =
            ABase.RequetesConseils->ConseilsOuConvoqueDansSession(session, genres, n, false);
        MarquerConseils(ABase, conseils.GetItems(), ALigne);
        break;
    }
    }
    // The wishes of a class line were copied from Impossibilites; feeding them back would turn a
    // council's unavailability into one of a line. The word holds both a running count and flags,
    // so the flags must lie in bits that the count of lines cannot reach.
    if (ALigne.GenreRubriqueConseil != RubClasseConseil)
        for (size_t p = 0; p < places; ++p) {
            // Occupied elsewhere: in a council the sheet does not show.
            if (!(ALigne.TavRubrique[p] - AFiche.Conseils).IsEmpty()) ++AFiche.Impossibilites[p];
            if (ALigne.VoeuxRubrique[p]) AFiche.Impossibilites[p] |= KImpossibiliteRubrique;
        }
    if (parRelations) MarquerCoursPrioritaires(ABase, session, genreRelations, ALigne);
}

// The resource takes part in one of the councils as mandatory, by a relation of their course.
bool ObligatoireDansUnDe(TBaseViVur &ABase, const TypeEnsembleCardinal &AConseils,
                         TypeGenreRessource AGenre, uint32_t ANumero) {
    for (int32_t i = 0; i < AConseils.Count(); ++i) {
        const uint32_t cours = ABase.XiConseilDeClasse->GetNumeroCours(AConseils.GetVal(i));
        for (uint32_t n : ABase.XiRelationCoursRessource->RelationsDuCoursDeGenre(cours, AGenre)) {
            const TypeRelationCoursRessource &r = ABase.XiRelationCoursRessource->GetExistant(n);
            if (r.NumeroRessource == ANumero && r.RessourceObligatoire) return true;
        }
    }
    return false;
}

TypeGenreRessource GenreRessourceDeRubrique(TypeGenreRubriqueConseil AGenre) {
    switch (AGenre) {
    case RubProfPrincipalConseil:
    case RubProfesseurConseil: return TypeGenreRessource::Professeur;
    case RubClasseConseil: return TypeGenreRessource::Classe;
    case RubSalleConseil: return TypeGenreRessource::Salle;
    case RubEleveConseil: return TypeGenreRessource::Eleve;
    case RubParentDEleveConseil: return TypeGenreRessource::Responsable;
    default: return TypeGenreRessource::Personnel;
    }
}

// Expects exactly one council on the sheet and lines already recalculated: the first council is
// taken as the one diagnosed, and the marks are indexed for each place of the session.
void DiagnostiquerFiche(TBaseViVur &ABase, TypeFicheConseil &AFiche) {
    const uint32_t x = AFiche.Conseils.GetVal(0);
    const size_t places = AFiche.NombrePlacesSession;
    AFiche.DiagnosticFiche.assign(places, 0);
    AFiche.NombreProfsOccupesBloquant.assign(places, 0);
    AFiche.NombreProfsOccupes.assign(places, 0);
    for (TypeRubriqueConseil &l : AFiche.ListeRubriques) {
        l.DiagnosticRubrique.assign(places, 0);
        // Heading lines have number 0 and are skipped by the recalculation, so their TavRubrique
        // has no entry per place to read.
        if (!l.NumeroRessource) continue;
        const TypeGenreRubriqueConseil k = l.GenreRubriqueConseil;
        const bool prof = EstRubriqueProfesseur(k);
        for (size_t p = 0; p < places; ++p) {
            uint16_t &d = AFiche.DiagnosticFiche[p];
            const bool prioritaire = l.CoursPrioritaires.Contains(uint32_t(p));
            if (prioritaire) d |= KDiagFicheCoursPrioritaire;
            // Works on a copy without the sheet's own council, so that the place where it already
            // sits does not appear as a conflict with itself.
            TypeEnsembleCardinal ailleurs = l.TavRubrique[p];
            ailleurs.Remove(x);
            const bool occupe = !ailleurs.IsEmpty();
            bool obligatoireAilleurs = false;
            if (occupe) {
                if (prof) {
                    d |= KDiagFicheParticipantGene;
                    obligatoireAilleurs = ObligatoireDansUnDe(
                        ABase, ailleurs, TypeGenreRessource::Professeur, l.NumeroRessource);
                } else
                    d |=
                        k == RubAutreConseil ? KDiagFichePersonnelAilleurs : KDiagFicheAutreConseil;
            }
            const bool indisponible = l.VoeuxRubrique[p];
            if (indisponible) {
                d |= KDiagFicheIndisponible;
                if (EstRubriqueParticipant(k)) d |= KDiagFicheParticipantGene;
            }
            if (!prof) continue;
            // A teacher optional here never blocks, whatever the obstacle. One who is mandatory
            // here blocks when unavailable, held by a priority course or mandatory in the other
            // council; being only optional there counts as occupied. So at one place, a mandatory
            // teacher with an optional council elsewhere adds 1 to NombreProfsOccupes, and one
            // mandatory in both adds 1 to NombreProfsOccupesBloquant.
            if (l.NombreConseilsObligatoires <= 0) {
                if (occupe || indisponible || prioritaire) ++AFiche.NombreProfsOccupes[p];
            } else if (obligatoireAilleurs || indisponible || prioritaire)
                ++AFiche.NombreProfsOccupesBloquant[p];
            else if (occupe)
                ++AFiche.NombreProfsOccupes[p];
        }
    }
}

} // namespace

bool EstRubriqueParticipant(TypeGenreRubriqueConseil AGenre) {
    return AGenre != RubClasseConseil && AGenre != RubSalleConseil;
}

void ReinitialiserFiche(TBaseViVur &ABase, TypeFicheConseil &AFiche, uint32_t ASession) {
    AFiche.ListeRubriques.clear();
    AFiche.NumeroSessionFiche = ASession;
    const TypeSessionConseil *s = ABase.XiSessionConseil->Get(ASession);
    // An unknown session gives 0 places, which leaves the vectors sized by place empty.
    AFiche.NombrePlacesSession = s ? s->PlacesDansSession : 0;
    AFiche.Impossibilites.assign(AFiche.NombrePlacesSession, 0);
    AFiche.Conseils.Clear();
    AFiche.DureeDesCours = 0;
    AFiche.NombreRubriques = 0;
    AFiche.NumerosClassesConseil.clear();
    AFiche.NombreRubriquesDuGenre.fill(0);
    AFiche.LignePremiereRubrique.fill(1);
    AFiche.DiagnosticFiche.clear();
    AFiche.NombreProfsOccupesBloquant.clear();
    AFiche.NombreProfsOccupes.clear();
    // One heading per genre, with number 0. The counters, first lines and number of places must be
    // set before this, because AjouterRubrique updates or reads them.
    for (int32_t k = 0; k < KNombreGenresRubriqueConseil; ++k)
        AjouterRubrique(AFiche, TypeGenreRubriqueConseil(k), 0, 0, 1, false);
    // The heading lines are no participants' additions.
    AFiche.NombreParticipants = 0;
    AFiche.NombreParticipantsObligatoires = 0;
    AFiche.DureeSelection = 0;
    AFiche.DepassementNbMaxConseils = false;
}

void OuvrirFicheConseil(TBaseViVur &ABase, uint32_t AConseil, bool AConserver, bool ARecalculer,
                        TypeFicheConseil &AFiche) {
    // When the sheet is kept, the council joins those already there. Otherwise the sheet takes the
    // session of the council, or 0 for an unknown one, which then leaves headings alone.
    if (!AConserver) {
        const TypeConseilDeClasse *k = ABase.XiConseilDeClasse->Get(AConseil);
        ReinitialiserFiche(ABase, AFiche, k ? k->NumeroSession : 0);
    }
    AjouterConseilAFiche(ABase, AConseil, ARecalculer, AFiche);
}

void AjouterConseilAFiche(TBaseViVur &ABase, uint32_t AConseil, bool ARecalculer,
                          TypeFicheConseil &AFiche) {
    // A second addition would double the counts of every line of the council, so one already
    // present is ignored.
    if (AFiche.Conseils.Contains(AConseil)) return;
    const TypeConseilDeClasse *k = ABase.XiConseilDeClasse->Get(AConseil);
    const TypeCours *y = k ? ABase.XiCours->Get(k->NumeroCours) : nullptr;
    if (!y) return;
    const uint32_t cours = k->NumeroCours;
    // The first council sets the durations, later ones add to them, and DureeSelection takes
    // extracted councils only. An extracted council of 2 followed by another of 3 that is not
    // extracted gives DureeDesCours 5 and DureeSelection 2.
    if (AFiche.Conseils.IsEmpty()) {
        AFiche.DureeDesCours = y->Duree;
        AFiche.DureeSelection = k->EstExtrait ? int32_t(y->Duree) : 0;
        AFiche.NombreParticipants = 0;
        AFiche.NombreParticipantsObligatoires = 0;
    } else {
        AFiche.DureeDesCours += y->Duree;
        if (k->EstExtrait) AFiche.DureeSelection += int32_t(y->Duree);
    }
    AFiche.Conseils.Add(AConseil);
    // The resource's number also serves as its rank, so the lines of a genre follow the order of
    // the numbers.
    for (const TypeRessourceDuCours &r : RessourcesDuCours(ABase, cours))
        AjouterRubrique(AFiche, GenreRubriqueDeRelation(ABase, AConseil, r), r.Numero,
                        int32_t(r.Numero), r.Nombre, r.Obligatoire);
    for (uint32_t n : ABase.XiConvocationConseil->ConvocationsDuConseil(AConseil)) {
        const TypeConvocationConseil &c = ABase.XiConvocationConseil->GetExistant(n);
        AjouterRubrique(AFiche, GenreRubriqueDeConvocation(c.GenreConvoque), c.NumeroConvoque,
                        int32_t(c.NumeroConvoque), 1, c.EstObligatoire);
    }
    // A caller adding several councils can postpone this to the last one; until then the marks per
    // place do not reflect the new lines.
    if (ARecalculer) RecalculerFiche(ABase, AFiche);
}

void RetirerConseilDeFiche(TBaseViVur &ABase, uint32_t AConseil, bool ARecalculer,
                           TypeFicheConseil &AFiche) {
    if (!AFiche.Conseils.Contains(AConseil)) return;
    const TypeConseilDeClasse *k = ABase.XiConseilDeClasse->Get(AConseil);
    const TypeCours *y = k ? ABase.XiCours->Get(k->NumeroCours) : nullptr;
    if (y) {
        // The same two walks as for an addition, with the same genres and counts, so each
        // subtraction cancels its addition provided that the relations and convocations have not
        // changed in between.
        for (const TypeRessourceDuCours &r : RessourcesDuCours(ABase, k->NumeroCours))
            RetirerDeRubrique(AFiche, GenreRubriqueDeRelation(ABase, AConseil, r), r.Numero,
                              r.Nombre, r.Obligatoire);
        for (uint32_t n : ABase.XiConvocationConseil->ConvocationsDuConseil(AConseil)) {
            const TypeConvocationConseil &c = ABase.XiConvocationConseil->GetExistant(n);
            RetirerDeRubrique(AFiche, GenreRubriqueDeConvocation(c.GenreConvoque), c.NumeroConvoque,
                              1, c.EstObligatoire);
        }
    }
    AFiche.Conseils.Remove(AConseil);
    if (AFiche.Conseils.IsEmpty())
        AFiche.DureeDesCours = 0;
    else if (y) {
        AFiche.DureeDesCours -= y->Duree;
        if (k->EstExtrait) AFiche.DureeSelection -= int32_t(y->Duree);
    }
    if (ARecalculer && !AFiche.Conseils.IsEmpty()) RecalculerFiche(ABase, AFiche);
}

void RecalculerFiche(TBaseViVur &ABase, TypeFicheConseil &AFiche) {
    if (!AFiche.NumeroSessionFiche) return;
    const uint32_t places = AFiche.NombrePlacesSession;
    AFiche.Impossibilites.assign(places, 0);
    AFiche.DiagnosticFiche.clear();
    AFiche.NombreProfsOccupesBloquant.clear();
    AFiche.NombreProfsOccupes.clear();
    AFiche.NumerosClassesConseil.clear();
    if (AFiche.NombreRubriques == 0) return;
    for (int32_t i = 0; i < AFiche.Conseils.Count(); ++i) {
        const uint32_t k = AFiche.Conseils.GetVal(i);
        TypeEnsembleCardinal indisponibles;
        for (uint32_t n : ABase.XiIndisponibiliteConseil->IndisponibilitesDeConseil(k))
            indisponibles.Add(ABase.XiIndisponibiliteConseil->PlacesIndisponibles(n));
        // KImpossibiliteUnConseil means at least one council is unavailable at the place,
        // KImpossibiliteTousConseils that all are. The first council sets both, and any council
        // free there clears the second. With two councils, both unavailable leaves both bits; only
        // the first leaves the first bit after the clearing; only the second sets the first bit
        // alone, since i is 1.
        for (uint32_t p = 0; p < places; ++p) {
            uint32_t &w = AFiche.Impossibilites[p];
            if (!indisponibles.Contains(p))
                w &= ~KImpossibiliteTousConseils;
            else if (!(w & (KImpossibiliteUnConseil | KImpossibiliteTousConseils))) {
                w |= KImpossibiliteUnConseil;
                if (i == 0) w |= KImpossibiliteTousConseils;
            }
        }
    }
    // Comes after the loop over councils because class lines copy its result; headings have no
    // resource to look up.
    for (TypeRubriqueConseil &l : AFiche.ListeRubriques)
        if (l.NumeroRessource) RecalculerRubrique(ABase, AFiche, l);
    // With several councils the three diagnostic vectors stay empty as cleared above, so a reader
    // must not index them by place without checking.
    if (AFiche.Conseils.Count() == 1) DiagnostiquerFiche(ABase, AFiche);
}

// Answers only for teachers, classes and rooms; other genres give nullptr. A teacher with two
// lines gets the first in sheet order. The pointer lasts until the lines of the sheet change.
const TypeRubriqueConseil *RubriqueDeRessource(TBaseViVur &, TypeGenreRessource AGenre,
                                               uint32_t ANumero, const TypeFicheConseil &AFiche) {
    for (const TypeRubriqueConseil &l : AFiche.ListeRubriques) {
        if (l.NumeroRessource != ANumero) continue;
        const TypeGenreRubriqueConseil k = l.GenreRubriqueConseil;
        if ((AGenre == TypeGenreRessource::Professeur && EstRubriqueProfesseur(k)) ||
            (AGenre == TypeGenreRessource::Classe && k == RubClasseConseil) ||
            (AGenre == TypeGenreRessource::Salle && k == RubSalleConseil))
            return &l;
    }
    return nullptr;
}

std::array<TypeEnsembleCardinal, KNombreGenresRubriqueConseil>
RubriquesParGenre(const TypeFicheConseil &AFiche) {
    std::array<TypeEnsembleCardinal, KNombreGenresRubriqueConseil> r;
    // Heading lines are included, so on a sheet that has been reset the sets also contain the
    // number 0.
    for (const TypeRubriqueConseil &l : AFiche.ListeRubriques)
        r[l.GenreRubriqueConseil].Add(l.NumeroRessource);
    return r;
}

// Gives the longest duration the council could reach by growing on one side within its day: before
// it when ACote is 0, after it otherwise. The answer is 0 when the council, its course or its
// session is not found, and a bare 1 when ACalculer is false, which is not a duration.
uint32_t DureeExtensible(TBaseViVur &ABase, uint32_t AConseil, int32_t ACote, bool ACalculer,
                         bool AAvecIndisponibilites) {
    const TypeConseilDeClasse *k = ABase.XiConseilDeClasse->Get(AConseil);
    const TypeCours *y = k ? ABase.XiCours->Get(k->NumeroCours) : nullptr;
    const TypeSessionConseil *s = k ? ABase.XiSessionConseil->Get(k->NumeroSession) : nullptr;
    if (!y || !s) return 0;
    if (!ACalculer) return 1;
    const TypeEtatCours etat = ABase.XiCours->GetEtat(k->NumeroCours);
    // A council without a place has no neighbours to run into, so the whole day is its limit.
    if (!EstPoseOuImposeFiche(etat)) return s->DureeParJour;
    const uint32_t d = y->Duree, jour = s->DureeParJour;
    if (!jour) return d;
    // The integer division brings the place back to the start of its day. With days of 20, a
    // council at place 45 lasting 3 has its day start at 40, which leaves 5 candidates before it
    // and 60 - 45 - 3 = 12 after it.
    const uint32_t place = y->Place, debutJour = place / jour * jour;
    // The values are unsigned: without the comparison, a council running past the end of its day
    // would give a huge number instead of 0.
    const uint32_t candidats =
        ACote == 0 ? place - debutJour
                   : (place + d < debutJour + jour ? debutJour + jour - place - d : 0);
    if (!candidats) return d;
    TypeFicheConseil fiche;
    // The sheet holds this council alone and is recalculated at once, as the loop below reads the
    // marks per place of its lines.
    OuvrirFicheConseil(ABase, AConseil, false, true, fiche);
    uint32_t e = candidats;
    for (const TypeRubriqueConseil &l : fiche.ListeRubriques) {
        const TypeGenreRubriqueConseil g = l.GenreRubriqueConseil;
        if (!l.NumeroRessource || g == RubEleveConseil || g == RubParentDEleveConseil) continue;
        // Presidents and other staff limit the extension even when optional, and any council they
        // attend at the place is enough. For the other lines, only a council where the resource is
        // mandatory counts.
        const bool personnel = g == RubPresidentConseil || g == RubAutreConseil;
        // Only a mandatory teacher, class or room keeps the council from growing.
        if (!personnel && l.NombreConseilsObligatoires <= 0) continue;
        // Walks away from the council's edge and stops at the first taken place, because the
        // extension must be continuous. For the council at 45 growing backwards, a teacher taken
        // at 42 leaves 44 and 43, so libres is 2. Staying under candidats also keeps the unsigned
        // p within the day.
        uint32_t libres = 0;
        for (; libres < candidats; ++libres) {
            const uint32_t p = ACote == 0 ? place - 1 - libres : place + d + libres;
            // A place beyond the marks of the line ends the walk as a taken one would.
            if (p >= l.TavRubrique.size()) break;
            const bool indisponible = AAvecIndisponibilites && l.VoeuxRubrique[p];
            const bool pris =
                personnel ? !l.TavRubrique[p].IsEmpty() || indisponible
                          : indisponible || l.CoursPrioritaires.Contains(p) ||
                                ObligatoireDansUnDe(ABase, l.TavRubrique[p] - fiche.Conseils,
                                                    GenreRessourceDeRubrique(g), l.NumeroRessource);
            if (pris) break;
        }
        // The most constrained line decides. With 5 candidates and lines leaving 4 and 2 free
        // places, e is 2, and a council lasting 3 can reach 5.
        e = std::min(e, libres);
    }
    return d + e;
}
