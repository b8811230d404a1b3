/*
 * Works out what a course placed, or tried, at a given place adds to each kind of potential
 * timetable violation. A call usually climbs the class chain first: the base gives a contribution,
 * then each subclass narrows its weeks, replaces its quantity or both. The subject-pair classes
 * leave the weeks of each subject in two members that their subclasses read straight afterwards,
 * so these describe only the last course asked about. The weekly order class also remembers the
 * place of the evaluated course, which must therefore come before its accomplices. Several classes
 * empty the contributed domain when the course does not count.
 */
#include "calc/contraintes/DefViolations.h"

#include "calc/noyau/CachePoidsCours.h"
#include "calc/traces/TracesCalculateur.h"
#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/parametres/ParametresGrille.h"

using namespace Qt::StringLiterals;

uint8_t MarqueurCalcul = 0;

void DeclarerClassesViolationCalcul() {
    using V = TViolationPotentielle;
    // Must come first, since it clears the registry and would wipe out any declaration made before
    // it.
    V::InitialiserClassesViolation();
    // The master and slave class and the plain subject-pair class are not declared here; they
    // serve only as bases of the kinds that are.
    V::DeclarerClasseViolation<TViolationCumulMatiereSymetrique>(
        {DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinAB,
         DiagMaximumHoraireMatiereSoirAB, DiagMaximumHoraireMatiereMatinOuSoirAB,
         DiagMaximumHoraireMatiereJourneeQ, DiagMaximumHoraireMatiereMatinQ,
         DiagMaximumHoraireMatiereSoirQ, DiagMaximumHoraireMatiereMatinOuSoirQ});
    V::DeclarerClasseViolation<TViolationPoidsPedagogiques>(
        {DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin, DiagPoidsPedagogiquesSoir,
         DiagPoidsPedagogiquesMatinOuSoir});
    V::DeclarerClasseViolation<TViolationSuccessionMatiere>({DiagSuccessionMatiere});
    V::DeclarerClasseViolation<TViolationIncompatibiliteMatieres>(
        {DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesMatin,
         DiagMatieresIncompatiblesSoir, DiagMatieresIncompatiblesMatinOuSoir,
         DiagMatieresIncompatiblesDeuxJours, DiagMatieresEcartDj});
    V::DeclarerClasseViolation<TViolationSite>(
        {DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet});
    V::DeclarerClasseViolation<TViolationRepartitionDemiJournees>(
        {DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee});
    V::DeclarerClasseViolation<TViolationJoursEcourtesGarantis>({DiagJoursEcourtesGarantis});
    V::DeclarerClasseViolation<TViolationDemiPension>({DiagDemiPensionPasDeService});
    V::DeclarerClasseViolation<TViolationPicOccurrences>({DiagPicOccupation});
    V::DeclarerClasseViolation<TViolationSuccessionImposee>(
        {DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee});
    V::DeclarerClasseViolation<TViolationOrdreHebdo>({DiagOrdreHebdo});
}

namespace {

// A child course takes its subject from its father. Its own subject number is used when it is not
// a child, or when the father is not found.
uint32_t MatiereDuCours(TBaseViVur &ABase, const TypeCours &ACours) {
    if (ACours.Parente == CoursFils)
        if (const TypeCours *pere = ABase.XiCours->Get(ACours.NumeroCoursPere))
            return pere->NumeroMatiere;
    return ACours.NumeroMatiere;
}

// The course's own weeks: those it holds, or those it is tried on.
TypeDomaine DomainePropre(const TypeCours &ACours, const TypeInfosPoseViolation &AInfosPose,
                          TypeDomaine AFrequence) {
    // With the father taken off, the course is only being tried, so its weeks are the potential
    // ones that the tested frequency also covers: potential weeks 1 to 4 with a frequency of weeks
    // 1 and 3 give 1 and 3.
    return AInfosPose.PereEstDepose ? ACours.DomainePotentiel * AFrequence : ACours.DomaineCours;
}

// Makes a course count once however many places it covers: 3 becomes 1, while 0 stays 0, so a
// course that adds nothing still adds nothing.
void BornerPlacesA1(TypeContributionViolation &AContribution) {
    if (AContribution.FQuantiteContribuee.Places > 0) AContribution.FQuantiteContribuee.Places = 1;
}

void TracerPose(const QString &ALigne) {
    if (EstTracable(tcPoserViolation)) EcrireLigneTrace(ALigne);
}

} // namespace

