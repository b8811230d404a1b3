/*
 * Answers questions about parent-teacher meeting sessions: who takes part, which meetings belong
 * to a pupil, guardian, teacher or class, and how far the wishes have been validated. Class
 * questions rest on two choices made per session, the domain of its calendar period and whether a
 * pupil's class is taken on the session's day or over that whole domain. Meetings of a class are
 * reached through its pupils, and the filters by teacher, guardian or pupil are then intersected
 * with them. Lists are sorted without duplicates before being intersected, an order the set
 * operations depend on. Nothing is stored between calls, so each answer follows the tables as they
 * stand.
 */
#include "school/agenda/RequetesRencontres.h"

#include "core/dates/UtilitaireDate.h"
#include "core/socle/Exceptions.h"
#include "school/agenda/RelationClasseSessionRencontre.h"
#include "school/agenda/RelationRencontreResponsable.h"
#include "school/agenda/RelationSessionRencontreProfSalle.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/SessionRencontre.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesEleve.h"
#include "school/tables/TableEcole.h"

#include <algorithm>
#include <cmath>

namespace {

// Only imposed or posed meetings have a place that counts; the pause check ignores the others.
bool EstPlacee(const TypeRencontre &ARencontre) {
    return ARencontre.Etat == Impose || ARencontre.Etat == Pose;
}

// Gives the ascending, duplicate-free form that Intersection expects. The list is taken by value,
// so a caller can move a temporary in and the sort never touches someone else's list.
TCardinalDynArray EnEnsemble(TCardinalDynArray ANumeros) {
    TrierSansDoublons(ANumeros);
    return ANumeros;
}

// Both lists must already be ascending, as std::set_intersection requires; unsorted input would
// silently lose common numbers.
TCardinalDynArray Intersection(const TCardinalDynArray &A, const TCardinalDynArray &B) {
    TCardinalDynArray r;
    std::set_intersection(A.begin(), A.end(), B.begin(), B.end(), std::back_inserter(r));
    return r;
}

} // namespace

TRequetesRencontres::TRequetesRencontres(
    TXiRelationEleveResponsable &ALiensResponsables, TXiRencontre &ARencontres,
    TXiSessionRencontre &ASessions, TXiRelationRencontreResponsable &ARencontresResponsables,
    TXiPeriodeCalendrier &APeriodes, TXiRelationClasseSessionRencontre &AClassesSessions,
    TXiRelationSessionRencontreProfSalle &AProfsSalles, TRequetesEleve &ARequetesEleve,
    TRequetesAbsenceRessource &ARequetesAbsence, TParametresAnnee &AAnnee)
    : FLiensResponsables(ALiensResponsables), FRencontres(ARencontres), FSessions(ASessions),
      FRencontresResponsables(ARencontresResponsables), FPeriodes(APeriodes),
      FClassesSessions(AClassesSessions), FProfsSalles(AProfsSalles),
      FRequetesEleve(ARequetesEleve), FRequetesAbsence(ARequetesAbsence), FAnnee(AAnnee) {}

// --- session, domain and class of a pupil ---

TypeDomaine TRequetesRencontres::DomaineDeSession(uint32_t ASession) const {
    // The system's own errors mean an unreadable row; anything else is not ours to hide.
    try {
        if (const TypeSessionRencontre *s = FSessions.Get(ASession))
            if (const TypePeriodeCalendrier *p = FPeriodes.Get(s->NumeroPeriodeCalendrier))
                return p->DomainePeriode;
    } catch (const Exception &) {}
    return {};
}

TypeGenreChoixClasseRencontre
TRequetesRencontres::ChoixClasseEffectif(uint32_t ASession, bool AResoudreContexte) const {
    // An absent session answers GCCR_SelonContexte even when resolution is asked for, so callers
    // that switch on the result treat that value as no choice.
    const TypeSessionRencontre *s = FSessions.Get(ASession);
    if (!s) return GCCR_SelonContexte;
    if (!AResoudreContexte || s->ChoixClasseRencontre != GCCR_SelonContexte)
        return s->ChoixClasseRencontre;
    // The contextual choice becomes the class on the day of the meeting when there are no calendar
    // periods or the session uses the predefined one. A session tied to another period takes all
    // the classes of that period.
    if (FPeriodes.NombreArticles() == 0 ||
        s->NumeroPeriodeCalendrier == FPeriodes.NumeroPeriodePredefinie())
        return GCCR_ALaDateRencontre;
    return GCCR_Toutes;
}

