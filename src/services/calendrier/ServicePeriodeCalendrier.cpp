/*
 * Creates, edits, copies and deletes calendar periods, and keeps in step the links that join a
 * period, a calendar and an alternance. Simple edits pass through ModifierPeriode; the larger
 * operations open a transaction, call the neighbouring services for links, alternances, courses
 * and sessions, and validate at the end. The order inside them matters: links are read before they
 * are removed, and an alternance is restored after its links are gone. Several public methods call
 * the others through the service interface obtained from the base. Calendar number 0 stands for
 * the absence of a calendar, and the predefined empty alternance marks a link that carries no real
 * alternance.
 */
#include "services/calendrier/ServicePeriodeCalendrier.h"

#include "services/calendrier/NotificationsCalendrier.h"
#include "services/calendrier/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/contrats/ServicesAutourDesCalendriers.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/agenda/SessionRencontre.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/ModeleCalendrier.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/base/ServicesBase.h"
#include "data/tables/coeur/ExceptionsXi.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

namespace {

// The forced operations try the label behind at most this many underscores.
constexpr int32_t SoulignesMax = 4;

// Copies a set into the array form that the table operations and notifications take, in the set's
// own iteration order.
TCardinalDynArray EnTableau(const TypeEnsembleCardinal &AEnsemble) {
    TCardinalDynArray t;
    for (const uint32_t n : AEnsemble) t.append(n);
    return t;
}

} // namespace

// Describes to the generic proxy how the parameters cross a call. Methods and parameters are found
// by their text names at run time, so renaming one in the interface without changing it here is
// not caught by the compiler.
void TServicePeriodeCalendrier::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    TXiClientServeur_ *periodes = b.XiPeriodeCalendrier;
    const auto info = InfoServiceInvocableAuto<IServicePeriodeCalendrier>();
    // These two methods carry a whole period record, which needs a serialiser built on the period
    // table; the numbers below are merely tied to the table they index.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("APeriodeCalendrier"),
                                         ::Creer<TSerialisateurParametreArticle>(periodes));
    info->GetMethodeDeNom(QStringLiteral("ForcerCreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("AModele"),
                                         ::Creer<TSerialisateurParametreArticle>(periodes));
    LierNumerosArticle(*info,
                       {"CreerSurModele", "ForcerCreerSurModele", "CreerCloneAnneeComplete",
                        "Creer", "ModifierLibelleAvecFusionCalendrier", "ModifierPeriodeCalendrier",
                        "SupprimerPeriodeCalendrier"},
                       "ANumeroCalendrier", b.XiCalendrier);
    LierNumerosArticle(*info, {"DetacherDesAutresCalendriers"}, "ANumeroCalendrierDeReference",
                       b.XiCalendrier);
    LierNumerosArticle(*info, {"Dupliquer"}, "ANumeroPourCalendrier", b.XiCalendrier);
    LierNumerosArticle(
        *info, {"CreerSurModele", "ForcerCreerSurModele", "CreerCloneAnneeComplete", "Creer"},
        "ANumeroCree", periodes);
    LierNumerosArticle(*info,
                       {"ModifierOrigineCreation", "ModifierLibelle",
                        "ModifierLibelleAvecFusionCalendrier", "ForcerModifierLibelle",
                        "ModifierDomaine", "ModifierAbreviation", "ModifierLibelleRacine",
                        "ModifierCouleur", "ModifierEstCloturee", "DetacherDesAutresCalendriers",
                        "ActualiserCouleurSurModificationCouleurFrequence", "Supprimer",
                        "ModifierPeriodeCalendrier", "SupprimerPeriodeCalendrier", "Desunir"},
                       "ANumeroPeriodeCalendrier", periodes);
    // The suffix ".Elements" ties the numbers inside an array parameter to the table, and not the
    // array itself.
    LierNumerosArticle(*info,
                       {"ModifierEstClotureeTableau", "InverserEstClotureeTableau",
                        "ActualiserCouleurSurModificationCouleurFrequenceTableau",
                        "SupprimerTableau", "ReunionPeriodeCalendrier"},
                       "ATableauPeriodesCalendrier.Elements", periodes);
    LierNumerosArticle(*info, {"ReunionPeriodeCalendrier"}, "ANumeroPeriodeCalendrierReunie",
                       periodes);
    LierNumerosArticle(*info, {"Desunir"}, "ATableauNouvellesPeriodesCalendrier.Elements",
                       periodes);
    LierNumerosArticle(*info, {"Dupliquer"}, "ANumeroPeriodeSource", periodes);
    LierNumerosArticle(*info, {"Dupliquer"}, "ANumeroPeriodeCreee", periodes);
    // The description is handed over once its serialisers and links are in place.
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServicePeriodeCalendrierVerifiee::IID));
}

// The calendar is checked before anything is written. Calendar 0 is a request for a period without
// a link, which DetacherDesAutresCalendriers relies on.
void TServicePeriodeCalendrier::CreerSurModele(TypePeriodeCalendrier &APeriodeCalendrier,
                                               uint32_t ANumeroCalendrier, uint32_t &ANumeroCree) {
    BaseViVur()->XiCalendrier->VerifierExistence(ANumeroCalendrier, true);
    ANumeroCree = CreerEtLier(APeriodeCalendrier, ANumeroCalendrier);
}

