/*
 * Checks courses one at a time against the tables they refer to, and repairs what can be repaired.
 * A Tester reads the course by its number and fills AErreur when a rule is broken. Repair goes
 * either through CorrigerArticle or CorrigerArticleNumero, which change the fields of the record
 * passed in, or through Corriger, which calls services and sets AOptions.Relancer. Some checks
 * keep what they found in a field of the object, such as FRcrsEnErreur or FNumeroRelation, so
 * their Corriger must follow a Tester run on the same course.
 */
#include "calc/verification/VerificationsCours.h"

#include "calc/analyse/CoursComplexe.h"
#include "calc/contrats/AccesServices.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceCoursBasNiveau.h"
#include "calc/contrats/ServicesCoursAnnexes.h"
#include "calc/contrats/ServicesVerificationCours.h"
#include "calc/verification/OutilsVerificationCours.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Calendrier.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Site.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/Modalite.h"
#include "school/cours/Ponderation.h"
#include "school/cours/RelationClasseMatiere.h"
#include "school/cours/RelationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPartiesLiees.h"
#include "school/requetes/RequetesServiceGEP.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "data/tables/coeur/CustomXi.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

// Some texts are fragments completed by the tests: RS_Referencement comes after the list of wrong
// fields and before the course number, and RS_FrereMemeIdentifiant leaves a bracket open that the
// test closes.
TAV_RESSOURCE(VerificationsCours, RS_Referencement,
              " : référencement incorrrect pour le cours numero = ")
TAV_RESSOURCE(VerificationsCours, RS_ManqueRelationClasseMatiere,
              "** Manque Relation Classe Matiere Cours %d **. Manque appel à "
              "<TCachePoidsCours>.InvaliderCours. Pour corriger ouvrir parametres généraux!!")
TAV_RESSOURCE(VerificationsCours, RS_LigneClasseMatiere, " Classe %d Matiere %d !!")
TAV_RESSOURCE(VerificationsCours, RS_Parente,
              "Désynchronisation entre Parente / NumeroCoursPere et les relations cours ")
TAV_RESSOURCE(VerificationsCours, RS_DureeNulle, "Duree 0")
TAV_RESSOURCE(VerificationsCours, RS_Calendrier, "NumeroCalendrier")
TAV_RESSOURCE(VerificationsCours, RS_EtatFils, "Etat de cours fils différent du père")
TAV_RESSOURCE(VerificationsCours, RS_PereSansFils, "Cours père sans fils")
TAV_RESSOURCE(VerificationsCours, RS_SansRessource, "Cours sans ressource")
TAV_RESSOURCE(VerificationsCours, RS_RessourcesFils, "Cours fils avec ressources pas dans le père")
TAV_RESSOURCE(VerificationsCours, RS_ErreurRessourcesFils,
              "Erreur à la correction TVerificateurRessourcesDeCoursFils")
TAV_RESSOURCE(VerificationsCours, RS_ConseilInexistant, "ConseilDeClasse inexistant")
TAV_RESSOURCE(VerificationsCours, RS_SuppressionCours, "Suppression du cours %d")
TAV_RESSOURCE(VerificationsCours, RS_ModeRepartitionReel, "ModeRepartitionReel")
TAV_RESSOURCE(VerificationsCours, RS_DuplicationNomGroupe,
              "Duplication de nom(s) de groupe précisé :")
TAV_RESSOURCE(VerificationsCours, RS_ModeRepartitionImpossible,
              "Suppression du mode de répartition impossible pour le cours numéro %d")
TAV_RESSOURCE(VerificationsCours, RS_PrecisionGroupeUnSeulProf,
              "Cours à un seul prof non fils avec une précision de Groupe non issue des services "
              "GEP")
TAV_RESSOURCE(VerificationsCours, RS_ViderNomGroupeImpossible,
              "Réparation cours pour vider NomGroupe impossible")
TAV_RESSOURCE(VerificationsCours, RS_Coenseignement, "Incompatibilité de CoEnseignement")
TAV_RESSOURCE(VerificationsCours, RS_FrereMemeIdentifiant, "Frère de même identifiant (")
TAV_RESSOURCE(VerificationsCours, RS_ErreurIdentifiant,
              "Erreur à la correction TVerificateurIdentifiantCoursFils")
TAV_RESSOURCE(VerificationsCours, RS_ErreurLorsCorrection, "Erreur lors de la correction : ")
TAV_RESSOURCE(VerificationsCours, RS_ChoixSemaineVide, "Choix semaine vide")
TAV_RESSOURCE(VerificationsCours, RS_FilsSansProfesseur,
              "Aucun professeur pour le cours fils numéro ")