// Gives a single class even when the session accepts all of them: the last one the pupil had over
// the domain. ClassesDeEleveDansSession gives the full list in that case.
uint32_t TRequetesRencontres::ClasseDeEleveDansSession(uint32_t AEleve, uint32_t ASession) const {
    const TypeSessionRencontre *s = FSessions.Get(ASession);
    if (!s) return 0;
    const TypeDomaine domaine = DomaineDeSession(ASession);
    switch (ChoixClasseEffectif(ASession, true)) {
    case GCCR_ALaDateRencontre:
        return FRequetesEleve.ClasseDeEleveADate(AEleve, s->Jour, domaine, false);
    case GCCR_Toutes: return FRequetesEleve.DerniereClasseDEleveSurDomaine(AEleve, domaine);
    default: return 0;
    }
}

TCardinalDynArray TRequetesRencontres::ClassesDeEleveDansSession(uint32_t AEleve,
                                                                 uint32_t ASession) const {
    // Tested here because an absent session would otherwise reach the last line and return a list
    // holding class 0 instead of an empty list.
    if (!FSessions.Existe(ASession)) return {};
    if (ChoixClasseEffectif(ASession, true) == GCCR_Toutes)
        return EnEnsemble(
            FRequetesEleve.ClassesDEleveSurDomaine(AEleve, DomaineDeSession(ASession)));
    return {ClasseDeEleveDansSession(AEleve, ASession)};
}

// Mirrors the choice used for a pupil's classes, so both directions apply the same rule:
// membership over the domain, or membership on the session's day within it. Attached pupils are
// added only if the session asks for them, and one who is also an ordinary member is kept once by
// the final sort.
TCardinalDynArray TRequetesRencontres::ElevesDeClasseDansSession(uint32_t AClasse,
                                                                 uint32_t ASession) const {
    const TypeSessionRencontre *s = FSessions.Get(ASession);
    if (!s) return {};
    const TypeDomaine domaine = DomaineDeSession(ASession);
    TCardinalDynArray r;
    if (ChoixClasseEffectif(ASession, true) == GCCR_Toutes) {
        r = FRequetesEleve.ElevesDeClasseSurDomaine(AClasse, domaine);
        if (s->IntegrerElevesRattaches)
            r += FRequetesEleve.ElevesRattachesSurDomaine(AClasse, domaine, false);
    } else {
        r = FRequetesEleve.ElevesDeClasseSurDomaineALaDate(AClasse, domaine, s->Jour, false);
        if (s->IntegrerElevesRattaches)
            r += FRequetesEleve.ElevesRattachesADate(AClasse, domaine, s->Jour);
    }
    return EnEnsemble(std::move(r));
}

// --- meetings of a resource ---

TCardinalDynArray TRequetesRencontres::RencontresDeClasseDansSession(uint32_t AClasse,
                                                                     uint32_t ASession) const {
    // There is no direct link from class to meeting here: the meetings are those of the pupils the
    // session places in the class. A pupil who changes class therefore takes his meetings with
    // him, according to the session's class choice.
    TCardinalDynArray r;
    for (const uint32_t e : ElevesDeClasseDansSession(AClasse, ASession))
        r += FRencontres.RencontresDEleveDansSession(e, ASession);
    return EnEnsemble(std::move(r));
}

TCardinalDynArray TRequetesRencontres::RencontresDeResponsableDansSession(uint32_t AResponsable,
                                                                          uint32_t ASession) const {
    TCardinalDynArray r;
    // Starts from the guardian's meetings over all sessions and keeps those whose row still exists
    // and names this session.
    for (const uint32_t m : FRencontresResponsables.RencontresDeResponsable(AResponsable))
        if (const TypeRencontre *l = FRencontres.Get(m))
            if (l->NumeroSessionRencontre == ASession) r.append(m);
    return r; // the guardian's meetings come ascending
}

