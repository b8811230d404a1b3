/*
 * Manages the meetings of a session: their place in the day, their wishes, their subjects, their
 * guardians and their refresh when classes or courses change. Changing the place of an existing
 * meeting goes through Placer, which checks the session's bounds and the locks and unplaces the
 * meetings in the way. Subject and guardian rows are written through their own services, so those
 * services' checks apply. Methods that write several rows open a transaction and validate it at
 * the end, and since they call one another, these transactions nest. The evaluator is shared by
 * the methods and created at first need.
 */
#include "services/rencontres/ServiceRencontreDirect.h"

#include "services/contrats/ServicesRelationsRencontre.h"
#include "services/rencontres/DescriptionRencontres.h"
#include "services/rencontres/InternesServiceRencontre.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/rencontres/EvaluateurRencontre.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/agenda/RelationClasseSessionRencontre.h"
#include "school/agenda/RelationRencontreMatiere.h"
#include "school/agenda/RelationRencontreResponsable.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/RequetesRencontres.h"
#include "school/agenda/SessionRencontre.h"
#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/Matiere.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/Responsable.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesEquipePedagogique.h"

#include "data/base/ServicesBase.h"

#include "core/dates/DateHeure.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

// Message of the exception ModifierDurees throws for a zero duration.
TAV_RESSOURCE(ServiceRencontreDirect, RS_DureeNulle, "durée nulle")

namespace {

// A placed meeting is in one of two states: Pose can be moved freely, Impose is locked. APoser is
// the state given to a meeting without a place.
bool EstPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

} // namespace

TServiceRencontreDirect::TServiceRencontreDirect(TListeProxiesServicesInvocables *AListeProxies,
                                                 TBaseXi *ABase)
    : TServiceDizudo(AListeProxies, ABase) {}

TServiceRencontreDirect::~TServiceRencontreDirect() = default;

void TServiceRencontreDirect::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceRencontreDirect>();
    // The interface names lists of meetings in several ways, and linking goes by name, so each
    // spelling needs its entry. ARefusees is an output, but it holds meeting numbers too.
    LierNumerosParNom(*info, {{"ANumeroRencontre", base.XiRencontre},
                              {"ANumeroRencontreSrc", base.XiRencontre},
                              {"ANumeroCree", base.XiRencontre},
                              {"ARencontres.Elements", base.XiRencontre},
                              {"ATableauRencontres.Elements", base.XiRencontre},
                              {"ATableauRencontre.Elements", base.XiRencontre},
                              {"ANumerosRencontre.Elements", base.XiRencontre},
                              {"ARefusees.Elements", base.XiRencontre},
                              {"ANumeroSession", base.XiSessionRencontre},
                              {"ANumeroSessionRencontre", base.XiSessionRencontre},
                              {"ANumeroEleve", base.XiEleve},
                              {"ANumeroProfesseur", base.XiProfesseur},
                              {"ANumeroClasse", base.XiClasse},
                              {"ANumeroMatiere", base.XiMatiere},
                              {"ANumeroMatiereUtilisateur", base.XiMatiere},
                              {"AMatieresUtilisateurs.Elements", base.XiMatiere},
                              {"AMatieresUtilisateur.Elements", base.XiMatiere},
                              {"AMatieresUtilisateursAConserver.Elements", base.XiMatiere},
                              {"ANumeroResponsable", base.XiResponsable},
                              {"ANumeroAncienResponsable", base.XiResponsable},
                              {"ANumeroNouveauResponsable", base.XiResponsable}});
    // The model parameter is a whole meeting record, which needs a serialiser built on the table.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ARencontre"),
                                         ::Creer<TSerialisateurParametreArticle>(base.XiRencontre));
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

QStringList TServiceRencontreDirect::OperationsNonConstruites() { return {}; }

TXiRencontre &TServiceRencontreDirect::Rencontres() const { return *BaseViVur()->XiRencontre; }

TEvaluateurRencontre &TServiceRencontreDirect::GetEvaluateurRencontre() {
    // Built at the first call and kept by this object, so the reference returned stays valid as
    // long as the service does.
    if (!FEvaluateur) FEvaluateur = std::make_unique<TEvaluateurRencontre>(*BaseViVur());
    return *FEvaluateur;
}

TPtr<IResultat>
TServiceRencontreDirect::ModifierChaque(const std::function<void(uint32_t)> &AElement,
                                        std::span<const uint32_t> ARencontres,
                                        TypeOptionOperationTableau AOption) {
    // The guard must exist before the first element is handled, but only when one error has to
    // cancel the whole list. With the other options there is no common transaction, and each
    // element stands or falls with its own writes.
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(OuvrirTransaction());
    TPtr<IResultat> r =
        ParcourirTableau(AElement, ARencontres, AOption,
                         CreerResultatModificationTableauPartielle(false), &Rencontres());
    // The guard is ended from the collected result rather than validated outright, since errors
    // may be recorded there instead of being thrown.
    if (transaction) transaction->Terminer(r);
    return r;
}

// ---- Placement ----