// Writes the period, then ties it to the calendar with the predefined empty alternance. Both sit
// in one transaction, so a refused link does not leave a period that belongs to no calendar. With
// calendar 0 the link is skipped on purpose.
uint32_t TServicePeriodeCalendrier::CreerEtLier(const TypePeriodeCalendrier &APeriode,
                                                uint32_t ACalendrier) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction(false));
    const uint32_t cree = b.XiPeriodeCalendrier->Creer(APeriode);
    if (ACalendrier != 0) {
        uint32_t lien = 0;
        DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b)->Creer(
            OCRAPCC_Pre_AltVidePeriode, b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide), cree,
            ACalendrier, lien);
    }
    garde.Valider();
    return cree;
}

// Runs AAction with the label as given, then with one more leading underscore after each refusal:
// for "X" the tries are X, _X, __X, ___X and ____X, five in all. The action must leave nothing
// behind when it is refused, since it will be run again.
uint32_t TServicePeriodeCalendrier::ExecuterAvecLibelleLibre(
    const QString &ALibelle, const std::function<uint32_t(const QString &)> &AAction) {
    for (int32_t n = 0;; ++n) {
        try {
            return AAction(QString(n, QLatin1Char('_')) + ALibelle);
        } catch (const EOperationImpossibleCS &) {
            // The last refusal goes out to the caller as it is. Exceptions of other types are not
            // caught and stop the tries at once.
            if (n >= SoulignesMax) throw;
        } catch (const EResultat &) {
            if (n >= SoulignesMax) throw;
        }
    }
}

// On return AModele keeps the label that was accepted, underscores included, while its
// abbreviation and root label are untouched.
void TServicePeriodeCalendrier::ForcerCreerSurModele(TypePeriodeCalendrier &AModele,
                                                     uint32_t ANumeroCalendrier,
                                                     uint32_t &ANumeroCree) {
    // A copy is needed because the action overwrites AModele.Libelle. Working on the field itself
    // would pile the prefixes up: the third try would give ___X instead of __X.
    const QString libelle = AModele.Libelle;
    ANumeroCree = ExecuterAvecLibelleLibre(libelle, [&](const QString &ALibelle) {
        AModele.Libelle = ALibelle;
        uint32_t cree = 0;
        DonnerService<IServicePeriodeCalendrier>(*BaseViVur())
            ->CreerSurModele(AModele, ANumeroCalendrier, cree);
        return cree;
    });
}

// Builds a period over the whole year and leaves the search for a free label to
// ForcerCreerSurModele. If underscores are added, LibelleRacine still holds the plain text,
// because the search changes Libelle alone.
void TServicePeriodeCalendrier::CreerCloneAnneeComplete(uint32_t ANumeroCalendrier, TColor ACouleur,
                                                        uint32_t &ANumeroCree) {
    TBaseViVur &b = *BaseViVur();
    TypePeriodeCalendrier p = b.XiPeriodeCalendrier->Defaut();
    p.Libelle = QStringLiteral("TAV ");
    p.Abreviation = p.Libelle.left(1);
    p.LibelleRacine = p.Libelle;
    p.OrigineCreation = OCPC_Utilisateur;
    p.DomainePeriode = b.RequetesDomaines->DomaineAnnee();
    p.Couleur = ACouleur;
    p.EstCloturee = false;
    ForcerCreerSurModele(p, ANumeroCalendrier, ANumeroCree);
}

// Fields other than the origin, label and domain keep the table's defaults. The label is tried
// once, as given, unlike in the forced form.
void TServicePeriodeCalendrier::Creer(TypeOrigineCreationPeriodeCalendrier AOrigineCreation,
                                      const QString &ALibelle,
                                      const TypeDomaine &ADomainePeriodeCalendrier,
                                      uint32_t ANumeroCalendrier, uint32_t &ANumeroCree) {
    TXiPeriodeCalendrier &periodes = *BaseViVur()->XiPeriodeCalendrier;
    TypePeriodeCalendrier p = periodes.Defaut();
    p.OrigineCreation = AOrigineCreation;
    p.Libelle = ALibelle;
    p.DomainePeriode = ADomainePeriodeCalendrier;
    // Done on the record in memory, so that a wrong reference is refused before the creation
    // begins.
    periodes.VerifierReferencements(p);
    ANumeroCree = CreerEtLier(p, ANumeroCalendrier);
}

// Common path of the single-field edits: the right to modify is checked first, then AChanger
// alters the record that ModifierArticle writes. It sends no notification; a method whose field is
// shown by calendars has to send its own afterwards.
void TServicePeriodeCalendrier::ModifierPeriode(
    uint32_t APeriode, const std::function<void(TypePeriodeCalendrier &)> &AChanger) {
    TXiPeriodeCalendrier &periodes = *BaseViVur()->XiPeriodeCalendrier;
    VerifierArticleModifiable(&periodes, APeriode);
    ModifierArticle(periodes, APeriode, AChanger);
}

// Tells the calendars that hold the period now, so a method that removes links must note its
// calendars beforehand, as ModifierLibelleAvecFusionCalendrier does.
void TServicePeriodeCalendrier::NotifierCalendriersDePeriode(uint32_t APeriode) {
    TBaseViVur &b = *BaseViVur();
    const TCardinalDynArray calendriers = EnTableau(
        b.XiRelationAlternancePeriodeCalendrierCalendrier->CalendriersDePeriode(APeriode));
    NotifierModificationCalendriers(b, calendriers, NCOC_Modifier);
}

void TServicePeriodeCalendrier::ModifierOrigineCreation(
    uint32_t ANumeroPeriodeCalendrier, TypeOrigineCreationPeriodeCalendrier AOrigineCreation) {
    ModifierPeriode(ANumeroPeriodeCalendrier,
                    [&](TypePeriodeCalendrier &P) { P.OrigineCreation = AOrigineCreation; });
}