TCardinalDynArray TRequetesRencontres::RencontresDeProfesseurDansSession(uint32_t AProfesseur,
                                                                         uint32_t ASession) const {
    const TypeSessionRencontre *s = FSessions.Get(ASession);
    // When the session leaves out absent teachers, one who is away all day and has no wanted
    // meeting shows none. This rule applies only to this method: RencontresDeProfesseurs and the
    // session searches read the table directly and still see his meetings.
    if (s && s->SansProfesseurAbsent && ProfesseurAbsentSansVoeu(AProfesseur, ASession)) return {};
    return FRencontres.RencontresDeProfesseurDansSession(AProfesseur, ASession);
}

// The date selects sessions, not meetings: every meeting the pupil has in a retained session is
// returned, whatever its time on that day.
TCardinalDynArray TRequetesRencontres::RencontresDeEleveDepuisDate(uint32_t AEleve,
                                                                   TDateTime ADate) const {
    TCardinalDynArray r;
    for (const uint32_t s : SessionsDeEleveDepuisDate(AEleve, ADate))
        r += FRencontres.RencontresDEleveDansSession(AEleve, s);
    return EnEnsemble(std::move(r));
}

TCardinalDynArray TRequetesRencontres::RencontresDeRessources(uint32_t ASession, uint32_t AClasse,
                                                              int32_t AGenre,
                                                              std::span<const uint32_t> ARessources,
                                                              bool AToutesSiAucune,
                                                              int32_t AModeEleve) const {
    // The "no resource" value is handled before the conversion to TypeGenreRessource. Without a
    // genre or any resource, the answer is either nothing or, if AToutesSiAucune is set, all the
    // meetings of the class, or of the session when AClasse is 0.
    if (AGenre == GenreAucuneRessource || ARessources.empty()) {
        if (!AToutesSiAucune) return {};
        return AClasse ? RencontresDeClasseDansSession(AClasse, ASession)
                       : FRencontres.RencontresDeSession(ASession);
    }
    switch (TypeGenreRessource(AGenre)) {
    case TypeGenreRessource::Professeur:
        return RencontresDeProfesseurs(ASession, AClasse, ARessources);
    case TypeGenreRessource::Responsable:
        return RencontresDeResponsables(ASession, AClasse, ARessources);
    case TypeGenreRessource::Eleve:
        return RencontresDeEleves(ASession, AClasse, ARessources, AModeEleve);
    default: break;
    }
    return {};
}

namespace {
// Class 0 means no restriction. Otherwise ADeLaClasse must be ascending, which holds for the lists
// from RencontresDeClasseDansSession; only ARencontres is sorted here.
TCardinalDynArray RestreindreALaClasse(TCardinalDynArray ARencontres, uint32_t AClasse,
                                       const TCardinalDynArray &ADeLaClasse) {
    TrierSansDoublons(ARencontres);
    return AClasse ? Intersection(ARencontres, ADeLaClasse) : ARencontres;
}
} // namespace

TCardinalDynArray
TRequetesRencontres::RencontresDeProfesseurs(uint32_t ASession, uint32_t AClasse,
                                             std::span<const uint32_t> AProfesseurs) const {
    TCardinalDynArray r;
    for (const uint32_t p : AProfesseurs)
        r += FRencontres.RencontresDeProfesseurDansSession(p, ASession);
    // The class's meetings are computed only when a class is given, since that walks all its
    // pupils.
    return RestreindreALaClasse(std::move(r), AClasse,
                                AClasse ? RencontresDeClasseDansSession(AClasse, ASession)
                                        : TCardinalDynArray{});
}

TCardinalDynArray
TRequetesRencontres::RencontresDeResponsables(uint32_t ASession, uint32_t AClasse,
                                              std::span<const uint32_t> AResponsables) const {
    TCardinalDynArray r;
    for (const uint32_t g : AResponsables)
        r += FRencontresResponsables.RencontresDeResponsableDansSession(g, ASession);
    return RestreindreALaClasse(std::move(r), AClasse,
                                AClasse ? RencontresDeClasseDansSession(AClasse, ASession)
                                        : TCardinalDynArray{});
}