bool TServiceRencontreDirect::Placer(uint32_t ANumeroRencontre, TypeEtatCours AEtat,
                                     uint32_t APlace, uint32_t ADuree, bool,
                                     const TypeOptionsPoseRencontre &AOptions) {
    // A refusal is reported by returning false, not by an exception. The tests run from the
    // cheapest to the most far-reaching: nothing to do, session bounds, agreement between state
    // and place, locks, and last the unplacing of other meetings.
    TXiRencontre &rencontres = Rencontres();
    TypeRencontre r = rencontres.GetExistant(ANumeroRencontre);
    // Duration 0 means that the meeting keeps its own. Callers that just unplace or shift a
    // meeting rely on this.
    const uint32_t duree = ADuree ? ADuree : r.Duree;
    // Asking for what is already stored succeeds before the lock tests, so a locked meeting can be
    // given its own place again without special options.
    if (AEtat == r.Etat && APlace == r.Place && duree == r.Duree) return true;
    // Without a place there are no bounds to check, so unplacing works whatever the session's
    // hours are.
    if (APlace != PlaceNonPlacee) {
        // No minute of the day lies beyond; the end is compared in 64 bits so that a huge
        // duration cannot wrap below the session's end.
        if (APlace > PlaceNonPlacee) return false;
        const TypeSessionRencontre &s =
            BaseViVur()->XiSessionRencontre->GetExistant(r.NumeroSessionRencontre);
        // The end may touch the session's end. With a session starting at 1020 for 120 minutes,
        // the end is 1140: a 15 minute meeting fits at 1125 (1125 + 15 = 1140) but not at 1126.
        if (APlace < s.DebutSession ||
            uint64_t(APlace) + duree > uint64_t(s.DebutSession) + s.Duree)
            return false;
    }
    const bool etaitPlacee = EstPlace(r.Etat);
    const bool seraPlacee = EstPlace(AEtat);
    // 1440 stands for no place: a placed meeting needs another, an unplaced one that one.
    if (seraPlacee == (APlace == PlaceNonPlacee)) return false;
    // A stored meeting that is unplaced yet holds a place already breaks the rule above, and is
    // left as it is.
    if (!etaitPlacee && r.Place != PlaceNonPlacee) return false;
    // The evaluator keeps no place values between calls: nothing to invalidate here.
    const auto ecrire = [&] {
        // The local copy is changed and then written whole. Up to this point r still holds the
        // stored values, which the tests below compare with the request.
        r.Place = APlace;
        r.Duree = duree;
        r.Etat = AEtat;
        rencontres.Modifier(ANumeroRencontre, r);
        return true;
    };
    if (seraPlacee) {
        // Only the state changes, for instance from Pose to Impose. The meeting covers the same
        // minutes, so there is no room to make and no need for the option to move locked meetings.
        if (etaitPlacee && APlace == r.Place && duree == r.Duree) return ecrire();
        // Reached when the place or the duration changes, so lengthening a locked meeting needs
        // the same option as moving it.
        if (etaitPlacee && r.Etat == Impose && !AOptions.Contient(cRencontreDeplacerVerrous))
            return false;
        // The meetings unplaced to make room come back if the write fails.
        TGardeTransaction transaction(OuvrirTransaction());
        // On failure the method returns without validating, so the transaction is given up and
        // this meeting keeps its former place.
        if (!FairePlace(ANumeroRencontre, APlace, duree,
                        AOptions.Contient(cRencontreDeposerVerrous)))
            return false;
        ecrire();
        transaction.Valider();
        return true;
    }
    // Unplacing a locked meeting has its own option, distinct from the one for moving it.
    if (etaitPlacee && r.Etat == Impose && !AOptions.Contient(cRencontreDeposerVerrous))
        return false;
    // Covers unplacing and a new duration for a meeting without a place. Neither takes minutes
    // from another meeting, so nothing has to be moved and one write is enough.
    return ecrire();
}

bool TServiceRencontreDirect::FairePlace(uint32_t ANumeroRencontre, uint32_t APlace,
                                         uint32_t ADuree, bool AForcerVerrous) {
    // Empties the minutes that the meeting is about to take. The evaluator lists the meetings in
    // the way, or refuses, in which case nothing has been changed yet.
    TBaseViVur &base = *BaseViVur();
    TypeEnsembleCardinal genantes;
    if (!TEvaluateurRencontre::RencontresADeposer(base, ANumeroRencontre, APlace, ADuree,
                                                  AForcerVerrous, genantes))
        return false;
    TypeOptionsPoseRencontre options;
    // The permission given for the search has to be handed on, otherwise Placer would refuse to
    // unplace the locked meetings found.
    if (AForcerVerrous) options.Inclure(cRencontreDeposerVerrous);
    for (const uint32_t g : genantes) {
        // An unplaced meeting stands at 1440 and is in nobody's way.
        if (!EstPlace(Rencontres().GetExistant(g).Etat)) continue;
        // Calls back into Placer, but with an unplaced state, a path that does not reach
        // FairePlace. The recursion therefore stops at one level. Duration 0 keeps the length of
        // the unplaced meeting.
        Placer(g, APoser, PlaceNonPlacee, 0, false, options);
    }
    return true;
}

void TServiceRencontreDirect::Verrouiller(std::span<const uint32_t> ARencontres) {
    for (const uint32_t n : ARencontres) {
        const TypeRencontre *r = Rencontres().Get(n);
        // Only a placed and unlocked meeting can become locked. Unknown numbers, unplaced meetings
        // and those already locked are passed over, so the list may mix them.
        if (!r || r->Etat != Pose) continue;
        ModifierArticle(Rencontres(), n, [](TypeRencontre &R) { R.Etat = Impose; });
    }
}

void TServiceRencontreDirect::Deverrouiller(std::span<const uint32_t> ARencontres) {
    for (const uint32_t n : ARencontres) {
        const TypeRencontre *r = Rencontres().Get(n);
        // The reverse of Verrouiller: only locked meetings change, and they keep their place.
        if (!r || r->Etat != Impose) continue;
        ModifierArticle(Rencontres(), n, [](TypeRencontre &R) { R.Etat = Pose; });
    }
}

void TServiceRencontreDirect::ModifierDurees(std::span<const uint32_t> ARencontres, uint32_t ADuree,
                                             TCardinalDynArray &ARefusees,
                                             const TypeOptionsPoseRencontre &AOptions) {
    // Emptied first, so the caller finds in it the refusals of this call alone.
    ARefusees.clear();
    // Placer reads 0 as keeping the current duration, so a zero passed on would look like a
    // success without changing anything.
    if (ADuree == 0)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceRencontreDirect_RS_DureeNulle));
    for (const uint32_t n : ARencontres) {
        const TypeRencontre *r = Rencontres().Get(n);
        // An unknown number is skipped and is not reported among the refused ones.
        if (!r) continue;
        const TypeEtatCours etat = r->Etat;
        const uint32_t place = r->Place;
        // State and place are asked for unchanged, so only the length differs. A meeting at 1080
        // going from 10 to 20 minutes now claims 1080 to 1100, and Placer may unplace the one
        // standing at 1090. An unplaced meeting just gets its new length.
        if (!Placer(n, etat, place, ADuree, true, AOptions)) ARefusees.append(n);
    }
}

void TServiceRencontreDirect::DeposerRencontre(uint32_t ANumeroRencontre) {
    // The option lets a locked meeting be unplaced as well. Its lock goes with its place, since
    // the state becomes APoser; an already unplaced meeting is left alone by Placer.
    TypeOptionsPoseRencontre options;
    options.Inclure(cRencontreDeposerVerrous);
    Placer(ANumeroRencontre, APoser, PlaceNonPlacee, 0, false, options);
}

void TServiceRencontreDirect::DepositionnerHorsSession(uint32_t ANumeroSession) {
    // The bounds are those stored at the time of the call, so new hours must be written to the
    // session before calling this.
    const TypeSessionRencontre s = BaseViVur()->XiSessionRencontre->GetExistant(ANumeroSession);
    const uint64_t fin = uint64_t(s.DebutSession) + s.Duree;
    TGardeTransaction transaction(OuvrirTransaction());
    // The end is computed in 64 bits and capped at the largest 32-bit value before being passed
    // on, because a wrapped end would fall before the start and make well placed meetings look out
    // of bounds.
    for (const uint32_t n : Rencontres().RencontresDeSession(ANumeroSession))
        if (Rencontres().EstPlaceeHorsBornes(n, s.DebutSession,
                                             uint32_t(std::min<uint64_t>(fin, UINT32_MAX))))
            DeposerRencontre(n);
    transaction.Valider();
}