void TServicePeriodeCalendrier::ModifierLibelle(uint32_t ANumeroPeriodeCalendrier,
                                                const QString &ALibelle) {
    ModifierPeriode(ANumeroPeriodeCalendrier,
                    [&](TypePeriodeCalendrier &P) { P.Libelle = ALibelle; });
}

void TServicePeriodeCalendrier::ForcerModifierLibelle(uint32_t ANumeroPeriodeCalendrier,
                                                      const QString &ALibelle) {
    // The number returned by the action serves the helper's signature and its result is dropped:
    // the period is the same whichever label is accepted.
    ExecuterAvecLibelleLibre(ALibelle, [&](const QString &ALibre) {
        DonnerService<IServicePeriodeCalendrier>(*BaseViVur())
            ->ModifierLibelle(ANumeroPeriodeCalendrier, ALibre);
        return ANumeroPeriodeCalendrier;
    });
}

void TServicePeriodeCalendrier::ModifierDomaine(uint32_t ANumeroPeriodeCalendrier,
                                                const TypeDomaine &ADomainePeriodeCalendrier) {
    ModifierPeriode(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier &P) {
        P.DomainePeriode = ADomainePeriodeCalendrier;
    });
}

void TServicePeriodeCalendrier::ModifierAbreviation(uint32_t ANumeroPeriodeCalendrier,
                                                    const QString &AAbreviation) {
    ModifierPeriode(ANumeroPeriodeCalendrier,
                    [&](TypePeriodeCalendrier &P) { P.Abreviation = AAbreviation; });
    // Comes after the write, so a listener that reads the period again finds the new abbreviation.
    NotifierCalendriersDePeriode(ANumeroPeriodeCalendrier);
}

void TServicePeriodeCalendrier::ModifierLibelleRacine(uint32_t ANumeroPeriodeCalendrier,
                                                      const QString &ALibelleRacine) {
    ModifierPeriode(ANumeroPeriodeCalendrier,
                    [&](TypePeriodeCalendrier &P) { P.LibelleRacine = ALibelleRacine; });
}

void TServicePeriodeCalendrier::ModifierCouleur(uint32_t ANumeroPeriodeCalendrier,
                                                TColor ACouleur) {
    ModifierPeriode(ANumeroPeriodeCalendrier,
                    [&](TypePeriodeCalendrier &P) { P.Couleur = ACouleur; });
    // A colour change has two audiences: the general notice about periods, then the calendars
    // holding this one.
    NotifierApresModificationPeriodes(*BaseViVur());
    NotifierCalendriersDePeriode(ANumeroPeriodeCalendrier);
}

// The right to modify is checked even when the value is unchanged, so a period that may not be
// modified is refused in both cases.
void TServicePeriodeCalendrier::ModifierEstCloturee(uint32_t ANumeroPeriodeCalendrier,
                                                    bool AEstCloturee) {
    TXiPeriodeCalendrier &periodes = *BaseViVur()->XiPeriodeCalendrier;
    VerifierArticleModifiable(&periodes, ANumeroPeriodeCalendrier);
    TypePeriodeCalendrier p = periodes.GetExistant(ANumeroPeriodeCalendrier);
    // An unchanged state writes nothing and notifies nobody.
    if (p.EstCloturee == AEstCloturee) return;
    p.EstCloturee = AEstCloturee;
    periodes.Modifier(ANumeroPeriodeCalendrier, p);
    NotifierApresModificationPeriodes(*BaseViVur());
    NotifierCalendriersDePeriode(ANumeroPeriodeCalendrier);
}

// Runs a closing action over a list with the notifications muted, then sends one for the whole
// list. With periods 5 and 7 both in calendar 2, calendar 2 is named once instead of twice. The
// calendars are taken from the list received, so they include those of periods whose state did not
// change.
TPtr<IResultat> TServicePeriodeCalendrier::ParcourirCloturesSansNotifier(
    std::span<const uint32_t> APeriodes, const std::function<void(uint32_t)> &AElement,
    TypeOptionOperationTableau AOption) {
    TBaseViVur &b = *BaseViVur();
    TPtr<IResultat> resultat;
    {
        // The block ends the muting before the grouped notices below; declared one level higher,
        // this object would mute those too.
        const TInhibitionNotificationsCalendrier inhibition(b);
        resultat = ParcourirTableau(AElement, APeriodes, AOption,
                                    CreerResultatModificationTableauPartielle(false),
                                    b.XiPeriodeCalendrier);
    }
    NotifierApresModificationPeriodes(b);
    const TCardinalDynArray tableau(APeriodes.begin(), APeriodes.end());
    const TCardinalDynArray calendriers = EnTableau(
        b.XiRelationAlternancePeriodeCalendrierCalendrier->CalendriersDePeriodes(tableau));
    NotifierModificationCalendriers(b, calendriers, NCOC_Modifier);
    return resultat;
}

TPtr<IResultat> TServicePeriodeCalendrier::ModifierEstClotureeTableau(
    std::span<const uint32_t> ATableau, bool AEstCloturee, TypeOptionOperationTableau AOption) {
    return ParcourirCloturesSansNotifier(
        ATableau, [&](uint32_t ANumero) { ModifierEstCloturee(ANumero, AEstCloturee); }, AOption);
}

