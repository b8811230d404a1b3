/*
 * Manages the links between pupils and guardians: the legal rank, the family link, and the flags
 * that say who receives reports, meeting notices and parent-space access. One-field setters go
 * through Changer and their array versions through Parcourir. The two recalculations read the
 * links, sort them into groups by rank and address, and only then write through those setters,
 * with guardian-level flags going through the guardian service. Deleting a link can also remove
 * the guardian's CAS account, and swapping two ranks is done by deleting and recreating the links
 * in one transaction.
 */
#include "services/responsables/ServiceRelationEleveResponsable.h"

#include "verify/contrats/ServiceAuthentifiant.h"
#include "verify/contrats/ServiceResponsable.h"

#include "services/rencontres/DescriptionRencontres.h"
#include "services/socle/ResultatBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/familles/LienParente.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationEleveResponsable::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceRelationEleveResponsable>();
    // Bound by parameter name alone, with no method named. A parameter added to the interface
    // under another name needs its own entry here.
    LierNumerosParNom(*info,
                      {{"ANumeroRelationEleveResponsable", b.XiRelationEleveResponsable},
                       {"ANumeroCree", b.XiRelationEleveResponsable},
                       {"ATableauRelationsEleveResponsable.Elements", b.XiRelationEleveResponsable},
                       {"ANumeroEleve", b.XiEleve},
                       {"ANumerosEleves.Elements", b.XiEleve},
                       {"ATableauEleves.Elements", b.XiEleve},
                       {"ATableauResponsables.Elements", b.XiResponsable},
                       {"ANumeroResponsable", b.XiResponsable},
                       {"ANumeroLienParente", b.XiLienParente}});
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

// Common path of the one-field setters: the functor edits the row and ModifierArticle takes care
// of the rest.
template <class F> void TServiceRelationEleveResponsable::Changer(uint32_t ANumero, F AChanger) {
    ModifierArticle(*BaseViVur()->XiRelationEleveResponsable, ANumero, AChanger);
}

// Common path of the array setters. The numbers are links of this table and the result is a
// modification result, so a walk over pupils cannot use it.
template <class F>
TPtr<IResultat> TServiceRelationEleveResponsable::Parcourir(std::span<const uint32_t> ATableau,
                                                            TypeOptionOperationTableau AOption,
                                                            F AElement) {
    return ParcourirTableau(AElement, ATableau, AOption,
                            CreerResultatModificationTableauPartielle(false),
                            BaseViVur()->XiRelationEleveResponsable);
}

void TServiceRelationEleveResponsable::CreerSurModele(TypeRelationEleveResponsable &ARelation,
                                                      uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiRelationEleveResponsable->Creer(ARelation);
}

void TServiceRelationEleveResponsable::Creer(uint32_t ANumeroEleve, uint32_t ANumeroResponsable,
                                             uint32_t AResponsableLegal, uint32_t &ANumeroCree) {
    TBaseViVur &b = *BaseViVur();
    // Both ends are looked up before the row is built, so an unknown pupil or guardian stops the
    // creation here.
    b.XiEleve->VerifierExistence(ANumeroEleve);
    b.XiResponsable->VerifierExistence(ANumeroResponsable);
    TypeRelationEleveResponsable r{};
    r.NumeroEleve = ANumeroEleve;
    r.NumeroResponsable = ANumeroResponsable;
    r.ResponsableLegal = AResponsableLegal;
    // The flags follow from the rank. Rank 1 gives access, reports and pupil information; rank 2
    // gives access alone; another rank, such as 0, gives none of the three.
    r.AccesEspaceParents = AResponsableLegal == 1 || AResponsableLegal == 2;
    r.DestinataireBulletin = AResponsableLegal == 1;
    r.DestinataireInfosEleve = AResponsableLegal == 1;
    ANumeroCree = b.XiRelationEleveResponsable->Creer(r);
}