namespace {

// The father and the parentage the relations give: a course that is not a child names no
// father (0), as a course made in memory does; a course read from a file names itself, which
// is sound too (PereSain).
struct TypeParenteAttendue {
    TypeParenteCours Parente;
    uint32_t Pere;
};
// Both values come from the relation table alone; the Parente and NumeroCoursPere fields of the
// course are not read, so that they can be compared with this result.
TypeParenteAttendue ParenteAttendue(const TBaseViVur &ABase, uint32_t ACours) {
    const TypeParenteCours p = ABase.XiRelationCours->ParenteDuCours(ACours);
    return {p, p == CoursFils ? ABase.XiRelationCours->CoursPereOuLuiMeme(ACours) : 0};
}

// Every course of a base read from a file names itself as its father when it is no child:
// refusing that would report, and in correction rewrite, every such course.
bool PereSain(const TypeParenteAttendue &AAttendue, uint32_t ACours, uint32_t APereLu) {
    // For course 12 that is no child, 0 and 12 are accepted and 7 is refused. For course 12 that
    // is a child of 7, only 7 is accepted.
    return APereLu == AAttendue.Pere || (AAttendue.Parente != CoursFils && APereLu == ACours);
}

// Gives the teachers' numbers as a set, so two courses compare equal whatever the order of their
// relations, and a teacher held through two relations counts once.
TypeEnsembleCardinal Professeurs(const TBaseViVur &ABase, uint32_t ACours) {
    TypeEnsembleCardinal r;
    for (uint32_t n : ABase.XiRelationCoursRessource->RelationsDuCoursDeGenre(
             ACours, TypeGenreRessource::Professeur))
        r.Add(ABase.XiRelationCoursRessource->GetExistant(n).NumeroRessource);
    return r;
}

// True for one week A and one week B, in either order. Two courses of the same week, or one that
// has any other period, do not form a pair.
bool EstPaireDeSemaines(TypeGenrePeriode A, TypeGenrePeriode B) {
    using P = TypeGenrePeriode;
    return (A == P::SemaineA && B == P::SemaineB) || (A == P::SemaineB && B == P::SemaineA);
}
} // namespace

// --- references ---

namespace {
// What is wrong in the course's references, in the order of the report.
struct TypeReferencesFausses {
    bool Matiere = false, Site = false, Ponderation = false, Alternance = false, Modalite = false;
    bool Aucune() const { return !(Matiere || Site || Ponderation || Alternance || Modalite); }
};

TypeReferencesFausses ReferencesFausses(const TBaseViVur &ABase, const TypeCours &ACours) {
    // The default record tells which subject counts as not chosen. It is asked from the table, so
    // the same values serve the test and the correction.
    TypeCours defaut;
    ABase.XiCours->ValeursParDefautDe(defaut);
    const bool normal = ACours.StatutCours == EnseignementNormal;
    // 0 is refused for a normal course, a number must name a row.
    const auto faux = [&](uint32_t ANumero, const TCustomXi &ATable) {
        return ANumero == 0 ? normal : !ATable.Existe(ANumero);
    };
    TypeReferencesFausses r;
    // The subject is stricter than the other references: the number must name a row whatever the
    // status, and the default subject, even when its row exists, is accepted only for a class
    // council.
    r.Matiere =
        !ABase.XiMatiere->Existe(ACours.NumeroMatiere) ||
        (ACours.NumeroMatiere == defaut.NumeroMatiere && ACours.StatutCours != ConseilDeClasse);
    // A site is optional: 0 is accepted even for a normal course, which is why the lambda above is
    // not used here.
    r.Site = ACours.NumeroSite != 0 && !ABase.XiSite->Existe(ACours.NumeroSite);
    r.Ponderation = faux(ACours.NumeroPonderation, *ABase.XiPonderation);
    r.Alternance = faux(ACours.NumeroAlternance, *ABase.XiAlternance);
    r.Modalite = faux(ACours.NumeroModalite, *ABase.XiModalite);
    return r;
}
} // namespace

void TVerificateurReferencementCorrigeableDeCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    const TypeReferencesFausses r =
        ReferencesFausses(*BaseViVur(), BaseViVur()->XiCours->GetExistant(ANumero));
    // AErreur is left untouched for a sound course.
    if (r.Aucune()) return;
    QString mots;
    if (r.Matiere) mots += QStringLiteral("NumeroMatiere ");
    if (r.Site) mots += QStringLiteral("NumeroSite ");
    if (r.Ponderation) mots += QStringLiteral("NumeroPonderation ");
    if (r.Alternance) mots += QStringLiteral("NumeroAlternance ");
    if (r.Modalite) mots += QStringLiteral("NumeroModalite ");
    GenerationErreurStandard(AErreur,
                             mots + TexteVerification(VerificationsCours_RS_Referencement) +
                                 QString::number(ANumero),
                             ANumero);
}

void TVerificateurReferencementCorrigeableDeCours::CorrigerArticle(void *ARecord) {
    TBaseViVur &b = *BaseViVur();
    TypeCours &c = RecordCours(ARecord);
    // The faults are worked out again on the record to be changed, so this correction does not
    // depend on anything kept by the test, and sound fields stay as they are.
    const TypeReferencesFausses r = ReferencesFausses(b, c);
    TypeCours defaut;
    b.XiCours->ValeursParDefautDe(defaut);
    if (r.Matiere) {
        // The default subject is only a fallback here, since the test refuses it for anything but
        // a council. Other courses take the subject given by the service, unless it returns 0.
        c.NumeroMatiere = defaut.NumeroMatiere;
        if (c.StatutCours != ConseilDeClasse)
            if (const uint32_t m =
                    AccesServiceDeBase<IServiceMatiereNonDesignee>(b)->ChercherOuCreerNonDesignee())
                c.NumeroMatiere = m;
    }
    if (r.Site) c.NumeroSite = 0;
    if (r.Ponderation) c.NumeroPonderation = defaut.NumeroPonderation;
    // Alternance receives the fixed number 1, whereas the weighting and the modality take the
    // number of the default record.
    if (r.Alternance) c.NumeroAlternance = 1;
    if (r.Modalite) c.NumeroModalite = defaut.NumeroModalite;
}