TCardinalDynArray TRequetesRencontres::RencontresDeEleves(uint32_t ASession, uint32_t AClasse,
                                                          std::span<const uint32_t> AEleves,
                                                          int32_t AModeEleve) const {
    TCardinalDynArray r;
    for (const uint32_t e : AEleves) {
        // Mode 3 takes all the pupil's meetings. Modes 1 and 2 serve as the rank of a legal
        // guardian and keep the meetings that guardian has for this pupil, leaving out those for a
        // sibling. Another mode adds nothing, nor does a rank with no guardian.
        if (AModeEleve == 3) {
            r += FRencontres.RencontresDEleveDansSession(e, ASession);
        } else if (AModeEleve == 1 || AModeEleve == 2) {
            if (const uint32_t g =
                    FLiensResponsables.ResponsableLegalDeEleve(e, uint32_t(AModeEleve)))
                r += FRencontresResponsables.RencontresDeResponsablePourEleveDansSession(g, e,
                                                                                         ASession);
        }
    }
    return RestreindreALaClasse(std::move(r), AClasse,
                                AClasse ? RencontresDeClasseDansSession(AClasse, ASession)
                                        : TCardinalDynArray{});
}

// The room is held for the teacher over the session, not for the meeting, so all his meetings of
// one session give the same room.
uint32_t TRequetesRencontres::SalleDeRencontre(uint32_t ARencontre) const {
    const TypeRencontre *m = FRencontres.Get(ARencontre);
    if (!m) return 0;
    return FProfsSalles.SalleDuProfesseurDansSession(m->NumeroProfesseur,
                                                     m->NumeroSessionRencontre);
}

// --- participants of a session ---

TCardinalDynArray TRequetesRencontres::ElevesDesClasses(uint32_t ASession,
                                                        std::span<const uint32_t> AClasses,
                                                        bool ASurDomaine) const {
    // ASession must exist when AClasses is not empty, because the row is read without a test in
    // the loop. Both callers check it beforehand.
    const TypeSessionRencontre *s = FSessions.Get(ASession);
    const TypeDomaine domaine = DomaineDeSession(ASession);
    TCardinalDynArray r;
    for (const uint32_t c : AClasses) {
        // Over the domain, only pupils of the session's period count. The other branch uses the
        // widest dates, from 0.0 to DateFinOuverte, and so brings in pupils whatever the moment
        // they belonged to the class.
        if (ASurDomaine) {
            r += FRequetesEleve.ElevesDeClasseSurDomaine(c, domaine);
            if (s->IntegrerElevesRattaches)
                r += FRequetesEleve.ElevesRattachesSurDomaine(c, domaine, false);
        } else {
            r += FRequetesEleve.ElevesDeClasseEntreDates(c, 0.0, DateFinOuverte, false);
            if (s->IntegrerElevesRattaches)
                r += FRequetesEleve.ElevesRattachesEntreDates(c, 0.0, DateFinOuverte, false);
        }
    }
    TrierSansDoublons(r);
    return r;
}

// Joins two sources: pupils who have a meeting and whose class in the session is among those asked
// for, and all pupils of these classes at any date. Pupils who left before the session are removed
// last, so that the rule applies to both sources.
TCardinalDynArray
TRequetesRencontres::ElevesDeSessionPourClasses(uint32_t ASession,
                                                std::span<const uint32_t> AClasses) const {
    if (!FSessions.Existe(ASession)) return {};
    const TCardinalDynArray classes =
        EnEnsemble(TCardinalDynArray(AClasses.begin(), AClasses.end()));
    TCardinalDynArray r;
    for (const uint32_t e : FRencontres.ElevesDeSession(ASession)) {
        const TCardinalDynArray siennes = ClassesDeEleveDansSession(e, ASession);
        if (!Intersection(siennes, classes).isEmpty()) r.append(e);
    }
    r += ElevesDesClasses(ASession, AClasses, false);
    TrierSansDoublons(r);
    return EnleverElevesSortisSansRencontre(ASession, r);
}

