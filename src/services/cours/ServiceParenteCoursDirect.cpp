/*
 * Groups simple courses as the lessons of a father course and takes such groupings apart again.
 * Synchroniser is the centre: it checks the courses, creates the father, copies resources up to
 * it, then rewrites the courses as its children. IntegrerCommeSeance splits an existing father and
 * runs Synchroniser again with the newcomers, while CoursPeresEnSimples and IsolerSeance go the
 * opposite way. The state lives in the base reached through BaseViVur. Operation notices and
 * compaction holds are declared before the transaction guard, so they end after it, and a
 * transaction left without Valider is undone.
 */
#include "services/cours/ServiceParenteCoursDirect.h"

#include "services/contrats/FacadeCours.h"
#include "services/contrats/ServicePlacementCoursDirect.h"
#include "services/contrats/ServicesHistoriqueEtHabillage.h"
#include "services/cours/ChevauchementCours.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceSaisiePrecision.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/RefusServices.h"

#include "verify/contrats/ServiceDisponibilite.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/analyse/TransactionAbandonnee.h"
#include "calc/contrats/AgencementsFilsVolatiles.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceParametresConfiguration.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Materiel.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/SaisiePrecision.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesRessource.h"
#include "school/requetes/RequetesServiceGEP.h"

#include "data/base/ServicesBase.h"

#include "core/socle/ChaineRessource.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <limits>
#include <map>

// Texts carried by the exceptions thrown below. The one for an indivisible father ends with a
// space because IntegrerCommeSeance appends the list of refusal codes straight after it.
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_DeuxCoursMinimum,
              "Deux cours au minimum sont nécessaires")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_NormauxSimples,
              "Seuls les cours normaux simples peuvent être alignés")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_PasFils, "Ne doit être appelé que sur un cours fils")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_PasPere, "Ne doit être appelé que sur un cours père")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_PasSimple,
              "Ne doit être appelé que sur un cours simple")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_DomainePereRefuse,
              "Modification de domaine refusée pour le père")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_PereIndivisible,
              "Ce père ne peut pas se diviser en cours simples, refus ")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_PereInvalide, "père de cours invalide")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_DupliquerNonFils,
              "DupliquerFils appelé sur cours non fils")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_AbsentDuDomaine, "Le cours n'existe pas sur ce domaine")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_PoseSeanceRefusee, "Impossible de placer la séance.")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_CopieSimpleRefusee,
              "ANORMAL, DupliquerCoursEnSimple a été refusé")

namespace {

QString TexteParente(const TChaineRessource &ARessource) {
    return ChargerChaineRessourceTraduite(ARessource);
}

// Impose and Pose both count as placed; other states, such as APoser and EnEchec, do not.
// Synchroniser relies on this to decide whether a course's Place counts in the envelope or is
// replaced by 0.
bool EstPlaceParente(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

// "[ 3, 12, ]": each code as its number, as the refusal texts of the course services show.
QString CodesEnTexte(const TypeRefus &ACodes) {
    QString r = QStringLiteral("[ ");
    // Walking the code range in numeric order makes the text independent of the order in which the
    // codes were included. An empty set gives "[ ]".
    for (int c = CODE_REFUS_OK; c <= CODE_REFUS_NON_IMPLEMENTE; ++c)
        if (ACodes.Contient(TypeCodeRefus(c))) r += QString::number(c) + QStringLiteral(", ");
    return r + QLatin1Char(']');
}

// The sets are compared as wholes: a lesson on S1 and S2 equals neither of the single-quinzaine
// sets, which lets the combination below tell one long lesson from two complementary ones.
const TypeChoixSemaine QuinzaineS1Seule{S1};
const TypeChoixSemaine QuinzaineS2Seule{S2};
const TypeChoixSemaine DeuxQuinzainesAlignees{S1, S2};

// The week kind the lessons make together, fed one lesson at a time.
class TCombinaisonPeriodes {
public:
    // Merges one more lesson into the running week kind or throws the incompatible-frequencies
    // refusal. A then B gives AB; Q on S1 then Q on S2 gives AB as well; A followed by a Q lesson
    // is refused. After a throw the object is not meant to be fed further, since the caller
    // abandons the whole alignment.
    void Ajouter(TypeGenrePeriode APeriode, const TypeChoixSemaine &AChoix) {
        using P = TypeGenrePeriode;
        const auto refuser = [] {
            throw RefusAlignement(TypeRefusAlignementCours::cAlignementFrequencesIncompatibles);
        };
        // An empty union marks the first lesson, whose week kind is taken as it stands because
        // there is nothing yet to be incompatible with.
        if (FQuinzaines.EstVide()) {
            FPeriode = APeriode;
            FDeuxQuinzaines = APeriode == P::SemaineQ && AChoix == DeuxQuinzainesAlignees;
        } else
            switch (APeriode) {
            case P::SemaineA:
            case P::SemaineB: {
                const P autre = APeriode == P::SemaineA ? P::SemaineB : P::SemaineA;
                // The opposite week completes the pair. The same week again, or a father already
                // on AB, changes nothing, so A, B, A stays AB.
                if (FPeriode == autre)
                    FPeriode = P::SemaineAB;
                else if (FPeriode == P::SemaineQ)
                    refuser();
                break;
            }
            case P::SemaineAB:
                // A lesson that fills both quinzaines by itself cannot share a father with a
                // lesson on both week kinds, whereas a Q lesson on S1 alone can: the result then
                // becomes AB.
                if (FDeuxQuinzaines) refuser();
                FPeriode = P::SemaineAB;
                break;
            case P::SemaineQ:
                if (FPeriode == P::SemaineAB) {
                    // Under AB, a Q lesson must fit one of the two week kinds. One on S1 or S2 can
                    // be rewritten as A or B by Synchroniser; one on both quinzaines has no such
                    // equivalent.
                    if (AChoix == DeuxQuinzainesAlignees) refuser();
                } else if (FPeriode == P::SemaineQ) {
                    // Two complementary quinzaines behave like the two week kinds. With S1 stored
                    // and S2 arriving, the kind turns from Q to AB and the union becomes S1 and
                    // S2.
                    if ((FQuinzaines == QuinzaineS1Seule && AChoix == QuinzaineS2Seule) ||
                        (FQuinzaines == QuinzaineS2Seule && AChoix == QuinzaineS1Seule)) {
                        FPeriode = P::SemaineAB;
                        FQuinzaines = DeuxQuinzainesAlignees;
                    } else if (AChoix == DeuxQuinzainesAlignees) {
                        // A lesson on both quinzaines goes with others of the same sort alone: if
                        // S1 is stored and S1 with S2 arrives, the test on the next line refuses
                        // it. The reverse order is refused by the last branch.
                        FDeuxQuinzaines = true;
                        if (FQuinzaines != DeuxQuinzainesAlignees) refuser();
                    } else if (FQuinzaines == DeuxQuinzainesAlignees)
                        refuser();
                } else
                    refuser();
                break;
            }
        // The union is extended after the switch because the branches above compare the new choice
        // with what the earlier lessons had.
        FQuinzaines = FQuinzaines + AChoix;
    }
    TypeGenrePeriode Periode() const { return FPeriode; }
    const TypeChoixSemaine &Quinzaines() const { return FQuinzaines; }

private:
    TypeGenrePeriode FPeriode = TypeGenrePeriode::SemaineQ;
    TypeChoixSemaine FQuinzaines;
    // True once a lesson holding both quinzaines by itself has been taken. FQuinzaines cannot tell
    // this alone: it also equals S1 and S2 after two lessons of one quinzaine each, a case that AB
    // accepts.
    bool FDeuxQuinzaines = false;
};

} // namespace

// Builds the exception without throwing it, so callers write the throw themselves. The message is
// the enumerator's name and the number travels in eight bits, from which ValeurRefusAlignement
// restores the enumerator.
ERefusAlignementCours RefusAlignement(TypeRefusAlignementCours ARefus) {
    return ERefusAlignementCours(
        TInfoTypeDe<TypeRefusAlignementCours>::Info()->NomsValeurs.value(int(ARefus)),
        uint8_t(ARefus));
}

// The inverse of RefusAlignement. A number beyond the list of known names becomes
// cAlignementErreurInattendue rather than an enumerator that does not exist.
TypeRefusAlignementCours ValeurRefusAlignement(const ERefusAlignementCours &AErreur) {
    return AErreur.Refus < TInfoTypeDe<TypeRefusAlignementCours>::Info()->NomsValeurs.size()
               ? TypeRefusAlignementCours(AErreur.Refus)
               : TypeRefusAlignementCours::cAlignementErreurInattendue;
}

// The user's course operation, declared for the guard's life.
class TServiceParenteCoursDirect::TOperation {
public:
    TOperation(const TBaseViVur &ABase, TypeOperationCours AOperation)
        : FCours(DonnerService<IServiceCoursDirect>(ABase)), FOperation(AOperation) {
        // The flag given here is given again to the end notice, so both notices concern the same
        // object and the same operation. Methods create this guard before their transaction; the
        // end notice therefore goes out after the transaction is closed, on success as on an
        // exception.
        FCours->NotifierDebutOperation(AOperation, TypeIndividuAuteur(), FPrimaire);
    }
    // A copy would send a second end notice for one start, hence no copying.
    TOperation(const TOperation &) = delete;
    TOperation &operator=(const TOperation &) = delete;
    ~TOperation() { FCours->NotifierFinOperation(FOperation, FPrimaire); }

private:
    TPtr<IServiceCoursDirect> FCours;
    TypeOperationCours FOperation;
    bool FPrimaire = false;
};

// Compaction held for the guard's life: the courses split or merged meanwhile are compacted
// once, when the outermost hold goes.
class TServiceParenteCoursDirect::TCompactageVerrouille {
public:
    explicit TCompactageVerrouille(const TBaseViVur &ABase)
        : FCours(DonnerService<IServiceCoursDirect>(ABase)) {
        // The hold is a counter moved by +1 here and by -1 in the destructor, so guards may nest,
        // as when IntegrerCommeSeance holds compaction around several services. A delta of 0 with
        // course numbers, used by CompacterFils and Synchroniser, leaves the count as it is.
        FCours->VerrouillerCompactage(+1, {});
    }
    TCompactageVerrouille(const TCompactageVerrouille &) = delete;
    TCompactageVerrouille &operator=(const TCompactageVerrouille &) = delete;
    ~TCompactageVerrouille() { FCours->VerrouillerCompactage(-1, {}); }

private:
    TPtr<IServiceCoursDirect> FCours;
};

void TServiceParenteCoursDirect::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceParenteCoursDirect::IID));
}