// --- parentage ---

void TVerificateurParenteEtCoursPereDeCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    const TypeParenteAttendue attendue = ParenteAttendue(b, ANumero);
    // A course that is a child and also has children is reported even if its two fields agree with
    // the relations: parentage is one level deep.
    const bool filsDeFils = b.XiRelationCours->RelationDuFils(ANumero) != 0 &&
                            b.XiRelationCours->NombreFilsDuPere(ANumero) > 0;
    if (c.Parente != attendue.Parente || !PereSain(attendue, ANumero, c.NumeroCoursPere) ||
        filsDeFils)
        GenerationErreurStandard(AErreur, TexteVerification(VerificationsCours_RS_Parente),
                                 ANumero);
}

bool TVerificateurParenteEtCoursPereDeCours::CorrigerArticleNumero(void *ARecord,
                                                                   uint32_t ANumero) {
    const TypeParenteAttendue attendue = ParenteAttendue(*BaseViVur(), ANumero);
    // The relations win over the record. A course that is no child gets father 0, even if it named
    // itself before; PereSain accepts both forms.
    RecordCours(ARecord).Parente = attendue.Parente;
    RecordCours(ARecord).NumeroCoursPere = attendue.Pere;
    return true;
}

// --- duration 0 ---

void TVerificateurDureeNulleDeCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                            TOptionsVerificationArticle &) {
    if (BaseViVur()->XiCours->GetExistant(ANumero).Duree == 0)
        GenerationErreurStandard(AErreur, TexteVerification(VerificationsCours_RS_DureeNulle),
                                 ANumero);
}

// --- calendar ---

void TVerificateurNumeroCalendrierDeCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                  TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    // Number 0 is a fault only for a normal course, and only once the base has at least one
    // calendar to give it. Any other number must name an existing calendar, whatever the status of
    // the course.
    const bool faux = c.NumeroCalendrier == 0 ? c.StatutCours == EnseignementNormal &&
                                                    b.XiCalendrier->NombreArticles() > 0
                                              : !b.XiCalendrier->Existe(c.NumeroCalendrier);
    if (faux)
        GenerationErreurStandard(AErreur, TexteVerification(VerificationsCours_RS_Calendrier),
                                 ANumero);
}

bool TVerificateurNumeroCalendrierDeCours::CorrigerArticleNumero(void *ARecord, uint32_t ANumero) {
    const TBaseViVur &b = *BaseViVur();
    TypeCours &c = RecordCours(ARecord);
    // A child fits where its father does.
    const uint32_t juge = c.Parente == CoursFils && c.NumeroCoursPere ? c.NumeroCoursPere : ANumero;
    const TCardinalDynArray calendriers = b.XiCalendrier->TousLesNumeros();
    // The first calendar is set beforehand as the fallback when none is compatible, and 0 when the
    // base has no calendar. With calendars 1, 2 and 3 of which 2 and 3 fit, the loop replaces 1 by
    // 2 and stops there.
    c.NumeroCalendrier = calendriers.isEmpty() ? 0 : calendriers.first();
    for (uint32_t k : calendriers)
        if (b.RequetesCours->EstCoursCompatibleCalendrier(juge, k)) {
            c.NumeroCalendrier = k;
            break;
        }
    return true;
}

// --- state of a child ---

void TVerificateurEtatDeCoursFils::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                          TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    // Only children with a status other than EnseignementNormal are held to the state of their
    // father; a normal child may differ from it.
    if (c.Parente != CoursFils || c.StatutCours == EnseignementNormal) return;
    TypeCours *pere = nullptr;
    // A father that cannot be found gives no report here. The correction, in contrast, reads the
    // father with GetExistant and so counts on this test having found him.
    if (b.XiCours->TrouverArticle(c.NumeroCoursPere, pere) && pere->Etat != c.Etat)
        GenerationErreurStandard(AErreur, TexteVerification(VerificationsCours_RS_EtatFils),
                                 ANumero);
}

void TVerificateurEtatDeCoursFils::CorrigerArticle(void *ARecord) {
    const TBaseViVur &b = *BaseViVur();
    TypeCours &c = RecordCours(ARecord);
    c.Etat = b.XiCours->GetExistant(c.NumeroCoursPere).Etat;
    // A state that is not placed must not keep a position: the weeks are emptied and Place takes
    // the number of places in a cycle, the same value that is given to a father turned into a
    // simple course below.
    if (EstEtatNonPlace(c.Etat)) {
        c.DomaineCours = TypeDomaine();
        c.Place = b.ParametresGrille->GetPlacesParCycle();
    }
}

// --- father without children ---

void TVerificateurCoursPereSansFils::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                            TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    // The field says father while the relation table knows no child: both sources are needed,
    // since a course whose Parente is already simple has nothing to repair here.
    if (c.StatutCours == EnseignementNormal && c.Parente == CoursPere &&
        b.XiRelationCours->NombreFilsDuPere(ANumero) == 0)
        GenerationErreurStandard(AErreur, TexteVerification(VerificationsCours_RS_PereSansFils),
                                 ANumero);
}