// Goes from classes to pupils to guardians. A guardian of two pupils of the classes appears once,
// with the meetings of both. These are all of each pupil's meetings, not only those the guardian
// is named in.
TCardinalDynArray TRequetesRencontres::ResponsablesDeSessionPourClasses(
    uint32_t ASession, std::span<const uint32_t> AClasses,
    std::map<uint32_t, TCardinalDynArray> *ARencontresParResponsable) const {
    if (!FSessions.Existe(ASession)) return {};
    const TCardinalDynArray eleves =
        EnleverElevesSortisSansRencontre(ASession, ElevesDesClasses(ASession, AClasses, true));
    std::map<uint32_t, TCardinalDynArray> parResponsable;
    for (const uint32_t e : eleves) {
        const TCardinalDynArray rencontres =
            EnEnsemble(FRencontres.RencontresDEleveDansSession(e, ASession));
        for (const uint32_t g : FLiensResponsables.ListeResponsablesDEleveParRang(e, 3)) {
            // The lookup creates the entry even when the pupil has no meeting, which is how
            // guardians without any meeting still appear in the result.
            TCardinalDynArray &siennes = parResponsable[g];
            siennes += rencontres;
        }
    }
    TCardinalDynArray r;
    // The map is walked in key order, so the guardians come out ascending without a sort.
    for (auto &[g, rencontres] : parResponsable) {
        r.append(g);
        // The caller's map is filled, not cleared: entries for guardians outside this result stay
        // as they were.
        if (ARencontresParResponsable) {
            TrierSansDoublons(rencontres);
            (*ARencontresParResponsable)[g] = rencontres;
        }
    }
    return r;
}

TCardinalDynArray
TRequetesRencontres::EnleverElevesSortisSansRencontre(uint32_t ASession,
                                                      std::span<const uint32_t> AEleves) const {
    TCardinalDynArray r = EnEnsemble(TCardinalDynArray(AEleves.begin(), AEleves.end()));
    const TypeSessionRencontre *s = FSessions.Get(ASession);
    if (!s) return r;
    // The time is cut from the session's day, so departures are compared with the start of that
    // day.
    const TCardinalDynArray sortis =
        EnEnsemble(FRequetesEleve.ElevesSortisAvantDate(std::trunc(s->Jour)));
    // The loop runs over a separate list, so removing from r does not disturb it, and r stays
    // ascending. A pupil who has left but still has a meeting in the session is kept, so that his
    // meeting does not lose its pupil.
    for (const uint32_t e : Intersection(r, sortis))
        if (!FRencontres.EleveARencontreDansSession(e, ASession)) r.removeOne(e);
    return r;
}

TCardinalDynArray TRequetesRencontres::ProfesseursDeSessionPourClasse(uint32_t ASession,
                                                                      uint32_t AClasse) const {
    // Class 0 asks for the teachers of the whole session, read directly. For a class they are
    // deduced from its meetings, so a teacher without a meeting with one of its pupils is not
    // listed.
    if (AClasse == 0) return FRencontres.ProfesseursDeSession(ASession);
    TCardinalDynArray r;
    for (const uint32_t m : RencontresDeClasseDansSession(AClasse, ASession))
        if (const TypeRencontre *l = FRencontres.Get(m)) r.append(l->NumeroProfesseur);
    return EnEnsemble(std::move(r));
}

// A pupil is kept if he already has a meeting or if one of his classes is invited, so a family can
// appear before any meeting exists. The invited classes are intersected as the table returns them
// and must come ascending.
TCardinalDynArray TRequetesRencontres::ElevesDeResponsableDansSession(uint32_t AResponsable,
                                                                      uint32_t ASession) const {
    const TCardinalDynArray invitees = FClassesSessions.ClassesDeSession(ASession);
    TCardinalDynArray r;
    for (const uint32_t e : FLiensResponsables.ElevesDuResponsableLegal(AResponsable))
        if (FRencontres.EleveARencontreDansSession(e, ASession) ||
            !Intersection(ClassesDeEleveDansSession(e, ASession), invitees).isEmpty())
            r.append(e);
    return r;
}

// Uses the single class of each pupil, so a pupil who had two classes over the period contributes
// only his last one.
TCardinalDynArray TRequetesRencontres::ClassesDeProfesseurDansSession(uint32_t AProfesseur,
                                                                      uint32_t ASession) const {
    TCardinalDynArray r;
    for (const uint32_t m : FRencontres.RencontresDeProfesseurDansSession(AProfesseur, ASession))
        if (const TypeRencontre *l = FRencontres.Get(m))
            r.append(ClasseDeEleveDansSession(l->NumeroEleve, ASession));
    return EnEnsemble(std::move(r));
}

// --- sessions of a person ---