// Each period is flipped from its own state, read when its turn comes: a list holding one closed
// and one open period ends with one open and one closed, not with a common value.
TPtr<IResultat>
TServicePeriodeCalendrier::InverserEstClotureeTableau(std::span<const uint32_t> ATableau,
                                                      TypeOptionOperationTableau AOption) {
    TXiPeriodeCalendrier &periodes = *BaseViVur()->XiPeriodeCalendrier;
    return ParcourirCloturesSansNotifier(
        ATableau,
        [&](uint32_t ANumero) {
            ModifierEstCloturee(ANumero, !periodes.GetExistant(ANumero).EstCloturee);
        },
        AOption);
}

// Lets a period follow the colour of a frequency it lies in. A period on cycles 3 to 6 lies in a
// frequency on 1 to 10, since their intersection is 3 to 6 again; against 4 to 10 the intersection
// is 4 to 6 and the period is left alone. A period whose colour is no longer the old one also
// keeps it.
void TServicePeriodeCalendrier::ActualiserCouleurSurModificationCouleurFrequence(
    uint32_t ANumeroPeriodeCalendrier, const TypeDomaine &ADomaineFrequence,
    TColor AAncienneCouleur, TColor ANouvelleCouleur) {
    TXiPeriodeCalendrier &periodes = *BaseViVur()->XiPeriodeCalendrier;
    VerifierArticleModifiable(&periodes, ANumeroPeriodeCalendrier);
    const TypePeriodeCalendrier p = periodes.GetExistant(ANumeroPeriodeCalendrier);
    if ((p.DomainePeriode * ADomaineFrequence) == p.DomainePeriode && p.Couleur == AAncienneCouleur)
        ModifierCouleur(ANumeroPeriodeCalendrier, ANouvelleCouleur);
}

// Nothing is muted here, so each period that is recoloured sends its own notices through
// ModifierCouleur.
TPtr<IResultat> TServicePeriodeCalendrier::ActualiserCouleurSurModificationCouleurFrequenceTableau(
    std::span<const uint32_t> ATableau, const TypeDomaine &ADomaineFrequence,
    TColor AAncienneCouleur, TColor ANouvelleCouleur, TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t ANumero) {
            ActualiserCouleurSurModificationCouleurFrequence(ANumero, ADomaineFrequence,
                                                             AAncienneCouleur, ANouvelleCouleur);
        },
        ATableau, AOption, CreerResultatModificationTableauPartielle(false),
        BaseViVur()->XiPeriodeCalendrier);
}

// Gives an alternance back its year-long form once its domain has become empty. It must therefore
// run after the removal of the links; while the domain still holds cycles it does nothing, which
// lets callers try it on alternances that may still be in use.
void TServicePeriodeCalendrier::RestaurerAlternanceAnnuelle(uint32_t ANumeroAlternance) {
    TBaseViVur &b = *BaseViVur();
    const TypeAlternance a = b.XiAlternance->GetExistant(ANumeroAlternance);
    if (!a.DomaineAlternance.EstVide()) return;
    TypeChoixFrequencePlace frequences;
    // The frequencies are chosen by the alternance's code: Q takes both QZ1 and QZ2, while Q1 and
    // Q2 take one each. With another code the method returns before it opens the transaction, and
    // the alternance stays empty.
    if (a.Code == QLatin1String("H"))
        frequences = {TypeFrequencePlace::H};
    else if (a.Code == QLatin1String("Q"))
        frequences = {TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2};
    else if (a.Code == QLatin1String("Q1"))
        frequences = {TypeFrequencePlace::QZ1};
    else if (a.Code == QLatin1String("Q2"))
        frequences = {TypeFrequencePlace::QZ2};
    else
        return;
    TGardeTransaction garde(OuvrirTransaction(false));
    const auto alternances = DonnerService<IServiceAlternance>(b);
    alternances->ModifierDomaineAlternance(ANumeroAlternance, DomainePlein);
    alternances->ModifierChoixFrequence(ANumeroAlternance, frequences);
    const auto liens = DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b);
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    const uint32_t annee = b.XiPeriodeCalendrier->NumeroPeriodePredefinie();
    // Calendar 0 comes first, for the link outside a calendar, and then the real ones by rank,
    // which starts at 1. With calendars 4 and 9 the list is 0, 4, 9.
    TCardinalDynArray calendriers{0};
    for (int32_t r = 1; r <= b.XiCalendrier->NombreArticles(); ++r)
        calendriers.append(b.XiCalendrier->NumeroParRang(r));
    for (const uint32_t c : calendriers) {
        // An existing link is kept, so a repeated restoration does not create duplicates.
        if (tableLiens.NumeroRelationAlternancePeriodeCalendrier(ANumeroAlternance, annee, c) != 0)
            continue;
        uint32_t cree = 0;
        liens->Creer(OCRAPCC_Expl_AltAnnuellesPeAnnuelle, ANumeroAlternance, annee, c, cree);
    }
    garde.Valider();
}

// The numbers are alternances and not periods, hence the alternance table given to the loop for
// its results.
TPtr<IResultat>
TServicePeriodeCalendrier::RestaurerAlternancesAnnuelles(std::span<const uint32_t> AAlternances,
                                                         TypeOptionOperationTableau AOption) {
    return ParcourirTableau([&](uint32_t ANumero) { RestaurerAlternanceAnnuelle(ANumero); },
                            AAlternances, AOption, CreerResultatModificationTableauPartielle(false),
                            BaseViVur()->XiAlternance);
}