void TVerificateurCoursPereSansFils::CorrigerArticle(void *ARecord) {
    TypeCours &c = RecordCours(ARecord);
    // The course keeps its row but stops being a father. It also loses its position and its weeks,
    // and goes to the failed state, so it has to be placed again afterwards.
    c.Parente = CoursSimple;
    c.Place = BaseViVur()->ParametresGrille->GetPlacesParCycle();
    c.Etat = EnEchec;
    c.DomaineCours = TypeDomaine();
    c.ModeRepartition = TypeModeRepartition::Aucun;
    // SemaineAB is kept and any other period becomes SemaineQ, so a father in SemaineA does not
    // stay tied to week A once it is simple.
    if (c.Periode != TypeGenrePeriode::SemaineAB) c.Periode = TypeGenrePeriode::SemaineQ;
}

// --- resources of children ---

namespace {
// The weeks in which the course holds the resource.
TypeDomaine SemainesDeRessource(const TBaseViVur &ABase, uint32_t ACours, TypeGenreRessource AGenre,
                                uint32_t ARessource) {
    // A course may hold one resource through several relations, so their weeks are added up:
    // relations on weeks 1 to 10 and 20 to 30 give both ranges. Without any relation the result is
    // empty.
    TypeDomaine d;
    for (uint32_t n :
         ABase.XiRelationCoursRessource->RelationsDuCoursEtRessource(ACours, AGenre, ARessource))
        d.AjouterDomaine(ABase.XiRelationCoursRessource->GetExistant(n).DomaineRelation);
    return d;
}

// Relations of any other kind are ignored by the test, so a child may hold them without its
// father.
bool EstGenreVerifieDansFils(TypeGenreRessource AGenre) {
    using G = TypeGenreRessource;
    return AGenre == G::Professeur || AGenre == G::Classe || AGenre == G::Salle ||
           AGenre == G::PartieDivision;
}
} // namespace

// Gives the weeks in which the child holds the resource and the father does not. With the child on
// weeks 1 to 20, the father's calendar covering 1 to 15 and the father holding the resource on 1
// to 10, weeks 11 to 15 are missing. An empty result means that the relation is sound.
TypeDomaine TVerificateurRessourcesDeCoursFils::SemainesManquantes(uint32_t ARelation) const {
    TBaseViVur &b = *BaseViVur();
    const TypeRelationCoursRessource &rel = b.XiRelationCoursRessource->GetExistant(ARelation);
    const uint32_t pere = b.XiCours->GetExistant(rel.NumeroCours).NumeroCoursPere;
    const TypeCours *p = b.XiCours->Get(pere);
    // Without a father there is nothing to compare with, and the relation counts as sound for this
    // check.
    if (!p) return {};
    // Within the father's calendar periods.
    TypeDomaine manque = rel.DomaineRelation * b.RequetesDomaines->DomaineDePeriodesCalendrier(
                                                   DomainePlein, p->NumeroCalendrier) -
                         SemainesDeRessource(b, pere, rel.GenreRessource, rel.NumeroRessource);
    // A father holding the whole class holds its parts too. If weeks 11 to 15 are missing for a
    // part and the father has the class on 11 to 13, only 14 and 15 remain. The reverse does not
    // hold: a class is not covered by its parts.
    if (rel.GenreRessource == TypeGenreRessource::PartieDivision) {
        const TypePartieDeClasse *partie = b.XiPartieDeClasse->Get(rel.NumeroRessource);
        if (partie)
            manque = manque -
                     SemainesDeRessource(b, pere, TypeGenreRessource::Classe, partie->NumeroClasse);
    }
    return manque;
}

void TVerificateurRessourcesDeCoursFils::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                TOptionsVerificationArticle &) {
    // Cleared before the early return, so that the relations of a course tested earlier are not
    // left for the correction of this one.
    FRcrsEnErreur.clear();
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    if (c.StatutCours != EnseignementNormal || c.Parente != CoursFils) return;
    for (uint32_t n : b.XiRelationCoursRessource->RelationsDuCours(ANumero))
        if (EstGenreVerifieDansFils(b.XiRelationCoursRessource->GetExistant(n).GenreRessource) &&
            !SemainesManquantes(n).EstVide())
            FRcrsEnErreur.append(n);
    if (!FRcrsEnErreur.isEmpty())
        GenerationErreurStandard(AErreur, TexteVerification(VerificationsCours_RS_RessourcesFils),
                                 ANumero);
}