// --- master and slave

TViolationMaitreEsclave::TViolationMaitreEsclave(TBaseViVur &ABase,
                                                 const TypePreViolation &APreViolation)
    : TViolationPotentielle(ABase, APreViolation), FCoursMaitre(APreViolation.FCoursMaitre),
      FCoursEsclave(APreViolation.FCoursEsclave) {}

// Two violations merge only if the base class agrees and both hold the same pair in the same
// roles. The cast gives null for a violation outside this class family, which refuses the merge.
bool TViolationMaitreEsclave::EstFusionnableAvec(const TViolationPotentielle &AViolation) const {
    if (!TViolationPotentielle::EstFusionnableAvec(AViolation)) return false;
    const auto *autre = dynamic_cast<const TViolationMaitreEsclave *>(&AViolation);
    return autre && autre->FCoursMaitre == FCoursMaitre && autre->FCoursEsclave == FCoursEsclave;
}

// Sorts the course by its number. The master takes the base contribution and names the slave as
// its accomplice; the slave gives only its weeks and, through ANumeroMaitre, the number of its
// master; another course gets an empty contribution. The slave's quantity keeps its default value,
// so a subclass that wants the slave counted has to set Places itself.
TypeContributionViolation
TViolationMaitreEsclave::ContributionCours(const TypeCours &ACours,
                                           TypeInfosPoseViolation &AInfosPose, bool AEstCoursEvalue,
                                           uint32_t &ANumeroMaitre) {
    TypeContributionViolation r{};
    // Reset on entry so that a number left by an earlier call is not taken for the master of this
    // course.
    ANumeroMaitre = 0;
    if (ACours.Ident == FCoursMaitre) {
        r = TViolationPotentielle::ContributionCours(ACours, AInfosPose, AEstCoursEvalue,
                                                     ANumeroMaitre);
        r.FNumeroCompliceEsclave = FCoursEsclave;
        const TypeCours *esclave = FBase.XiCours->Get(FCoursEsclave);
        // 0 when the slave is not found in the base.
        r.FNumeroPereDeCompliceEsclave = esclave ? esclave->NumeroCoursPere : 0;
        if (!r.FDomaineContribue.EstVide())
            TracerPose(QString::asprintf("   cours maître, dont esclave est %u", FCoursEsclave));
    } else if (ACours.Ident == FCoursEsclave) {
        r.FDomaineContribue =
            DomainePropre(ACours, AInfosPose, DomaineFrequence(AInfosPose.FrequenceTestee));
        ANumeroMaitre = FCoursMaitre;
        TracerPose(QString::asprintf("   cours esclave de %u", FCoursMaitre));
    }
    return r;
}