namespace {
// Sessions are few (an evening or two a term): their order on the day is sorted here.
TCardinalDynArray SessionsParJour(const TXiSessionRencontre &ASessions) {
    TCardinalDynArray r = ASessions.TousLesNumeros();
    // A stable sort keeps sessions of the same day and time in the order of the table. Jour is
    // compared with its time part.
    std::stable_sort(r.begin(), r.end(), [&](uint32_t A, uint32_t B) {
        return ASessions.Get(A)->Jour < ASessions.Get(B)->Jour;
    });
    return r;
}
} // namespace

TCardinalDynArray TRequetesRencontres::SessionsDeEleveDepuisDate(uint32_t AEleve,
                                                                 TDateTime ADate) const {
    // An open end date stands for no starting point, and nothing can follow it.
    if (ADate == DateFinOuverte) return {};
    // Cutting off the time keeps a session held earlier on the same day: from day 100.75 the limit
    // is 100.0, and a session at 100.5 is still returned.
    const double premier = std::trunc(ADate);
    // The class is the one at ADate, not at each session's day. A session of another class is
    // found only if the pupil has a meeting in it.
    const uint32_t classe = FRequetesEleve.PremiereClasseDeEleveADate(AEleve, ADate);
    TCardinalDynArray r;
    for (const uint32_t s : SessionsParJour(FSessions))
        if (FSessions.Get(s)->Jour >= premier &&
            (FClassesSessions.EstClasseDeSession(classe, s) ||
             FRencontres.EleveARencontreDansSession(AEleve, s)))
            r.append(s);
    return EnEnsemble(std::move(r));
}

TCardinalDynArray TRequetesRencontres::SessionsDeEleve(uint32_t AEleve) const {
    return SessionsDeEleveDepuisDate(AEleve, Maintenant());
}

TCardinalDynArray
TRequetesRencontres::SessionsDeProfesseurEntreDates(uint32_t AProfesseur, TDateTime ADebut,
                                                    TDateTime AFin, bool ASeulementPubliees) const {
    // The current day is brought within the school year before it is compared with the start of
    // publication. The requested bounds are used as given, without their time.
    const TDateTime aujourdhui = FAnnee.BornerDate(std::trunc(Maintenant()));
    const double debut = std::trunc(ADebut), fin = std::trunc(AFin);
    TCardinalDynArray r;
    for (const uint32_t s : FSessions.TousLesNumeros()) {
        const TypeSessionRencontre &l = *FSessions.Get(s);
        if (ASeulementPubliees &&
            (!l.PublicationPlanning || l.DebutPublicationPlanning > aujourdhui))
            continue;
        // The upper test is strict against the next day, so a session at any hour of the last day
        // counts: for a last day of 200, a session at 200.8 passes and one at 201.0 does not. The
        // teacher must also have at least one meeting in it.
        if (l.Jour >= debut && l.Jour < fin + 1 &&
            !FRencontres.RencontresDeProfesseurDansSession(AProfesseur, s).isEmpty())
            r.append(s);
    }
    return r;
}

// Takes the first session from today on, else the latest past one, else 0. With sessions on days
// 10, 20 and 30, day 15 gives the one on day 20 and day 40 the one on day 30. The scan relies on
// the order by day to stop at the first match.
uint32_t TRequetesRencontres::SessionParDefaut() const {
    const double aujourdhui = std::trunc(Maintenant());
    uint32_t derniere = 0;
    for (const uint32_t s : SessionsParJour(FSessions)) {
        derniere = s;
        if (FSessions.Get(s)->Jour >= aujourdhui) return s;
    }
    return derniere;
}

// --- guardians and wishes ---

uint32_t TRequetesRencontres::ResponsableLegalDeRencontre(uint32_t ARencontre,
                                                          uint32_t ARang) const {
    const TypeRencontre *m = FRencontres.Get(ARencontre);
    if (!m) return 0;
    const uint32_t g = FLiensResponsables.ResponsableLegalDeEleve(m->NumeroEleve, ARang);
    // Being the pupil's legal guardian of that rank is not enough: the guardian must also be
    // attached to this meeting, or the answer is 0.
    return g && FRencontresResponsables.EstResponsableDeRencontre(ARencontre, g) ? g : 0;
}

uint32_t TRequetesRencontres::Responsable1DeRencontre(uint32_t ARencontre) const {
    return ResponsableLegalDeRencontre(ARencontre, 1);
}