void TServiceRelationEleveResponsable::CreerAvecInfosComplet(
    uint32_t ANumeroEleve, uint32_t ANumeroResponsable, uint32_t ANumeroLienParente,
    bool ADestinataireBulletin, bool ADestinataireInfosEleve, bool ADestinataireInfosProfesseur,
    bool ADestinataireInfosRencontre, uint32_t AResponsableLegal, uint32_t &ANumeroCree) {
    // Nothing is deduced from the rank here: the four recipient flags come from the caller.
    // AccesEspaceParents is not a parameter and keeps the value that r{} gives it.
    TypeRelationEleveResponsable r{};
    r.NumeroEleve = ANumeroEleve;
    r.NumeroResponsable = ANumeroResponsable;
    r.NumeroLienParente = ANumeroLienParente;
    r.DestinataireBulletin = ADestinataireBulletin;
    r.DestinataireInfosEleve = ADestinataireInfosEleve;
    r.DestinataireInfosProfesseur = ADestinataireInfosProfesseur;
    r.DestinataireInfosRencontre = ADestinataireInfosRencontre;
    r.ResponsableLegal = AResponsableLegal;
    ANumeroCree = BaseViVur()->XiRelationEleveResponsable->Creer(r);
}

void TServiceRelationEleveResponsable::ModifierSurModele(uint32_t ANumero,
                                                         TypeRelationEleveResponsable &ARelation) {
    TXiRelationEleveResponsable &liens = *BaseViVur()->XiRelationEleveResponsable;
    // The identity comes from the stored row, so a model copied from another link cannot change
    // it. The caller's record is updated as well, being passed by reference.
    ARelation.Ident = liens.GetExistant(ANumero).Ident;
    liens.Modifier(ANumero, ARelation);
}

