/*
 * Gathers the assessments that hang on a teaching service by one recursive walk over the services
 * around it, and answers narrower questions from the set the walk gives. Parcours prepares the
 * walk's state, Parcourir fills it and calls itself on neighbouring services, and a flag chooses
 * between assessment numbers and link numbers. The queries by class, group, pupil and linked
 * service build on DevoirsDeService and differ in the starting services and the options. The
 * queries by date read the date index instead, and the kiosk one reads the pupil's mark and the
 * publication window.
 */
#include "school/requetes/RequetesDevoir.h"

#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/enseignements/Service.h"
#include "school/notation/Devoir.h"
#include "school/notation/ExecutionDevoirKiosque.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/RelationDevoirService.h"

#include <algorithm>

// One walk's settings, what it gathered and the services on its current path.
struct TRequetesDevoir::TParcours {
    // Handed down unchanged, so a service reached through another one is expanded under the same
    // options.
    TypeOptionsDevoirsDeService Options;
    // A view of the caller's array, not a copy: it has to live as long as the walk.
    std::span<const uint32_t> Professeurs;
    // True gathers the numbers of the links, false those of the assessments.
    bool Liens;
    // May hold the same assessment several times, when two services on the walk are linked to it;
    // Parcours turns it into a set.
    TCardinalDynArray Resultat;
    // The services from the start down to the current one, not all those visited: a service
    // reached by two separate branches is walked twice, and only a loop is cut.
    TCardinalDynArray Chemin;
};

// Closure is held per period and class, so the same period may be closed for one class and open
// for another.
bool TRequetesDevoir::EstCloturee(uint32_t AClasse, uint32_t APeriode) const {
    return FPeriodesClasses.NotesCloturees(APeriode, AClasse);
}

void TRequetesDevoir::Parcourir(TParcours &AParcours, uint32_t AService) const {
    // Attachments may form a cycle in a damaged base: without this the walk never ends.
    if (AParcours.Chemin.contains(AService)) return;
    const TypeService &s = FServices.GetExistant(AService);
    AParcours.Chemin.append(AService);
    // A service without class adds no link of its own; the walk passes straight on to its
    // children.
    if (s.NumeroClasse != 0) {
        bool compte = AParcours.Professeurs.empty();
        if (!compte) {
            // The father's teachers count too, so a child service is kept when the teacher asked
            // for is named on its father alone.
            const TypeEnsembleCardinal professeurs =
                FServices.ProfesseursDuServiceEtDuPere(AService);
            compte = std::any_of(AParcours.Professeurs.begin(), AParcours.Professeurs.end(),
                                 [&](uint32_t p) { return professeurs.Contains(p); });
        }
        if (compte) {
            for (const uint32_t lien : FRelations.RelationsDeService(AService)) {
                const TypeRelationDevoirService &r = FRelations.GetExistant(lien);
                // One closed period of the two is enough to drop the link, even when the other is
                // still open.
                if ((AParcours.Options & ODS_SansPeriodesCloturees) &&
                    (EstCloturee(s.NumeroClasse, r.NumeroPeriodeNotationPrincipale) ||
                     EstCloturee(s.NumeroClasse, r.NumeroPeriodeNotationSecondaire)))
                    continue;
                AParcours.Resultat.append(AParcours.Liens ? lien : r.NumeroDevoir);
            }
        }
        // Outside the teacher test on purpose of the result: a service filtered out above still
        // leads to its sub-subject and attached services, each of which is then tested by itself.
        if (s.EstServiceMatiere()) {
            if (AParcours.Options & ODS_SousServices)
                for (const uint32_t sous : FServices.SousServices(AService))
                    Parcourir(AParcours, sous);
            if (AParcours.Options & ODS_Rattaches)
                for (const uint32_t r : FServices.ServicesDeRattachement(AService))
                    Parcourir(AParcours, r);
        }
    } else {
        for (const uint32_t fils : FServices.ServicesFils(AService)) Parcourir(AParcours, fils);
    }
    // Taken off on the way back, so that a sibling branch may reach this service again without
    // being mistaken for a loop.
    AParcours.Chemin.removeLast();
}

TypeEnsembleCardinal TRequetesDevoir::Parcours(uint32_t AService,
                                               TypeOptionsDevoirsDeService AOptions,
                                               std::span<const uint32_t> AProfesseurs,
                                               bool ALiens) const {
    // The values follow the order of the fields in TParcours; reordering the fields means
    // reordering them here.
    TParcours parcours{AOptions, AProfesseurs, ALiens, {}, {}};
    Parcourir(parcours, AService);
    return TypeEnsembleCardinal(std::span<const uint32_t>(parcours.Resultat));
}

TypeEnsembleCardinal
TRequetesDevoir::DevoirsDeService(uint32_t AService, TypeOptionsDevoirsDeService AOptions,
                                  std::span<const uint32_t> AProfesseurs) const {
    return Parcours(AService, AOptions, AProfesseurs, false);
}

TypeEnsembleCardinal
TRequetesDevoir::LiensDevoirsDeService(uint32_t AService, TypeOptionsDevoirsDeService AOptions,
                                       std::span<const uint32_t> AProfesseurs) const {
    return Parcours(AService, AOptions, AProfesseurs, true);
}