// Turns a child's father number into the father's row, and throws EReferenceInvalide both when the
// row is missing and when it is not a father. Callers check beforehand that the course is a child,
// so a failure here means an inconsistent link rather than a wrong argument.
TypeCours TServiceParenteCoursDirect::LirePereDe(const TypeCours &AFils) const {
    TXiCours &cours = *BaseViVur()->XiCours;
    TypeCours pere;
    if (!TrouverCours(AFils.NumeroCoursPere, pere) || pere.Parente != CoursPere)
        throw EReferenceInvalide(&cours, AFils.NumeroCoursPere,
                                 TexteParente(ServiceParenteCoursDirect_RS_PereInvalide));
    return pere;
}

// --- lessons ---

uint32_t TServiceParenteCoursDirect::DupliquerFils(const TypeDateEffet &ADateEffet,
                                                   uint32_t ANumeroCoursFils,
                                                   const TypeDomaine &ADomaine) {
    using P = TypeGenrePeriode;
    // Makes a second lesson under the same father at a free place, with the resources of the first
    // one limited to the requested weeks. The result is the new number, or 0 when no place is
    // free; wrong arguments and a refused placement throw instead.
    TBaseViVur &b = *BaseViVur();
    TXiCours &xcours = *b.XiCours;
    TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    const TypeCours seance = LireCoursExistant(ANumeroCoursFils);
    if (seance.Parente != CoursFils)
        throw EArgumentInvalide(TexteParente(ServiceParenteCoursDirect_RS_DupliquerNonFils));
    const TypeCours pere = LirePereDe(seance);
    // Nothing is searched for weeks the lesson never has.
    const TypeDomaine potentiel = seance.DomainePotentiel * ADomaine;
    if (potentiel.EstVide())
        throw EArgumentInvalide(TexteParente(ServiceParenteCoursDirect_RS_AbsentDuDomaine));
    const TypePossibilitesSeance libre =
        TChevauchementCours::PlaceLibrePourDuplicata(b, ADateEffet, ANumeroCoursFils, ADomaine);
    // A place equal to or above the number of places in the cycle lies outside the grid and stands
    // for "none found". Leaving here, before the operation guard, means that no operation is
    // announced for a duplication that does not take place.
    if (libre.PlaceLibre >= b.ParametresGrille->GetPlacesParCycle()) return 0;

    const TOperation operation(b, opcDuplication);
    TypeCours copie = seance;
    copie.Place = libre.PlaceLibre;
    // The free gap may be shorter than the lesson, in which case the copy is shortened: a lesson
    // of 4 places before a gap of 3 gives a copy of 3.
    copie.Duree = std::min(libre.DureeLibre, seance.Duree);
    // The copy does not grow to both week kinds just because both are free. Lesson A with AB free
    // stays A; lesson A with B free becomes B; lesson AB with A free becomes A.
    copie.Periode = libre.Periode == P::SemaineAB && seance.Periode != P::SemaineAB ? seance.Periode
                                                                                    : libre.Periode;
    copie.DomainePotentiel = potentiel;
    // The weeks of the copy are those the father has, on the week kind just chosen, within the
    // requested domain. Periode must therefore be settled before this line.
    copie.DomaineCours = pere.DomaineCours *
                         b.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(copie.Periode) *
                         ADomaine;
    copie.Familles = 0;
    copie.Parente = CoursFils;
    copie.IdentifiantCours = 0;
    // An alternation tied to one quinzaine no longer suits a copy that ended on the other week
    // kind: QZ2 with week A, or QZ1 with week B, gets a recomputed number. In other cases the
    // lesson's own number is kept.
    if (const TypeAlternance *alternance = b.XiAlternance->Get(seance.NumeroAlternance)) {
        const TypeChoixFrequencePlace quinzaine2{TypeFrequencePlace::QZ2};
        const TypeChoixFrequencePlace quinzaine1{TypeFrequencePlace::QZ1};
        if ((alternance->ChoixFrequence == quinzaine2 && copie.Periode == P::SemaineA) ||
            (alternance->ChoixFrequence == quinzaine1 && copie.Periode == P::SemaineB))
            copie.NumeroAlternance = b.RequetesAlternance->NumeroAlternanceDuCours(copie);
    }

    TGardeTransaction garde(OuvrirTransaction(false));
    const uint32_t nouveau = DoCreerCours(copie);
    // The day is the place divided by the places per day: with 20 places a day, place 45 is on day
    // 2, counted from 0. The lower bound of 1 on the divisor avoids a division by zero.
    if (EstPlaceParente(xcours.GetEtat(nouveau))) {
        // The copy exists only from the date of effect on.
        const uint32_t parJour = std::max(b.ParametresGrille->GetPlacesParJour(), 1u);
        // Weeks of the copy whose day falls outside the range opened by the date of effect,
        // limited to the school year. They are cancelled for history instead of being removed from
        // the copy's potential domain.
        const TypeDomaine avant = (copie.DomainePotentiel -
                                   b.RequetesCours->DomaineDuJourEntreDates(
                                       ADateEffet, int32_t(xcours.GetPlace(nouveau) / parJour))) *
                                  b.RequetesDomaines->DomaineAnnee();
        if (!avant.EstVide())
            DonnerService<IServiceCoursHistoriqueDirect>(b)->AnnulerPourHistorique(nouveau, avant);
    }
    for (uint32_t n : rcr.RelationsDuCours(ANumeroCoursFils)) {
        const TypeRelationCoursRessource *lue = rcr.Get(n);
        if (!lue) continue;
        // The relation is copied by value before it is changed, so the original lesson keeps its
        // own course number and weeks. Its precision entries are not carried over here.
        TypeRelationCoursRessource r = *lue;
        r.NumeroCours = nouveau;
        r.DomaineRelation = r.DomaineRelation * ADomaine;
        DoCreerRelationCoursRessource(r);
    }
    // Placement comes last, when the copy already holds its resources. A refusal throws before
    // Valider, which takes away the new course, its historical cancellations and its relations
    // together.
    const TypeResultatPlacement pose = DonnerService<IServiceCours>(b)->PoserFils(
        ADateEffet, nouveau, copie.Place, copie.Periode, copie.Duree, copie.DomainePotentiel,
        TypeOptionsPlacementCours{cAutoriserFairePlaceVerrouilles});
    if (pose.EstUnRefus())
        throw EOperationNonApplicable(TexteParente(ServiceParenteCoursDirect_RS_PoseSeanceRefusee));
    garde.Valider();
    return nouveau;
}

// Anchoring means that CoursFilsVolatiles is false, hence the negations below. The result is a set
// of refusal codes, empty on success; an unknown course number throws instead.
TypeRefus TServiceParenteCoursDirect::AncrerSeancesPere(uint32_t ANumeroCours, bool AAncrer) {
    TBaseViVur &b = *BaseViVur();
    TypeCours c;
    if (!TrouverCours(ANumeroCours, c)) throw EReferenceInvalide(b.XiCours, ANumeroCours, {});
    if (c.Parente != CoursPere) return TypeRefus{CODE_REFUS_COURS_NON_PERE};
    // A negative count of arrangements is the signal that there are too many. The question matters
    // when the lessons are to be released; anchoring skips it. It is asked before the no-change
    // test, so a father already volatile can be refused too.
    if (!AAncrer && AccesAgencementsFilsVolatiles(b)->NbAgencementsPossiblesPourCoursNumero(
                        TypeDateEffet(), ANumeroCours) < 0)
        return TypeRefus{CODE_REFUS_TROP_AGENCEMENTS};
    // The flag already has the wanted value, so no transaction is opened and no row is written.
    if (c.CoursFilsVolatiles == !AAncrer) return {};
    c.CoursFilsVolatiles = !AAncrer;
    TGardeTransaction garde(OuvrirTransaction(false));
    DoModifierCours(ANumeroCours, c);
    garde.Valider();
    return {};
}