void TServiceRencontreDirect::DepositionnerSession(uint32_t ANumeroSession) {
    BaseViVur()->XiSessionRencontre->VerifierExistence(ANumeroSession);
    TGardeTransaction transaction(OuvrirTransaction());
    // Locked meetings lose their place too, because DeposerRencontre includes the option for them.
    for (const uint32_t n : Rencontres().RencontresDeSession(ANumeroSession)) DeposerRencontre(n);
    transaction.Valider();
}

void TServiceRencontreDirect::RecalerPlaceApresModifDebutSession(uint32_t ANumeroSession,
                                                                 uint32_t ADebut) {
    // The shift is measured from the start stored at the time of the call. If the session already
    // holds ADebut, the shift is 0.
    const uint32_t debut =
        BaseViVur()->XiSessionRencontre->GetExistant(ANumeroSession).DebutSession;
    TGardeTransaction transaction(OuvrirTransaction());
    // Signed, as the start can move either way: from 1020 to 990 the shift is -30, and from 1020
    // to 1050 it is 30.
    const int64_t decalage = int64_t(ADebut) - int64_t(debut);
    for (const uint32_t n : Rencontres().RencontresDeSession(ANumeroSession))
        DecalerRencontre(n, decalage);
    transaction.Valider();
}

void TServiceRencontreDirect::DecalerRencontre(uint32_t ANumeroRencontre, int64_t ADecalage) {
    const TypeRencontre r = Rencontres().GetExistant(ANumeroRencontre);
    // Meetings without a place have nothing to shift.
    if (!EstPlace(r.Etat) || r.Place >= PlaceNonPlacee) return;
    const int64_t nouvelle = std::abs(int64_t(r.Place) + ADecalage);
    // Beyond the day Placer refuses it and the meeting stays.
    if (nouvelle >= int64_t(PlaceNonPlacee)) return;
    const uint32_t place = uint32_t(nouvelle);
    // The constraints are tested at the new place, before any move. A meeting that would meet a
    // hard unavailability there, or for which DepasseHeure answers true, loses its place instead
    // of moving.
    if (GetEvaluateurRencontre().PresenceIndisponibiliteDure(ANumeroRencontre, place) ||
        Rencontres().DepasseHeure(ANumeroRencontre, place)) {
        DeposerRencontre(ANumeroRencontre);
        return;
    }
    // Both options are needed: one moves this meeting when it is locked, the other unplaces locked
    // meetings standing where it arrives.
    TypeOptionsPoseRencontre options;
    options.Inclure(cRencontreDeposerVerrous);
    options.Inclure(cRencontreDeplacerVerrous);
    // The state is passed unchanged, so a locked meeting stays locked at its new place. With a
    // shift of -30, one at 1080 is asked for at 1050. If Placer refuses, it stays where it was.
    Placer(ANumeroRencontre, r.Etat, place, 0, false, options);
}

// ---- Creation and deletion ----

void TServiceRencontreDirect::CreerSurModele(const TypeRencontre &ARencontre,
                                             uint32_t &ANumeroCree) {
    // The record is handed over as received. The default values and the session's usual duration
    // that Creer fills in are not applied here.
    ANumeroCree = Rencontres().Creer(ARencontre);
}

void TServiceRencontreDirect::Creer(uint32_t ANumeroSessionRencontre, uint32_t ANumeroEleve,
                                    uint32_t ANumeroProfesseur, uint32_t &ANumeroCree) {
    // Also makes sure of the session, whose usual duration is needed below.
    const TypeSessionRencontre &s =
        BaseViVur()->XiSessionRencontre->GetExistant(ANumeroSessionRencontre);
    TypeRencontre r;
    // The defaults come first, then the known fields replace them. Fields not set below, such as
    // state and place, keep the table's default.
    Rencontres().ValeursParDefautDe(r);
    r.NumeroSessionRencontre = ANumeroSessionRencontre;
    r.NumeroEleve = ANumeroEleve;
    r.NumeroProfesseur = ANumeroProfesseur;
    r.Duree = s.DureeRencontreParDefaut;
    ANumeroCree = Rencontres().Creer(r);
}

void TServiceRencontreDirect::Dupliquer(uint32_t ANumeroRencontreSrc, uint32_t &ANumeroCree) {
    // A copy of the record, so the source meeting does not change. Pupil, teacher, session,
    // duration and wishes carry over to the duplicate.
    TypeRencontre r = Rencontres().GetExistant(ANumeroRencontreSrc);
    TGardeTransaction transaction(OuvrirTransaction());
    // The duplicate starts without a place and unlocked; otherwise it would take the same minutes
    // as its source, with the same teacher and pupil.
    r.Place = PlaceNonPlacee;
    r.Etat = APoser;
    const uint32_t copie = Rencontres().Creer(r);
    const auto matieres = DonnerService<IServiceRelationRencontreMatiere>(*BaseViVur());
    // Subject rows are copied but guardian rows are not. The caller ties the guardians it wants,
    // as SeparerResponsablesDElevePourSession does.
    for (const uint32_t l :
         BaseViVur()->XiRelationRencontreMatiere->RelationsDeRencontre(ANumeroRencontreSrc))
        matieres->Dupliquer(l, copie);
    transaction.Valider();
    // Assigned after validation, so the caller does not receive the number of a meeting that was
    // given up.
    ANumeroCree = copie;
}

void TServiceRencontreDirect::Supprimer(std::span<const uint32_t> ANumerosRencontre) {
    TBaseViVur &base = *BaseViVur();
    // The whole list is checked before the first deletion, so one unknown number refuses the call
    // with nothing removed.
    for (const uint32_t n : ANumerosRencontre) Rencontres().VerifierExistence(n);
    TGardeTransaction transaction(OuvrirTransaction());
    // Row numbers are gathered over the whole list, so each kind of row is deleted in a single
    // call.
    TCardinalDynArray responsables, matieres;
    for (const uint32_t n : ANumerosRencontre) {
        responsables += base.XiRelationRencontreResponsable->RelationsDeRencontre(n);
        matieres += base.XiRelationRencontreMatiere->RelationsDeRencontre(n);
    }
    // The linked rows go before the meetings, so that no row is left pointing at a meeting that is
    // gone. Both kinds pass through their services, with an error cancelling the list.
    if (!responsables.isEmpty())
        DonnerService<IServiceRelationRencontreResponsable>(base)->SupprimerTableau(
            responsables, OOT_AnnulerSiErreur);
    if (!matieres.isEmpty())
        DonnerService<IServiceRelationRencontreMatiere>(base)->SupprimerTableau(
            matieres, OOT_AnnulerSiErreur);
    Rencontres().Supprimer(TCardinalDynArray(ANumerosRencontre.begin(), ANumerosRencontre.end()));
    transaction.Valider();
}