// Array version of a setter. It calls the single version for each link, so whatever check that one
// makes applies to the array too.
#define TAV_DEFINIR_SETTER(CHAMP, TYPE)                                                            \
    TPtr<IResultat> TServiceRelationEleveResponsable::Modifier##CHAMP##Tableau(                    \
        std::span<const uint32_t> ATableau, TYPE AValeur, TypeOptionOperationTableau AOption) {    \
        return Parcourir(ATableau, AOption,                                                        \
                         [&](uint32_t ANumero) { Modifier##CHAMP(ANumero, AValeur); });            \
    }
// Single setter plus its array version. It needs a record field that bears exactly the name CHAMP.
#define TAV_DEFINIR_SETTER_SIMPLE(CHAMP, TYPE)                                                     \
    void TServiceRelationEleveResponsable::Modifier##CHAMP(uint32_t ANumero, TYPE AValeur) {       \
        Changer(ANumero, [&](TypeRelationEleveResponsable &R) { R.CHAMP = AValeur; });             \
    }                                                                                              \
    TAV_DEFINIR_SETTER(CHAMP, TYPE)
// LienParente takes only the array macro: its field is called NumeroLienParente and its single
// setter, written by hand below, checks the value first.
TAV_DEFINIR_SETTER_SIMPLE(DestinataireBulletin, bool)
TAV_DEFINIR_SETTER_SIMPLE(DestinataireInfosEleve, bool)
TAV_DEFINIR_SETTER_SIMPLE(DestinataireInfosProfesseur, bool)
TAV_DEFINIR_SETTER_SIMPLE(DestinataireInfosRencontre, bool)
TAV_DEFINIR_SETTER_SIMPLE(ResponsableLegal, uint32_t)
TAV_DEFINIR_SETTER_SIMPLE(AccesEspaceParents, bool)
TAV_DEFINIR_SETTER(LienParente, uint32_t)
#undef TAV_DEFINIR_SETTER_SIMPLE
#undef TAV_DEFINIR_SETTER

void TServiceRelationEleveResponsable::ModifierLienParente(uint32_t ANumero,
                                                           uint32_t ANumeroLienParente) {
    // The family link is checked before the row is edited, so an unknown one leaves the row
    // unchanged.
    BaseViVur()->XiLienParente->VerifierExistence(ANumeroLienParente, true);
    Changer(ANumero,
            [&](TypeRelationEleveResponsable &R) { R.NumeroLienParente = ANumeroLienParente; });
}

void TServiceRelationEleveResponsable::ModifierResponsable(uint32_t ANumero,
                                                           uint32_t ANumeroResponsable) {
    Changer(ANumero,
            [&](TypeRelationEleveResponsable &R) { R.NumeroResponsable = ANumeroResponsable; });
}

void TServiceRelationEleveResponsable::ReinitialiserAccesEspaceParents(
    bool AAvecCompteCommunSiMemeAdresse) {
    TBaseViVur &b = *BaseViVur();
    const TXiRelationEleveResponsable &liens = *b.XiRelationEleveResponsable;
    // The links are sorted into two lists first and written after the loop, so the walk does not
    // read rows it has just changed.
    TCardinalDynArray avec, sans;
    for (const uint32_t n : liens.TousLesNumeros()) {
        const TypeRelationEleveResponsable l = liens.GetExistant(n);
        // Rank 1 gets access and ranks other than 1 and 2 lose it, whatever they had before.
        bool acces = l.ResponsableLegal == 1;
        if (l.ResponsableLegal == 2) {
            const uint32_t premier = liens.Responsable1DeEleve(l.NumeroEleve);
            // Rank 2 is refused only when a shared account is wanted, a first guardian exists and
            // both have the same address. With the parameter false, the same second guardian gets
            // access. A missing first guardian (0) is tested before the address comparison, which
            // needs two guardians.
            acces = !AAvecCompteCommunSiMemeAdresse || premier == 0 ||
                    b.XiResponsable->AdresseDifferente(premier, l.NumeroResponsable);
        }
        (acces ? avec : sans).append(n);
    }
    // A link in error does not stop the others: the option is to continue.
    if (!avec.isEmpty()) ModifierAccesEspaceParentsTableau(avec, true, OOT_ContinuerSiErreur);
    if (!sans.isEmpty()) ModifierAccesEspaceParentsTableau(sans, false, OOT_ContinuerSiErreur);
}

void TServiceRelationEleveResponsable::ReinitialiserDestinatairesRelations(
    const TypeEnsembleCardinal *ASelection) {
    // Pupils or guardians without links would otherwise recompute the whole base.
    if (ASelection && ASelection->IsEmpty()) return;
    TBaseViVur &b = *BaseViVur();
    const TXiRelationEleveResponsable &liens = *b.XiRelationEleveResponsable;
    const TXiResponsable &responsables = *b.XiResponsable;
    // The first four sets hold link numbers, the next two guardian numbers. They must not be
    // mixed, since each is later handed to setters of its own table.
    TypeEnsembleCardinal bulletinOui, bulletinNon, rencontreOui, rencontreNon;
    TypeEnsembleCardinal infosOui, courrier;
    // The whole base is read even when a selection is given, because a guardian's flags depend on
    // links outside it.
    for (const uint32_t n : liens.TousLesNumeros()) {
        const TypeRelationEleveResponsable l = liens.GetExistant(n);
        bool bulletin, rencontre;
        if (l.ResponsableLegal == 1) {
            bulletin = rencontre = true;
        } else if (l.ResponsableLegal == 2) {
            const uint32_t premier = liens.Responsable1DeEleve(l.NumeroEleve);
            // A second guardian gets his own report if there is no first one or if the addresses
            // differ. At the same address one report serves both.
            bulletin = premier == 0 || responsables.AdresseDifferente(premier, l.NumeroResponsable);
            // Meetings are wider than reports: second guardian, same address, separate meetings
            // asked for the pupil, gives bulletin false and rencontre true.
            rencontre = bulletin || b.XiEleve->GetRencontresSepareesDesResponsables(l.NumeroEleve);
        } else {
            // Other ranks enter no link set, so their link flags stay as they are.
            continue;
        }
        (bulletin ? bulletinOui : bulletinNon).Add(n);
        (rencontre ? rencontreOui : rencontreNon).Add(n);
        // One favourable link is enough. A guardian who is second at a shared address for one
        // pupil and first for another ends up in infosOui.
        if (bulletin) infosOui.Add(l.NumeroResponsable);
        // Only guardians who do not yet allow paper mail are gathered, so the later write touches
        // no one already set. This permission is only granted here, not withdrawn.
        if ((bulletin || rencontre) && !responsables.GetCourrierPapierAutorise(l.NumeroResponsable))
            courrier.Add(l.NumeroResponsable);
    }
    // The complement is taken over the whole guardian table, so it also holds guardians without a
    // link of rank 1 or 2.
    TypeEnsembleCardinal infosNon;
    for (const uint32_t r : responsables.TousLesNumeros())
        if (!infosOui.Contains(r)) infosNon.Add(r);
    if (ASelection) {
        // A guardian's vote comes from all his links; only the selection's guardians change.
        TypeEnsembleCardinal guardiens;
        // ASelection holds links, so their guardians are worked out before the guardian sets can
        // be cut down.
        for (const uint32_t n : *ASelection) guardiens.Add(liens.GetExistant(n).NumeroResponsable);
        for (TypeEnsembleCardinal *liste :
             {&bulletinOui, &bulletinNon, &rencontreOui, &rencontreNon})
            liste->Intersect(*ASelection);
        for (TypeEnsembleCardinal *liste : {&infosOui, &infosNon, &courrier})
            liste->Intersect(guardiens);
    }
    // General information and paper mail are fields of the guardian, not of the link, hence the
    // other service.
    const auto service = DonnerService<IServiceResponsable>(b);
    constexpr TypeOptionOperationTableau option = OOT_ContinuerSiErreur;
    // Each link is in one of the two report sets at most, so the order of granting and withdrawing
    // does not change the outcome for links.
    if (!bulletinOui.IsEmpty()) {
        ModifierDestinataireBulletinTableau(bulletinOui.Items(), true, option);
        ModifierDestinataireInfosEleveTableau(bulletinOui.Items(), true, option);
        service->ModifierDestinataireInfosGeneralesTableau(infosOui.Items(), true, option);
    }
    if (!rencontreOui.IsEmpty())
        ModifierDestinataireInfosRencontreTableau(rencontreOui.Items(), true, option);
    if (!courrier.IsEmpty())
        service->ModifierAutorisationCourrierPapierTableau(courrier.Items(), true, option);
    if (!bulletinNon.IsEmpty()) {
        ModifierDestinataireBulletinTableau(bulletinNon.Items(), false, option);
        ModifierDestinataireInfosEleveTableau(bulletinNon.Items(), false, option);
        service->ModifierDestinataireInfosGeneralesTableau(infosNon.Items(), false, option);
    }
    if (!rencontreNon.IsEmpty())
        ModifierDestinataireInfosRencontreTableau(rencontreNon.Items(), false, option);
}

void TServiceRelationEleveResponsable::ReinitialiserDestinatairesBulletinRencontresEtInfosEleve() {
    // A null pointer means the whole base; an empty set would return at once.
    ReinitialiserDestinatairesRelations(nullptr);
}

void TServiceRelationEleveResponsable::
    ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(
        std::span<const uint32_t> ATableauEleves) {
    const TXiRelationEleveResponsable &liens = *BaseViVur()->XiRelationEleveResponsable;
    TypeEnsembleCardinal selection;
    // A set keeps a link once even if a pupil is named twice. Pupils without links add nothing.
    for (const uint32_t e : ATableauEleves) selection.Add(liens.RelationsDEleve(e));
    ReinitialiserDestinatairesRelations(&selection);
}

void TServiceRelationEleveResponsable::
    ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables(
        std::span<const uint32_t> ATableauResponsables) {
    const TXiRelationEleveResponsable &liens = *BaseViVur()->XiRelationEleveResponsable;
    TypeEnsembleCardinal selection;
    // Collects the guardian's links with every pupil, so the link flags of those pupils are
    // recalculated for him.
    for (const uint32_t r : ATableauResponsables) selection.Add(liens.RelationsDeResponsable(r));
    ReinitialiserDestinatairesRelations(&selection);
}

void TServiceRelationEleveResponsable::Supprimer(uint32_t ANumero,
                                                 bool ASupprimerCASResponsableIsole) {
    TBaseViVur &b = *BaseViVur();
    TXiRelationEleveResponsable &liens = *b.XiRelationEleveResponsable;
    // Copied before anything is deleted: the guardian's number is still needed below.
    const TypeRelationEleveResponsable l = liens.GetExistant(ANumero);
    // A size of 1 means the link about to go is the guardian's last. With two links his account
    // stays.
    if (ASupprimerCASResponsableIsole &&
        liens.RelationsDeResponsable(l.NumeroResponsable).size() == 1 &&
        b.XiResponsable->Existe(l.NumeroResponsable)) {
        TypeResponsable r = b.XiResponsable->GetExistant(l.NumeroResponsable);
        if (const uint32_t cas = r.NumeroAuthentifiantCAS) {
            // The guardian lets go of the account before it is deleted, so his row does not name a
            // missing one.
            r.NumeroAuthentifiantCAS = 0;
            DonnerService<IServiceResponsable>(b)->ModifierSurModele(l.NumeroResponsable, r);
            if (b.XiAuthentifiant->Existe(cas))
                DonnerService<IServiceAuthentifiant>(b)->Supprimer(cas);
        }
    }
    // The link goes last, since the count above relies on it still being in the table.
    liens.Supprimer(TCardinalDynArray{ANumero});
}

TPtr<IResultat>
TServiceRelationEleveResponsable::SupprimerTableau(std::span<const uint32_t> ATableau,
                                                   bool ASupprimerCASResponsableIsole,
                                                   TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t ANumero) { Supprimer(ANumero, ASupprimerCASResponsableIsole); }, ATableau,
        AOption, CreerResultatSuppressionTableauPartielle(false),
        BaseViVur()->XiRelationEleveResponsable);
}