uint32_t TRequetesRencontres::Responsable2DeRencontre(uint32_t ARencontre) const {
    return ResponsableLegalDeRencontre(ARencontre, 2);
}

bool TRequetesRencontres::EstRessourceDeRencontre(TypeGenreRencontre AGenre, uint32_t ARessource,
                                                  uint32_t ARencontre) const {
    // Number 0 means no resource; without this test it would match a meeting whose teacher is not
    // filled in.
    if (ARessource == 0) return false;
    if (AGenre == GR_Professeur) {
        const TypeRencontre *m = FRencontres.Get(ARencontre);
        return m && m->NumeroProfesseur == ARessource;
    }
    if (AGenre == GR_Responsable)
        return FRencontresResponsables.EstResponsableDeRencontre(ARencontre, ARessource);
    return false;
}

bool TRequetesRencontres::ResponsableARencontrePourAutreEleve(uint32_t AResponsable,
                                                              uint32_t AEleve,
                                                              uint32_t ASession) const {
    // Through the other pupils' own meetings: a key lookup each, not a walk of the session.
    for (const uint32_t e : FLiensResponsables.ElevesDuResponsableLegal(AResponsable))
        if (e != AEleve && FRencontres.EleveARencontreDansSession(e, ASession)) return true;
    return false;
}

bool TRequetesRencontres::ResponsableDeRangARencontre(uint32_t AEleve, uint32_t ASession,
                                                      bool APlusieurs) const {
    // A pupil without two legal guardians answers false to both public questions, so "a single
    // guardian" means one came out of two, not that the pupil has only one.
    if (!FLiensResponsables.ADeuxResponsablesLegaux(AEleve)) return false;
    for (const uint32_t m : FRencontres.RencontresDEleveDansSession(AEleve, ASession)) {
        const qsizetype n = FRencontresResponsables.ResponsablesDeRencontre(m).size();
        // The count is taken per meeting and one match suffices. A pupil with one joint meeting
        // and one with a lone guardian answers true to both questions; a meeting with no guardian
        // satisfies neither.
        if (APlusieurs ? n > 1 : n == 1) return true;
    }
    return false;
}

bool TRequetesRencontres::EleveARencontreAvecPlusieursResponsables(uint32_t AEleve,
                                                                   uint32_t ASession) const {
    return ResponsableDeRangARencontre(AEleve, ASession, true);
}

bool TRequetesRencontres::EleveARencontreAvecUnSeulResponsable(uint32_t AEleve,
                                                               uint32_t ASession) const {
    return ResponsableDeRangARencontre(AEleve, ASession, false);
}

bool TRequetesRencontres::TousResponsablesOntRencontre(uint32_t AEleve, uint32_t AProfesseur,
                                                       uint32_t ASession) const {
    const TCardinalDynArray legaux = FLiensResponsables.ListeResponsablesDEleveParRang(AEleve, 3);
    // Without this test a pupil with no guardian would pass, as the loop would find nobody lacking
    // a meeting.
    if (legaux.isEmpty()) return false;
    for (const uint32_t g : legaux)
        if (!FRencontresResponsables.ExisteRencontre(ASession, g, AProfesseur, AEleve))
            return false;
    return true;
}

// A refusal on either side rules the meeting out, and two optional wishes do not amount to a
// request. An optional wish facing a firmer one does.
bool TRequetesRencontres::EstRencontreDemandee(uint32_t ARencontre) const {
    const TypeRencontre *m = FRencontres.Get(ARencontre);
    return m && m->VoeuEleve != PasRencontre && m->VoeuProfesseur != PasRencontre &&
           (m->VoeuEleve != Facultatif || m->VoeuProfesseur != Facultatif);
}

// Sums up validations on the side of AGenre: all validated gives valides, none gives etatInitial,
// a mixture gives enCours, and an empty list gives nonRenseigne. A number whose row is absent
// counts as not validated, and so does every meeting for a genre other than teacher or guardian.
TypeEtatDesiderataRessource
TRequetesRencontres::EtatDesiderata(std::span<const uint32_t> ARencontres,
                                    TypeGenreRencontre AGenre) const {
    int32_t validees = 0, autres = 0;
    for (const uint32_t n : ARencontres) {
        const TypeRencontre *m = FRencontres.Get(n);
        const bool validee = m && ((AGenre == GR_Professeur && m->ValidationVoeuProf) ||
                                   (AGenre == GR_Responsable && m->ValidationVoeuEleve));
        ++(validee ? validees : autres);
        // Once both kinds are seen the answer cannot change, so the rest is not read.
        if (validees > 0 && autres > 0) return enCours;
    }
    if (validees > 0) return valides;
    return autres > 0 ? etatInitial : nonRenseigne;
}