TypeRefusMultiple TServiceParenteCoursDirect::CoursPeresEnSimples(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCoursPeres,
    bool AAutoriserDepose, const TypeDomaine &ADomaine) {
    TBaseViVur &b = *BaseViVur();
    // Destruction runs in reverse: the week locks are restored first, then the compaction hold
    // goes, then the end of the operation is announced. Keep this order when adding guards, so
    // that delayed compaction still happens inside the announced operation.
    const TOperation operation(b, opcModeRepartitionOFF);
    const TCompactageVerrouille verrou(b);
    // Locked weeks would refuse the children's deletion and the father's new resources.
    const TPtr<IServiceParametresConfiguration> configuration =
        DonnerService<IServiceParametresConfiguration>(b);
    struct TRestitutionVerrous {
        const TPtr<IServiceParametresConfiguration> &Configuration;
        TypeDomaine Verrous;
        // The destructor may run while another exception is travelling, and letting a second one
        // out would end the program; hence the catch that drops everything. The structure refers
        // to the configuration pointer instead of owning it, so that pointer must be declared
        // before it.
        ~TRestitutionVerrous() {
            try {
                Configuration->ModifierDomaineVerrouillageCycles(Verrous);
            } catch (...) {}
        }
    } restitution{configuration,
                  TypeDomaine(b.ParametresConfiguration->GetDomaineVerrouCycles().Valeur)};
    // The locks are emptied after their value has been stored in the guard. Swapping the two steps
    // would restore an empty domain at the end.
    configuration->ModifierDomaineVerrouillageCycles(TypeDomaine());

    TypeRefusMultiple refus;
    // Each father is handled in a transaction of its own, so a returned refusal does not stop the
    // next ones. An exception does leave the loop, with the fathers converted earlier already
    // validated.
    for (size_t i = 0; i < AListeCoursPeres.size(); ++i) {
        const TypeRefus r =
            PereEnSimple(ADateEffet, AListeCoursPeres[i], AAutoriserDepose, ADomaine);
        // A set of codes is flattened into one entry per code, and each entry carries the position
        // in the received list, not the course number. Two codes for the third father give two
        // entries with index 2.
        for (int c = CODE_REFUS_OK; c <= CODE_REFUS_NON_IMPLEMENTE; ++c)
            if (r.Contient(TypeCodeRefus(c))) AjouterRefus(refus, TypeCodeRefus(c), uint32_t(i));
    }
    return refus;
}

namespace {

// Two class or class-part resources of the course that share pupils on common weeks.
bool SuperpositionDansMemeCours(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                uint32_t ACours) {
    using G = TypeGenreRessource;
    const TXiRelationCoursRessource &rcr = *ABase.XiRelationCoursRessource;
    QList<TypeRelationCoursRessource> eleves;
    for (uint32_t n : rcr.RelationsDuCoursDeGenres(
             ACours, TypeGenresRessource{G::Classe, G::PartieDivision}, DomainePlein))
        eleves.append(rcr.GetExistant(n));
    // Starting j after i compares each pair once: three relations give three comparisons. A
    // relation is thus not compared with itself, which would report a false overlap.
    for (qsizetype i = 0; i < eleves.size(); ++i)
        for (qsizetype j = i + 1; j < eleves.size(); ++j) {
            const TypeRelationCoursRessource &x = eleves[i], &y = eleves[j];
            // The weeks are compared first because two classes that attend on different weeks do
            // not meet, whatever pupils they share; this also spares the pupil query.
            if (!(x.DomaineRelation * y.DomaineRelation).EstVide() &&
                ABase.RequetesRessource->RessourcesSeChevauchent(
                    ADateEffet, x.GenreRessource, x.NumeroRessource, y.GenreRessource,
                    y.NumeroRessource))
                return true;
        }
    return false;
}

} // namespace

// Brings each multi-occurrence room of the father down to the number of occurrences it has. The
// case arises because the lessons' uses of such a room are added to the father separately, as
// Synchroniser does, whereas one simple course cannot hold more than exist.
void TServiceParenteCoursDirect::RetirerSallesEnExces(const TypeDateEffet &ADateEffet,
                                                      uint32_t APere, const TypeDomaine &ADomaine) {
    using G = TypeGenreRessource;
    TBaseViVur &b = *BaseViVur();
    const TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    const TPtr<IServiceCours> facade = DonnerService<IServiceCours>(b);
    const uint32_t calendrier = b.XiCours->GetNumeroCalendrier(APere);
    const TypeDomaine annee = b.RequetesDomaines->DomaineAnnee();
    const TypeDomaine clotures = b.RequetesDomaines->DomaineClotureCalendrier(calendrier);
    QSet<uint32_t> salles;
    for (uint32_t n : rcr.RelationsDuCoursDeGenre(APere, G::Salle)) {
        const uint32_t salle = rcr.GetExistant(n).NumeroRessource;
        // Several relations may hold the same room; the set makes sure it is processed once.
        if (b.XiSalle->APlusieursOccurrences(salle)) salles.insert(salle);
    }
    for (const uint32_t salle : salles) {
        const int32_t occurrences = b.XiSalle->GetExistant(salle).NombreDOccurences;
        // The relations holding the room, week by week, beyond its occurrences.
        std::array<int32_t, 63> exces{};
        for (uint32_t n : rcr.RelationsDuCoursEtRessource(APere, G::Salle, salle)) {
            const TypeDomaine d = rcr.GetExistant(n).DomaineRelation * annee;
            // Weeks are numbered from 1 to 62, hence the 63 slots of the array, the first of which
            // stays unused.
            for (uint32_t c = 1; c <= 62; ++c)
                if (d.Contient(c)) ++exces[c];
        }
        // Removes one surplus relation's worth of weeks per turn. With 2 occurrences and 4
        // relations on week 5, the surplus is 2: week 5 is selected for k = 1 and k = 2, then for
        // k = 3 the set is empty and the loop ends. A larger k selects a subset of the previous
        // weeks, so stopping at the first empty set misses nothing.
        for (int32_t k = 1;; ++k) {
            TypeDomaine semaines;
            for (uint32_t c = 1; c <= 62; ++c)
                if (exces[c] - occurrences >= k) semaines.AjouterCycle(c);
            semaines = semaines - clotures;
            if (semaines.EstVide()) break;
            const TypeDomaine retrait =
                ADomaine * b.RequetesDomaines->DomaineDePeriodesCalendrier(semaines, calendrier);
            if (retrait.EstVide()) break;
            uint32_t creee = 0, supprimee = 0;
            // Passing the room as the old resource and 0 as the new one removes it; the lambda
            // ajouter in Synchroniser does the reverse. The options keep the change off the
            // children and prevent a further split of the father.
            facade->ModifierRessourceUnique(ADateEffet, APere, G::Salle, salle, 0, retrait,
                                            {sSansRepercuterSurFils, cSansFractionnerPere}, creee,
                                            supprimee);
        }
    }
}