// Tries to bring father and child into agreement, relation by relation, using the list left by the
// test. For each one, either the father receives the resource or the child gives it up. If a
// service refuses, the remaining relations are skipped and the father's children are turned into
// simple courses instead, which removes the need for agreement. Returns false only when that last
// resort is refused too.
bool TVerificateurRessourcesDeCoursFils::Reparer(uint32_t AFils) {
    TBaseViVur &b = *BaseViVur();
    const TypeCours fils = b.XiCours->GetExistant(AFils);
    const uint32_t pere = fils.NumeroCoursPere;
    bool echec = false;
    bool pereDepose = false;
    for (uint32_t n : FRcrsEnErreur) {
        // An earlier turn may have removed the relation through a service, so its existence is
        // checked again before it is read.
        if (echec || !b.XiRelationCoursRessource->Existe(n)) continue;
        // The father is unplaced before any resource changes, and at most once for the whole list.
        // If the child is not placed, this step is left out.
        if (!pereDepose && EstEtatPlace(b.XiCours->GetEtat(AFils))) {
            const uint32_t un[] = {pere};
            // The service answers with a list, and an empty one means success; the calls below are
            // read in the same way.
            echec = !AccesServiceCours(b)
                         ->Deposer(TypeDateEffet::MakeAnnuel, un, DomainePlein, {})
                         .isEmpty();
            pereDepose = true;
            if (echec) break;
        }
        TypeRelationCoursRessource rel = b.XiRelationCoursRessource->GetExistant(n);
        // Worked out again here and not kept from the test, because an earlier turn may have given
        // the father a class or a part that now covers some of these weeks.
        const TypeDomaine manque = SemainesManquantes(n);
        // The members of the resource the father may already hold: a class's parts, a part's
        // class and the parts sharing its pupils.
        TCardinalDynArray membres;
        // Only parts are searched for. The father's hold on the class of a part needs no second
        // look, since SemainesManquantes has already taken those weeks away. For a teacher or a
        // room the list stays empty, so the father always receives the resource.
        TypeGenreRessource genreMembres = TypeGenreRessource::PartieDivision;
        if (rel.GenreRessource == TypeGenreRessource::Classe)
            membres = b.XiPartieDeClasse->PartiesDeLaClasse(rel.NumeroRessource);
        else if (rel.GenreRessource == TypeGenreRessource::PartieDivision)
            for (uint32_t p : b.RequetesPartiesLiees->PartiesLieesDePartie(
                     TypeDateEffet::MakeAnnuel, rel.NumeroRessource))
                if (p != rel.NumeroRessource) membres.append(p);
        // One shared week is enough to decide for all the missing weeks. If 11 to 15 are missing
        // and the father holds a related part in week 12 only, the child loses the resource on the
        // whole of 11 to 15.
        bool membreTenu = false;
        for (uint32_t m : membres)
            membreTenu =
                membreTenu || !(SemainesDeRessource(b, pere, genreMembres, m) * manque).EstVide();
        if (!membreTenu) {
            const uint32_t un[] = {pere};
            const uint32_t ressource[] = {rel.NumeroRessource};
            // The father receives the resource on the missing weeks only; those he already has are
            // not passed again.
            echec = !AccesServiceCours(b)
                         ->AjouterRessources(TypeDateEffet::MakeAnnuel, un, rel.GenreRessource,
                                             ressource, manque)
                         .isEmpty();
        } else {
            // The child loses the resource on those weeks.
            const TPtr<IServiceCoursBasNiveau> direct = AccesServiceCoursBasNiveau(b);
            // With the child on weeks 1 to 20 and 11 to 15 missing, the relation keeps 1 to 10 and
            // 16 to 20.
            rel.DomaineRelation = rel.DomaineRelation - manque;
            // A relation with no week left is deleted, so that no empty one stays attached to the
            // child.
            if (rel.DomaineRelation.EstVide()) {
                const uint32_t une[] = {n};
                direct->DoSupprimerRelationCoursRessource(une);
            } else
                direct->DoModifierRelationCoursRessource(n, rel);
        }
    }
    if (!echec) return true;
    // The list of resulting courses is required by the service but not used here; only the list it
    // returns tells whether the transformation was accepted.
    TCardinalDynArray resultants;
    return AccesServiceDeBase<IServiceCoursVerificateur>(b)
        ->TransformerFilsEnCoursSimples(pere, resultants)
        .isEmpty();
}

void TVerificateurRessourcesDeCoursFils::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                  TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // The repair is tried while NombreCorrections is at most 1. Beyond that the course is deleted
    // and no further run is asked for, which keeps a repair that does not hold from being repeated
    // endlessly.
    if (AOptions.NombreCorrections > 1) {
        AErreur = GenerationErreurStandard(SupprimerCoursVerification(*BaseViVur(), ANumero));
        AOptions.Relancer = false;
        return;
    }
    bool reussi = false;
    try {
        reussi = Reparer(ANumero);
    } catch (const std::exception &e) {
        // An exception leaves reussi false, so it is reported with the same text as a refusal by
        // the services.
        MessageExceptionVerification(e);
    }
    if (!reussi)
        AErreur =
            GenerationErreurStandard(TexteVerification(VerificationsCours_RS_ErreurRessourcesFils));
    // Asked for after a success as well as after a failure: a new run shows whether the fault is
    // gone, and leads to the deletion above if it is not.
    AOptions.Relancer = true;
}

// --- course without resource ---

void TVerificateurCoursSansRessource::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                             TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    // The parentage is read from the relations and not from the Parente field, so a wrong field
    // does not hide or cause a report. Fathers and children without resources are left alone.
    if (b.XiCours->GetExistant(ANumero).StatutCours == EnseignementNormal &&
        b.XiRelationCours->ParenteDuCours(ANumero) == CoursSimple &&
        b.XiRelationCoursRessource->RelationsDuCours(ANumero).isEmpty())
        GenerationErreurStandard(AErreur, TexteVerification(VerificationsCours_RS_SansRessource),
                                 ANumero);
}