// Deletes a period after freeing what refers to it: sessions, then links, then the period itself.
// The checks come before the transaction, and a refusal by one of the services called undoes the
// earlier steps.
void TServicePeriodeCalendrier::Supprimer(uint32_t ANumeroPeriodeCalendrier) {
    TBaseViVur &b = *BaseViVur();
    TXiPeriodeCalendrier &periodes = *b.XiPeriodeCalendrier;
    periodes.VerifierExistence(ANumeroPeriodeCalendrier, false);
    VerifierArticleSupprimable(&periodes, ANumeroPeriodeCalendrier);
    TGardeTransaction garde(OuvrirTransaction(false));
    const TCardinalDynArray sessions =
        b.XiSessionRencontre->SessionsDePeriodeCalendrier(ANumeroPeriodeCalendrier);
    // The sessions survive: they move to the predefined period instead of going away with this
    // one.
    if (!sessions.isEmpty())
        DonnerService<IServiceSessionRencontre>(b)->ModifierPeriodeCalendrierTableau(
            sessions, periodes.NumeroPeriodePredefinie(), OOT_AnnulerSiErreur);
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    const TCardinalDynArray liens = tableLiens.RelationsDePeriode(ANumeroPeriodeCalendrier);
    if (!liens.isEmpty()) {
        TypeEnsembleCardinal alternances;
        // The alternances are noted while the links can still be read. The set holds each one
        // once, even when several calendars use it with this period.
        for (const uint32_t l : liens) alternances.Add(tableLiens.GetExistant(l).NumeroAlternance);
        DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b)->SupprimerTableau(
            liens, OOT_AnnulerSiErreur);
        // Has to follow the deletion of the links, because an alternance is restored when its
        // domain is empty.
        RestaurerAlternancesAnnuelles(EnTableau(alternances), OOT_AnnulerSiErreur);
    }
    periodes.Supprimer({ANumeroPeriodeCalendrier});
    garde.Valider();
}

// Each element goes through the full Supprimer, with its checks and its own transaction, and not
// through a bare deletion of rows.
TPtr<IResultat>
TServicePeriodeCalendrier::SupprimerTableau(std::span<const uint32_t> ATableauPeriodesCalendrier,
                                            TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t ANumero) { Supprimer(ANumero); }, ATableauPeriodesCalendrier, AOption,
        CreerResultatSuppressionTableauPartielle(false), BaseViVur()->XiPeriodeCalendrier);
}

// The copy is created first, as a user's period with a free label, and then takes the source's
// place in the calendar. AGarderDansCalendrier is handed on to that replacement.
void TServicePeriodeCalendrier::Dupliquer(uint32_t ANumeroPeriodeSource,
                                          uint32_t ANumeroPourCalendrier,
                                          bool AGarderDansCalendrier,
                                          uint32_t &ANumeroPeriodeCreee) {
    TBaseViVur &b = *BaseViVur();
    TypePeriodeCalendrier copie = b.XiPeriodeCalendrier->GetExistant(ANumeroPeriodeSource);
    copie.OrigineCreation = OCPC_Utilisateur;
    ForcerCreerSurModele(copie, ANumeroPourCalendrier, ANumeroPeriodeCreee);
    if (ANumeroPeriodeCreee == 0)
        throw EOperationNonApplicable(
            QStringLiteral("Période non duplicable: sans doute conflit de nom non résolu"));
    DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b)
        ->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(
            ANumeroPeriodeSource, ANumeroPourCalendrier, ANumeroPeriodeCreee,
            AGarderDansCalendrier);
}

// Leaves the period to the reference calendar and gives the others one shared copy. For a period
// in calendars 2, 5 and 8 with 5 as reference, a single copy is made and the links of 2 and 8 move
// to it.
void TServicePeriodeCalendrier::DetacherDesAutresCalendriers(
    uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrierDeReference) {
    TBaseViVur &b = *BaseViVur();
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    TypePeriodeCalendrier p = b.XiPeriodeCalendrier->GetExistant(ANumeroPeriodeCalendrier);
    const TypeEnsembleCardinal calendriers =
        tableLiens.CalendriersDePeriode(ANumeroPeriodeCalendrier);
    // Nothing needs separating if the reference calendar does not hold the period or is alone in
    // holding it.
    if (!calendriers.Contains(ANumeroCalendrierDeReference) || calendriers.Count() <= 1) return;
    for (int32_t k = 1;; ++k) {
        // The suffixes add up: from X the tries are X_1, then X_1_2, then X_1_2_3, until no period
        // has both this domain and this label. The record is a copy, so the original keeps its
        // label.
        p.Libelle += QLatin1Char('_') + QString::number(k);
        if (b.XiPeriodeCalendrier->NumeroPeriodeDeDomaineEtLibelle(p.DomainePeriode, p.Libelle) ==
            0)
            break;
    }
    uint32_t copie = 0;
    // Calendar 0 avoids a new link with the empty alternance, since the existing links are about
    // to be turned towards the copy with their alternances.
    DonnerService<IServicePeriodeCalendrier>(b)->CreerSurModele(p, 0, copie);
    const auto liens = DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b);
    for (const uint32_t c : calendriers) {
        if (c == ANumeroCalendrierDeReference) continue;
        const TCardinalDynArray deC =
            tableLiens.RelationsDePeriodeEtCalendrier(ANumeroPeriodeCalendrier, c);
        liens->ModifierPeriodeCalendrierTableau(deC, copie, OOT_AnnulerSiErreur);
    }
}