// Keeps the father's number and turns that row into the simple course, after splitting off the
// weeks outside ADomaine, moving what the children carry and deleting them. Codes are returned for
// expected refusals; a step that should have worked throws. Either way the transaction is
// abandoned unless the last lines are reached.
TypeRefus TServiceParenteCoursDirect::PereEnSimple(const TypeDateEffet &ADateEffet,
                                                   uint32_t ANumeroPere, bool AAutoriserDepose,
                                                   const TypeDomaine &ADomaine) {
    TBaseViVur &b = *BaseViVur();
    TXiCours &xcours = *b.XiCours;
    TypeCours pere;
    if (!TrouverCours(ANumeroPere, pere)) return TypeRefus{CODE_REFUS_COURS_INEXISTANT};
    if (pere.Parente != CoursPere) return TypeRefus{CODE_REFUS_COURS_NON_PERE};
    // A simple course brings its classes together at one time, so two resources with common pupils
    // on common weeks cannot stay in it, though separate lessons could hold them at different
    // times.
    if (SuperpositionDansMemeCours(b, ADateEffet, ANumeroPere))
        return TypeRefus{CODE_REFUS_SUPERPOSITION_MEME_COURS};

    // A refused father leaves the base as it was; the others go on.
    TGardeTransaction garde(OuvrirTransaction(false));
    // Fractionner is called on the concrete service class. When the registered service is of
    // another class, the cast gives null and the father is refused rather than converted without
    // its split.
    auto *cours = dynamic_cast<TServiceCoursDirect *>(DonnerService<IServiceCoursDirect>(b).get());
    if (!cours) return TypeRefus{CODE_REFUS_FRACTIONNEMENT};
    uint32_t cree = 0;
    const TypeRefus fraction =
        cours->Fractionner(ANumeroPere, ADomaine, cModeManuel, AAutoriserDepose, false, cree);
    if (!fraction.EstVide()) return fraction;
    HistoriserStd(ANumeroPere, ADateEffet);
    RetirerSallesEnExces(ADateEffet, ANumeroPere, ADomaine);

    // Read again because the split, the history step and the room removal may have changed the row
    // since the first reading. The old placement is also noted now, before the trial below takes
    // the father off the grid.
    pere = LireCoursExistant(ANumeroPere);
    const TypePlaceEtDuree ancienne = xcours.GetPlaceEtDuree(ANumeroPere);
    bool finitNonPlace = false;
    if (EstPlaceParente(pere.Etat)) {
        // Whether the simple course would stand where the father stood; always undone.
        const TTransactionAbandonnee essai(b);
        const TPtr<IServicePlacementCoursDirect> placement =
            DonnerService<IServicePlacementCoursDirect>(b);
        placement->ActiverViolations(cDesactiverViolations);
        const uint32_t un[] = {ANumeroPere};
        placement->Deposer(ADateEffet, un, DomainePlein, DomainePlein,
                           TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
        const uint32_t simple = DonnerService<IServiceCours>(b)->DupliquerCoursEnSimple(
            ANumeroPere, pere.DomainePotentiel);
        if (simple == 0)
            throw EEtapeRefusee(TexteParente(ServiceParenteCoursDirect_RS_CopieSimpleRefusee));
        if (!CoursPlacableSansGenant(b, ADateEffet, simple, ancienne.Place, ancienne.Duree,
                                     ancienne.Periode, ancienne.Domaine)) {
            // Without permission to take courses off the grid, the conversion is refused and the
            // outer transaction is dropped too. With it, the failure is remembered and the course
            // is made unplaced further down, outside the trial.
            if (!AAutoriserDepose) return TypeRefus{CODE_REFUS_SUPERPOSITION};
            finitNonPlace = true;
        }
    }

    // Must run while the children exist, since it reads which rooms and teachers each of them
    // holds.
    ReporterSallesDesFilsDansPrecisions(ANumeroPere);

    const TPtr<IServiceSubstitutDirect> substituts = DonnerService<IServiceSubstitutDirect>(b);
    // A separate list of the children, without the father's own number, so that the deletion below
    // cannot touch the row being converted.
    const TCardinalDynArray fils = [&] {
        TCardinalDynArray f = xcours.CoursFilsDe(ANumeroPere);
        f.removeAll(ANumeroPere);
        return f;
    }();
    // The adjustments made on the children are handed to the father before the deletion, otherwise
    // they would go with the children.
    for (uint32_t f : fils)
        substituts->TransfererAmenagementsCours(f, ANumeroPere, DomainePlein,
                                                cTransfertsFilsVersPere);
    DonnerService<IServiceCoursDirect>(b)->Supprimer(
        ADateEffet, fils, TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles});

    TypeCours simple = LireCoursExistant(ANumeroPere);
    simple.Parente = CoursSimple;
    simple.ModeRepartition = TypeModeRepartition::Aucun;
    simple.ModeRepartitionReel = TypeModeRepartition::Aucun;
    simple.CoursFilsVolatiles = false;
    simple.ImpressionMonoBloc = {};
    simple.ImpressionSeancesProfs = TISP_Aucun;
    // The place is set to the number of places in the cycle, the first index outside the grid, the
    // same convention that DupliquerFils tests for. State, soft lock and weeks are reset with it,
    // because a course to be placed must not keep traces of its former position.
    if (finitNonPlace) {
        simple.Place = b.ParametresGrille->GetPlacesParCycle();
        simple.Etat = APoser;
        simple.VerrouSouple = false;
        simple.DomaineCours = TypeDomaine();
    }
    // Week A or B comes from a position in the grid; without one the course returns to the Q kind.
    // An automatic alternation is then recomputed from the changed row, so this must follow the
    // change of Periode and precede the write.
    if (!EstPlaceParente(simple.Etat) && simple.Periode != TypeGenrePeriode::SemaineAB) {
        simple.Periode = TypeGenrePeriode::SemaineQ;
        if (simple.AlternanceAutomatique)
            simple.NumeroAlternance = b.RequetesAlternance->NumeroAlternanceDuCours(simple);
    }
    DoModifierCours(ANumeroPere, simple);

    const TPtr<IServiceSubstitut> amenagements = AccesServiceSubstitut(b);
    if (finitNonPlace)
        amenagements->SupprimerAmenagementsAuCycle(ANumeroPere, false, false, false, false,
                                                   DomainePlein);
    else if (EstPlaceParente(xcours.GetEtat(ANumeroPere))) {
        // A course that keeps its place meets absences on its new resource set: each absence found
        // cancels the course on its own weeks. State and placement are read back from the table
        // after the write, so that they describe the simple course and not the former father.
        const TypePlaceEtDuree place = xcours.GetPlaceEtDuree(ANumeroPere);
        TDomaineParCardinal absences;
        if (b.RequetesAbsenceRessource->EstCoursAvecRessourceAbsente(ANumeroPere, place, &absences))
            for (const auto &[absence, semaines] : absences)
                amenagements->AnnulerCours(ANumeroPere, semaines, cacAbsence, absence,
                                           {cCreerSubstitutsAutomatiquesSiAbsence,
                                            cInterdireAnnulationSousJoursFeries,
                                            cAutoriserAnnulerCoursPere});
        AnnulerGenantsPoses(ANumeroPere, place);
    }
    garde.Valider();
    return {};
}

// Gives the father's room relations precision entries that follow the teachers the rooms
// accompanied in the children. It works in three passes: teacher groups stored on the father,
// rooms met beside those teachers in the children, then a comparison with the stored room entries
// that writes the differences. Nothing changes when the father has no usable teacher group.
void TServiceParenteCoursDirect::ReporterSallesDesFilsDansPrecisions(uint32_t APere) {
    using G = TypeGenreRessource;
    TBaseViVur &b = *BaseViVur();
    const TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    const TXiSaisiePrecision &saisies = *b.XiSaisiePrecision;

    // The stored precision groups, by rank: the teacher relation of each primary entry.
    std::map<int32_t, uint32_t> groupes;
    for (uint32_t r : rcr.RelationsDuCoursDeGenre(APere, G::Professeur)) {
        QList<int32_t> rangs;
        bool secondaire = false;
        for (uint32_t n : saisies.SaisiesDeRelation(r)) {
            const TypeSaisiePrecision &s = saisies.GetExistant(n);
            if (s.FormePrecision == fpProfSecondaire) secondaire = true;
            if (s.FormePrecision == fpRessourcePrimaire) rangs.append(s.IndiceGroupePrecision);
        }
        // More than two groups for one teacher would not load: the defaults would stand.
        if (rangs.size() > 2) return;
        // A teacher with a secondary entry does not lead a group, so none of that relation's ranks
        // are recorded.
        if (secondaire) continue;
        // When two teacher relations claim the same rank, the first one met keeps it, as
        // try_emplace does not overwrite.
        for (int32_t rang : rangs) groupes.try_emplace(rang, r);
    }
    // Nothing stored: the defaults stand, which no entry written here could complete.
    if (groupes.empty()) return;

    // The rooms each child holds beside a teacher, for the first group of that teacher on
    // common weeks.
    std::map<int32_t, TCardinalDynArray> sallesParGroupe;
    TCardinalDynArray fils = b.XiCours->CoursFilsDe(APere);
    fils.removeAll(APere);
    for (uint32_t f : fils) {
        const TCardinalDynArray salles = rcr.RelationsDuCoursDeGenre(f, G::Salle);
        for (uint32_t r : rcr.RelationsDuCoursDeGenre(f, G::Professeur)) {
            const TypeRelationCoursRessource &prof = rcr.GetExistant(r);
            // The child's relation is not the father's, so the teacher is recognised by resource
            // number and at least one common week. The map is sorted by rank, which makes the
            // search stop at the lowest matching rank.
            const auto groupe = std::find_if(groupes.begin(), groupes.end(), [&](const auto &g) {
                const TypeRelationCoursRessource &p = rcr.GetExistant(g.second);
                return p.NumeroRessource == prof.NumeroRessource &&
                       !(p.DomaineRelation * prof.DomaineRelation).EstVide();
            });
            if (groupe == groupes.end()) continue;
            TCardinalDynArray &recueillies = sallesParGroupe[groupe->first];
            for (uint32_t s : salles) {
                const TypeRelationCoursRessource &salle = rcr.GetExistant(s);
                // A room counts as accompanying the teacher when both are in the lesson on a
                // common week; a room used on other weeks is ignored.
                if (!(salle.DomaineRelation * prof.DomaineRelation).EstVide() &&
                    !recueillies.contains(salle.NumeroRessource))
                    recueillies.append(salle.NumeroRessource);
            }
        }
    }
    // Each room relation of the father follows one teacher: the last group's wins.
    std::map<uint32_t, uint32_t> profParSalle;
    // Ranks come in ascending order and a later one overwrites: a room collected for ranks 1 and 3
    // follows the teacher of rank 3. The entry is attached to the first relation the father has
    // with that room; a room the father no longer holds is dropped.
    for (const auto &[rang, salles] : sallesParGroupe)
        for (uint32_t salle : salles) {
            const TCardinalDynArray r = rcr.RelationsDuCoursEtRessource(APere, G::Salle, salle);
            if (!r.isEmpty()) profParSalle[r.first()] = groupes.at(rang);
        }

    // Only the room relations' entries change: one primary entry per group of its teacher.
    const TPtr<IServiceSaisiePrecision> service = DonnerService<IServiceSaisiePrecision>(b);
    const TypeDomaine annee = b.RequetesDomaines->DomaineAnnee();
    for (const auto &[relationSalle, relationProf] : profParSalle) {
        QSet<int32_t> rangs;
        // The room takes all the ranks of its teacher. For a teacher on ranks 1 and 2, the room
        // ends with primary entries for 1 and 2, and an entry it had for rank 3 is deleted by the
        // next loop.
        for (const auto &[rang, r] : groupes)
            if (r == relationProf) rangs.insert(rang);
        for (uint32_t n : saisies.SaisiesDeRelation(relationSalle)) {
            const TypeSaisiePrecision &s = saisies.GetExistant(n);
            if (s.FormePrecision != fpRessourcePrimaire || !rangs.contains(s.IndiceGroupePrecision))
                service->Supprimer(n);
        }
        for (int32_t rang : rangs) {
            TypeSaisiePrecision attendue{};
            saisies.ValeursParDefautDe(attendue);
            attendue.NumeroRelationCoursRessource = relationSalle;
            attendue.IndiceGroupePrecision = rang;
            attendue.DomainePrecise = annee;
            attendue.FormePrecision = fpRessourcePrimaire;
            // NumeroSaisie returns 0 when the relation has no entry for this rank. An existing
            // entry is compared field by field first, so that an identical one is not rewritten.
            if (const uint32_t n = saisies.NumeroSaisie(relationSalle, rang); n != 0) {
                const TypeSaisiePrecision &s = saisies.GetExistant(n);
                if (s.FormePrecision == attendue.FormePrecision &&
                    s.DomainePrecise == attendue.DomainePrecise &&
                    s.NumeroPartitionImposee == attendue.NumeroPartitionImposee &&
                    s.PartitionPredefinie == attendue.PartitionPredefinie &&
                    s.NumeroMatierePrecisee == attendue.NumeroMatierePrecisee &&
                    s.NumeroAlternancePrecisee == attendue.NumeroAlternancePrecisee &&
                    s.NumeroPonderationPrecisee == attendue.NumeroPonderationPrecisee &&
                    s.NomGroupePrecise == attendue.NomGroupePrecise)
                    continue;
                service->ModifierSurModele(n, attendue);
            } else {
                uint32_t cree = 0;
                service->CreerSurModele(attendue, cree);
            }
        }
    }
}