// --- council course ---

void TVerificateurConseilDeCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                         TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    if (b.XiCours->GetExistant(ANumero).StatutCours == ConseilDeClasse &&
        b.XiConseilDeClasse->ConseilDuCours(ANumero) == 0)
        GenerationErreurStandard(
            AErreur, TexteVerification(VerificationsCours_RS_ConseilInexistant), ANumero);
}

void TVerificateurConseilDeCours::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                           TOptionsVerificationArticle &AOptions) {
    AOptions.Relancer = false;
    // The course service is called directly, as the test has established that there is no council
    // to delete with the course. An exception goes on to the caller, and the deletion text is
    // produced only if the call returns.
    AccesServiceDeBase<IServiceCoursVerificateur>(*BaseViVur())
        ->SupprimerCours(TypeDateEffet::MakeAnnuel, ANumero, 3);
    AErreur = GenerationErreurStandard(
        Format(TexteVerification(VerificationsCours_RS_SuppressionCours), ANumero));
}

// --- co-teaching ---

void TVerificateurCoenseignementDeCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    // Only simple courses are judged, over all their potential weeks and not just the weeks where
    // they are placed.
    if (c.Parente == CoursSimple && c.CoEnseignement &&
        !b.RequetesCours->EstCoEnseignementPossible(ANumero, c.DomainePotentiel))
        GenerationErreurStandard(AErreur, TexteVerification(VerificationsCours_RS_Coenseignement),
                                 ANumero);
}

void TVerificateurCoenseignementDeCours::CorrigerArticle(void *ARecord) {
    RecordCours(ARecord).CoEnseignement = false;
}

// --- real distribution mode ---

void TVerificateurModeRepartitionReelDeCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    const TypeCours &c = BaseViVur()->XiCours->GetExistant(ANumero);
    // The two conditions must agree: a father needs a real distribution mode, and any other course
    // must have none. A father with Aucun is reported, and so is a simple course with
    // Personnalise.
    if ((c.Parente == CoursPere) != (c.ModeRepartitionReel != TypeModeRepartition::Aucun))
        GenerationErreurStandard(
            AErreur, TexteVerification(VerificationsCours_RS_ModeRepartitionReel), ANumero);
}

void TVerificateurModeRepartitionReelDeCours::CorrigerArticle(void *ARecord) {
    TypeCours &c = RecordCours(ARecord);
    // The mode a father had cannot be found again from the record, so he gets Personnalise; the
    // others get Aucun.
    c.ModeRepartitionReel =
        c.Parente == CoursPere ? TypeModeRepartition::Personnalise : TypeModeRepartition::Aucun;
    // Co-teaching is switched off in both cases, even though the test does not look at it.
    c.CoEnseignement = false;
}

// --- group names ---

void TVerificateurNomDeGroupePreciseDeCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    // The query also fills FRelationsDupliquees, which the correction goes through later; calling
    // the correction without this test would work on an old list or an empty one.
    if (!b.XiRelationCoursRessource->RelationsDuCoursDeMemeNomGroupe(ANumero, FRelationsDupliquees))
        return;
    QString texte = TexteVerification(VerificationsCours_RS_DuplicationNomGroupe);
    QStringList noms;
    for (uint32_t r : FRelationsDupliquees) {
        const QString &nom = b.XiRelationCoursRessource->GetExistant(r).NomGroupe;
        // Each name is quoted once: relations named G1, G1, G2 and G2 give "G1" "G2".
        if (noms.contains(nom)) continue;
        noms << nom;
        texte += QStringLiteral(" \"") + nom + u'"';
    }
    GenerationErreurStandard(AErreur, texte, ANumero);
}