TypeEtatDesiderataRessource TRequetesRencontres::EtatDesiderataRessource(TypeGenreRencontre AGenre,
                                                                         uint32_t ARessource,
                                                                         uint32_t ASession,
                                                                         uint32_t AClasse) const {
    // A list of one lets the methods for several resources be reused, class restriction included.
    const uint32_t ressources[] = {ARessource};
    if (AGenre == GR_Professeur)
        return EtatDesiderata(RencontresDeProfesseurs(ASession, AClasse, ressources), AGenre);
    if (AGenre == GR_Responsable)
        return EtatDesiderata(RencontresDeResponsables(ASession, AClasse, ressources), AGenre);
    return nonRenseigne;
}

// --- teacher absence and timing ---

bool TRequetesRencontres::ProfesseurAbsentPourSession(uint32_t AProfesseur,
                                                      uint32_t ASession) const {
    // Answers false when the session does not leave out absent teachers, even if he is away: the
    // question is whether his absence matters to this session.
    const TypeSessionRencontre *s = FSessions.Get(ASession);
    return s && s->SansProfesseurAbsent &&
           FRequetesAbsence.EstAbsentToutLaJournee(TypeGenreRessource::Professeur, AProfesseur,
                                                   s->Jour);
}

bool TRequetesRencontres::ProfesseurAbsentSansVoeu(uint32_t AProfesseur, uint32_t ASession) const {
    return ProfesseurAbsentPourSession(AProfesseur, ASession) &&
           !FRencontres.ProfesseurARencontreVoulueDansSession(AProfesseur, ASession);
}

// Looks for two meetings of the same teacher, or of the same guardian, too close to leave the
// pause. For a meeting at 600 lasting 15 with a pause of 10, the window runs from 615 to 624:
// another starting at 620 is a conflict, one starting at 625 is not. A pause of 0 gives an empty
// window and finds nothing.
bool TRequetesRencontres::ExisteRencontreDansPause(uint32_t ASession, bool APourProfesseurs,
                                                   uint32_t APause) const {
    constexpr int64_t finJour = 1440;
    for (const uint32_t n : FRencontres.RencontresDeSession(ASession)) {
        const TypeRencontre *m = FRencontres.Get(n);
        if (!m || !EstPlacee(*m)) continue;
        // In 64 bits: a damaged duration near 2^32 must not wrap to an early end.
        const int64_t fin = int64_t(m->Place) + m->Duree;
        const int64_t e = std::min(finJour, fin);
        const int64_t f = std::min(finJour, fin + int64_t(APause) - 1);
        // A meeting that reaches the end of the day has no pause after it to protect.
        if (e == finJour) continue;
        TCardinalDynArray voisines;
        if (APourProfesseurs) {
            voisines = FRencontres.RencontresDeProfesseurDansSession(m->NumeroProfesseur, ASession);
        } else {
            // Every guardian of the meeting is examined, so a conflict for one of two parents is
            // enough. The same neighbour may be listed twice, which does not affect a yes or no
            // answer.
            for (const uint32_t g : FRencontresResponsables.ResponsablesDeRencontre(n))
                voisines += FRencontresResponsables.RencontresDeResponsableDansSession(g, ASession);
        }
        for (const uint32_t v : voisines) {
            const TypeRencontre *autre = FRencontres.Get(v);
            if (!autre || !EstPlacee(*autre)) continue;
            const int64_t debut = autre->Place;
            const int64_t derniere = int64_t(autre->Place) + autre->Duree - 1;
            // Both ends are inclusive, hence the last occupied minute rather than the end. The
            // second test catches a neighbour that began before the window and finishes inside it.
            if ((debut >= e && debut <= f) || (derniere >= e && derniere <= f)) return true;
        }
    }
    return false;
}