TypeEnsembleCardinal TRequetesDevoir::DevoirsDeServiceCommuns(uint32_t AService,
                                                              uint32_t AAutre) const {
    TCardinalDynArray r;
    // Closed periods are not left out here, since ODS_SansPeriodesCloturees is not passed.
    for (const uint32_t d : DevoirsDeService(AService, ODS_SousServices | ODS_Rattaches))
        if (FRelations.RelationDeDevoirEtService(d, AAutre) != 0) r.append(d);
    return TypeEnsembleCardinal(std::span<const uint32_t>(r));
}

namespace {
// Walks each service without options, so sub-subject and attached services count only if they are
// in AServices themselves. An assessment shared by two services comes out once.
TypeEnsembleCardinal Reunion(const TRequetesDevoir &ARequetes, const TCardinalDynArray &AServices) {
    TCardinalDynArray r;
    for (const uint32_t s : AServices)
        for (const uint32_t d : ARequetes.DevoirsDeService(s, 0)) r.append(d);
    return TypeEnsembleCardinal(std::span<const uint32_t>(r));
}
} // namespace

TypeEnsembleCardinal TRequetesDevoir::DevoirsDeClasse(uint32_t AClasse) const {
    return Reunion(*this, FServices.ServicesDeLaClasse(AClasse, true));
}

TypeEnsembleCardinal TRequetesDevoir::DevoirsDeGroupe(uint32_t AGroupe) const {
    return Reunion(*this, FServices.ServicesDuGroupe(AGroupe, true));
}

bool TRequetesDevoir::EstServiceSansDevoir(uint32_t AService) const {
    // Attached services are consulted only when there are sub-subject services: without any, the
    // options are 0 and the service's own links decide alone.
    const TypeOptionsDevoirsDeService options =
        FServices.SousServices(AService).IsEmpty() ? 0 : ODS_SousServices | ODS_Rattaches;
    return DevoirsDeService(AService, options).IsEmpty();
}

TypeEnsembleCardinal TRequetesDevoir::DevoirsDuServicePourEleve(uint32_t AService,
                                                                uint32_t AEleve) const {
    TypeEnsembleCardinal r;
    // The walk raises for a missing service; this test makes the answer an empty set instead.
    if (!FServices.Get(AService)) return r;
    const TypeOptionsDevoirsDeService options =
        FServices.SousServices(AService).IsEmpty() ? 0 : ODS_SousServices | ODS_Rattaches;
    for (const uint32_t devoir : DevoirsDeService(AService, options))
        if (FNotes.NumeroNoteDEleve(devoir, AEleve)) r.Add(devoir);
    return r;
}

// False has two meanings: an assessment was found, or the service is missing, is no subject
// service, or has both a class and a group.
bool TRequetesDevoir::ServiceSansDevoirs(uint32_t AService) const {
    const TypeService *s = FServices.Get(AService);
    if (!s || !s->EstServiceMatiere() || (s->NumeroClasse != 0 && s->NumeroGroupe != 0))
        return false;
    TypeEnsembleCardinal lies = FServices.ServicesLies(AService);
    lies.Add(AService);
    for (const uint32_t l : lies)
        if (!DevoirsDeService(l, ODS_SousServices | ODS_Rattaches).IsEmpty()) return false;
    return true;
}

// The index is ordered by date with ranks from 1, so the first date not before ADate ends the
// search. With dates 3, 5, 5 and 8 and ADate 5, the result is the assessment of date 3.
TCardinalDynArray TRequetesDevoir::DevoirsAvantDate(TDateTime ADate) const {
    const TIndexComparaison<TypeDevoir> &index = FDevoirs.IndexDate();
    TCardinalDynArray r;
    for (int32_t rang = 1; rang <= index.Nombre(); ++rang) {
        const uint32_t n = index.NumeroDeRang(rang);
        const TypeDevoir *d = FDevoirs.Get(n);
        if (!d || !(d->DateDevoir < ADate)) break;
        r.append(n);
    }
    return r;
}

// Reads the same index from its last rank down, so the latest assessment comes first. With dates
// 3, 5, 5 and 8 and ADate 5, the result is the assessment of date 8.
TCardinalDynArray TRequetesDevoir::DevoirsApresDate(TDateTime ADate) const {
    const TIndexComparaison<TypeDevoir> &index = FDevoirs.IndexDate();
    TCardinalDynArray r;
    for (int32_t rang = index.Nombre(); rang >= 1; --rang) {
        const uint32_t n = index.NumeroDeRang(rang);
        const TypeDevoir *d = FDevoirs.Get(n);
        if (!d || !(d->DateDevoir > ADate)) break;
        r.append(n);
    }
    return r;
}

bool TRequetesDevoir::EstDevoirKiosqueOuvertPourEleve(uint32_t ADevoir, TDateTime ADate,
                                                      uint32_t AEleve) const {
    if (FNotes.NumeroNoteDEleveDeDevoir(ADevoir, AEleve) != 0) return false;
    const TypeExecutionDevoirKiosque *e =
        FExecutions.Get(FDevoirs.GetNumeroExecutionDevoirKiosque(ADevoir));
    // An assessment without kiosk execution is not open. The dates are compared with their time of
    // day, so an end date at midnight closes the window as that day begins.
    return e && e->DateDebutPublication <= ADate && ADate <= e->DateFinPublication;
}