// Master and slave each count for one as soon as some weeks are left, whatever their length. This
// also gives the slave a quantity, which the parent class does not set.
TypeContributionViolation TViolationSite::ContributionCours(const TypeCours &ACours,
                                                            TypeInfosPoseViolation &AInfosPose,
                                                            bool AEstCoursEvalue,
                                                            uint32_t &ANumeroMaitre) {
    TypeContributionViolation r = TViolationMaitreEsclave::ContributionCours(
        ACours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    if (!r.FDomaineContribue.EstVide()) r.FQuantiteContribuee.Places = 1;
    return r;
}

// --- subject pairs

const TypeContrainteMatiereClasse *TViolationCumulMatiere::Contrainte() const {
    // A number of 0 means that the violation has no subject-pair constraint. The result can be
    // null, and each caller here tests it.
    return FIdentite.FNumeroContrainteMatiere
               ? FBase.XiContrainteMatiereClasse->Get(FIdentite.FNumeroContrainteMatiere)
               : nullptr;
}

// Collects the weeks in which the course teaches each subject of the pair, whichever resource
// receives it. Two sources add up: the course's own subject and the subjects carried by its
// relations with resources. Both domains are emptied first, so they come out empty when there is
// no constraint.
void TViolationCumulMatiere::DomainesMatieres(const TypeCours &ACours,
                                              const TypeInfosPoseViolation &AInfosPose,
                                              TypeDomaine &ADomaine1,
                                              TypeDomaine &ADomaine2) const {
    ADomaine1.Vider();
    ADomaine2.Vider();
    const TypeContrainteMatiereClasse *c = Contrainte();
    if (!c) return;
    // The weeks already held are used unless the father is taken off or the course holds none;
    // then the potential weeks within the tested frequency replace them.
    const TypeDomaine d =
        !ACours.DomaineCours.EstVide() && !AInfosPose.PereEstDepose
            ? ACours.DomaineCours
            : ACours.DomainePotentiel * DomaineFrequence(AInfosPose.FrequenceTestee);
    const uint32_t matiere = MatiereDuCours(FBase, ACours);
    // Two separate tests rather than an else, so a constraint pairing a subject with itself fills
    // both domains.
    if (matiere == c->NumeroMatiere1) ADomaine1 = d;
    if (matiere == c->NumeroMatiere2) ADomaine2 = d;
    for (uint32_t rel : FBase.XiRelationCoursRessource->RelationsDuCours(ACours.Ident))
        if (const TypeRelationCoursRessource *r = FBase.XiRelationCoursRessource->Get(rel)) {
            // A relation brings its own weeks, not those computed above: with weeks 1 and 2 from
            // the course and week 3 from a relation, the domain is 1 to 3. It can thus reach
            // beyond the tested weeks, which is why the subclasses intersect it with the
            // contributed domain.
            if (r->NumeroMatiere == c->NumeroMatiere1) ADomaine1.AjouterDomaine(r->DomaineRelation);
            if (r->NumeroMatiere == c->NumeroMatiere2) ADomaine2.AjouterDomaine(r->DomaineRelation);
        }
}

QString TViolationCumulMatiere::FormatViolation() const {
    const TypeContrainteMatiereClasse *c = Contrainte();
    return TViolationPotentielle::FormatViolation() +
           QString::asprintf(" cmat %u (%u+%u)", FIdentite.FNumeroContrainteMatiere,
                             c ? c->NumeroMatiere1 : 0u, c ? c->NumeroMatiere2 : 0u);
}

// Returns the base contribution unchanged and fills FDomaineMat1 and FDomaineMat2 beside it;
// narrowing the contribution is left to the subclasses. Both members are overwritten by each call,
// so they must be read before the next one.
TypeContributionViolation
TViolationCumulMatiere::ContributionCours(const TypeCours &ACours,
                                          TypeInfosPoseViolation &AInfosPose, bool AEstCoursEvalue,
                                          uint32_t &ANumeroMaitre) {
    TypeContributionViolation r = TViolationPotentielle::ContributionCours(
        ACours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    // This reads all the relations of the course, so a subject taught only to another resource may
    // be included. The two flags below serve to take it out again.
    DomainesMatieres(ACours, AInfosPose, FDomaineMat1, FDomaineMat2);
    // The subjects the violation's resource has in the course.
    bool aMat1 = false, aMat2 = false;
    if (const TypeContrainteMatiereClasse *c = Contrainte()) {
        const uint32_t matiere = MatiereDuCours(FBase, ACours);
        aMat1 = matiere == c->NumeroMatiere1;
        aMat2 = matiere == c->NumeroMatiere2;
        // Only the relations of the violation's own resource are searched here. With no
        // contributed weeks to search over, the whole domain of the violation is used instead.
        for (uint32_t rel : FBase.XiRelationCoursRessource->RelationsDuCoursEtRessourceSurDomaine(
                 ACours.Ident, FIdentite.FGenreRessource, FIdentite.FNumeroRessource,
                 r.FDomaineContribue.EstVide() ? FDomaine : r.FDomaineContribue))
            if (const TypeRelationCoursRessource *rr = FBase.XiRelationCoursRessource->Get(rel)) {
                aMat1 = aMat1 || rr->NumeroMatiere == c->NumeroMatiere1;
                aMat2 = aMat2 || rr->NumeroMatiere == c->NumeroMatiere2;
            }
    }
    // Example: the course's relations bring subject 1 to one group and subject 2 to another, and
    // its own subject is neither. Seen from the first group only aMat1 is true, so FDomaineMat2 is
    // emptied.
    if (!aMat1) FDomaineMat1.Vider();
    if (!aMat2) FDomaineMat2.Vider();
    return r;
}

// Either subject makes the course count. With contributed weeks 1 to 4, subject 1 in weeks 1 and 2
// and subject 2 in week 4, the result is weeks 1, 2 and 4. Without a constraint both subject
// domains are empty, and so is the result.
TypeContributionViolation
TViolationCumulMatiereSymetrique::ContributionCours(const TypeCours &ACours,
                                                    TypeInfosPoseViolation &AInfosPose,
                                                    bool AEstCoursEvalue, uint32_t &ANumeroMaitre) {
    TypeContributionViolation r = TViolationCumulMatiere::ContributionCours(
        ACours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    r.FDomaineContribue = r.FDomaineContribue * (FDomaineMat1 + FDomaineMat2);
    return r;
}

// Keeps the weeks of the symmetric rule but counts the course once: a course of 3 places weighs as
// much as one of 1 place.
TypeContributionViolation TViolationIncompatibiliteMatieres::ContributionCours(
    const TypeCours &ACours, TypeInfosPoseViolation &AInfosPose, bool AEstCoursEvalue,
    uint32_t &ANumeroMaitre) {
    TypeContributionViolation r = TViolationCumulMatiereSymetrique::ContributionCours(
        ACours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    BornerPlacesA1(r);
    return r;
}

// Counts the course once, in the weeks of either subject; which subject comes first is not
// examined here.
TypeContributionViolation
TViolationSuccessionImposee::ContributionCours(const TypeCours &ACours,
                                               TypeInfosPoseViolation &AInfosPose,
                                               bool AEstCoursEvalue, uint32_t &ANumeroMaitre) {
    TypeContributionViolation r = TViolationCumulMatiereSymetrique::ContributionCours(
        ACours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    BornerPlacesA1(r);
    return r;
}

// Keeps only the weeks where the master teaches subject 1 while the slave teaches subject 2. It
// can be asked from either side: the course asked about is read with the tested placement, and the
// other one is looked up in the base. If that other course is not found, its domains stay empty
// and so does the result.
TypeContributionViolation
TViolationSuccessionMatiere::ContributionCours(const TypeCours &ACours,
                                               TypeInfosPoseViolation &AInfosPose,
                                               bool AEstCoursEvalue, uint32_t &ANumeroMaitre) {
    TypeContributionViolation r = TViolationMaitreEsclave::ContributionCours(
        ACours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    if (r.FDomaineContribue.EstVide()) return r;
    if (ACours.Ident != FCoursMaitre && ACours.Ident != FCoursEsclave) return r;
    r.FQuantiteContribuee.Places = 1;
    // The subject domains are those of a pair constraint; read them through a cumulation.
    TViolationCumulMatiere lecteur(FBase, [&] {
        TypePreViolation p;
        // Copying the identity is enough, because reading the subject domains needs nothing more
        // than the constraint number it holds.
        p.FIdentite = FIdentite;
        return p;
    }());
    // The tested placement describes only the course asked about, so the other course is read with
    // default information instead.
    const TypeInfosPoseViolation ici{};
    TypeDomaine m1, m2, e1, e2;
    if (ACours.Ident == FCoursMaitre) {
        lecteur.DomainesMatieres(ACours, AInfosPose, m1, m2);
        if (const TypeCours *esclave = FBase.XiCours->Get(FCoursEsclave))
            lecteur.DomainesMatieres(*esclave, ici, e1, e2);
        // Example: the master has subject 1 in weeks 1 to 3 and the slave has subject 2 in weeks 2
        // to 4, so e2 becomes weeks 2 and 3. The final product intersects both domains anyway;
        // narrowing here makes the trace show the common weeks.
        e2 = e2 * m1;
    } else {
        lecteur.DomainesMatieres(ACours, AInfosPose, e1, e2);
        if (const TypeCours *maitre = FBase.XiCours->Get(FCoursMaitre))
            lecteur.DomainesMatieres(*maitre, ici, m1, m2);
        m1 = m1 * e2;
    }
    TracerPose(u"       (dommat maître %1 dommat esclave %2)"_s.arg(m1.ToString(), e2.ToString()));
    r.FDomaineContribue = r.FDomaineContribue * m1 * e2;
    return r;
}

TViolationOrdreHebdo::TViolationOrdreHebdo(TBaseViVur &ABase, const TypePreViolation &APreViolation)
    : TViolationCumulMatiere(ABase, APreViolation),
      FComplicesSontMat1(APreViolation.FComplicesSontMat1), FPlaceCoursEvalue(4294967295u) {}

// An accomplice counts only when it stands on the wrong side of the evaluated course. Example with
// accomplices of subject 1: the evaluated course of subject 2 is at place 10, so an accomplice at
// 14 counts in its weeks of subject 1, while one at 6 does not. With accomplices of subject 2 the
// comparison is reversed.
TypeContributionViolation
TViolationOrdreHebdo::ContributionCours(const TypeCours &ACours, TypeInfosPoseViolation &AInfosPose,
                                        bool AEstCoursEvalue, uint32_t &ANumeroMaitre) {
    TypeContributionViolation r = TViolationCumulMatiere::ContributionCours(
        ACours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    BornerPlacesA1(r);
    const uint32_t p = AInfosPose.PlaceTestee;
    if (AEstCoursEvalue) {
        // Stored before the accomplices are asked about, because the branches below compare their
        // places with it.
        FPlaceCoursEvalue = p;
        r.FDomaineContribue =
            r.FDomaineContribue * (FComplicesSontMat1 ? FDomaineMat2 : FDomaineMat1);
    } else if (FComplicesSontMat1 && p > FPlaceCoursEvalue) {
        r.FDomaineContribue = r.FDomaineContribue * FDomaineMat1;
    } else if (!FComplicesSontMat1 && p < FPlaceCoursEvalue) {
        r.FDomaineContribue = r.FDomaineContribue * FDomaineMat2;
    } else {
        // The order is respected, or both courses start at the same place: nothing is contributed.
        r.FDomaineContribue.Vider();
    }
    return r;
}

// --- the others

TypeContributionViolation
TViolationPoidsPedagogiques::ContributionCours(const TypeCours &ACours,
                                               TypeInfosPoseViolation &AInfosPose,
                                               bool AEstCoursEvalue, uint32_t &ANumeroMaitre) {
    TypeContributionViolation r = TViolationPotentielle::ContributionCours(
        ACours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    // The places are scaled by the weight of the course for this resource, so 2 places of weight 3
    // count for 6. A quantity of 0 skips the weight lookup, as the product would be 0 anyway.
    if (r.FQuantiteContribuee.Places)
        r.FQuantiteContribuee.Places *= CachePoidsCours(FBase).GetPoids(
            FIdentite.FGenreRessource, FIdentite.FNumeroRessource, ACours.Ident, true);
    return r;
}

TypeContributionViolation
TViolationPicOccurrences::ContributionCours(const TypeCours &ACours,
                                            TypeInfosPoseViolation &AInfosPose,
                                            bool AEstCoursEvalue, uint32_t &ANumeroMaitre) {
    TypeContributionViolation r = TViolationPotentielle::ContributionCours(
        ACours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    // The number of places gives way to the number of relations linking the resource to the
    // course. They are searched over the violation's whole domain, not just the contributed weeks.
    if (r.FQuantiteContribuee.Places)
        r.FQuantiteContribuee.Places = int32_t(
            FBase.XiRelationCoursRessource
                ->RelationsDuCoursEtRessourceSurDomaine(ACours.Ident, FIdentite.FGenreRessource,
                                                        FIdentite.FNumeroRessource, FDomaine)
                .size());
    return r;
}

// Replaces the quantity by flags for the single day of the tested place: morning, evening and
// midday. The contributed weeks stay those of the base class.
TypeContributionViolation TViolationRepartitionDemiJournees::ContributionCours(
    const TypeCours &ACours, TypeInfosPoseViolation &AInfosPose, bool AEstCoursEvalue,
    uint32_t &ANumeroMaitre) {
    TypeContributionViolation r = TViolationPotentielle::ContributionCours(
        ACours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    r.FQuantiteContribuee = TypeQuantiteViolation();
    TParametresGrille &grille = *FBase.ParametresGrille;
    const uint32_t ppj = grille.GetPlacesParJour();
    // Without places per day the divisions below are impossible, so the quantity stays blank.
    if (!ppj) return r;
    const uint32_t p = AInfosPose.PlaceTestee, jour = p / ppj, q = p % ppj, e = q + ACours.Duree;
    // Keeps the index within the per-day table; a later day contributes a blank quantity.
    if (jour >= uint32_t(NombreJoursViole)) return r;
    const uint32_t debut = grille.GetDebutDemiPension(), fin = grille.GetFinDemiPension();
    TypeNbCoursDuJour &j = r.FQuantiteContribuee.DemiJours[jour];
    // A course can raise several flags. Example with 10 places a day and a lunch break from 4 to
    // 6: place 23 is day 2, position 3, and a length of 2 ends at 5. It starts before 4, so
    // morning is 1; it does not end after 6, so evening is 0; it overlaps the break, so midday is
    // 1.
    j.TotalMatin = q < debut ? 1 : 0;
    j.TotalSoir = e > fin ? 1 : 0;
    j.TotalMidi = e > debut && q < fin ? 1 : 0;
    return r;
}

// Flags a course that starts too early or ends too late for the shortened days guaranteed to a
// teacher or a class. A course that does neither contributes no weeks.
TypeContributionViolation
TViolationJoursEcourtesGarantis::ContributionCours(const TypeCours &ACours,
                                                   TypeInfosPoseViolation &AInfosPose,
                                                   bool AEstCoursEvalue, uint32_t &ANumeroMaitre) {
    TypeContributionViolation r = TViolationPotentielle::ContributionCours(
        ACours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    r.FQuantiteContribuee = TypeQuantiteViolation();
    if (r.FDomaineContribue.EstVide()) return r;
    const uint32_t ppj = FBase.ParametresGrille->GetPlacesParJour();
    // The limits start at the two ends of the day and move inwards only when a guarantee exists.
    int32_t s = 0, f = int32_t(ppj);
    TypeGenreRessource genre = FIdentite.FGenreRessource;
    uint32_t numero = FIdentite.FNumeroRessource;
    // The constraints of a part of a class are read from the class it belongs to.
    if (genre == TypeGenreRessource::PartieDivision) {
        genre = TypeGenreRessource::Classe;
        numero = FBase.XiPartieDeClasse->GetNumeroClasse(numero);
    }
    if (genre == TypeGenreRessource::Professeur || genre == TypeGenreRessource::Classe) {
        const TypeContraintesRessource c =
            FBase.RequetesContraintes->ContraintesDeRessource(genre, numero);
        // Both the number of guaranteed days and the size of the shortening must be positive for
        // the limit to move.
        if (c.JoursEcourtesAuPlusTotGarantis > 0 && c.NombreHeuresEcourteesAuPlusTot > 0)
            s = int32_t(c.NombreHeuresEcourteesAuPlusTot);
        if (c.JoursEcourtesAuPlusTardGarantis > 0 && c.NombreHeuresEcourteesAuPlusTard > 0)
            f = int32_t(ppj) - int32_t(c.NombreHeuresEcourteesAuPlusTard);
    }
    if (!ppj) return r;
    const uint32_t p = AInfosPose.PlaceTestee, jour = p / ppj;
    const int32_t q = int32_t(p % ppj);
    if (jour >= uint32_t(NombreJoursViole)) return r;
    TypeNbCoursAuPlusDuJour &j = r.FQuantiteContribuee.LimitesAuPlus[jour];
    // Example with 10 places a day, shortened by 2 at the start and 3 at the end: s is 2 and f is
    // 7. Position 1 is below 2 and sets the early flag; position 6 with length 2 ends at 8, above
    // 7, and sets the late flag.
    j.TotalAuPlusTot = q < s ? 1 : 0;
    j.TotalAuPlusTard = q + int32_t(ACours.Duree) > f ? 1 : 0;
    if (!j.TotalAuPlusTot && !j.TotalAuPlusTard) r.FDomaineContribue.Vider();
    return r;
}

// Records which half-board services the course overlaps, in place of a number of places. A course
// that touches no active service contributes no weeks.
TypeContributionViolation
TViolationDemiPension::ContributionCours(const TypeCours &ACours,
                                         TypeInfosPoseViolation &AInfosPose, bool AEstCoursEvalue,
                                         uint32_t &ANumeroMaitre) {
    TypeContributionViolation r = TViolationPotentielle::ContributionCours(
        ACours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    r.FQuantiteContribuee = TypeQuantiteViolation();
    TParametresGrille &grille = *FBase.ParametresGrille;
    const uint32_t ppj = grille.GetPlacesParJour();
    const uint32_t q = ppj ? AInfosPose.PlaceTestee % ppj : 0;
    TypeServicesOqp services;
    // A service counts when it starts before the course ends and ends after the course starts;
    // merely touching is not enough. For a course from 4 to 6, a service from 5 to 7 is kept and
    // one from 6 to 8 is not.
    for (int32_t s = 0; s < 4; ++s)
        if (grille.GetServiceDemiPensionActif(s) &&
            grille.GetDebutServiceDemiPension(s) < q + ACours.Duree &&
            grille.GetFinServiceDemiPension(s) > q)
            services.Inclure(uint8_t(s));
    r.FQuantiteContribuee.ServicesOqp = services;
    if (services.EstVide()) r.FDomaineContribue.Vider();
    return r;
}