// Makes room for a course by cancelling the simple courses in its way, on the weeks they share
// with it. Courses in state Impose, fathers and children are passed over. For a placement on weeks
// 3 to 8 and an obstacle on weeks 6 to 12, the cancellation covers weeks 6 to 8.
void TServiceParenteCoursDirect::AnnulerGenantsPoses(uint32_t ACours,
                                                     const TypePlaceEtDuree &APlace) {
    TBaseViVur &b = *BaseViVur();
    TAnalyseurSuperposition analyseur(b, TypeDateEffet(), cAnalyseNormauxTavAnnuel,
                                      cAnnulationsModeNormal);
    analyseur.ChercherGenants(ACours, APlace, {});
    const TPtr<IServiceSubstitut> amenagements = AccesServiceSubstitut(b);
    for (uint32_t g : analyseur.GetListeGenantsSimples()) {
        const TypeCours *c = b.XiCours->Get(g);
        if (!c || c->Parente != CoursSimple || c->Etat != Pose) continue;
        const TypeDomaine semaines = APlace.Domaine * c->DomaineCours;
        if (!semaines.EstVide()) amenagements->AnnulerCours(g, semaines, cacPourFairePlace, 0, {});
    }
}

// Detaches one lesson as a simple course with the same number, then takes from the father the
// weeks and resources that this lesson alone justified. The checks precede the guards, so a wrong
// argument or an only child throws without an operation being announced.
void TServiceParenteCoursDirect::IsolerSeance(const TypeDateEffet &ADateEffet,
                                              uint32_t ANumeroSeance) {
    TBaseViVur &b = *BaseViVur();
    TXiCours &xcours = *b.XiCours;
    TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    TypeCours seance;
    if (!TrouverCours(ANumeroSeance, seance))
        throw EReferenceInvalide(b.XiCours, ANumeroSeance, {});
    if (seance.Parente != CoursFils)
        throw EArgumentInvalide(TexteParente(ServiceParenteCoursDirect_RS_PasFils));
    const uint32_t numeroPere = seance.NumeroCoursPere;
    const TypeCours pere = LirePereDe(seance);
    // The remaining lessons are listed before the link is cut; they decide below what the father
    // keeps. An empty list is refused, since the father would be left without lessons.
    TCardinalDynArray autres = xcours.CoursFilsDe(numeroPere);
    autres.removeAll(ANumeroSeance);
    autres.removeAll(numeroPere);
    if (autres.isEmpty())
        throw RefusAlignement(TypeRefusAlignementCours::cAlignementCoursFilsUnique);

    const TOperation operation(b, opcFilsEnSimple);
    const TCompactageVerrouille verrou(b);
    TGardeTransaction garde(OuvrirTransaction(false));
    HistoriserStd(numeroPere, ADateEffet);

    // A child of a placed father stores its place as an offset from the father's start, as
    // Synchroniser writes it. The place is therefore taken from the table's GetPlace while the
    // father link still exists, before the row becomes a simple course.
    seance.Place = xcours.GetPlace(ANumeroSeance);
    seance.Parente = CoursSimple;
    seance.NumeroCoursPere = 0;
    // Synchroniser clears the soft lock on children and keeps it on the father, so the detached
    // course takes it back from there.
    seance.VerrouSouple = pere.VerrouSouple;
    if (!EstPlaceParente(xcours.GetEtat(ANumeroSeance)) &&
        seance.Periode != TypeGenrePeriode::SemaineAB)
        seance.Periode = TypeGenrePeriode::SemaineQ;
    DoModifierCours(ANumeroSeance, seance);

    // A single teacher's group name stays only when it is the national group's.
    const TCardinalDynArray professeurs =
        rcr.RelationsDuCoursDeGenre(ANumeroSeance, TypeGenreRessource::Professeur);
    if (professeurs.size() == 1) {
        TypeRelationCoursRessource r = rcr.GetExistant(professeurs[0]);
        QString national;
        b.RequetesServiceGEP->NomGroupeGEPDeCours(national, ANumeroSeance);
        // The name was one group's label inside the alignment. It is cleared when no national name
        // is found or when the two differ; an equal name stays.
        if (!r.NomGroupe.isEmpty() && (national.isEmpty() || r.NomGroupe != national)) {
            r.NomGroupe.clear();
            DoModifierRelationCoursRessource(professeurs[0], r);
        }
    }

    // The father keeps the weeks its other lessons still take place on.
    TypeDomaine restant;
    for (uint32_t f : autres) restant = restant + xcours.GetDomainePotentiel(f);
    // Weeks lost are those of this lesson that no other lesson covers. If it covers weeks 1 to 10
    // and the others weeks 1 to 6 together, weeks 7 to 10 leave the father. Full overlap gives an
    // empty set and the father's domain is not touched.
    const TypeDomaine perdu = b.RequetesDomaines->DomaineDePeriodesCalendrier(
        seance.DomainePotentiel - restant, seance.NumeroCalendrier);
    if (!perdu.EstVide()) {
        const uint32_t un[] = {numeroPere};
        const TypeRefusMultiple r = DonnerService<IServicePlacementCoursDirect>(b)->ModifierDomaine(
            ADateEffet, un, TypeDomaine(), perdu, seance.NumeroCalendrier,
            cModifDomainePourPereRattrapantFils);
        if (!r.isEmpty())
            throw EEtapeRefusee(TexteParente(ServiceParenteCoursDirect_RS_DomainePereRefuse));
    }

    // A resource the lesson took from the father goes when no other lesson uses it on
    // those weeks; a class part's class likewise, unless another lesson holds a part of it.
    const auto utiliseeParAutres = [&](TypeGenreRessource AGenre, uint32_t ARessource,
                                       TypeDomaine ADomaine) {
        for (uint32_t f : autres)
            for (uint32_t n : rcr.RelationsDuCours(f)) {
                const TypeRelationCoursRessource r = rcr.GetExistant(n);
                if ((r.DomaineRelation * ADomaine).EstVide()) continue;
                if (r.GenreRessource == AGenre && r.NumeroRessource == ARessource) return true;
                // The father may hold a whole class where its lessons hold parts, because
                // Synchroniser replaces parts that are not admitted by their class. A remaining
                // lesson with another part of that class therefore still needs it.
                if (AGenre == TypeGenreRessource::Classe &&
                    r.GenreRessource == TypeGenreRessource::PartieDivision &&
                    b.XiPartieDeClasse->GetNumeroClasse(r.NumeroRessource) == ARessource)
                    return true;
            }
        return false;
    };
    const TPtr<IServiceCours> facade = DonnerService<IServiceCours>(b);
    const auto retirerDuPere = [&](TypeGenreRessource AGenre, uint32_t ARessource,
                                   TypeDomaine ADomaine, TypeOptionsModifRessource AOptions) {
        // The weeks the father really holds this resource on, over all its relations, cut to the
        // lesson's weeks. An empty result means there is nothing to remove.
        const TypeDomaine tenu = [&] {
            TypeDomaine d;
            for (uint32_t n : rcr.RelationsDuCoursEtRessource(numeroPere, AGenre, ARessource))
                d = d + rcr.GetExistant(n).DomaineRelation;
            return d * ADomaine;
        }();
        // One remaining use on any of these weeks keeps the resource on all of them: false is
        // returned and the father is left as it is.
        if (tenu.EstVide() || utiliseeParAutres(AGenre, ARessource, tenu)) return false;
        uint32_t creee = 0, supprimee = 0;
        facade->ModifierRessourceUnique(ADateEffet, numeroPere, AGenre, ARessource, 0, tenu,
                                        AOptions, creee, supprimee);
        return true;
    };
    // Each resource of the lesson is tried on the father as it is. When that removes nothing for a
    // class part the father does not hold as a part, its class is tried instead. A father that
    // does hold the part keeps it, because another lesson still uses it.
    for (uint32_t n : rcr.RelationsDuCours(ANumeroSeance)) {
        const TypeRelationCoursRessource r = rcr.GetExistant(n);
        if (!retirerDuPere(r.GenreRessource, r.NumeroRessource, r.DomaineRelation,
                           {sSansRepercuterSurFils, cSansGererComposantes, cAussiDomaineCloture}) &&
            r.GenreRessource == TypeGenreRessource::PartieDivision &&
            rcr.RelationsDuCoursEtRessource(numeroPere, TypeGenreRessource::PartieDivision,
                                            r.NumeroRessource)
                .isEmpty())
            retirerDuPere(TypeGenreRessource::Classe,
                          b.XiPartieDeClasse->GetNumeroClasse(r.NumeroRessource), r.DomaineRelation,
                          {sSansRepercuterSurFils, cAussiDomaineCloture});
    }
    garde.Valider();
}

bool TServiceParenteCoursDirect::CompacterFils(uint32_t ANumeroFils) {
    TBaseViVur &b = *BaseViVur();
    LireCoursExistant(ANumeroFils);
    const TCompactageVerrouille verrou(b);
    TGardeTransaction garde(OuvrirTransaction(false));
    const int32_t avant = b.XiCours->NombreArticles();
    const uint32_t un[] = {ANumeroFils};
    DonnerService<IServiceCoursDirect>(b)->VerrouillerCompactage(0, un);
    // The answer comes from the size of the course table: fewer rows than before the call means
    // that courses were merged. The count must be read before and after within the same
    // transaction.
    const bool fusion = b.XiCours->NombreArticles() < avant;
    garde.Valider();
    return fusion;
}