void TVerificateurNomDeGroupePreciseDeCours::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                      TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.Relancer = false;
    TBaseViVur &b = *BaseViVur();
    const TPtr<IServiceRessourceCoursDirect> ressources =
        AccesServiceDeBase<IServiceRessourceCoursDirect>(b);
    // All the relations listed by the test lose their name, including the first holder of it, so
    // no relation is favoured over the others.
    for (uint32_t r : FRelationsDupliquees)
        ressources->ModifierPrecisionDeRelation(r, TypePrecisionsRelation{cccNomGroupeRelation}, 0,
                                                0, 0, QString());
    // Clearing the names is enough for a simple course or a child. The rest concerns a father
    // whose children may now stand at the same place in the same week.
    const TypeCours *pere = b.XiCours->Get(ANumero);
    if (!pere || pere->Parente != CoursPere) return;
    // Weeks A and B marked at each relative place.
    std::map<uint32_t, std::pair<bool, bool>> marques;
    bool rencontre = false;
    for (uint32_t f : b.XiCours->CoursFilsDe(ANumero)) {
        const TypeCours *fils = b.XiCours->Get(f);
        if (!fils) continue;
        // A period other than SemaineA or SemaineB marks both weeks. At place 5, a child in week A
        // and another in week B do not meet, but a third in SemaineQ meets both.
        const bool a = fils->Periode != TypeGenrePeriode::SemaineB;
        const bool sb = fils->Periode != TypeGenrePeriode::SemaineA;
        // A place seen for the first time starts with both marks false. The names are references
        // into the map, so the updates below are kept for the next children.
        auto &[ma, mb] = marques[fils->Place];
        // The comparison must come before the marks are updated, otherwise each child would meet
        // itself.
        rencontre = rencontre || (a && ma) || (sb && mb);
        ma = ma || a;
        mb = mb || sb;
    }
    // Without such a meeting the father keeps his distribution mode and his children.
    if (!rencontre) return;
    const TPtr<IServiceCoursVerificateur> cours = AccesServiceDeBase<IServiceCoursVerificateur>(b);
    // First attempt with the father as he stands. Only if it is refused is he unplaced and his
    // period widened below, before a second attempt, so a placed course keeps its position when
    // that is possible.
    if (cours->SupprimerModeRepartition(TypeDateEffet::MakeAnnuel, ANumero, DomainePlein)) return;
    if (EstEtatPlace(b.XiCours->GetEtat(ANumero)))
        AccesServiceCours(b)->DeposerCours(TypeDateEffet::MakeAnnuel, ANumero,
                                           b.XiCours->GetExistant(ANumero).DomainePotentiel,
                                           TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
    // Copied after the father has been unplaced: a copy taken earlier would write his old state
    // back with the new period.
    TypeCours c = b.XiCours->GetExistant(ANumero);
    if (c.Periode == TypeGenrePeriode::SemaineA || c.Periode == TypeGenrePeriode::SemaineB) {
        c.Periode = TypeGenrePeriode::SemaineQ;
        AccesServiceCorrectionCoursDirect(b)->DoModifierCours_Corr(ANumero, c);
    }
    // A first refusal is not reported; only the second one reaches the caller.
    if (!cours->SupprimerModeRepartition(TypeDateEffet::MakeAnnuel, ANumero, DomainePlein))
        AErreur = GenerationErreurStandard(
            Format(TexteVerification(VerificationsCours_RS_ModeRepartitionImpossible), ANumero));
}

void TVerificateurPrecisionDeGroupeUnSeulProfesseur::Tester(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &) {
    // Reset before the early returns, so that the relation of a course tested earlier cannot be
    // taken for one of this course.
    FNumeroRelation = 0;
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    if (c.StatutCours != EnseignementNormal || c.Parente == CoursFils) return;
    const TCardinalDynArray profs = b.XiRelationCoursRessource->RelationsDuCoursDeGenre(
        ANumero, TypeGenreRessource::Professeur);
    // Relations are counted here, not persons: one teacher present through two relations is left
    // out of this check.
    if (profs.size() != 1) return;
    FNumeroRelation = profs.front();
    const QString &nom = b.XiRelationCoursRessource->GetExistant(FNumeroRelation).NomGroupe;
    if (nom.isEmpty()) return;
    QString nomNational;
    b.RequetesServiceGEP->NomGroupeGEPDeCours(nomNational, ANumero);
    // The name is accepted only if it is exactly the one given by the GEP query. When that query
    // gives an empty name, any name on the relation is reported.
    if (nom != nomNational)
        GenerationErreurStandard(
            AErreur, TexteVerification(VerificationsCours_RS_PrecisionGroupeUnSeulProf), ANumero);
}

void TVerificateurPrecisionDeGroupeUnSeulProfesseur::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.Relancer = false;
    TBaseViVur &b = *BaseViVur();
    // The first correction clears the name; with any other count the course is deleted, and
    // Relancer stays false so that the work ends there.
    if (AOptions.NombreCorrections != 1) {
        AErreur = GenerationErreurStandard(SupprimerCoursVerification(b, ANumero));
        return;
    }
    try {
        // The relation is the one remembered by the test. Its record is copied, changed and
        // written back through the table, so the other fields are kept.
        TypeRelationCoursRessource r = b.XiRelationCoursRessource->GetExistant(FNumeroRelation);
        r.NomGroupe.clear();
        b.XiRelationCoursRessource->Modifier(FNumeroRelation, r);
        // Set after the write, so a new run is asked for only when the name has really been
        // cleared; an exception leaves it false.
        AOptions.Relancer = true;
    } catch (const std::exception &e) {
        AErreur = GenerationErreurStandard(
            TexteVerification(VerificationsCours_RS_ViderNomGroupeImpossible) +
            QStringLiteral("\r\n") + MessageExceptionVerification(e));
    }
}

// --- identifiers of children ---

void TVerificateurIdentifiantCoursFils::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    // 0 stands for no identifier, so any number of brothers may share it.
    if (c.Parente != CoursFils || c.IdentifiantCours == 0) return;
    const TypeEnsembleCardinal profs = Professeurs(b, ANumero);
    // The search is limited to the calendar of this course, and the loop then keeps only the
    // courses that have the same father: the same identifier under another father is no fault
    // here.
    for (uint32_t autre : b.XiCours->CoursDIdentifiant(c.IdentifiantCours, c.NumeroCalendrier)) {
        if (autre == ANumero) continue;
        const TypeCours &f = b.XiCours->GetExistant(autre);
        if (f.NumeroCoursPere != c.NumeroCoursPere) continue;
        // Two brothers may share an identifier when one is in week A, the other in week B, and
        // their teachers are the same. If the teachers differ, or if both are in week A, the
        // brother is reported.
        if (EstPaireDeSemaines(c.Periode, f.Periode) && Professeurs(b, autre) == profs) continue;
        GenerationErreurStandard(AErreur,
                                 TexteVerification(VerificationsCours_RS_FrereMemeIdentifiant) +
                                     QString::number(autre) + u')',
                                 ANumero);
        // One report per course is enough, as the correction clears the identifier whichever
        // brother was found.
        return;
    }
}