TPtr<IResultat>
TServiceRencontreDirect::SupprimerTableau(std::span<const uint32_t> ATableauRencontres,
                                          TypeOptionOperationTableau AOption) {
    // Supprimer receives the span it is given as a whole, so the meetings of that span share one
    // check and one transaction.
    return AppliquerSurTableau([this](std::span<const uint32_t> ATableau) { Supprimer(ATableau); },
                               ATableauRencontres, AOption, &Rencontres());
}

// ---- Wishes and flags ----

void TServiceRencontreDirect::ActualiserEstIndispensable(uint32_t ANumeroRencontre) {
    // Reads both wishes from the table, so it must run after the changed one is written. A meeting
    // is needed when neither side refuses it and at least one side holds it as more than optional:
    // Facultatif on both sides gives false, Facultatif on one side with a stronger wish on the
    // other gives true, and PasRencontre on either side gives false.
    const TypeRencontre *r = Rencontres().Get(ANumeroRencontre);
    const bool indispensable = r && r->VoeuEleve != PasRencontre &&
                               r->VoeuProfesseur != PasRencontre &&
                               (r->VoeuEleve != Facultatif || r->VoeuProfesseur != Facultatif);
    ModifierEstIndispensable(ANumeroRencontre, indispensable);
    // A meeting no longer needed gives its minutes back, even if it was locked.
    if (!indispensable && EstPlace(Rencontres().GetExistant(ANumeroRencontre).Etat))
        DeposerRencontre(ANumeroRencontre);
}

void TServiceRencontreDirect::ModifierVoeuEleve(uint32_t ANumeroRencontre,
                                                TypeVoeuRencontre AVoeuEleve) {
    // The wish, the flag derived from it and the possible unplacing must hold together, hence one
    // transaction for the three.
    TGardeTransaction transaction(OuvrirTransaction());
    ModifierArticle(Rencontres(), ANumeroRencontre,
                    [&](TypeRencontre &R) { R.VoeuEleve = AVoeuEleve; });
    ActualiserEstIndispensable(ANumeroRencontre);
    transaction.Valider();
}

void TServiceRencontreDirect::ModifierVoeuProfesseur(uint32_t ANumeroRencontre,
                                                     TypeVoeuRencontre AVoeuProfesseur) {
    // Same chain as for the pupil's wish: write, recompute the flag, unplace if needed.
    TGardeTransaction transaction(OuvrirTransaction());
    ModifierArticle(Rencontres(), ANumeroRencontre,
                    [&](TypeRencontre &R) { R.VoeuProfesseur = AVoeuProfesseur; });
    ActualiserEstIndispensable(ANumeroRencontre);
    transaction.Valider();
}

void TServiceRencontreDirect::ModifierVoeuEleveEtValidation(uint32_t ANumeroRencontre,
                                                            TypeVoeuRencontre AVoeuEleve) {
    // ModifierVoeuEleve opens its own transaction inside this one. The outer one keeps the new
    // wish and the removal of its validation together.
    TGardeTransaction transaction(OuvrirTransaction());
    ModifierVoeuEleve(ANumeroRencontre, AVoeuEleve);
    // A validation applied to the former wish, so it is withdrawn. The test spares a write when
    // there was none.
    if (Rencontres().GetExistant(ANumeroRencontre).ValidationVoeuEleve)
        ModifierValidationVoeuEleve(ANumeroRencontre, false);
    transaction.Valider();
}

void TServiceRencontreDirect::ModifierVoeuProfesseurEtValidation(
    uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuProfesseur) {
    TGardeTransaction transaction(OuvrirTransaction());
    ModifierVoeuProfesseur(ANumeroRencontre, AVoeuProfesseur);
    // The teacher's validation is withdrawn in the same way; the pupil's is untouched.
    if (Rencontres().GetExistant(ANumeroRencontre).ValidationVoeuProf)
        ModifierValidationVoeuProf(ANumeroRencontre, false);
    transaction.Valider();
}

TPtr<IResultat> TServiceRencontreDirect::ModifierVoeuEleveEtValidationTableau(
    std::span<const uint32_t> ATableauRencontres, TypeVoeuRencontre AVoeuEleve, uint32_t,
    TypeOptionOperationTableau AOption) {
    return ModifierChaque(
        [&](uint32_t N) {
            // Without this test, sending the same wish again would withdraw its validation. A
            // meeting already holding the wish keeps both.
            if (Rencontres().GetExistant(N).VoeuEleve != AVoeuEleve)
                ModifierVoeuEleveEtValidation(N, AVoeuEleve);
        },
        ATableauRencontres, AOption);
}

TPtr<IResultat> TServiceRencontreDirect::ModifierVoeuProfesseurEtValidationTableau(
    std::span<const uint32_t> ATableauRencontres, TypeVoeuRencontre AVoeuProfesseur, uint32_t,
    TypeOptionOperationTableau AOption) {
    return ModifierChaque(
        [&](uint32_t N) {
            // Here too an unchanged wish keeps its validation.
            if (Rencontres().GetExistant(N).VoeuProfesseur != AVoeuProfesseur)
                ModifierVoeuProfesseurEtValidation(N, AVoeuProfesseur);
        },
        ATableauRencontres, AOption);
}

void TServiceRencontreDirect::ModifierValidationVoeuEleve(uint32_t ANumeroRencontre,
                                                          bool AEstDefinitif) {
    // An unknown meeting is passed over silently, so a list holding one goes on without an error
    // for it.
    if (!Rencontres().Existe(ANumeroRencontre)) return;
    ModifierArticle(Rencontres(), ANumeroRencontre,
                    [&](TypeRencontre &R) { R.ValidationVoeuEleve = AEstDefinitif; });
}

void TServiceRencontreDirect::ModifierValidationVoeuProf(uint32_t ANumeroRencontre,
                                                         bool AEstDefinitif) {
    // Same tolerance for an unknown meeting as on the pupil's side.
    if (!Rencontres().Existe(ANumeroRencontre)) return;
    ModifierArticle(Rencontres(), ANumeroRencontre,
                    [&](TypeRencontre &R) { R.ValidationVoeuProf = AEstDefinitif; });
}

TPtr<IResultat> TServiceRencontreDirect::ModifierValidationVoeuEleveTableau(
    std::span<const uint32_t> ATableauRencontres, bool AEstDefinitif,
    TypeOptionOperationTableau AOption) {
    return ModifierChaque([&](uint32_t N) { ModifierValidationVoeuEleve(N, AEstDefinitif); },
                          ATableauRencontres, AOption);
}