// --- alignment ---

uint32_t TServiceParenteCoursDirect::SynchroniserEnCoursComplexe(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> AFutursFils,
    uint32_t ANumeroMatiereGenerique, std::span<const uint32_t> AClassesDontPartiesDansPere,
    std::span<const uint32_t> AGroupesDansPere, const TypePlaceEtDuree &APlacementImpose) {
    // The null argument says that the lessons have no former places to restore, which also makes
    // an imposed placement enclose the courses' start and end instead of their length alone.
    return Synchroniser(ADateEffet, AFutursFils, ANumeroMatiereGenerique,
                        AClassesDontPartiesDansPere, AGroupesDansPere, APlacementImpose, nullptr);
}

// Checks all the courses, then creates a simple course, loads it with their resources, turns it
// into the father and finally rewrites the courses as its children. The first refusal met is
// thrown as an alignment error; once the transaction is open, a throw also removes the father
// created so far.
uint32_t TServiceParenteCoursDirect::Synchroniser(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> AFutursFils,
    uint32_t ANumeroMatiereGenerique, std::span<const uint32_t> AClassesDontPartiesDansPere,
    std::span<const uint32_t> AGroupesDansPere, const TypePlaceEtDuree &APlacementImpose,
    const TPlacesAnciennesSeances *APlacesSeances) {
    TBaseViVur &b = *BaseViVur();
    TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    const TOperation operation(b, opcAlignement);
    if (AFutursFils.size() < 2)
        throw EArgumentInvalide(TexteParente(ServiceParenteCoursDirect_RS_DeuxCoursMinimum));
    const auto refuser = [](TypeRefusAlignementCours ARefus) { throw RefusAlignement(ARefus); };

    // Everything is checked before anything changes.
    const uint32_t placesParJour = std::max(
        b.ParametresGrille->GetSequencesParJour() * b.ParametresGrille->GetPlacesParSequence(), 1u);
    const TypeDomaine annee = b.RequetesDomaines->DomaineAnnee();
    QList<TypeCours> futurs;
    QSet<TypeEtatCours> etats;
    bool placeVu = false, nonPlaceVu = false, jourConnu = false;
    // The start begins at the largest value so that the first placed course sets it, and the
    // calendar at 0, which stands for "not known yet".
    uint32_t jour = 0, debut = std::numeric_limits<uint32_t>::max(), fin = 0, calendrier = 0;
    TCombinaisonPeriodes periodes;
    TypeDomaine semaines;
    bool verrouSouple = false, interClasse = true;
    TCardinalDynArray relationsAutres, relationsGroupes;
    for (uint32_t n : AFutursFils) {
        const TypeCours c = LireCoursExistant(n);
        if (c.StatutCours != EnseignementNormal || c.Parente != CoursSimple)
            throw EArgumentInvalide(TexteParente(ServiceParenteCoursDirect_RS_NormauxSimples));
        etats.insert(c.Etat);
        if (EstPlaceParente(c.Etat)) {
            placeVu = true;
            // Placed courses must begin on the same day. With 20 places a day, places 22 and 38
            // are both on day 1, while 38 and 41 fall on days 1 and 2 and are refused.
            if (jourConnu && c.Place / placesParJour != jour)
                refuser(TypeRefusAlignementCours::cAlignementJoursIncompatibles);
            jour = c.Place / placesParJour;
            jourConnu = true;
            // The father spans from the earliest start to the latest end: a course at 22 lasting 4
            // and one at 24 lasting 6 give start 22, end 30 and a length of 8.
            debut = std::min(debut, c.Place);
            fin = std::max(fin, c.Place + c.Duree);
        } else {
            nonPlaceVu = true;
            // Unplaced courses are lined up from 0, so the father becomes as long as the longest
            // of them.
            debut = 0;
            fin = std::max(fin, c.Duree);
        }
        // Placed and unplaced courses do not mix, nor do Impose and Pose, since the father takes a
        // single state from the first course. Different unplaced states are accepted together.
        if (placeVu && (nonPlaceVu || etats.size() > 1))
            refuser(TypeRefusAlignementCours::cAlignementEtatsIncompatibles);
        semaines = semaines + c.DomainePotentiel;
        verrouSouple = verrouSouple || c.VerrouSouple;
        interClasse = interClasse && c.AvecInterClasse;
        periodes.Ajouter(c.Periode, c.ChoixSemaine);
        if (calendrier == 0)
            calendrier = c.NumeroCalendrier;
        else if (c.NumeroCalendrier != calendrier)
            refuser(TypeRefusAlignementCours::cAlignementCalendriersIncompatibles);
        TypeDomaine semainesProfs;
        for (uint32_t r : rcr.RelationsDuCours(n)) {
            const TypeRelationCoursRessource rel = rcr.GetExistant(r);
            // Groups are set aside in a second list so that the father receives them after the
            // other resources.
            if (rel.GenreRessource == TypeGenreRessource::Professeur)
                semainesProfs = semainesProfs + rel.DomaineRelation;
            (rel.GenreRessource == TypeGenreRessource::Groupe ? relationsGroupes : relationsAutres)
                .append(r);
        }
        // The teachers' weeks together must cover the weeks of the course that lie in the school
        // year. Two teachers who each cover half are enough; one week without a teacher refuses
        // the alignment.
        if (!((c.DomainePotentiel * annee) - semainesProfs).EstVide())
            refuser(TypeRefusAlignementCours::cAlignementProfesseurManquant);
        futurs.append(c);
    }
    const bool tousPlaces = !nonPlaceVu;

    TypePlaceEtDuree enveloppe;
    // An empty domain in the imposed placement means that nothing is imposed, and the envelope is
    // then built from the courses themselves.
    if (APlacementImpose.Domaine.EstVide()) {
        enveloppe.Place = debut;
        enveloppe.Duree = fin - debut;
        enveloppe.Periode = periodes.Periode();
    } else {
        // The sum is made in 64 bits so that a large place plus a duration cannot wrap round and
        // pass for a small end.
        const uint64_t finImposee = uint64_t(APlacementImpose.Place) + APlacementImpose.Duree;
        // With former lesson places the courses are unplaced and their start is 0, so the length
        // alone is compared. Otherwise the imposed span must contain the computed one: 22 to 30
        // fits in 20 to 32, but not in 24 to 32.
        const bool tropPetite = APlacesSeances ? APlacementImpose.Duree < fin
                                               : debut < APlacementImpose.Place || finImposee < fin;
        // An imposed AB envelope takes any week kind; another one must match the combined kind
        // exactly.
        if (tropPetite || (APlacementImpose.Periode != TypeGenrePeriode::SemaineAB &&
                           APlacementImpose.Periode != periodes.Periode()))
            refuser(TypeRefusAlignementCours::cAlignementEnveloppeTropPetite);
        enveloppe = APlacementImpose;
    }
    // The weeks come from the courses even when a placement is imposed: the imposed domain serves
    // as a marker and is replaced here.
    enveloppe.Domaine = b.RequetesDomaines->DomaineDePeriodesCalendrier(semaines, calendrier);

    bool toutesParties = false;
    QSet<uint32_t> partiesAdmises;
    for (uint32_t k : AClassesDontPartiesDansPere) {
        // Class number 0 stands for all classes: every part then goes to the father as a part, and
        // the list of admitted parts is no longer consulted.
        if (k == 0) {
            toutesParties = true;
            break;
        }
        for (uint32_t p : b.XiPartieDeClasse->PartiesDeLaClasse(k)) partiesAdmises.insert(p);
    }
    // An admitted group also admits all the parts of the classes it draws on, so these are not
    // widened to whole classes on the father.
    if (!toutesParties)
        for (uint32_t g : AGroupesDansPere)
            for (uint32_t k : b.XiRelationGroupeComposante->ClassesDuGroupe(g))
                for (uint32_t p : b.XiPartieDeClasse->PartiesDeLaClasse(k))
                    partiesAdmises.insert(p);
    const QSet<uint32_t> groupesAdmis(AGroupesDansPere.begin(), AGroupesDansPere.end());

    TGardeTransaction garde(OuvrirTransaction(false));
    const TPtr<IServiceCoursDirect> direct = DonnerService<IServiceCoursDirect>(b);
    const uint32_t pere =
        direct
            ->CreerCoursSimples(1, enveloppe.Periode, enveloppe.Domaine, enveloppe.Duree,
                                ANumeroMatiereGenerique, {}, TypeGenreRessource::Professeur,
                                calendrier, true, 0, {})
            .value(0);

    const TPtr<IServiceCours> facade = DonnerService<IServiceCours>(b);
    TypeRelationCoursRessource vierge{};
    rcr.ValeursParDefautDe(vierge);
    // Adds a resource to the father by replacing 0 with it. A father may hold more occurrences of
    // a room than exist, so that code is taken out of the answer; any other refusal is turned into
    // an alignment error and cancels the work.
    const auto ajouter = [&](TypeGenreRessource AGenre, uint32_t ARessource, TypeDomaine ADomaine,
                             TypeOptionsModifRessource AOptions) {
        uint32_t creee = 0, supprimee = 0;
        TypeRefus r = facade->ModifierRessourceUnique(ADateEffet, pere, AGenre, 0, ARessource,
                                                      ADomaine, AOptions, creee, supprimee);
        r = r - TypeRefus{CODE_REFUS_TROP_OCCURRENCES, CODE_REFUS_OK};
        if (!r.EstVide()) refuser(TypeRefusAlignementCours::cAlignementErreurInattendue);
    };
    const TypeOptionsModifRessource options{cSansGererComposantes, cAussiDomaineCloture,
                                            cCumulerDomainesConjoints};
    // Same options without the merging of domains, for rooms and materials with several
    // occurrences: two lessons may each use one on the same week, and the father needs to show
    // both uses.
    const TypeOptionsModifRessource optionsOccurrences{cSansGererComposantes, cAussiDomaineCloture};
    for (uint32_t n : relationsAutres + relationsGroupes) {
        TypeRelationCoursRessource rel = rcr.GetExistant(n);
        switch (rel.GenreRessource) {
        case TypeGenreRessource::Professeur: {
            // The subject is saved before the lesson's relation is reset to the table's defaults,
            // because it then moves to the father's relation with that teacher.
            const uint32_t matiere = rel.NumeroMatiere;
            rel.NumeroAlternance = vierge.NumeroAlternance;
            rel.NumeroPonderation = vierge.NumeroPonderation;
            rel.NumeroMatiere = vierge.NumeroMatiere;
            DoModifierRelationCoursRessource(n, rel);
            ajouter(TypeGenreRessource::Professeur, rel.NumeroRessource, rel.DomaineRelation,
                    options);
            for (uint32_t p : rcr.RelationsDuCoursEtRessource(pere, TypeGenreRessource::Professeur,
                                                              rel.NumeroRessource)) {
                TypeRelationCoursRessource rp = rcr.GetExistant(p);
                // A subject already written is kept, so the first lesson met decides: for a
                // teacher with subject 5 in one course and 7 in the next, the father's relation
                // stays on 5.
                if (rp.NumeroMatiere != 0 && rp.NumeroMatiere != vierge.NumeroMatiere) continue;
                rp.NumeroMatiere = matiere;
                DoModifierRelationCoursRessource(p, rp);
            }
            break;
        }
        case TypeGenreRessource::Groupe:
            // A group that is not admitted is left off the father without an error; it stays on
            // its lesson.
            if (groupesAdmis.contains(rel.NumeroRessource))
                ajouter(TypeGenreRessource::Groupe, rel.NumeroRessource, rel.DomaineRelation,
                        options);
            break;
        case TypeGenreRessource::PartieDivision:
            // A part that is not admitted is represented on the father by its whole class.
            // IsolerSeance relies on this when it looks for the class behind a part.
            if (toutesParties || partiesAdmises.contains(rel.NumeroRessource))
                ajouter(TypeGenreRessource::PartieDivision, rel.NumeroRessource,
                        rel.DomaineRelation, options);
            else
                ajouter(TypeGenreRessource::Classe,
                        b.XiPartieDeClasse->GetNumeroClasse(rel.NumeroRessource),
                        rel.DomaineRelation, options);
            break;
        case TypeGenreRessource::Salle:
            ajouter(TypeGenreRessource::Salle, rel.NumeroRessource, rel.DomaineRelation,
                    b.XiSalle->GetExistant(rel.NumeroRessource).NombreDOccurences > 1
                        ? optionsOccurrences
                        : options);
            break;
        case TypeGenreRessource::Materiel:
            ajouter(TypeGenreRessource::Materiel, rel.NumeroRessource, rel.DomaineRelation,
                    b.XiMateriel->GetNombreDOccurrences(rel.NumeroRessource) > 1
                        ? optionsOccurrences
                        : options);
            break;
        default: ajouter(rel.GenreRessource, rel.NumeroRessource, rel.DomaineRelation, options);
        }
    }

    // Read again after the resources were added, so that writing the row back does not bring an
    // earlier version of it back.
    TypeCours p = LireCoursExistant(pere);
    p.Parente = CoursPere;
    p.ModeRepartition = TypeModeRepartition::Personnalise;
    p.ModeRepartitionReel = TypeModeRepartition::Personnalise;
    // An unplaced father keeps the state and place it was created with, since the courses give it
    // no position. For placed courses the first state is valid for all, as the check above has
    // refused mixtures.
    if (tousPlaces) {
        p.Place = enveloppe.Place;
        p.Periode = enveloppe.Periode;
        p.Etat = futurs.first().Etat;
        p.DomaineCours = p.DomainePotentiel *
                         b.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(enveloppe.Periode);
    }
    p.ChoixSemaine = periodes.Quinzaines();
    p.VerrouSouple = verrouSouple;
    p.AvecInterClasse = interClasse;
    DoModifierCours(pere, p);
    p = LireCoursExistant(pere);

    QSet<uint32_t> identifiants;
    const TPtr<IServiceDisponibilite> dispos = EssayerDonnerService(b, IServiceDisponibilite::IID)
                                                   ? DonnerService<IServiceDisponibilite>(b)
                                                   : TPtr<IServiceDisponibilite>();
    for (qsizetype i = 0; i < futurs.size(); ++i) {
        const uint32_t n = AFutursFils[size_t(i)];
        // The rows were copied during the checks, in the order of AFutursFils, so both lists share
        // the same index. Working from these copies gives each course's own values from before the
        // alignment.
        TypeCours f = futurs[i];
        f.Parente = CoursFils;
        f.NumeroCoursPere = pere;
        f.Etat = p.Etat;
        if (p.Etat != EnEchec) f.RaisonEchec = Indetermine;
        // A child's place becomes an offset: a course at 24 under a father starting at 22 stores
        // 2. The check of the envelope guarantees that this unsigned subtraction does not go below
        // zero.
        if (tousPlaces)
            f.Place -= enveloppe.Place;
        else if (APlacesSeances && APlacesSeances->contains(n)) {
            // A lesson of a former unplaced father returns to its previous place and week kind; a
            // newcomer starts at 0.
            f.Place = APlacesSeances->value(n).Place;
            f.Periode = APlacesSeances->value(n).Periode;
        } else
            f.Place = 0;
        f.CoEnseignement = false;
        f.VerrouSouple = false;
        f.AvecInterClasse = false;
        // Under a father on both week kinds, a one-quinzaine lesson is expressed as a week: S1
        // becomes A and S2 becomes B. This must precede the line that replaces the lesson's own
        // choice by the common one.
        if (f.Periode == TypeGenrePeriode::SemaineQ && p.Periode == TypeGenrePeriode::SemaineAB) {
            if (f.ChoixSemaine == QuinzaineS1Seule)
                f.Periode = TypeGenrePeriode::SemaineA;
            else if (f.ChoixSemaine == QuinzaineS2Seule)
                f.Periode = TypeGenrePeriode::SemaineB;
        }
        f.ChoixSemaine = periodes.Quinzaines();
        // Computed after the father link, period and quinzaines have their final values, since the
        // whole row is passed to the query.
        if (f.AlternanceAutomatique)
            f.NumeroAlternance = b.RequetesAlternance->NumeroAlternanceDuCours(f);
        // Identifiers must differ within the alignment, 0 meaning none. If two courses both carry
        // 12, the first in the list keeps it and the second is set to 0.
        if (f.IdentifiantCours != 0 && identifiants.contains(f.IdentifiantCours))
            f.IdentifiantCours = 0;
        identifiants.insert(f.IdentifiantCours);
        DoModifierCours(n, f);
        // Availabilities entered on the course itself are deleted once it is a child. The step is
        // skipped when the availability service is not registered.
        const TCardinalDynArray propres =
            b.XiDisponibilite->NumerosDisponibilitesDeArticle(n, GA_Cours);
        if (!propres.isEmpty() && dispos) dispos->SupprimerTableau(propres, OOT_ContinuerSiErreur);
    }

    // Unplaced lessons may all start at 0 and share a resource, so each is tested against its
    // siblings and the grid limits. The test needs the children's rows written, hence its position
    // here; a refusal throws and undoes the whole alignment.
    if (!tousPlaces) {
        TAnalyseurSuperposition analyseur(b, TypeDateEffet(), cAnalyseTavSemaine,
                                          cAnnulationsModeNormal);
        analyseur.PereEnPersonnalisation = pere;
        const TypeObstaclesSuperposition arret{rasGenantsFreres, rasHorsGrille};
        for (uint32_t n : AFutursFils) {
            const TypeCours f = LireCoursExistant(n);
            const TypeObstaclesSuperposition o = analyseur.ChercherGenants(
                n, TypePlaceEtDuree::Create(f.Place, f.Duree, f.Periode, f.DomainePotentiel),
                arret);
            if (o.Contient(rasGenantsFreres) || o.Contient(rasHorsGrille))
                refuser(TypeRefusAlignementCours::cAlignementSuperposition);
        }
    }

    // The numbers are collected before compaction starts, keeping those that still exist.
    TCardinalDynArray restants;
    for (uint32_t n : AFutursFils)
        if (CoursExiste(n)) restants.append(n);
    for (uint32_t n : restants) {
        const uint32_t un[] = {n};
        direct->VerrouillerCompactage(0, un);
    }
    garde.Valider();
    return pere;
}