// Renames the period for one calendar while others that share it, through a link with the empty
// alternance, receive copies. The copies are made before the renaming and so start from the old
// label. A closed period is left as it is, without an error.
void TServicePeriodeCalendrier::ModifierLibelleAvecFusionCalendrier(
    uint32_t ANumeroPeriodeCalendrier, const QString &ALibelle, uint32_t ANumeroCalendrier) {
    TBaseViVur &b = *BaseViVur();
    TXiPeriodeCalendrier &periodes = *b.XiPeriodeCalendrier;
    if (periodes.EstCloturee(ANumeroPeriodeCalendrier)) return;
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    const auto service = DonnerService<IServicePeriodeCalendrier>(b);
    const auto liens = DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b);
    const uint32_t vide = b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    TGardeTransaction garde(OuvrirTransaction(false));
    TypePeriodeCalendrier p = periodes.GetExistant(ANumeroPeriodeCalendrier);
    // Kept because p.Libelle gains a suffix for each copy and the stored period is about to be
    // renamed.
    const QString ancien = p.Libelle;
    TypeEnsembleCardinal notes;
    uint32_t derniereCopie = 0;
    const TCardinalDynArray tous = tableLiens.RelationsDePeriode(ANumeroPeriodeCalendrier);
    if (tous.size() > 1)
        for (const uint32_t l : tous) {
            // The list was read before the loop, and handling one link can remove others from it,
            // as the replacement below does for a whole calendar.
            if (!tableLiens.Existe(l)) continue;
            const TypeRelationAlternancePeriodeCalendrierCalendrier lien =
                tableLiens.GetExistant(l);
            if (lien.NumeroCalendrier == ANumeroCalendrier || lien.NumeroAlternance != vide)
                continue;
            const uint32_t c = lien.NumeroCalendrier;
            notes.Add(c);
            liens->Supprimer(l);
            p.OrigineCreation = OCPC_Utilisateur;
            // The suffix adds up over the loop: from X the first copy is X1 and the second X11, so
            // two copies do not ask for the same label.
            p.Libelle += QLatin1Char('1');
            service->CreerSurModele(p, c, derniereCopie);
            liens->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(
                ANumeroPeriodeCalendrier, c, derniereCopie, false);
        }
    notes.Add(ANumeroCalendrier);
    service->ModifierLibelle(ANumeroPeriodeCalendrier, ALibelle);
    // Possible now that the original has given up the old label. With two copies, X1 and X11, the
    // second becomes X again and the first stays X1.
    if (derniereCopie != 0) service->ModifierLibelle(derniereCopie, ancien);
    if (b.XiCalendrier->Existe(ANumeroCalendrier) &&
        b.XiCalendrier->GetExistant(ANumeroCalendrier).ModeleCalendrier == Personnalise)
        service->ModifierLibelleRacine(ANumeroPeriodeCalendrier, ALibelle);
    garde.Valider();
    // Sent once the transaction is validated, so listeners are not told of changes that could
    // still be undone.
    NotifierApresModificationPeriodes(b);
    NotifierModificationCalendriers(b, EnTableau(notes), NCOC_Modifier);
}

// Changes the domain even if the label has to change with it. The period may be in one calendar at
// most, and one in no calendar passes as well: beyond that, a change forced for one calendar would
// reach the others.
void TServicePeriodeCalendrier::ForcerModifierDomaine(uint32_t ANumeroPeriodeCalendrier,
                                                      const TypeDomaine &ADomaine) {
    TBaseViVur &b = *BaseViVur();
    if (b.XiRelationAlternancePeriodeCalendrierCalendrier
            ->CalendriersDePeriode(ANumeroPeriodeCalendrier)
            .Count() > 1)
        throw EArgumentInvalide(QStringLiteral("On ne peut forcer une modif de domaine que sur une "
                                               "période ayant exactement 1 calendrier"));
    // Read once before the tries, so each of them starts from the original label.
    const QString libelle = b.XiPeriodeCalendrier->GetExistant(ANumeroPeriodeCalendrier).Libelle;
    ExecuterAvecLibelleLibre(libelle, [&](const QString &ALibre) {
        // Both in one level, so that a refused pair leaves the label as it was for the next try.
        TGardeTransaction garde(OuvrirTransaction(false));
        const auto service = DonnerService<IServicePeriodeCalendrier>(b);
        service->ModifierLibelle(ANumeroPeriodeCalendrier, ALibre);
        service->ModifierDomaine(ANumeroPeriodeCalendrier, ADomaine);
        garde.Valider();
        return ANumeroPeriodeCalendrier;
    });
}

// Moves the normal courses of a calendar from one alternance to another, provided their potential
// domain is exactly ADomaine: a course on cycles 1 to 5 is not taken when ADomaine is 1 to 10. The
// list is complete before the change starts, so the loop does not run over courses being modified.
void TServicePeriodeCalendrier::ChangerAlternanceDesCours(uint32_t ACalendrier,
                                                          const TypeDomaine &ADomaine,
                                                          uint32_t AAncienne, uint32_t ANouvelle) {
    TBaseViVur &b = *BaseViVur();
    TCardinalDynArray liste;
    for (const uint32_t n : b.XiCours->CoursDeCalendrier(ACalendrier)) {
        const TypeCours &c = *b.XiCours->GetArticleExistant(n);
        if (c.StatutCours == EnseignementNormal && c.DomainePotentiel == ADomaine &&
            c.NumeroAlternance == AAncienne)
            liste.append(n);
    }
    if (liste.isEmpty()) return;
    DonnerService<IServiceCoursDirect>(b)->ModifierAlternance(liste, DomainePlein, ANouvelle,
                                                              false);
}