TPtr<IResultat> TServiceRencontreDirect::ModifierValidationVoeuProfTableau(
    std::span<const uint32_t> ATableauRencontres, bool AEstDefinitif,
    TypeOptionOperationTableau AOption) {
    return ModifierChaque([&](uint32_t N) { ModifierValidationVoeuProf(N, AEstDefinitif); },
                          ATableauRencontres, AOption);
}

void TServiceRencontreDirect::ModifierEstIndispensable(uint32_t ANumeroRencontre,
                                                       bool AEstIndispensable) {
    ModifierArticle(Rencontres(), ANumeroRencontre, [&](TypeRencontre &R) {
        R.EstIndispensable = AEstIndispensable;
        // Whether a meeting took place has no meaning once it is not needed, so the answer returns
        // to unknown in the same write. Setting the flag back to true does not restore it.
        if (!AEstIndispensable) R.AEuLieu = TE_Inconnu;
    });
}

void TServiceRencontreDirect::ModifierAEuLieu(uint32_t ANumeroRencontre, Type3Etats AAEuLieu) {
    ModifierArticle(Rencontres(), ANumeroRencontre,
                    [&](TypeRencontre &R) { R.AEuLieu = AAEuLieu; });
}

TPtr<IResultat>
TServiceRencontreDirect::ModifierAEuLieuTableau(std::span<const uint32_t> ATableauRencontres,
                                                Type3Etats AAEuLieu,
                                                TypeOptionOperationTableau AOption) {
    return ModifierChaque([&](uint32_t N) { ModifierAEuLieu(N, AAEuLieu); }, ATableauRencontres,
                          AOption);
}

void TServiceRencontreDirect::ModifierCreationManuelle(uint32_t ANumeroRencontre,
                                                       bool ACreationManuelle) {
    // The flag protects a meeting during a refresh: SupprimerRencontresSansCoursDeSession keeps
    // those made by hand even when the teacher no longer teaches the pupil.
    ModifierArticle(Rencontres(), ANumeroRencontre,
                    [&](TypeRencontre &R) { R.CreationManuelle = ACreationManuelle; });
}

// ---- Subjects ----

void TServiceRencontreDirect::ModifierMatiere(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere) {
    TBaseViVur &base = *BaseViVur();
    // Both numbers are checked before the existing rows are removed. Subject 0 is accepted and
    // means that the meeting is left without a subject.
    Rencontres().VerifierExistence(ANumeroRencontre);
    if (ANumeroMatiere) base.XiMatiere->VerifierExistence(ANumeroMatiere);
    TGardeTransaction transaction(OuvrirTransaction());
    const auto service = DonnerService<IServiceRelationRencontreMatiere>(base);
    const TCardinalDynArray lignes =
        base.XiRelationRencontreMatiere->RelationsDeRencontre(ANumeroRencontre);
    // Existing rows are replaced, not edited, so their shown subjects disappear as well. With rows
    // about 5 and 6, a call for 8 leaves one row about 8, and a call for 0 leaves none.
    if (!lignes.isEmpty()) service->SupprimerTableau(lignes, OOT_AnnulerSiErreur);
    if (ANumeroMatiere) {
        uint32_t cree = 0;
        service->Creer(ANumeroRencontre, ANumeroMatiere, cree);
    }
    transaction.Valider();
}

TPtr<IResultat>
TServiceRencontreDirect::ModifierMatiereTableau(std::span<const uint32_t> ATableauRencontres,
                                                uint32_t ANumeroMatiere,
                                                TypeOptionOperationTableau AOption) {
    return ModifierChaque([&](uint32_t N) { ModifierMatiere(N, ANumeroMatiere); },
                          ATableauRencontres, AOption);
}

void TServiceRencontreDirect::ModifierMatiereUtilisateur(uint32_t ANumeroRencontre,
                                                         uint32_t ANumeroMatiereUtilisateur) {
    TBaseViVur &base = *BaseViVur();
    const TXiRelationRencontreMatiere &liens = *base.XiRelationRencontreMatiere;
    Rencontres().VerifierExistence(ANumeroRencontre);
    TGardeTransaction transaction(OuvrirTransaction());
    const uint32_t vide = base.XiMatiere->NumeroMatiereVide();
    // The empty subject and 0 both ask to drop the shown subject. Bringing them to 0 leaves a
    // single case to handle below.
    const uint32_t u = ANumeroMatiereUtilisateur == vide ? 0 : ANumeroMatiereUtilisateur;
    const auto service = DonnerService<IServiceRelationRencontreMatiere>(base);
    // The shown subject is stored on a subject row, so a meeting without rows first needs a
    // carrier, a row about subject 0.
    if (u && liens.RelationsDeRencontre(ANumeroRencontre).isEmpty()) {
        uint32_t cree = 0;
        service->Creer(ANumeroRencontre, 0, cree);
    }
    // Read again because a carrier may just have been added. The same shown subject goes on all
    // the rows: (5, 0) and (6, 0) with 9 become (5, 9) and (6, 9).
    const TCardinalDynArray lignes = liens.RelationsDeRencontre(ANumeroRencontre);
    if (!lignes.isEmpty())
        service->ModifierMatiereUtilisateurTableau(lignes, u, OOT_AnnulerSiErreur);
    if (!u) {
        // The carrier rows, now empty.
        TCardinalDynArray porteuses;
        // A row about no subject that shows nothing has no further use. A meeting that had just
        // the carrier (0, 9) ends with no row after a call with 0, while (5, 9) stays as (5, 0).
        for (const uint32_t l : liens.RelationsDeRencontre(ANumeroRencontre)) {
            const TypeRelationRencontreMatiere &x = liens.GetExistant(l);
            if (x.NumeroMatiere == 0 &&
                (x.NumeroMatiereUtilisateur == 0 || x.NumeroMatiereUtilisateur == vide))
                porteuses.append(l);
        }
        if (!porteuses.isEmpty()) service->SupprimerTableau(porteuses, OOT_AnnulerSiErreur);
    }
    transaction.Valider();
}

TPtr<IResultat> TServiceRencontreDirect::ModifierMatiereUtilisateurTableau(
    std::span<const uint32_t> ATableauRencontres, uint32_t ANumeroMatiereUtilisateur,
    TypeOptionOperationTableau AOption) {
    return ModifierChaque(
        [&](uint32_t N) { ModifierMatiereUtilisateur(N, ANumeroMatiereUtilisateur); },
        ATableauRencontres, AOption);
}