uint32_t
TServiceParenteCoursDirect::IntegrerCommeSeance(const TypeDateEffet &ADateEffet,
                                                uint32_t ANumeroPere,
                                                std::span<const uint32_t> ANumerosCoursSimples) {
    // Adds simple courses to a father by splitting it and aligning its lessons and the newcomers
    // together. The result is the number of a new father, so callers must stop using ANumeroPere.
    // What the split would lose is noted first: admitted classes and groups, teacher data and the
    // lessons' places.
    TBaseViVur &b = *BaseViVur();
    TXiCours &xcours = *b.XiCours;
    TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    TypeCours pere;
    if (!TrouverCours(ANumeroPere, pere)) throw EReferenceInvalide(b.XiCours, ANumeroPere, {});
    if (pere.Parente != CoursPere)
        throw EArgumentInvalide(TexteParente(ServiceParenteCoursDirect_RS_PasPere));
    const bool pereNonPlace = !EstPlaceParente(pere.Etat);
    const uint32_t placesParJour = std::max(
        b.ParametresGrille->GetSequencesParJour() * b.ParametresGrille->GetPlacesParSequence(), 1u);
    for (uint32_t n : ANumerosCoursSimples) {
        TypeCours c;
        if (!TrouverCours(n, c)) throw EReferenceInvalide(b.XiCours, n, {});
        if (c.Parente != CoursSimple)
            throw EArgumentInvalide(TexteParente(ServiceParenteCoursDirect_RS_PasSimple));
        // The two sides are equal exactly when the states differ: a placed course gives true, and
        // so does an unplaced father. Both placed or both unplaced pass.
        if (EstPlaceParente(c.Etat) == pereNonPlace)
            throw RefusAlignement(TypeRefusAlignementCours::cAlignementEtatsIncompatibles);
        if (c.Place / placesParJour != pere.Place / placesParJour)
            throw RefusAlignement(TypeRefusAlignementCours::cAlignementJoursIncompatibles);
    }

    // The parts the father holds stay parts, its groups stay with it.
    TCardinalDynArray classes, groupes;
    for (uint32_t r :
         rcr.RelationsDuCoursDeGenre(ANumeroPere, TypeGenreRessource::PartieDivision)) {
        // Synchroniser admits parts by class, so the father's parts are passed on as their
        // classes, each listed once.
        const uint32_t k = b.XiPartieDeClasse->GetNumeroClasse(rcr.GetExistant(r).NumeroRessource);
        if (!classes.contains(k)) classes.append(k);
    }
    for (uint32_t r : rcr.RelationsDuCoursDeGenre(ANumeroPere, TypeGenreRessource::Groupe)) {
        const uint32_t g = rcr.GetExistant(r).NumeroRessource;
        if (!groupes.contains(g)) groupes.append(g);
    }
    for (const uint32_t g : GroupesAdmisDansPere(ADateEffet, ANumeroPere, ANumerosCoursSimples))
        if (!groupes.contains(g)) groupes.append(g);
    // The father's teacher relations and their precision entries, which go with it.
    QList<std::pair<TypeRelationCoursRessource, QList<TypeSaisiePrecision>>> professeursDuPere;
    // Values are copied, not relation numbers, because these relations disappear with the former
    // father before the data is put back.
    for (uint32_t r : rcr.RelationsDuCoursDeGenre(ANumeroPere, TypeGenreRessource::Professeur)) {
        QList<TypeSaisiePrecision> saisies;
        for (uint32_t n : b.XiSaisiePrecision->SaisiesDeRelation(r))
            saisies.append(b.XiSaisiePrecision->GetExistant(n));
        professeursDuPere.append({rcr.GetExistant(r), saisies});
    }
    // The former envelope is imposed, so newcomers have to fit inside it. With a placed father
    // from 22 to 30, a course at 28 lasting 4 ends at 32 and Synchroniser refuses it as too large
    // for the envelope.
    const TypePlaceEtDuree impose =
        TypePlaceEtDuree::Create(pere.Place, pere.Duree, pere.Periode, pere.DomainePotentiel);
    TPlacesAnciennesSeances places;
    // Lessons of an unplaced father have an arrangement of their own that the split would erase,
    // so it is saved by course number. For a placed father the lessons' positions on the grid are
    // enough.
    if (pereNonPlace)
        for (uint32_t f : xcours.CoursFilsDe(ANumeroPere)) {
            const TypeCours s = LireCoursExistant(f);
            places.insert(
                f, TypePlaceEtDuree::Create(s.Place, s.Duree, s.Periode, s.DomainePotentiel));
        }

    // Held from the split to the end of the realignment, so that the lessons are not merged while
    // they are simple courses for a moment; their saved places are looked up by number.
    const TCompactageVerrouille verrou(b);
    TGardeTransaction garde(OuvrirTransaction(false));
    TCardinalDynArray simples;
    const uint32_t un[] = {ANumeroPere};
    const TypeRefusMultiple refus =
        DonnerService<IServiceCoursDirect>(b)->CoursFilsEnSimples(un, simples);
    if (!refus.isEmpty()) {
        TypeRefus codes;
        // The same code may come back several times; the set shows it once in the message.
        for (const auto &r : refus) codes.Inclure(r.CodeRefus);
        throw EEtapeRefusee(TexteParente(ServiceParenteCoursDirect_RS_PereIndivisible) +
                            CodesEnTexte(codes));
    }
    TCardinalDynArray tous(ANumerosCoursSimples.begin(), ANumerosCoursSimples.end());
    // The newcomers come first in the list. The order has effects in Synchroniser, where the first
    // course keeps a shared identifier and the first subject met for a teacher is retained.
    tous += simples;
    const uint32_t nouveau = Synchroniser(ADateEffet, tous, pere.NumeroMatiere, classes, groupes,
                                          impose, pereNonPlace ? &places : nullptr);
    // Lessons that were free to move in the former father are released again. The returned codes
    // are not examined, so a refusal for too many arrangements does not cancel the integration.
    if (pere.CoursFilsVolatiles) DonnerService<IServiceCours>(b)->AncrerSeancesPere(nouveau, false);

    // The new father's teachers take back the former father's subjects, alternations,
    // weightings and group names.
    for (uint32_t r : rcr.RelationsDuCoursDeGenre(nouveau, TypeGenreRessource::Professeur)) {
        TypeRelationCoursRessource rel = rcr.GetExistant(r);
        for (const auto &[ancienne, saisies] : professeursDuPere) {
            // Teachers are matched by resource number. One who came with the newcomers alone has
            // no match and keeps what Synchroniser set.
            if (ancienne.NumeroRessource != rel.NumeroRessource) continue;
            rel.NumeroMatiere = ancienne.NumeroMatiere;
            rel.NumeroAlternance = ancienne.NumeroAlternance;
            rel.NumeroPonderation = ancienne.NumeroPonderation;
            rel.NomGroupe = ancienne.NomGroupe;
            DoModifierRelationCoursRessource(r, rel);
            for (TypeSaisiePrecision saisie : saisies) {
                // The saved entry serves as a model: its identity is cleared and it is attached to
                // the new relation, so a new row is created for it.
                saisie.Ident = 0;
                saisie.NumeroRelationCoursRessource = r;
                uint32_t cree = 0;
                DonnerService<IServiceSaisiePrecision>(b)->CreerSurModele(saisie, cree);
            }
        }
    }
    garde.Valider();
    return nouveau;
}