// Gives a predefined alternance to the courses that wait for one of its kind: normal teaching,
// empty alternance, full domain, automatic choice, and a period genre that matches the
// alternance's frequencies. Other alternances are ignored.
void TServicePeriodeCalendrier::AffecterAlternanceAuxCoursAutomatiques(uint32_t AAlternance) {
    TBaseViVur &b = *BaseViVur();
    if (!b.XiAlternance->EstAlternancePredefinie(AAlternance)) return;
    const TypeChoixFrequencePlace choix = b.XiAlternance->GetExistant(AAlternance).ChoixFrequence;
    const TypeChoixFrequencePlace a{TypeFrequencePlace::QZ1}, bq{TypeFrequencePlace::QZ2},
        q{TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2};
    // QZ1 alone gives SemaineA, QZ2 alone SemaineB and both together SemaineQ. Any other choice, H
    // included, falls to SemaineAB.
    const TypeGenrePeriode genre = choix == a    ? TypeGenrePeriode::SemaineA
                                   : choix == bq ? TypeGenrePeriode::SemaineB
                                   : choix == q  ? TypeGenrePeriode::SemaineQ
                                                 : TypeGenrePeriode::SemaineAB;
    const uint32_t vide = b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    TCardinalDynArray liste;
    for (const uint32_t n : b.XiCours->TousLesNumeros()) {
        const TypeCours &c = *b.XiCours->GetArticleExistant(n);
        if (c.StatutCours == EnseignementNormal && c.NumeroAlternance == vide &&
            c.DomainePotentiel == DomainePlein && c.AlternanceAutomatique && c.Periode == genre)
            liste.append(n);
    }
    if (liste.isEmpty()) return;
    DonnerService<IServiceCoursDirect>(b)->ModifierAlternance(liste, DomainePlein, AAlternance,
                                                              false);
}

// Puts the period on ANumeroAlternance in the calendars that hold it. For each one, the current
// alternance is released, the new one is fitted to the period's domain and linked, and then the
// courses follow. Calendars already on that alternance are skipped and not notified.
void TServicePeriodeCalendrier::ModifierAlternance(uint32_t ANumeroPeriodeCalendrier,
                                                   uint32_t ANumeroAlternance) {
    TBaseViVur &b = *BaseViVur();
    TXiPeriodeCalendrier &periodes = *b.XiPeriodeCalendrier;
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    VerifierArticleModifiable(&periodes, ANumeroPeriodeCalendrier);
    const TypeDomaine d = periodes.GetExistant(ANumeroPeriodeCalendrier).DomainePeriode;
    const uint32_t vide = b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    const auto liens = DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b);
    const uint32_t a = ANumeroAlternance;
    TCardinalDynArray changes;
    TGardeTransaction garde(OuvrirTransaction(false));
    for (const uint32_t k : b.XiCalendrier->TousLesNumeros()) {
        if (!tableLiens.EstPeriodeDuCalendrier(ANumeroPeriodeCalendrier, k)) continue;
        const uint32_t cur = tableLiens.AlternanceDePeriode(ANumeroPeriodeCalendrier, k);
        if (cur == a) continue;
        changes.append(k);
        // This value says that the period has no single alternance in the calendar, so there is no
        // link to release and nothing to restore.
        if (cur != AucuneAlternanceUnique) {
            const uint32_t lien = tableLiens.NumeroRelationAlternancePeriodeCalendrier(
                cur, ANumeroPeriodeCalendrier, k);
            // The link goes if the alternance covers exactly this period. An alternance spread
            // over a wider domain keeps its link.
            if (lien != 0 && tableLiens.DomaineAlternance(cur) == d) liens->Supprimer(lien);
            // In this order: an alternance left empty first gets its frequencies back, and those
            // are what the next call compares with the courses' genre.
            RestaurerAlternanceAnnuelle(cur);
            if (b.XiAlternance->EstAlternancePredefinie(cur))
                AffecterAlternanceAuxCoursAutomatiques(cur);
        }
        if (a != vide && b.XiAlternance->Existe(a)) {
            const TypeDomaine ancien = b.XiAlternance->GetExistant(a).DomaineAlternance;
            // An alternance about to be limited to part of the year cannot keep its links outside
            // a calendar, which are those of number 0.
            if (d != DomainePlein) {
                const TCardinalDynArray annuels =
                    tableLiens.RelationsDAlternanceDansCalendrier(a, 0);
                if (!annuels.isEmpty()) liens->SupprimerTableau(annuels, OOT_AnnulerSiErreur);
            }
            for (int32_t r = 1; r <= b.XiCalendrier->NombreArticles(); ++r) {
                const uint32_t j = b.XiCalendrier->NumeroParRang(r);
                const TCardinalDynArray deJ = tableLiens.RelationsDAlternanceDansCalendrier(a, j);
                // Adds up what the alternance covers in calendar j. For a period on cycles 1 to
                // 10, links on 1 to 5 and 6 to 10 together give 1 to 10 and stay; 1 to 5 alone
                // differs, and the calendar's links to the alternance are removed.
                TypeDomaine couvert;
                for (const uint32_t l : deJ)
                    couvert = couvert + periodes.DomaineDePeriode(
                                            tableLiens.GetExistant(l).NumeroPeriodeCalendrier);
                if (couvert != d)
                    for (const uint32_t l : deJ)
                        if (tableLiens.Existe(l)) liens->Supprimer(l);
                // Courses are found by the alternance's former domain, which is why it was read
                // into ancien before the change below.
                ChangerAlternanceDesCours(j, ancien, a, vide);
            }
            const auto alternances = DonnerService<IServiceAlternance>(b);
            // Skipped when the domain is already right, as it is from the second calendar on.
            if (b.XiAlternance->GetExistant(a).DomaineAlternance != d)
                alternances->ModifierDomaineAlternance(a, d);
            alternances->ModifierChoixFrequence(a, TypeChoixFrequencePlace{TypeFrequencePlace::H});
            uint32_t cree = 0;
            liens->Creer(OCRAPCC_Utilisateur, a, ANumeroPeriodeCalendrier, k, cree);
        }
        ChangerAlternanceDesCours(k, d, cur, a);
    }
    garde.Valider();
    // Limited to the calendars that were changed, and sent after the validation.
    NotifierModificationCalendriers(b, changes, NCOC_Modifier);
}