void TServiceRelationEleveResponsable::PermuterResponsablesLegaux(uint32_t ANumeroEleve,
                                                                  uint32_t AResponsableLegal1,
                                                                  uint32_t AResponsableLegal2) {
    // One rank twice would name one link twice, deleted then missing.
    if (AResponsableLegal1 == AResponsableLegal2)
        throw EArgumentInvalide(QStringLiteral("Les deux rangs échangés sont identiques."));
    const TXiRelationEleveResponsable &liens = *BaseViVur()->XiRelationEleveResponsable;
    // The code below treats 0 as no link at that rank.
    const uint32_t l1 = liens.RelationDuResponsableLegal(ANumeroEleve, AResponsableLegal1);
    const uint32_t l2 = liens.RelationDuResponsableLegal(ANumeroEleve, AResponsableLegal2);
    // The order of the ranks matters. For ranks 1 and 2, a pupil with only a second guardian has
    // him moved to rank 1, while a pupil with only a first guardian is left unchanged.
    if (l2 == 0) return;
    // Both rows are copied with their new rank before the deletions, so their flags, family link
    // and guardian survive the exchange.
    TypeRelationEleveResponsable copie2 = liens.GetExistant(l2);
    copie2.ResponsableLegal = AResponsableLegal1;
    TypeRelationEleveResponsable copie1{};
    if (l1 != 0) {
        copie1 = liens.GetExistant(l1);
        copie1.ResponsableLegal = AResponsableLegal2;
    }
    // Covers the deletions and the creations together, so a creation that fails does not leave the
    // pupil without his links.
    TGardeTransaction garde(OuvrirTransaction());
    // Both links go before either returns, so the two never hold the same rank at once. False
    // matters: with true, a guardian whose only link this is would lose his CAS account although
    // the link comes back.
    if (l1 != 0) Supprimer(l1, false);
    Supprimer(l2, false);
    uint32_t n = 0;
    // The new numbers are dropped, so a caller holding the old ones must look the links up again.
    CreerSurModele(copie2, n);
    if (l1 != 0) CreerSurModele(copie1, n);
    garde.Valider();
}

TPtr<IResultat> TServiceRelationEleveResponsable::PermuterResponsablesLegauxDesEleves(
    std::span<const uint32_t> ANumerosEleves, uint32_t AResponsableLegal1,
    uint32_t AResponsableLegal2, TypeOptionOperationTableau AOption) {
    // The elements are pupils, hence the pupil table below and not the link table used by
    // Parcourir.
    return ParcourirTableau(
        [&](uint32_t AEleve) {
            // Each pupil's exchange opens and validates its own guard. Identical ranks throw for
            // each element, not once for the call.
            PermuterResponsablesLegaux(AEleve, AResponsableLegal1, AResponsableLegal2);
        },
        ANumerosEleves, AOption, CreerResultatModificationTableauPartielle(false),
        BaseViVur()->XiEleve, false);
}