TCardinalDynArray
TServiceParenteCoursDirect::GroupesAdmisDansPere(const TypeDateEffet &ADateEffet, uint32_t APere,
                                                 std::span<const uint32_t> ACours) const {
    using G = TypeGenreRessource;
    // Selects, among the groups held by the courses to be integrated, those the father may carry
    // as groups. Synchroniser leaves the others on their lessons. The result holds each group once
    // and none that the father already has.
    TBaseViVur &b = *BaseViVur();
    const TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    TCardinalDynArray groupesDuPere;
    for (uint32_t r : rcr.RelationsDuCoursDeGenre(APere, G::Groupe))
        groupesDuPere.append(rcr.GetExistant(r).NumeroRessource);
    // What the integrated courses hold says nothing of what the father uses.
    TCardinalDynArray exclues;
    for (uint32_t c : ACours) exclues += rcr.RelationsDuCours(c);
    // Asks whether the father uses a resource, leaving out the relations of the courses being
    // integrated.
    const auto utilise = [&](G AGenre, uint32_t ARessource) {
        return b.RequetesCoursDeRessource->CoursDeRessourceEtendus(
            ADateEffet, AGenre, ARessource, APere, DomainePlein, false, false, exclues);
    };
    TCardinalDynArray admis;
    for (uint32_t c : ACours)
        for (uint32_t r : rcr.RelationsDuCoursDeGenre(c, G::Groupe)) {
            const uint32_t g = rcr.GetExistant(r).NumeroRessource;
            if (admis.contains(g) || groupesDuPere.contains(g)) continue;
            bool lie = false;
            // A candidate that is not disjoint from one of the father's groups is rejected,
            // whatever its components.
            for (uint32_t h : groupesDuPere)
                lie = lie || !b.RequetesRessource->GroupesSontDisjoints(ADateEffet, g, h, true);
            if (lie) continue;
            bool composanteUtilisee = false, classeUtilisee = false;
            for (uint32_t n : b.XiRelationGroupeComposante->RelationsDuGroupe(g)) {
                const TypeRelationGroupeComposante k = b.XiRelationGroupeComposante->GetExistant(n);
                // One component already used by the father settles the matter against the group,
                // so the search stops there.
                if (utilise(k.GenreComposante, k.NumeroComposante)) {
                    composanteUtilisee = true;
                    break;
                }
                if (k.GenreComposante == G::PartieDivision &&
                    utilise(G::Classe, b.XiPartieDeClasse->GetNumeroClasse(k.NumeroComposante)))
                    classeUtilisee = true;
            }
            // The group is admitted when the father uses the class of at least one of its parts
            // but none of its components. For a group made of part P of class K: father using K
            // but not P, admitted; father using P, rejected; father using neither, rejected.
            if (!composanteUtilisee && classeUtilisee) admis.append(g);
        }
    return admis;
}