namespace {

// The runs of consecutive cycles of a domain, in increasing order.
QList<std::pair<uint32_t, uint32_t>> Plages(TypeDomaine ADomaine) {
    // Cycles run from 1 to 62. A domain made of 1, 2, 3 and 7 gives the pairs (1, 3) and (7, 7);
    // an empty domain gives an empty list.
    QList<std::pair<uint32_t, uint32_t>> r;
    for (uint32_t c = 1; c <= 62; ++c) {
        if (!ADomaine.Contient(c)) continue;
        uint32_t fin = c;
        while (fin < 62 && ADomaine.Contient(fin + 1)) ++fin;
        r.append({c, fin});
        // Jumps to the end of the run; the loop's increment then passes over the next cycle,
        // already known to be absent unless the end is 62.
        c = fin;
    }
    return r;
}

// A run's bound is stable when the change does not touch it: outside both domains, or inside
// both with its neighbour on the same side of both.
bool BorneStable(uint32_t ACycle, uint32_t AVoisin, TypeDomaine AAncien, TypeDomaine ANouveau) {
    // With an old domain of 1 to 5 and a new one of 1 to 8, bound 5 with neighbour 6 is not
    // stable: 5 is in both, but 6 is in the new one alone. Bound 10 with neighbour 11 is in
    // neither and is stable.
    const bool dansA = AAncien.Contient(ACycle), dansN = ANouveau.Contient(ACycle);
    if (!dansA && !dansN) return true;
    if (!(dansA && dansN)) return false;
    const bool voisinA = AAncien.Contient(AVoisin), voisinN = ANouveau.Contient(AVoisin);
    return voisinA == voisinN;
}

} // namespace

// Changes a period's domain and then goes through the real alternances linked to it. One whose
// coverage the change leaves alone is kept; one used in a single calendar follows the new domain;
// one shared with other calendars is detached from the period here.
void TServicePeriodeCalendrier::ModifierDomaineAvecModificationAlternances(
    uint32_t ANumeroPeriodeCalendrier, const TypeDomaine &ADomainePeriodeCalendrier) {
    TBaseViVur &b = *BaseViVur();
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    TXiPeriodeCalendrier &periodes = *b.XiPeriodeCalendrier;
    const TypeDomaine n = ADomainePeriodeCalendrier;
    const uint32_t vide = b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    TGardeTransaction garde(OuvrirTransaction(false));
    // Has to be read before the change on the next line, since the old domain serves in the
    // comparisons that follow.
    const TypeDomaine o = periodes.GetExistant(ANumeroPeriodeCalendrier).DomainePeriode;
    DonnerService<IServicePeriodeCalendrier>(b)->ModifierDomaine(ANumeroPeriodeCalendrier, n);
    const auto liens = DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b);
    for (const uint32_t l : tableLiens.RelationsDePeriode(ANumeroPeriodeCalendrier)) {
        if (!tableLiens.Existe(l)) continue;
        const auto lien = tableLiens.GetExistant(l);
        const uint32_t a = lien.NumeroAlternance, k = lien.NumeroCalendrier;
        if (a == vide) continue;
        const TypeDomaine ad = b.XiAlternance->GetExistant(a).DomaineAlternance;
        TypeDomaine acc;
        for (const uint32_t x : tableLiens.RelationsDAlternanceDansCalendrier(a, k)) {
            const TypeDomaine dp =
                periodes.DomaineDePeriode(tableLiens.GetExistant(x).NumeroPeriodeCalendrier);
            // Rebuilds what the alternance covered before the change: the period already reads as
            // n at this point, so n is turned back into o.
            acc = acc + (dp == n ? o : dp);
        }
        // The alternance can stay if the new domain fits in the old coverage and the bounds of its
        // runs do not move. With o = 1 to 5, n = 1 to 7 and another period on 6 to 10, the
        // coverage is 1 to 10: n fits, bound 1 is in both domains and bound 10 in neither, so
        // nothing changes.
        bool ok = (n * acc) == n;
        for (const auto &[s, t] : Plages(acc)) {
            if (!ok) break;
            ok = BorneStable(s, s - 1, o, n) && BorneStable(t, t + 1, o, n);
        }
        if (ok) continue;
        // Tells whether the alternance belongs to calendar k alone, in which case its domain can
        // change without touching another calendar. A link outside a calendar, with k at 0, counts
        // as whole without a search.
        bool entier = true;
        if (k != 0)
            for (const uint32_t x : tableLiens.RelationsDeAlternance(a))
                entier = entier && tableLiens.GetExistant(x).NumeroCalendrier == k;
        if (entier) {
            // Swaps the period's old share for the new one and keeps the rest: with ad = 1 to 10,
            // o = 6 to 10 and n = 6 to 12, it gives 1 to 5 plus 6 to 12, so 1 to 12.
            DonnerService<IServiceAlternance>(b)->ModifierDomaineAlternance(a, (ad - o) + n);
        } else {
            // Other calendars still need the alternance as it is, so this link gives way, and the
            // calendar's courses on the alternance's domain go back to the empty alternance.
            liens->Supprimer(l);
            ChangerAlternanceDesCours(k, ad, a, vide);
        }
    }
    garde.Valider();
}
