// Substitutes that no longer stand for a normal course (a holiday added over them, a new
// timetable from a date of effect): each gives way to an identical course linked to none.
#include "services/substituts/ServiceSubstitutDirect.h"

#include "services/substituts/InfosTransfertCours.h"
#include "services/substituts/ModifCoursLocal.h"
#include "services/substituts/PuisTerminer.h"

#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/ListeCardinalDomaine.h"
#include "school/enseignements/RelationCoursSubstitut.h"

namespace {

// The copy of ASubstitut over ASemaines posed at its place, linked to no normal course.
//
// The copy stands where the substitute stands, so making room for it would take the weeks
// from the substitute and, when they are all it has, delete it with everything hanging on it
// (homework entries, labels, pupils' presences, memos, cancellations) before anything could
// be carried over. The substitute is therefore kept out of the copy's way while it is posed;
// what hangs on it goes to the copy while it still exists; only then does it lose the weeks,
// as making room would have done: a substitute through EnleverDomaineSubstitut (deleted when
// nothing is left, its normal courses then re-cancelled while the copy stands in their way),
// a history course through a making-room cancellation. The making-room update waits for the
// end, when the substitute has lost the weeks.
void RendreExceptionnel(TServiceSubstitutDirect &AService, uint32_t ASubstitut,
                        TypeDomaine ASemaines) {
    TBaseViVur &b = *AService.BaseViVur();
    const TypeCours s = b.XiCours->GetExistant(ASubstitut);
    const TypeDomaine semaines = s.DomaineCours * ASemaines;
    if (semaines.EstVide()) return;
    const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(b);
    TVerrouMajAnnulations verrou(AService);
    const uint32_t t = api->CreerSubstitutTmp(ASubstitut, semaines, semaines, s.Duree);
    AvecSubstitutTmp(*api, t, [&] {
        // Identical: the same rights on it too.
        AService.CopierPrecisionsDroit(ASubstitut, t, true);
        uint32_t pose = 0;
        {
            TModifCoursLocal horsDuChemin(b);
            horsDuChemin.IgnorerCours(ASubstitut, semaines);
            uint32_t aucunCoursNormal = 0;
            pose = AService.PoserSubstitutTmp(t, aucunCoursNormal, TypeDomaine(), s.Place, false,
                                              cForcerCyclesMemeVerrouilles, TypeDomaine());
            horsDuChemin.ToutRetablir();
        }
        if (pose == 0) return;
        TInfosTransfertCours infos(AService);
        infos.AjouterInfos(ASubstitut, semaines, true);
        infos.EffectuerTransfert(pose, semaines);
        if (s.StatutCours == EnseignementHistorique) {
            TypeOptionsAnnulationCours options;
            options.Inclure(cForcerCyclesVerrouillees);
            api->AnnulerCours(ASubstitut, semaines, cacPourFairePlace, 0, options);
        } else {
            AService.EnleverDomaineSubstitut(ASubstitut, semaines, pose,
                                             cForcerCyclesMemeVerrouilles);
        }
    });
    verrou.Liberer();
}

} // namespace

void TServiceSubstitutDirect::TransformerCoursDeSubstitutionEnExceptionnels(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines) {
    const TXiRelationCoursSubstitut &liens = *BaseViVur()->XiRelationCoursSubstitut;
    for (const TypeCardinalDomaine &paire : ACoursEtDomaines)
        for (const uint32_t l : liens.RelationsDuCoursSubstitut(paire.Numero)) {
            // An earlier link's copy may have taken the substitute's last weeks, and its
            // links with it.
            const TypeRelationCoursSubstitut *lien = liens.Get(l);
            if (!lien) continue;
            RendreExceptionnel(*this, lien->NumeroCoursSubstitut,
                               lien->Domaine.NombreCycles() > 1 ? paire.Domaine : DomainePlein);
        }
}