void TServiceRencontreDirect::ModifierMatieresUtilisateur(
    uint32_t ANumeroRencontre, std::span<const uint32_t> AMatieresUtilisateurs,
    std::span<const uint32_t> AMatieresUtilisateursAConserver) {
    TBaseViVur &base = *BaseViVur();
    const TXiRelationRencontreMatiere &liens = *base.XiRelationRencontreMatiere;
    // Checked ahead of the early exits below, so a meeting that may not be changed is refused in
    // those cases too.
    VerifierArticleModifiable(&Rencontres(), ANumeroRencontre);
    const uint32_t vide = base.XiMatiere->NumeroMatiereVide();
    // The set drops duplicates and puts the subjects in ascending order, which is also the order
    // in which they are given to the rows at the end.
    std::set<uint32_t> montrees(AMatieresUtilisateurs.begin(), AMatieresUtilisateurs.end());
    if (vide && montrees.contains(vide)) {
        // The empty subject alone means going back to the real subjects. Mixed with others it adds
        // nothing and is taken out.
        if (montrees.size() == 1) {
            ModifierMatiereUtilisateur(ANumeroRencontre, 0);
            return;
        }
        montrees.erase(vide);
    }
    if (!AMatieresUtilisateursAConserver.empty()) {
        // A subject to keep is added only if the meeting already has it. The list can therefore be
        // the same for several meetings without giving one of them a subject it lacked.
        const std::set<uint32_t> conserver(AMatieresUtilisateursAConserver.begin(),
                                           AMatieresUtilisateursAConserver.end());
        for (const uint32_t m : liens.MatieresDeRencontre(ANumeroRencontre, false))
            if (conserver.contains(m)) montrees.insert(m);
    }
    // The subjects the rows are really about; 0, found on carriers, is left out.
    std::set<uint32_t> naturelles;
    for (const uint32_t l : liens.RelationsDeRencontre(ANumeroRencontre))
        if (const uint32_t m = liens.GetExistant(l).NumeroMatiere) naturelles.insert(m);
    // When the request equals the real subjects, no replacement is needed. With rows about 5 and 6
    // and a request for 5 and 6, the shown subjects are reset to 0 and the carriers removed.
    if (montrees == naturelles) {
        ModifierMatiereUtilisateur(ANumeroRencontre, 0);
        return;
    }
    TGardeTransaction transaction(OuvrirTransaction());
    const auto service = DonnerService<IServiceRelationRencontreMatiere>(base);
    // In the order the rows were made, so that the rows about a subject come before the
    // carriers added for the shown ones.
    const auto lignesDeRencontre = [&] {
        TCardinalDynArray r = liens.RelationsDeRencontre(ANumeroRencontre);
        std::sort(r.begin(), r.end());
        return r;
    };
    TCardinalDynArray lignes = lignesDeRencontre();
    // More rows than subjects to show: only carriers are deleted. With (5, 0), (6, 0), (0, 9) and
    // a request for 7, two rows are in excess, but just the carrier goes; the rows about 5 and 6
    // stay.
    if (montrees.size() < size_t(lignes.size())) {
        qsizetype enTrop = lignes.size() - qsizetype(montrees.size());
        for (const uint32_t l : lignes) {
            if (enTrop == 0) break;
            // A row about a real subject is kept, since deleting it would lose what the meeting is
            // about. It is hidden by the last loop instead.
            if (liens.GetExistant(l).NumeroMatiere != 0) continue;
            service->Supprimer(l);
            --enTrop;
        }
        lignes = lignesDeRencontre();
    } else if (montrees.size() > size_t(lignes.size())) {
        // Too few rows: carriers make up the difference. With (5, 0) and a request for 7 and 8,
        // one carrier is added, and the last loop gives (5, 7) and (0, 8).
        for (size_t i = size_t(lignes.size()); i < montrees.size(); ++i) {
            uint32_t cree = 0;
            service->Creer(ANumeroRencontre, 0, cree);
        }
        lignes = lignesDeRencontre();
    }
    // Rows and subjects advance side by side, and the rows left over receive the empty subject,
    // which hides them. In the example with a request for 7, the result is (5, 7) and (6, empty).
    // An empty request hides the remaining rows.
    auto m = montrees.begin();
    for (const uint32_t l : lignes) {
        service->ModifierMatiereUtilisateur(l, m != montrees.end() ? *m : vide);
        if (m != montrees.end()) ++m;
    }
    transaction.Valider();
}

TPtr<IResultat> TServiceRencontreDirect::ModifierMatieresUtilisateurTableau(
    std::span<const uint32_t> ATableauRencontres, std::span<const uint32_t> AMatieresUtilisateur,
    std::span<const uint32_t> AMatieresUtilisateursAConserver, TypeOptionOperationTableau AOption) {
    return ModifierChaque(
        [&](uint32_t N) {
            // The subjects to keep are compared with each meeting's own, so the same two lists can
            // give different results from one meeting to another.
            ModifierMatieresUtilisateur(N, AMatieresUtilisateur, AMatieresUtilisateursAConserver);
        },
        ATableauRencontres, AOption);
}

// ---- Guardians of meetings ----

void TServiceRencontreDirect::RemplacerResponsableDeRencontre(uint32_t ANumeroRencontre,
                                                              uint32_t ANumeroAncienResponsable,
                                                              uint32_t ANumeroNouveauResponsable) {
    TBaseViVur &base = *BaseViVur();
    const uint32_t ligne = base.XiRelationRencontreResponsable->NumeroRelation(
        ANumeroRencontre, ANumeroAncienResponsable);
    // A meeting without the former guardian is left alone, which lets the caller below run through
    // a pupil's meetings without sorting them first.
    if (!ligne) return;
    // Refused here rather than by the row's write, which comes after the unplacing.
    base.XiResponsable->VerifierExistence(ANumeroNouveauResponsable);
    DonnerService<IServiceRelationRencontreResponsable>(base)->ModifierResponsable(
        ligne, ANumeroNouveauResponsable);
    // Tested after the replacement. The place suited the former guardian; if the new one cannot
    // come then, the meeting stays but must be placed again.
    if (GetEvaluateurRencontre().PlaceRencontreImpossiblePourResponsable(ANumeroRencontre,
                                                                         ANumeroNouveauResponsable))
        DeposerRencontre(ANumeroRencontre);
}

void TServiceRencontreDirect::RemplacerResponsableAVenirDEleve(uint32_t ANumeroEleve,
                                                               uint32_t ANumeroAncienResponsable,
                                                               uint32_t ANumeroNouveauResponsable) {
    TBaseViVur &base = *BaseViVur();
    // The three numbers are checked up front, because an unknown former guardian would otherwise
    // just match no meeting and pass unnoticed.
    base.XiEleve->VerifierExistence(ANumeroEleve);
    base.XiResponsable->VerifierExistence(ANumeroAncienResponsable);
    base.XiResponsable->VerifierExistence(ANumeroNouveauResponsable);
    TGardeTransaction transaction(OuvrirTransaction());
    // A session's day has no time: one held today is no longer to come.
    const TDateTime maintenant = Maintenant();
    for (const uint32_t r : Rencontres().RencontresDEleve(ANumeroEleve))
        if (Rencontres().JourDeRencontre(r) > maintenant)
            RemplacerResponsableDeRencontre(r, ANumeroAncienResponsable, ANumeroNouveauResponsable);
    transaction.Valider();
}