void TVerificateurIdentifiantCoursFils::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &AOptions) {
    AOptions.Relancer = false;
    AErreur = nullptr;
    TBaseViVur &b = *BaseViVur();
    try {
        TypeCours c = b.XiCours->GetExistant(ANumero);
        // The test accepts 0 without looking at the brothers, so clearing the identifier settles
        // the conflict for this course without touching them.
        c.IdentifiantCours = 0;
        AccesServiceCorrectionCoursDirect(b)->DoModifierCours_Corr(ANumero, c);
    } catch (const std::exception &e) {
        // A failure is reported with its cause and no new run is asked for, Relancer having been
        // set to false at the start.
        AErreur = GenerationErreurStandard(
            TexteVerification(VerificationsCours_RS_ErreurIdentifiant) + QStringLiteral("\r\n") +
            TexteVerification(VerificationsCours_RS_ErreurLorsCorrection) +
            MessageExceptionVerification(e));
    }
}

// --- week choice ---

void TVerificateurChoixSemaineNonVideDeCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    const TypeCours &c = BaseViVur()->XiCours->GetExistant(ANumero);
    // Courses with another status may have an empty choice and are not reported.
    if (c.StatutCours == EnseignementNormal && c.ChoixSemaine.EstVide())
        GenerationErreurStandard(AErreur, TexteVerification(VerificationsCours_RS_ChoixSemaineVide),
                                 ANumero);
}

void TVerificateurChoixSemaineNonVideDeCours::CorrigerArticle(void *ARecord) {
    // The choice was empty, so nothing entered is lost by replacing it with both values.
    RecordCours(ARecord).ChoixSemaine = TypeChoixSemaine{S1, S2};
}

// --- class-subject relations ---

void TVerificateurRelationClasseMatiereManquante::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    // Local courses carry identifiers at the top of the range.
    if (c.StatutCours != EnseignementNormal || ANumero > 4294867295u) return;
    TypeCours defaut;
    b.XiCours->ValeursParDefautDe(defaut);
    QStringList lignes;
    // A class and its parts lead to the same class number, so the pairs already seen are kept:
    // class 4 and two of its parts, all in subject 9, give one line and not three.
    std::set<std::pair<uint32_t, uint32_t>> vus;
    for (const TypeGenreRessource genre :
         {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision})
        for (uint32_t n : b.XiRelationCoursRessource->RelationsDuCoursDeGenre(ANumero, genre)) {
            const TypeRelationCoursRessource &rel = b.XiRelationCoursRessource->GetExistant(n);
            uint32_t classe = rel.NumeroRessource;
            if (genre == TypeGenreRessource::PartieDivision) {
                TypePartieDeClasse *partie = nullptr;
                // A relation naming a part that does not exist gives no class to look up and is
                // passed over without a report.
                if (!b.XiPartieDeClasse->TrouverArticle(rel.NumeroRessource, partie)) continue;
                classe = partie->NumeroClasse;
            }
            // A relation's own subject replaces the course's when it is not the default one.
            const uint32_t matiere = rel.NumeroMatiere && rel.NumeroMatiere != defaut.NumeroMatiere
                                         ? rel.NumeroMatiere
                                         : c.NumeroMatiere;
            // The insertion comes last in the condition, so a pair without a class or with the
            // default subject is skipped before it is recorded.
            if (!classe || matiere == defaut.NumeroMatiere || !vus.insert({classe, matiere}).second)
                continue;
            if (b.XiRelationClasseMatiere->NumeroRelation(classe, matiere) == 0)
                lignes << Format(TexteVerification(VerificationsCours_RS_LigneClasseMatiere),
                                 classe, matiere);
        }
    // The missing pairs are gathered first, so that a course gives a single report with one line
    // for each pair.
    if (lignes.isEmpty()) return;
    GenerationErreurStandard(
        AErreur,
        Format(TexteVerification(VerificationsCours_RS_ManqueRelationClasseMatiere), ANumero) +
            QStringLiteral("\r\n") + lignes.join(QStringLiteral("\r\n")),
        ANumero);
}

// --- child without teacher ---

void TVerificateurCoursFilsSansProfesseur::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                  TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    // Any teacher relation is enough, whatever weeks it covers; a child whose teacher is present
    // for only part of its weeks is not reported.
    if (c.StatutCours == EnseignementNormal && c.Parente == CoursFils &&
        b.XiRelationCoursRessource->RelationsDuCoursDeGenre(ANumero, TypeGenreRessource::Professeur)
            .isEmpty())
        GenerationErreurStandard(AErreur,
                                 TexteVerification(VerificationsCours_RS_FilsSansProfesseur) +
                                     QString::number(ANumero),
                                 ANumero);
}