void TServiceRencontreDirect::SupprimerOuDetacherResponsable(uint32_t ANumeroRencontre,
                                                             uint32_t ANumeroResponsable) {
    TBaseViVur &base = *BaseViVur();
    // Guardian 0 skips the check; it still deletes the meeting when there is a single guardian
    // row.
    if (ANumeroResponsable) base.XiResponsable->VerifierExistence(ANumeroResponsable);
    Rencontres().VerifierExistence(ANumeroRencontre);
    TGardeTransaction transaction(OuvrirTransaction());
    const TXiRelationRencontreResponsable &liens = *base.XiRelationRencontreResponsable;
    if (liens.RelationsDeRencontre(ANumeroRencontre).size() == 1) {
        // His only guardian gone, the meeting has no one to receive: whoever was named.
        const uint32_t seule[] = {ANumeroRencontre};
        Supprimer(seule);
    } else if (const uint32_t ligne = liens.NumeroRelation(ANumeroRencontre, ANumeroResponsable)) {
        // With several guardians, just the row of the named one goes and the meeting remains. A
        // guardian not tied to the meeting changes nothing.
        DonnerService<IServiceRelationRencontreResponsable>(base)->Supprimer(ligne);
    }
    transaction.Valider();
}

TPtr<IResultat> TServiceRencontreDirect::SupprimerOuDetacherResponsableTableau(
    std::span<const uint32_t> ATableauRencontre, uint32_t ANumeroResponsable,
    TypeOptionOperationTableau AOption) {
    return AppliquerSurTableau(
        [&](std::span<const uint32_t> ATableau) {
            // The choice between deleting and detaching is made for each meeting, so one call may
            // delete some meetings and just detach the guardian from others.
            for (const uint32_t n : ATableau) SupprimerOuDetacherResponsable(n, ANumeroResponsable);
        },
        ATableauRencontre, AOption, &Rencontres());
}

void TServiceRencontreDirect::SeparerResponsablesDElevePourSession(uint32_t ANumeroEleve,
                                                                   uint32_t ANumeroSession) {
    TBaseViVur &base = *BaseViVur();
    base.XiEleve->VerifierExistence(ANumeroEleve);
    base.XiSessionRencontre->VerifierExistence(ANumeroSession);
    // Without a meeting shared by several guardians there is nothing to separate, so a repeated
    // call does not pile up copies.
    if (!base.RequetesRencontres->EleveARencontreAvecPlusieursResponsables(ANumeroEleve,
                                                                           ANumeroSession))
        return;
    // Taken in order of rank: the first guardian keeps the existing meetings and the second
    // receives the copies.
    const TCardinalDynArray legaux =
        base.XiRelationEleveResponsable->ListeResponsablesDEleveParRang(ANumeroEleve, 3);
    const uint32_t premier = legaux.at(0);
    const uint32_t second = legaux.at(1);
    const auto relations = DonnerService<IServiceRelationRencontreResponsable>(base);
    TGardeTransaction transaction(OuvrirTransaction());
    // Every meeting of the first gets a copy for the second, also one he did not attend.
    for (const uint32_t r :
         base.XiRelationRencontreResponsable->RencontresDeResponsablePourEleveDansSession(
             premier, ANumeroEleve, ANumeroSession)) {
        // If meeting 10 has both guardians, the second is removed from it, a copy 11 is made, and
        // the second is tied to 11. Meeting 10 keeps its place; 11 has yet to be placed.
        if (const uint32_t ligne = base.XiRelationRencontreResponsable->NumeroRelation(r, second))
            relations->Supprimer(ligne);
        uint32_t copie = 0;
        Dupliquer(r, copie);
        uint32_t cree = 0;
        // Dupliquer copies no guardian, so without this row the copy would have no one to receive.
        relations->Creer(copie, second, cree);
    }
    transaction.Valider();
}

void TServiceRencontreDirect::ReunirResponsablesDElevePourSession(uint32_t ANumeroEleve,
                                                                  uint32_t ANumeroSession) {
    TBaseViVur &base = *BaseViVur();
    const TXiRelationRencontreResponsable &liens = *base.XiRelationRencontreResponsable;
    base.XiEleve->VerifierExistence(ANumeroEleve);
    base.XiSessionRencontre->VerifierExistence(ANumeroSession);
    TGardeTransaction transaction(OuvrirTransaction());
    // The reverse of SeparerResponsablesDElevePourSession. If one of the two guardians is missing,
    // there is nothing to bring together and no meeting changes.
    uint32_t garde = base.XiRelationEleveResponsable->Responsable1DeEleve(ANumeroEleve);
    uint32_t autre = base.XiRelationEleveResponsable->Responsable2DeEleve(ANumeroEleve);
    if (garde && autre) {
        // Queries again at each call, which matters because the list of the other guardian's
        // meetings changes between the calls below.
        const auto rencontresDe = [&](uint32_t AResponsable) {
            return liens.RencontresDeResponsablePourEleveDansSession(AResponsable, ANumeroEleve,
                                                                     ANumeroSession);
        };
        // The meetings kept must be those of a guardian who has some. Without the swap, when only
        // the second has meetings, the next loop would remove them and leave none to share.
        if (rencontresDe(garde).isEmpty()) std::swap(garde, autre);
        // Meetings held with the other guardian alone are deleted, and he is detached from the
        // shared ones. If the first has 10 and the other has 11, then 11 goes and 10 is left.
        for (const uint32_t r : rencontresDe(autre)) SupprimerOuDetacherResponsable(r, autre);
        const auto relations = DonnerService<IServiceRelationRencontreResponsable>(base);
        for (const uint32_t r : rencontresDe(garde)) {
            uint32_t cree = 0;
            // The other guardian was detached from the shared meetings just before, so adding him
            // here does not give him two rows on one meeting.
            relations->Creer(r, autre, cree);
            // A place chosen for one guardian may not suit both; in that case the meeting is kept
            // and unplaced.
            if (GetEvaluateurRencontre().PlaceRencontreImpossiblePourResponsable(r, autre))
                DeposerRencontre(r);
        }
    }
    transaction.Valider();
}

// ---- Refreshing a session's meetings ----

void TServiceRencontreDirect::MAJDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession,
                                                   uint32_t AChoixResponsable) {
    TBaseViVur &base = *BaseViVur();
    base.XiEleve->VerifierExistence(ANumeroEleve);
    base.XiSessionRencontre->VerifierExistence(ANumeroSession);
    TGardeTransaction transaction(OuvrirTransaction());
    // The service passes itself along so that the completion can use its methods, and this
    // transaction covers what it writes.
    TInternesServiceRencontre::CompleterRencontresDeElevePourSession(
        base, *this, ANumeroSession, ANumeroEleve, AChoixResponsable);
    transaction.Valider();
}

void TServiceRencontreDirect::ActualiserDeClassePourSession(uint32_t ANumeroClasse,
                                                            uint32_t ANumeroSession) {
    TBaseViVur &base = *BaseViVur();
    base.XiClasse->VerifierExistence(ANumeroClasse);
    base.XiSessionRencontre->VerifierExistence(ANumeroSession);
    TGardeTransaction transaction(OuvrirTransaction());
    // No precomputed teams are passed for a single class; the refresh of a whole session passes a
    // shared set instead.
    ActualiserClasseDeSession(ANumeroClasse, ANumeroSession, nullptr);
    transaction.Valider();
}

void TServiceRencontreDirect::ActualiserClasseDeSession(uint32_t ANumeroClasse,
                                                        uint32_t ANumeroSession,
                                                        TEquipesElevesDeSession *AEquipes) {
    TBaseViVur &base = *BaseViVur();
    // The link between class and session decides. A class still in the session has its meetings
    // completed, while one taken out has its pupils' meetings in that session deleted. The
    // transaction is the caller's.
    if (base.XiRelationClasseSessionRencontre->EstClasseDeSession(ANumeroClasse, ANumeroSession))
        TInternesServiceRencontre::CompleterRencontresDeClassePourSession(
            base, *this, ANumeroSession, ANumeroClasse, AEquipes);
    else
        SupprimerRencontresDeClasseDeSession(ANumeroClasse, ANumeroSession);
}

void TServiceRencontreDirect::ActualiserDeSession(uint32_t ANumeroSession) {
    TBaseViVur &base = *BaseViVur();
    base.XiSessionRencontre->VerifierExistence(ANumeroSession);
    TGardeTransaction transaction(OuvrirTransaction());
    // Each pupil's team is computed once for both steps.
    TEquipesElevesDeSession equipes(base, ANumeroSession);
    // Removal runs before completion and receives the same teams, so both steps judge the pupils
    // from the same data.
    SupprimerRencontresSansCoursDeSession(ANumeroSession, equipes);
    for (const uint32_t l :
         base.XiRelationClasseSessionRencontre->RelationsDeSession(ANumeroSession)) {
        const uint32_t classe = base.XiRelationClasseSessionRencontre->GetExistant(l).NumeroClasse;
        // Refuses a link row whose class does not exist, which cancels the refresh as a whole.
        base.XiClasse->VerifierExistence(classe);
        ActualiserClasseDeSession(classe, ANumeroSession, &equipes);
    }
    transaction.Valider();
}

void TServiceRencontreDirect::SupprimerRencontresSansCoursDeSession(
    uint32_t ANumeroSession, TEquipesElevesDeSession &AEquipes) {
    // Only the pupils with meetings in the session have any to lose: one pass over the
    // session's meetings, rather than a query per pupil of the base, put in the order of the
    // pupil table, then of each pupil's meetings (by teacher, then ascending).
    struct TypeLue {
        // Holds plain values copied from the table, because the deletions below change the table
        // while this list is being read.
        uint32_t Eleve, Professeur, Rencontre;
        bool Manuelle;
    };
    std::vector<TypeLue> lues;
    for (const uint32_t r : Rencontres().RencontresDeSession(ANumeroSession)) {
        const TypeRencontre &m = Rencontres().GetExistant(r);
        lues.push_back({m.NumeroEleve, m.NumeroProfesseur, r, m.CreationManuelle});
    }
    std::sort(lues.begin(), lues.end(), [](const TypeLue &A, const TypeLue &B) {
        // Compares pupil, then teacher, then meeting: (2, 9, 40) comes before (3, 1, 12), and (2,
        // 9, 40) before (2, 9, 41).
        return std::tie(A.Eleve, A.Professeur, A.Rencontre) <
               std::tie(B.Eleve, B.Professeur, B.Rencontre);
    });
    for (const TypeLue &l : lues) {
        // A meeting made by hand is kept whatever the team says. Others go when the teacher is
        // outside the pupil's enlarged team.
        if (l.Manuelle || AEquipes.EstDansEquipeElargie(l.Eleve, l.Professeur)) continue;
        const uint32_t une[] = {l.Rencontre};
        Supprimer(une);
    }
}

void TServiceRencontreDirect::SupprimerRencontresDeClasseDeSession(uint32_t ANumeroClasse,
                                                                   uint32_t ANumeroSession) {
    TBaseViVur &base = *BaseViVur();
    // Goes through the pupils attached to the class as a resource, then treats them one by one for
    // the session.
    for (const uint32_t e : base.XiRelationRessourceEleve->ElevesDeRessource(
             ANumeroClasse, TypeGenreRessource::Classe))
        SupprimerRencontresDEleveDeSession(e, ANumeroSession);
}

void TServiceRencontreDirect::SupprimerRencontresDEleveDeSession(uint32_t ANumeroEleve,
                                                                 uint32_t ANumeroSession) {
    TBaseViVur &base = *BaseViVur();
    // Availabilities are gathered first and deleted in one call, before the meetings.
    TCardinalDynArray disponibilites;
    for (const uint32_t g :
         base.XiRelationEleveResponsable->ListeResponsablesDEleveParRang(ANumeroEleve, 3)) {
        const uint32_t d =
            base.XiDisponibiliteRencontre->NumeroDisponibilite(ANumeroSession, GR_Responsable, g);
        // A guardian who also has a meeting for another pupil in this session, such as a brother
        // or sister, still needs the availability. With no such meeting it serves no purpose once
        // this pupil's meetings are gone.
        if (d && !base.RequetesRencontres->ResponsableARencontrePourAutreEleve(g, ANumeroEleve,
                                                                               ANumeroSession))
            disponibilites.append(d);
    }
    if (!disponibilites.isEmpty())
        DonnerService<IServiceDisponibiliteRencontre>(base)->SupprimerTableau(disponibilites,
                                                                              OOT_AnnulerSiErreur);
    const TCardinalDynArray rencontres =
        Rencontres().RencontresDEleveDansSession(ANumeroEleve, ANumeroSession);
    // Deletes the pupil's meetings in this session through the array method, which also removes
    // their subject and guardian rows.
    if (!rencontres.isEmpty()) SupprimerTableau(rencontres, OOT_AnnulerSiErreur);
}
